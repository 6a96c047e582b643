/*
 * Runs a Sam Loc match on top of the shared shedding table: server messages and dialog answers
 * come in, and the base scene moves cards, turns and gold while this class adds the declaration
 * and the result effects. After a deal `samWindow_` asks the player, and the answer goes to the
 * server; who declared is read from the message manager's state, not kept here. A finished match
 * stays in `result_`, from which the effects are drawn again without being announced when the
 * seats change.
 */
#include "ui/tables/tienlen/SamLocScene.h"

#include "games/rules/SheddingPlays.h"
#include "ui/tables/common/CardTableStyles.h"
#include "ui/tables/tienlen/SamWindow.h"

namespace {

using Row = SLItemEndMatchModel;

/// A row's sub-type: the suit of a hand of one colour, or whether a hand is all low or all high.
enum SubType { kSpade, kClub, kDiamond, kHeart, kPoor, kRich };

// A reference into the message manager, so assigning to it, as `onReconnect` does, changes the
// state that the manager holds.
SamState& samState()
{
    return SLMessageManager::getInstance()->sam;
}

// Relies on the instant wins being numbered without a gap of other types between `kRichOrPoor` and
// `kDragon`.
bool isInstantWin(const Row& row)
{
    return row.gettypeAutoWin() >= SLRules::kRichOrPoor && row.gettypeAutoWin() <= SLRules::kDragon;
}

// The suits share one animation per colour. An unknown sub-type gives an empty name.
std::string_view animationOfSubType(int subType)
{
    switch (subType) {
    case kSpade:
    case kClub: return "10den";
    case kDiamond:
    case kHeart: return "10do";
    case kPoor: return "samngheo";
    case kRich: return "samgiau";
    default: return {};
    }
}

// Goes by `getTypeWin`, whereas `isInstantWin` tests `gettypeAutoWin`. A type that is not listed
// gives nothing, and `showEffect` then goes on to its card-count branch.
std::optional<Outcome> outcomeOfInstantWin(const Row& row)
{
    using Outcomes::instantWin;
    switch (row.getTypeWin()) {
    case SLRules::kRichOrPoor:
    case SLRules::kOneColour: return instantWin(animationOfSubType(row.getsubType()));
    case SLRules::kFivePairs: return instantWin("5doi");
    case SLRules::kThreeTriples: return instantWin("xamco");
    case SLRules::kFourTwos: return instantWin("tuquy2");
    case SLRules::kDragon: return instantWin("sanhrong");
    default: return std::nullopt;
    }
}

// A plain winner, a plain loser and a blocked Sam have no outcome of their own; `showEffect` tells
// them apart.
std::optional<Outcome> outcomeOfPlayedMatch(const Row& row)
{
    switch (row.getTypeWin()) {
    case Row::kSamSucceeded: return Outcome{"samthanhcong", "samloc/sam_thanh_cong"};
    case Row::kSamFailed: return Outcome{"samthatbai", "samloc/sam_that_bai"};
    case Row::kNeverPlayed: return Outcomes::kNeverPlayed;
    case Row::kPaysForWarning:
    case Row::kPaysForSam: return Outcomes::kPaysForAll;
    default: return std::nullopt;
    }
}

} // namespace

SamLocScene::SamLocScene(int sceneId) : SheddingTableScene(sceneId, CardTableStyles::samLoc(), SheddingStyle::samLoc())
{}

void SamLocScene::layOutTable()
{
    listenToGame(SLMessageManager::getInstance(), this);
    addTable("TenGame/txt_SamLoc.png");
}

void SamLocScene::addControls()
{
    SheddingTableScene::addControls();
    const float y = seats().bottom().y() + seats().bottom().height() + 170;
    samWindow_ = add<SamWindow>({.at = {kDesignWidth / 2, y}, .z = kEffectZ, .name = "samCountdown"});
}

