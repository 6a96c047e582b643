/*
 * Reads the messages of a Poker table from JSON into models, and sets the result texts of players
 * who folded or left. Where a model extends a shared one, the base reads its fields first.
 */
#include "games/models/PokerModels.h"

#include "core/Z708LanguageManager.h"
#include "games/models/PackedText.h"

namespace Z708::Core {

void PokerUserInfoModel::read(const JsonReader& in)
{
    XTUserInfoModel::read(in);
    in.read("cfl", CoinFollow_);
    in.read("il", Il_);
}

void PokerStartGameModel::read(const JsonReader& in)
{
    BettingStartModel::read(in);
    in["sbd"].read("abc", SmallBlindCoin_);
    in["sbd"].read("pn", SmallBlindPlayerNo_);
    in["bbd"].read("abc", BigBlindCoin_);
    in["bbd"].read("pn", BigBlindPlayerNo_);
    in["dldt"].read("abc", DealerCoin_);
    in["dldt"].read("pn", DealerPlayerNo_);
}

void PokerDealCardNextRoudModel::read(const JsonReader& in)
{
    // If this read fails, nothing else is read and both card lists keep what they had.
    if (!in.read("cp", CurrentPlayer_))
        return;
    in.read("jouhc", JustOneUserHaveCoin_);
    in.read("lc", listCard);
    // The text "3;12,25|5;7,8" gives cards 12 and 25 to player 3, and 7 and 8 to player 5.
    for (const PackedText& entry : PackedText::nonEmpty(in["cards"].asString(), "|").records(";")) {
        const auto shown = makeRef<PokerCardUpModel>();
        shown->setPlayerNo(entry.asInt(0));
        shown->listCard = packedInts(entry.text(1), ",");
        listCardUp.push_back(shown);
    }
}

void PokerOpenCardFakeModel::read(const JsonReader& in)
{
    in.read("lpn", listPlayerNo);
    in.read("lc", listCard);
}

void PokerItemEndMatchModel::readHand(const PackedText&, const PackedText& sections)
{
    namePokerHand();
    // Folded (10) and left (11) lie outside the poker ranks, so their text is set here and
    // replaces what Info_ held.
    if (WinType_ == kFolded)
        Info_ = tr("title_up_bai");
    else if (WinType_ == kLeft)
        Info_ = tr("title_thoat");
    readPots(sections);
}

void PokerListCoinGroupModel::read(const JsonReader& in)
{
    in.read("gdt", listGroupCoin);
}

void PokerUpdateUserInfoModel::read(const JsonReader& in)
{
    in.read("dp", Dealer_);
    in.read("mt", UserInfos_);
    in.read("gdt", GroupCoins_);
    in.read("gc", listCard);
}

} // namespace Z708::Core
