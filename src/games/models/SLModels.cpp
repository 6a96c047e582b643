/*
 * Reads Sam Loc plays, results and reconnect snapshots, and judges how the match went for each
 * player. A row combines the numbers of its "rmi" record with the SamState given at construction,
 * to choose a TypeWin and build its notes. An instant win is judged first, then the declarer of a
 * Sam, then the other players. The match model compares the rows once they are all read, and sorts
 * them last.
 */
#include "games/models/SLModels.h"

#include "core/Z708LanguageManager.h"
#include "games/models/PackedText.h"

namespace Z708::Core {
namespace {

/// The fields of a player's record in "rmi".
enum Field {
    // Positions count from 0. The two before kCards, and 12 and 13 before kLeft, are not read
    // here.
    kCards = 2,
    kInstantWin,
    kTwos,
    kFours,
    kPlayerNo,
    kRank,
    kCardsLeft,
    kPenalty,
    kTwosChopped,
    kFoursChopped,
    kLeft = 14,
};

/// The kinds of instant win that the first card tells more about.
constexpr int kPoorOrRichWin = 1;
constexpr int kColourWin = 4;
constexpr int kFirstKing = 40;
constexpr int kPoorHand = 4;
constexpr int kRichHand = 5;

// For kind 1, a first card of 39 gives 4 and one of 40 gives 5. An empty hand or a kind other than
// 1 and 4 gives -1.
int subTypeOf(int kind, const std::vector<int>& cards)
{
    if (!cards.empty() && kind == kPoorOrRichWin)
        return cards.front() < kFirstKing ? kPoorHand : kRichHand;
    if (!cards.empty() && kind == kColourWin)
        return cards.front() % kSuitCount;
    return -1;
}

} // namespace

void SLDownCardModel::read(const JsonReader& in)
{
    PlayedCardsModel::read(in);
    in.read("ib", IsBao_);
    in.read("if", IsFinish_);
    // Derived from ListCard_, so it must follow the base class's read.
    TypeCards_ = SLRules::getTypeCards(ListCard_);
}

void SLItemEndMatchModel::readDetails(const std::string& rmi)
{
    for (const PackedText& record : recordsOfUser(rmi, ID_)) {
        const std::vector<int> cards = packedInts(record.text(kCards), ":");
        addCards(cards);
        AutoWin_ = typeAutoWin_ = record.asInt(kInstantWin);
        PlayerNo_ = record.asInt(kPlayerNo);
        Rank_ = record.asInt(kRank);
        CardLength_ = record.asInt(kCardsLeft);

        const bool left = record.text(kLeft) == "true";
        if (left)
            addNote("endmatch_thoat");
        if (AutoWin_ > 0) {
            // Takes the cards in the order sent, not the sorted listCard, because subTypeOf looks
            // at the first one.
            judgeInstantWin(cards);
            return endNotes();
        }
        // A declarer who left is not judged here but in judgePlayer, and so still gets the penalty
        // notes after the failure text.
        if (AutoWin_ == 0 && declaredSam() && !left) {
            judgeDeclarer();
            return endNotes();
        }
        if (AutoWin_ == 0)
            judgePlayer(left, record.asInt(kPenalty) < 0);
        addPenalties(record);
        endNotes();
    }
}

void SLItemEndMatchModel::conclude(Outcome outcome, const char* key)
{
    TypeWin_ = outcome;
    addNote(key);
}

void SLItemEndMatchModel::judgeInstantWin(const std::vector<int>& cards)
{
    if (AutoWin_ != kSamWin) {
        TypeWin_ = AutoWin_;
        subType_ = subTypeOf(AutoWin_, cards);
    } else if (declaredSam()) {
        conclude(kSamSucceeded, "samthanhcong");
    } else {
        conclude(kWinner, "endmatch_thangtrang");
    }
}

void SLItemEndMatchModel::judgeDeclarer()
{
    if (Rank_ == 1)
        conclude(kSamSucceeded, "samthanhcong");
    else
        conclude(kSamFailed, "samthatbai");
}

void SLItemEndMatchModel::judgePlayer(bool left, bool paysForAll)
{
    // The first match wins, so the order is the rule: a blocker ranked 1 gets kBlockedSam, not
    // kWinner. After a Sam, a player who left without having declared it gets no type here.
    if (sam_.isSam && left) {
        if (declaredSam()) {
            TypeWin_ = kSamFailed;
            Info_ += tr("samthatbai") + " - ";
        }
    } else if (sam_.isSam && sam_.isChanSam && sam_.chanSamPlayerNo == PlayerNo_) {
        conclude(kBlockedSam, "endmatch_chansam");
    } else if (sam_.isSam && paysForAll) {
        conclude(kPaysForSam, "endmatch_densam");
    } else if (sam_.isBao && paysForAll) {
        conclude(kPaysForWarning, "endmatch_denbao");
    } else if (Rank_ == 1) {
        conclude(kWinner, "endmatch_thang");
    } else if (!sam_.isSam && !sam_.isBao && CardLength_ == SLRules::kHandSize) {
        TypeWin_ = kNeverPlayed;
    }
}

void SLItemEndMatchModel::addPenalties(const PackedText& record)
{
    // The count keeps its sign in the text: -2 picks "endmatch_thoiheo" and is written as -2.
    if (const int twos = record.asInt(kTwos); twos != 0)
        addNote(twos < 0 ? "endmatch_thoiheo" : "endmatch_anheo", twos);
    if (const int chopped = record.asInt(kTwosChopped); chopped > 0)
        addNote("endmatch_chatheo", chopped);
    if (const int fours = record.asInt(kFours); fours < 0)
        addNote("endmatch_thoitu4", fours);
    if (const int chopped = record.asInt(kFoursChopped); chopped > 0)
        addNote("endmatch_chattu4", chopped);
    if (CardLength_ > 0 && !sam_.isSam) {
        Info_ += std::to_string(CardLength_);
        addNote("endmatch_labai");
    }
}

void SLEndMatchModel::read(const JsonReader& in)
{
    using Row = SLItemEndMatchModel;
    if (readSummary(in))
        ItemMatch_ = readResultRows<Row>(in, sam_);

    // This has to wait for all rows, since one player's instant win changes the type of others: a
    // loser's 3 becomes -4.
    const bool wonInstantly = std::ranges::any_of(
        ItemMatch_, [](const auto& row) { return row->gettypeAutoWin() > 0 && row->gettypeAutoWin() <= Row::kSamWin; });
    for (const auto& row : ItemMatch_)
        // The winner's own type is the kind of win, and three triples share their number with `kNeverPlayed`.
        if (wonInstantly && row->getAutoWin() <= 0 && row->getTypeWin() == Row::kNeverPlayed)
            row->setTypeWin(Row::kNeverPlayedAgainstInstantWin);
    sortByGain();
}

void SLReconnectModel::read(const JsonReader& in)
{
    // A missing "iem" counts as ended, so the fields below are read only when it is present and
    // false.
    IsEndMatch_ = !in.has("iem") || in["iem"].asBool();
    if (IsEndMatch_)
        return;
    in.read("c", ListCard_);
    in.read("ldc", DownListCard_);
    in.read("ppn", PreviousUser_);
    in.read("cpn", ActiveUser_);
    in.read("to", TimeOut_);
    in.read("st", StartTime_);
    in.read("mt", ListUser_);
}

} // namespace Z708::Core