void SamLocScene::onUserCame(const Z708User& user)
{
    if (user.seat >= 0)
        logs::debug("---------------------------------------- {} ", room()->getOwnerID());
}

void SamLocScene::onUpdateUserInfo(const std::vector<RefPtr<UserInfoModel>>& players)
{
    logs::debug("vao update");
    SheddingTableScene::onUpdateUserInfo(players);
}

bool SamLocScene::offersPlay() const
{
    // `tableCards()` is empty when the player is free to lead, so the rule check has to accept an
    // empty second hand for a lead to be offered.
    return SLRules::checkConditionFight(hand().selectedCards(), tableCards());
}

// The declaration

void SamLocScene::onChiaBai(const RefPtr<ChiaBaiModel>& deal)
{
    // The base comes first: it clears the last match and sets the player numbers that `isPlayer`
    // and the bottom seat are asked about below.
    SheddingTableScene::onChiaBai(deal);
    // Closed even when no new prompt follows, so that a countdown from the previous deal cannot
    // run on into this one.
    samWindow_->close();
    if (isPlayer() && seats().bottom().getIsPlaying() && !deal->getisAutoWin())
        samWindow_->open(this);
}

void SamLocScene::onDialogOK(int tag, int value, void* data)
{
    SheddingTableScene::onDialogOK(tag, value, data);
    if (tag != DialogTag::DeclareSam)
        return;
    // Noted before the prompt is found gone; otherwise `SamWindow` would take it for unanswered
    // and block input for a moment.
    samWindow_->noteAnswer();
    sendToServer(SLMessageFactory::getMessageRequestSam(true));
}

void SamLocScene::onDialogCancel(int tag, int value, void* data)
{
    SheddingTableScene::onDialogCancel(tag, value, data);
    if (tag != DialogTag::DeclareSam)
        return;
    samWindow_->noteAnswer();
    // The seconds have been running unseen since the deal, so the countdown appears at the time
    // that is really left, not at its start.
    samWindow_->showCountdown();
    sendToServer(SLMessageFactory::getMessageRequestSam(false));
}

void SamLocScene::onSam(int playerNo)
{
    // Number 0 stands for no declarer: prompt, countdown and turn stay as they are.
    if (playerNo == 0)
        return;
    samWindow_->removePrompt();
    // The declarer leads, so `offersSkip` refuses the skip button on the player's own declaration.
    setTurn(playerNo, true);
    showSamMark();
    playSound("samloc/BaoSam");
}

void SamLocScene::showSamMark()
{
    // Draws nothing when nobody has declared or the declarer has no seat, so it can be called
    // after any redraw.
    if (const Z708Player* declarer = samState().isSam ? seatOf(samState().samPlayerNo) : nullptr)
        effects().showEffectUser(*declarer, "chung/effect/sam.json", "chung/effect/sam.atlas");
}

// Plays and turns

void SamLocScene::onNextPlayer(const RefPtr<NextPlayerModel>& turn)
{
    // The first turn ends the time for declaring. A prompt that is still open is left alone here.
    samWindow_->hideCountdown();
    SheddingTableScene::onNextPlayer(turn);
}

void SamLocScene::onDownCards(const RefPtr<SLDownCardModel>& play)
{
    // A refused play must not reach `handlePlay`, which would confirm it and make it the last
    // play.
    if (play->isRefused())
        return handleRefusal(*play);
    // The last-card warning is dropped once Sam has been declared. Otherwise its sound replaces
    // the one that the style would choose for the cards.
    if (!play->getIsBao() || samState().isSam)
        return handlePlay(*play);
    if (const Z708Player* seat = seatOf(play->getPlayerNo()))
        effects().showEffectUser(*seat, "chung/effect/bao.json", "chung/effect/bao.atlas");
    handlePlay(*play, PlaySound{"samloc/baonha"});
}

// The end of a match

