#include "games/models/XiToModels.h"

#include "core/Z708LanguageManager.h"
#include "games/models/PackedText.h"

namespace Z708::Core {
namespace {

constexpr int kFolded = 0;
constexpr int kNotShown = 10; // a hand nobody sees, such as the last one standing
constexpr int kLeftAndFolded = 11;

} // namespace

void XTChiaBaiModel::read(const JsonReader& in)
{
    DealModel::read(in);
    in.read("rfp", RaiseFirstPlayer_);
    in.read("lc", UserCards_);
    in.read("upi", ListUser_);
}

void XTPassPlayModel::read(const JsonReader& in)
{
    BettingActionModel::read(in);
    in.read("ucc", UserCallingCoin_);
}

void XTDealCardModel::read(const JsonReader& in)
{
    in.read("jouhc", JustOneUserHaveCoin_);
    in.read("rfp", FirstPlayerBid_);
    in.read("pgf", FirstPlayerGetCard_);
    in.read("lc", listCard);
}

void XTItemEndMatchModel::readHand(const PackedText&, const PackedText& sections)
{
    namePokerHand();
    if (WinType_ == kFolded || WinType_ == kLeftAndFolded)
        Info_ = tr("title_upbo_lower");
    // The table shows nothing for a hand that was not shown; storing it as a fold would put the give-up mark on a
    // player who never folded.
    if (WinType_ > kNotShown)
        WinType_ = kFolded;
    readSecretCard(sections.text(kSecretCards));
}

void XTItemEndMatchModel::readSecretCard(const std::string& json)
{
    if (json.size() <= std::string_view("{}").size())
        return;
    const JsonDocument secrets = parseLogged(json, kEndMatchLog);
    const JsonReader players = secrets["lpn"];
    for (std::size_t i = 0; i < players.size(); ++i)
        if (players.at(i).asInt(-1) == PlayerNo_)
            secrets["lc"].at(i).get(SecretCard_);
}

void XTPlayerReconnectModel::read(const JsonReader& in)
{
    in.read("pst", Status_);
    in.read("cfl", CoinFollow_);
    in.read("cp", CurrentPlayer_);
    in.read("nac", NextAction_);
    in.read("dc", listDealCard);
}

void XTReconnectModel::read(const JsonReader& in)
{
    IsEndMatch_ = in.has("iem"); // whatever its value
    in.read("md", MyPlayer_);
    in["dau"].read("mt", ListUser_);
    in["dau"].read("gdt", ListGroupCoin_);
}

void XTConfirmStartModel::read(const JsonReader& in)
{
    ConfirmStartModel::read(in);
    Rules_ = {PackedText(in["rules"].asString(), "|").asInt(0)};
}

} // namespace Z708::Core
