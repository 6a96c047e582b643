/*
 * Fills the Lieng models from the short keys of server events. Deals and moves first let their
 * base class read the shared keys, then add their own. A result arrives either as an event of its
 * own, through the `read` of `WinnerResultModel`, or inside a snapshot, where `LiengReconnect`
 * makes the result model and calls `parseWithDoc`.
 */
#include "games/models/LiengModels.h"

#include "base/Text.h"
#include "core/Z708LanguageManager.h"
#include "games/models/PackedText.h"

namespace Z708::Core {
namespace {

constexpr std::size_t kPointsField = 5;

} // namespace

void LiengDealCardModel::read(const JsonReader& in)
{
    BettingDealModel::read(in);
    in.read("ty", TypeLieng_);
    in.read("p", PointPlayer_);
    in.read("nac", NextAction_);
}

void LiengPassPlayModel::read(const JsonReader& in)
{
    BettingActionModel::read(in);
    in.read("cc", UserCallingCoin_);
}

void LiengItemEndMatchModel::readHand(const PackedText& record, const PackedText& sections)
{
    PointPlayer_ = record.asInt(kPointsField);
    // A kind above 7, such as 8, becomes 0, so it ends in the default case of `nameHand` and gets
    // no words.
    if (WinType_ > kFolded)
        WinType_ = kNotShown;
    // Needs both the points and the corrected kind, so it comes after them.
    nameHand();
    readPots(sections);
}

void LiengItemEndMatchModel::nameHand()
{
    switch (WinType_) {
    case kPoints:
        if (PointPlayer_ >= 0)
            Info_ = text::fill(tr("title_lieng_nut"), PointPlayer_);
        break;
    case kAnh: Info_ = tr("title_lieng_anh"); break;
    case kLieng:
    case kHighLieng: Info_ = tr("title_lieng_lieng"); break;
    case kSap: Info_ = tr("title_lieng_sap"); break;
    case kFolded: Info_ = tr("title_upbo_lower"); break;
    default: break;
    }
}

void LiengEndMatchModel::parseWithDoc(const JsonReader& in)
{
    readSummary(in);
    readRows(in);
}

void LiengReconnectMatchData::read(const JsonReader& in)
{
    in.read("ty", TypeLieng_);
    in.read("dc", DealCard_);
    in.read("cp", CurrentPlayerNo_);
    in.read("p", PointPlayer_);
    in.read("tr", TimeRemain_);
    in.read("cfl", CoinFollow_);
    in.read("nac", NextAction_);
    in.read("lt", IsFlipCard_);
    in.read("dp", Dealer_);
    in.read("gdt", GroupCoins_);
    in.read("upi", ListUser_);
    in.read("lc", listCard);
}

void LiengReconnect::read(const JsonReader& in)
{
    readWhole(in["uid"], UID_);
    in.read("isp", IsPlayer_);
    in.read("mt", MatchData_);
    // Even an empty object makes a result model, with its defaults; anything but an object leaves
    // the pointer as it was.
    if (const JsonReader result = in["DataResult"]; result.isObject()) {
        EndMatchModel_ = makeRef<LiengEndMatchModel>();
        EndMatchModel_->parseWithDoc(result);
    }
}

} // namespace Z708::Core
