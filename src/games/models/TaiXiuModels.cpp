/*
 * Reads the events and histories of a three-dice betting game, partly from JSON fields and partly
 * from packed texts inside them. Each packed form has its own separators and field order, and its
 * reader checks the number of fields before it takes the dice. `UserBetInfo` joins two such forms
 * in one history, where both end in `setDice`, which derives the winning names from the faces.
 */
#include "games/models/TaiXiuModels.h"

#include "games/models/PackedText.h"
#include "games/rules/InfoTaiXiu.h"

namespace Z708::Core {
namespace {

constexpr std::size_t kDice = 3;

RefPtr<SetBetModel> readPastBet(const PackedText& fields)
{
    auto bet = makeRef<SetBetModel>();
    bet->setBetID(fields.asInt(0));
    // The name is looked up from the id just stored, so the id must be set first.
    bet->setBetName(InfoTaiXiu::getName(bet->getBetID()));
    bet->setCoin(fields.asGold(1));
    return bet;
}

/// "id|die|die|die|label:result|bet:coin|bet:coin..."
RefPtr<HistoryBetItemModel> readPlayedMatch(const PackedText& fields)
{
    // Field 4, after the id and the dice. "7|2|3|5|x:400|1:100|4:50" is match 7 with dice 2, 3, 5,
    // a result of 400, and bets of 100 on id 1 and 50 on id 4.
    constexpr std::size_t kResultField = 1 + kDice;
    auto match = makeRef<HistoryBetItemModel>();
    // A text too short to hold the dice still gives a record, but an empty one, so callers get no
    // null.
    if (fields.size() < kResultField)
        return match;
    match->setID(fields.asInt(0));
    match->setDice(fields.asInt(1), fields.asInt(2), fields.asInt(3));
    match->setCoinResult(PackedText(fields.text(kResultField), ":").asGold(1));
    // A field without a colon, such as an empty one after a trailing separator, is skipped.
    for (std::size_t i = kResultField + 1; i < fields.size(); ++i)
        if (const PackedText bet(fields.text(i), ":"); bet.size() > 1)
            match->listBet.push_back(readPastBet(bet));
    return match;
}

} // namespace

void TaiXiuStartModel::read(const JsonReader& in)
{
    BetStartModel::read(in);
    in.read("charid", CharID_);
}

void TaiXiuSetBetModel::read(const JsonReader& in)
{
    in.read("cid", BetID_);
    in.read("uid", UserID_);
    in.read("bco", Coin_);
}

void TaiXiuResultModel::read(const JsonReader& in)
{
    if (const PackedText dice(in["or"].asString(), ","); dice.size() >= kDice) {
        Num1_ = dice.asInt(0);
        Num2_ = dice.asInt(1);
        Num3_ = dice.asInt(2);
    }
    in.read("ek", EncryptKey_);
}

void TaiXiuListUserBetsModel::read(const JsonReader& in)
{
    in.read("id", UserID_);
    in.read("incl", Incl_);
    in.read("charid", Charid_);
    in.read("wbt", Wbt_);
    in.read("cif", listUser);
}

void HistoryBetItemModel::parse(std::string_view text)
{
    constexpr std::size_t kDiceField = 1;
    constexpr std::size_t kIdField = 2;
    const PackedText fields(std::string(text), "|");
    if (fields.size() <= kIdField)
        return;
    // The id comes last in this form and is kept even when the dice are incomplete; the lists of
    // faces and names then stay empty.
    ID_ = fields.asInt(kIdField);
    if (const PackedText dice(fields.text(kDiceField), ","); dice.size() >= kDice)
        setDice(dice.asInt(0), dice.asInt(1), dice.asInt(2));
}

void HistoryBetItemModel::setDice(int first, int second, int third)
{
    listDice = {first, second, third};
    listResultName = InfoTaiXiu::getResultName(first, second, third);
}

void UserBetInfo::read(const JsonReader& in)
{
    in.read("uid", UserID_);
    in.read("nn", Name_);
    in["umc"].read("utmt", NumTotalGame_);
    in["umc"].read("uwmt", NumWinGame_);
    // Both loops append to one list, so the matches with own bets come before those without;
    // swapping the loops would change the order of the history.
    for (const JsonReader& match : in["l5brr"].elements())
        listHistory.push_back(readPlayedMatch(PackedText(match.asString(), "|")));
    for (const JsonReader& match : in["l5rr"].elements())
        listHistory.push_back(parseModel<HistoryBetItemModel>(match.asString()));
}

void TaiXiuItemHistoryModel::parse(const std::string& text)
{
    if (const PackedText fields(text, "|"); fields.size() > 1) {
        Dices_ = packedInts(fields.text(0), ",");
        BetIDs_ = packedInts(fields.text(1), ",");
    }
}

void TaiXiuListHistoryModel::read(const JsonReader& in)
{
    for (const JsonReader& result : in["l5rr"].elements()) {
        // The entry is added before its text is parsed, so a malformed text leaves an entry with
        // empty lists and not a gap.
        Results_.push_back(makeRef<TaiXiuItemHistoryModel>());
        Results_.back()->parse(result.asString());
    }
}

} // namespace Z708::Core
