/*
 * Fills the models of a card-shedding game from the server's JSON. The details of a result row
 * come from packed text instead: `readDetails` takes the user's records and hands over to
 * `readPlayedMatch` only when the instant-win code is 0. Both use `addOutcome` to turn signed
 * codes into notes. `EndMatchModel` then sorts its rows by rank, while `ReconnectModel` keeps them
 * as they came.
 */
#include "games/models/TLMNModels.h"

#include "games/models/PackedText.h"

namespace Z708::Core {
namespace {

/// The fields of a player's record in "rmi".
enum Field {
    // The enumerators below count on from here, up to 12 for `kCardsLeft`, so their order must
    // match the record's.
    kCards = 2,
    kInstantWin,
    kThirteenCards,
    kThreeOfSpades,
    kTwosHeld,
    kThreePairRunsHeld,
    kFoursHeld,
    kFourPairRunsHeld,
    kPlayerNo,
    kRank,
    kCardsLeft,
};

constexpr std::pair<Field, const char*> kPenalties[] = {
    {kTwosHeld, "endmatch_hai"},
    {kThreePairRunsHeld, "endmatch_3dt"},
    {kFoursHeld, "endmatch_4q"},
    {kFourPairRunsHeld, "endmatch_4dt"},
};

/// A bubble sort that also swaps equal neighbours; the result board shows ties in the order that this leaves.
void sortByRank(std::vector<RefPtr<ItemEndMatchModel>>& rows)
{
    // The order of ties depends on the other rows too: ranks 1a, 1b end as 1b, 1a, but 1a, 1b, 2
    // end as 1a, 1b, 2. A stable sort would not give the same.
    for (std::size_t end = rows.size(); end > 1; --end)
        for (std::size_t i = 1; i < end; ++i)
            if (rows[i - 1]->getWinRank() >= rows[i]->getWinRank())
                std::swap(rows[i - 1], rows[i]);
}

} // namespace

void DownCardModel::read(const JsonReader& in)
{
    PlayedCardsModel::read(in);
    TypeCards_ = TLMNRules::getTypeCards(ListCard_);
}

void UserFinishModel::read(const JsonReader& in)
{
    in.read("pn", PlayerNo_);
    in.read("ty", FinishType_);
    in.read("fr", FinishRank_);
    in.read("lc", ListCard_);
}

void ListUserFinishModel::read(const JsonReader& in)
{
    in.read("pn", ListPlayerNo_);
    in.read("ty", ListType_);
    in.read("fr", ListRank_);
    // Cuts or pads with 0, so that an index into the players fits all lists: three players with
    // two ranks give the third rank 0.
    ListType_.resize(ListPlayerNo_.size());
    ListRank_.resize(ListPlayerNo_.size());
}

void ItemEndMatchModel::readDetails(const std::string& rmi)
{
    for (const PackedText& record : recordsOfUser(rmi, ID_)) {
        addCards(packedInts(record.text(kCards), ":"));
        AutoWin_ = record.asInt(kInstantWin);
        PlayerNo_ = record.asInt(kPlayerNo);
        addOutcome(AutoWin_, "endmatch_antrang", "endmatch_thuatrang");
        if (AutoWin_ == 0)
            readPlayedMatch(record);
        // A negative code does not end the search; a further record of the same user adds its
        // cards and notes as well.
        if (AutoWin_ >= 0)
            return endNotes();
    }
}

void ItemEndMatchModel::readPlayedMatch(const PackedText& record)
{
    WinRank_ = record.asInt(kRank);
    CardLenght_ = record.asInt(kCardsLeft);
    addOutcome(record.asInt(kThreeOfSpades), "endmatch_3b", "endmatch_lose_3b");
    addOutcome(record.asInt(kThirteenCards), "endmatch_thang13la", "endmatch_thuatrang");
    for (const auto& [field, key] : kPenalties)
        if (const int count = record.asInt(field); count != 0)
            addNote(key, count);
}

void ItemEndMatchModel::addOutcome(int outcome, const char* wonKey, const char* lostKey)
{
    // 0 adds no note, 1 the won one, -1 the lost one, and -2 or less the fixed
    // "endmatch_dentrang", whichever keys were passed.
    if (outcome > 0)
        addNote(wonKey);
    else if (outcome < 0)
        addNote(outcome == -1 ? lostKey : "endmatch_dentrang");
}

void EndMatchModel::read(const JsonReader& in)
{
    if (readSummary(in))
        ItemMatch_ = readResultRows<ItemEndMatchModel>(in);
    sortByRank(ItemMatch_);
}

void ReconnectModel::read(const JsonReader& in)
{
    ListEndMatch_ = readResultRows<ItemEndMatchModel>(in["DataResult"]);
    in.read("isp", IsPlayer_);
    in.read("dl", IsDealer_);

    const JsonReader match = in["mt"];
    match.read("upi", ListUser_);
    match.read("cp", ActiveUser_);
    match.read("pn", PreviousUser_);
    match.read("tor", TimeOut_);
    match.read("ier", IsEndRound_);
    match.read("iir", IsInRound_);
    // Packed text here, unlike the "lc" of a `UserFinishModel`, which is read straight into the
    // list.
    ListCard_ = packedInts(match["lc"].asString(), ",");
    match.read("rs", ListResult_);
}

} // namespace Z708::Core