void SamLocScene::onEndMatch(const RefPtr<SLEndMatchModel>& result)
{
    samWindow_->removePrompt();
    endMatch(result->getDealerUser(), {result->getItemMatch().begin(), result->getItemMatch().end()});
    // Set before `flyWinnings` and `showResults`, which both read it.
    result_ = result;
    flyWinnings();
    // Effects of the last round go before the results are drawn on the same layer.
    effects().removeAllChildren();
    showResults(true);
}

// Needs the row of rank 1 ahead of the losers' rows: until it is met `winner` is null, and
// `flyCoins` does nothing with a null end.
void SamLocScene::flyWinnings()
{
    const Z708Player* winner = nullptr;
    for (const RefPtr<Row>& row : result_->getItemMatch()) {
        const Z708Player* seat = seatOf(row->getPlayerNo());
        if (row->getRank() == 1)
            winner = seat;
        else
            flyCoins(seat, winner);
    }
}

// After the end the whole result is drawn again. During a match only the mark of the declarer has
// to come back.
void SamLocScene::redrawEffects()
{
    if (result_)
        showResults(false);
    else if (playingFlag)
        showSamMark();
}

void SamLocScene::showResults(bool announced)
{
    for (const RefPtr<Row>& row : result_->getItemMatch()) {
        const Z708Player* seat = seatOf(row->getPlayerNo());
        if (!seat || !seat->getUserInfo())
            continue;
        // Finds cards only where the remaining hands are already on the table; `endMatch` sees to
        // that when they arrived in the same batch.
        highlightRemains(*seat, SLRules::getListCardAutoWin(row->getAutoWin(), row->listCard));
        showEffect(*row, *seat, announced);
    }
}

void SamLocScene::showEffect(const Row& row, const Z708Player& seat, bool announced)
{
    const int type = row.getTypeWin();
    // Someone who won but pays for a missed warning gets first place as well as the outcome shown
    // below.
    if (row.getRank() == 1 && (type == Row::kWinner || type == Row::kPaysForWarning))
        effects().showPlace(seat, 1, announced);
    if (isInstantWin(row))
        effects().removeBadges();

    // With neither an outcome nor a win, the seat shows how many cards it was left with. A blocked
    // Sam, like a plain win, gets no count.
    if (const auto outcome = isInstantWin(row) ? outcomeOfInstantWin(row) : outcomeOfPlayedMatch(row))
        effects().showOutcome(seat, *outcome, announced);
    else if (type != Row::kWinner && type != Row::kBlockedSam)
        effects().showDemLa(seat, row.getCardLength());
}

// Coming back

void SamLocScene::onReconnect(const RefPtr<SLReconnectModel>& snapshot)
{
    // A snapshot without a start time counts as the same match, so that the declarer already known
    // is kept.
    const bool sameMatch = snapshot->getStartTime().empty() || snapshot->getStartTime() == startTime;
    // An active player means that play has begun and the time for declaring is over. With none, in
    // the same match, the prompt and its countdown go on.
    if (snapshot->getIsEndMatch() || snapshot->getActiveUser() > 0 || !sameMatch)
        samWindow_->close();
    if (snapshot->getIsEndMatch()) {
        // The exchange makes this happen once: if the end had already been seen, its result stays
        // on the table.
        if (std::exchange(playingFlag, false))
            clearTable(); // it ended while the player was away
        return;
    }
    if (!sameMatch) {
        // Forgotten before `showSamMark` below, which would otherwise mark the declarer of the
        // earlier match.
        samState() = {};
        startTime = snapshot->getStartTime();
    }
    restore({.players = snapshot->getListUser(),
             .hand = snapshot->getListCard(),
             .lastPlay = snapshot->getDownListCard(),
             .lastPlayerNo = snapshot->getPreviousUser(),
             .activePlayerNo = snapshot->getActiveUser(),
             .millisecondsLeft = snapshot->getTimeOut()});
    // Comes after `restore`, which clears the effects.
    showSamMark();
}
