/*
 * Reads the events and result rows of the betting games. For a row, readDetails() picks the
 * player's record out of the packed text, fills the shared fields and then calls the game's
 * readHand(), for which namePokerHand() and readPots() are the helpers.
 */
#include "games/models/BettingModels.h"

#include "core/Z708LanguageManager.h"
#include "games/models/PackedText.h"
#include "games/rules/CardIds.h"

namespace Z708::Core {
namespace {

/// The fields of a player's record in "rmi".
enum Field { kPlayerNo = 1, kGold, kHandKind, kCards };

// In order of rank, because namePokerHand() uses WinType_ - 1 as the index.
constexpr const char* kPokerHands[] = {
    "title_mau_thau", "title_dzach", "title_thu",    "title_sam_co",         "title_sanh",
    "title_thung",    "title_cu",    "title_tu_quy", "title_thung_pha_sanh",
};

} // namespace

void XTUserInfoModel::read(const JsonReader& in)
{
    // The seat's own fields come from the base class, which this override would otherwise hide.
    SeatModel::read(in);
    in.read("c", DtCoin_);
    in.read("dc", listDealCard);
}

void BettingActionModel::read(const JsonReader& in)
{
    in.read("cmd", Cmd_);
    in.read("pn", PlayerNo_);
    in.read("np", NextPlayer_);
    in.read("nac", NextAction_);
    in.read("cfl", CoinFollow_);
    in.read("rac", RaisingGold_);
    in.read("ccn", CallCoinNextPlayer_);
}

void XTUserLeave::read(const JsonReader& in)
{
    in.read("pn", PlayerNo_);
    in.read("np", NextPlayer_);
    in.read("nac", NextAction_);
    in.read("cfl", CoinFollow_);
    in.read("ier", IsEndRound_);
}

void XTChangeGoldModel::read(const JsonReader& in)
{
    in.read("cdt", Coin_);
    in.read("uid", Uid_);
}

void XTReturnGoldModel::read(const JsonReader& in)
{
    in.read("c", Coin_);
    in.read("pn", PlayNo_);
}

void GroupCoinModel::read(const JsonReader& in)
{
    in.read("c", Coin_);
    in.read("gci", GroupCoinIndex_);
    in.read("lpn", listPlayerNo);
}

void BettingResultRow::readDetails(const std::string& rmi)
{
    Gold_ = 0; // the row holds the account's gold; the table shows the record's
    const PackedText sections(rmi, "#");
    // A player without a record keeps a Gold_ of 0 and gets no cards.
    for (const PackedText& record : recordsOfUser(sections.text(kRecords), ID_)) {
        PlayerNo_ = record.asInt(kPlayerNo);
        Gold_ = record.asGold(kGold);
        WinType_ = record.asInt(kHandKind);
        appendCards(listCard, packedInts(record.text(kCards), "^"));
        Winner_ = sections.asInt(kWinner);
        // Must come last: readPots() compares with PlayerNo_, and namePokerHand() needs WinType_.
        readHand(record, sections);
    }
}

void BettingResultRow::namePokerHand()
{
    // Rank 1 takes the first name and 9 the last; 0 or 10 leaves Info_ unchanged.
    if (WinType_ >= 1 && WinType_ <= std::ssize(kPokerHands))
        Info_ = tr(kPokerHands[WinType_ - 1]);
}

void BettingResultRow::readPots(const PackedText& sections)
{
    // Takes what follows the first "$" of the section and splits it at "|" into JSON texts, one
    // for each entry.
    const PackedText entries(PackedText(sections.text(kPots), "$").text(1), "|");
    for (const std::string& text : entries.fields()) {
        const JsonDocument entry(text);
        // The first entry that does not parse ends the reading; pots already added stay.
        if (!entry.ok())
            return;
        std::vector<RefPtr<GroupCoinModel>> pots;
        // Appends, so a player named in several entries collects the pots of them all.
        if (entry["pn"].asInt(-1) == PlayerNo_ && entry.read("dgw", pots))
            listGroupCoin.insert(listGroupCoin.end(), pots.begin(), pots.end());
    }
}

} // namespace Z708::Core
