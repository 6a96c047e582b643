/*
 * Carries a match from its deal to its payout, and rebuilds the table from a snapshot for someone
 * who returns or looks on. The deal and both snapshots clear the table with resetAllCard and then
 * bind the listed players to seats through updatePlayerNo, since the later seat lookups go by
 * player number. At the end the remaining hands are shown, then the result's effects, coins and
 * board rows, and the balances change a moment later in a second step. The hand, meld and offer
 * members reset here are shared with the turn and meld handlers, so a leftover value would leak
 * into the next match.
 */
#include "ui/tables/phom/PhomScene.h"

#include <algorithm>

#include "games/rules/LogicGamePhom.h"
#include "ui/framework/seat/SeatEffects.h"
#include "ui/tables/phom/DoiPhomDialog.h"

// The ends of a match: the deal, the hands shown, the result and its money, and the snapshots of a running match.

namespace {

// One above kCoinsZ (9999), so the amounts are drawn over the coins that fly between the seats.
constexpr int kMoneyZ = 10000;
/// The board that opens by itself after a match stands above the dialogs of the table.
constexpr int kAutoResultZ = ZOrder::Dialog + 50;
// Seconds between the result's effects and the change of gold; the coins start flying before this
// wait.
constexpr float kBeforeMoney = 1.1F;
/// How far a change of gold rises at the end of a match.
constexpr float kMoneyRise = 67;

// Relies on the enumerators from kU to kUKhan being contiguous and standing for kinds of U;
// kUThong2 is tested by itself. A new kind of U needs a place in that range or its own test here.
bool isU(int effect)
{
    return (effect >= PhomEffect::kU && effect <= PhomEffect::kUKhan) || effect == PhomEffect::kUThong2;
}

} // namespace

// The deal and the end of a match

void PhomScene::resetAllCard()
{
    stopActions(kDiscardAction); // a table rebuilt from the server no longer holds the card that was thrown
    laidDown_ = false;
    // -1 means none. lastDiscarderPosition_ serves as an index into areas_ and is tested for >= 0
    // first, so a stale value would act on the wrong seat.
    lastCard_ = lastDiscarder_ = lastDiscarderPosition_ = eatSource_ = selectedDiscard_ = -1;
    deckCount_ = 0;
    layDownPhase_ = false;
    action_ = kNothing;
    effect_->dealList.clear();
    // Positions 0 to 3 are the seats; the own hand is cleared through me_ below, together with its
    // four buttons.
    for (int position = 0; position < 4; ++position) {
        areas_[position]->clearAll();
        areas_[position]->turnOnOff_TOTAL(false, 0);
    }
    me_->turnOnOff_BTN(false, -1);
    me_->turnOnOff_BTN2(false, -1);
    me_->turnOnOff_BTN3(false, -1);
    me_->turnOnOff_BTN4(false, -1);
    me_->turnOnOff_TOTAL(false, 0);
    me_->clearAll();
    removeChooser(kLayDownChooserTag);
    chooserPending_ = false;
    // A proposal belongs to the turn it came in: the table rebuilt waits for a fresh one.
    layDownCandidates_.clear();
    layDownButtonTaken_ = false;
    sendList_.clear();
    sendOffered_ = false;
    myHand_.clear();
    myMelds_.clear();
    myEatenCards_.clear();
    effect_->OffEffectCard();
    removeJackpotWin();
    clearMeldsAfterEat_ = false;
    // The amounts that effectAddSubGold floats up merely fade out; their labels are removed here
    // by the names lc0 to lc3 it gave them.
    for (int i = 0; i < 4; ++i)
        removeChildByName(fmt::format("lc{}", i));
}

void PhomScene::onChiaBai(const RefPtr<PhomChiaBaiModel>& deal)
{
    logs::debug("onChiaBai");
    beginMatch();
    mayDeclareU_ = false;
    bannerShown_ = layDownPhase_ = layDownButtonTaken_ = false;
    hideDialogNotifyData();
    resetAllCard();
    currentPlayer_ = -1;
    // Has to follow resetAllCard, which empties both dealList and myHand_; filled earlier, the new
    // cards would be lost.
    for (const int card : deal->listCard) {
        effect_->dealList.push_back(card);
        addMyCard(card);
    }
    std::vector<MatchSeat> players;
    // Status 0 turns the last field on; onReconnect fills the same field with whether the player
    // is still there.
    for (const PhomUserPlayPosInfoModel& player : deal->listUserPlayPos)
        players.push_back({static_cast<int>(player.getuserId()), player.getPlayerNo(), player.getpositionUser(),
                           player.getStatus() == 0});
    updatePlayerNo(players);
    // Nine cards go to each player and one more leaves the deck of 52 for the player who starts:
    // four players leave 51 - 36 = 15, two leave 33.
    updatenumcard(51 - 9 * static_cast<int>(deal->listUserPlayPos.size()));
    // With fewer than four seats the remaining entries stay null. An onlooker has no hand to deal
    // to, so chiabai then gets a null own area.
    std::array<const Z708Player*, 4> shown{};
    for (int i = 0; i < 4 && i < seats().size(); ++i)
        shown[i] = &seats()[i];
    effect_->chiabai(isPlayer() ? me_ : nullptr, areas_, shown, isPlayer());
    startTime_ = deal->getStartMatchTime();
    deck_->setVisible(true);
    setCanGetCard(false);
    showStar(deal->getplayerGoFirst());
    seats().showStatusLabels();
}

void PhomScene::onDealerUser(long long userId)
{
    logs::debug("onDealerUser");
    if (userId == ownUserId())
        showBtnDealCard();
}

void PhomScene::onRemainCard(const RefPtr<PhomRemainCardModel>& hands)
{
    logs::debug("onRemainCard");
    deck_->setVisible(false);
    for (std::size_t i = 0; i < hands->listRemain.size(); ++i) {
        // The hands are listed by player number, which starts at 1, so entry 0 belongs to player
        // 1. A number without a seated user is skipped.
        Z708Player* seat = seatOf(static_cast<int>(i) + 1);
        if (seat && seat->getUserInfo())
            areaOf(*seat)->pushControlList(hands->listRemain[i].listCard, PhomRow::Hand);
    }
}

// Withdraws the open offers first, then takes the detailed results one by one: total, effect, coin
// and board row. The balances are left to showUpdateGoldAfterMoveGold, so the gold changes after
// the effects have begun.
void PhomScene::onEndMath(const RefPtr<EndMathPhomModel>& result)
{
    deck_->setVisible(false);
    logs::debug("onEndMath");
    removeChooser(kLayDownChooserTag);
    removeChooser(kSwapChooserTag);
    me_->turnOnOff_BTN2(false, -1);
    me_->turnOnOff_BTN(false, -1);
    me_->turnOnOff_BTN3(false, -1);
    me_->turnOnOff_BTN4(false, -1);
    sendOffered_ = false;
    playingFlag = false;
    turnCode_ = -1;
    bannerShown_ = layDownButtonTaken_ = false;
    resultRows.clear();

    // Filled by the entry of rank 1. A coin needs it as its target, so coins fly from the entries
    // that come after the winner's in the list.
    std::optional<Vec2> winnerPoint;
    for (const ItemResultMoreInfoEndMatchModel& detail : result->listResultMoreInfo) {
        Z708Player* seat = seatOf(detail.getuser_playerNo());
        if (!seat)
            continue;
        const int position = seat->seatIndex;
        const int effect = detail.getresult_typeEffect();
        const bool own = isUser(seat) && isPlayer();
        if (seat->getUserInfo())
            areaOf(*seat)->turnOnOff_TOTAL(effect != PhomEffect::kMom, detail.getresult_cardPoint());
        logs::debug("HIEUUNG --- {}_{} ", position, effect);
        // A positive effect takes precedence over the place. Otherwise ranks 1 to 4 become effects
        // 10 to 13, so rank 2 shows effect 11; a declared U suppresses the places.
        if (!(effect == PhomEffect::kMom && result->getAllLeave())) {
            if (effect > 0)
                effect_->showEffectCard(position, {}, effect, own);
            else if (const int rank = detail.getwinRank(); !uDeclared_ && rank >= 1 && rank <= 4)
                effect_->showEffectCard(position, {}, rank + 9, own); // the places of a four-seat table
        }
        if (detail.getresult_typeEffectDongHoa() > 0)
            effect_->showEffectCard(position, {}, detail.getresult_typeEffectDongHoa(), own);
        // Setting the flag before the rows are built makes this entry take getStrNote2 for its
        // note, and keeps later entries from showing a place.
        if (isU(effect)) {
            areas_[position]->clearAll();
            uDeclared_ = true;
        }
        if (detail.getwinRank() == 1)
            winnerPoint = purseOf(*seat);
        else if (winnerPoint)
            add<FlyCoin>({.z = kCoinsZ}, purseOf(*seat), *winnerPoint, 0);
        // The two lists are joined by user id, not by index. An entry whose player has no seat was
        // skipped above and adds no row.
        for (const ItemResultDataEndMatchModel& row : result->listResultData)
            if (row.getUserId() == detail.getuserId())
                resultRows.push_back({row.getUserId(), row.getNick(), static_cast<double>(row.getResultCoin()),
                                      uDeclared_ ? detail.getStrNote2() : detail.getStrNote()});
    }
    // Takes back the totals that the loop has just turned on, since a match won by U shows none.
    if (uDeclared_)
        for (ControlUI* area : areas_)
            area->turnOnOff_TOTAL(false, 0);
    // The captured RefPtr keeps the result alive until the delayed step has run.
    run(sequence(delay(kBeforeMoney), call([this, result] { showUpdateGoldAfterMoveGold(result); })));
    seats().stopAllTurnTimer();
    standUpIfAsked();
    // Reset last, because the loop above still reads uDeclared_, which onUserU may have set before
    // the result came.
    mayDeclareU_ = false;
    uDeclared_ = false;
}

void PhomScene::showUpdateGoldAfterMoveGold(const RefPtr<EndMathPhomModel>& result)
{
    // Indexed by client seat. A seat without a row keeps 0, which effectAddSubGold skips.
    std::array<double, 4> amounts{};
    for (const ItemResultDataEndMatchModel& row : result->listResultData)
        if (Z708Player* seat = seats().getPlayerWithUserId(row.getUserId()); seat && seat->seatIndex < 4) {
            amounts[seat->seatIndex] = static_cast<double>(row.getResultCoin());
            // The balance is set to the server's figure rather than computed from the change, so a
            // missed update cannot add up.
            seat->setGold(row.getCurrentCoin(), seat->secondId);
        }
    effectAddSubGold(amounts);
    if (result->getDealerUser() == ownUserId())
        showBtnDealCard();
    // The board opens by itself if the setting asks for it and none is open yet, so a second one
    // is not stacked on it.
    if (app().isShowEndMatch && !child(DialogTag::ResultBoard))
        showResult(kAutoResultZ);
}

void PhomScene::effectAddSubGold(const std::array<double, 4>& amounts)
{
    const float w = kDesignWidth, h = screenSize().height;
    const float tableWidth = child<Sprite>("table")->width();
    const Vec2 places[] = {{250, 0}, {w - 170, h / 2 + 100}, {tableWidth / 2 - 250, h - 120}, {50, h / 2 + 100}};
    // Each amount reaches away from its seat's neighbours: the own one from the screen's bottom edge past the own
    // name box, the right and top ones end at their points, left of the right seat's melds and of the top seat.
    const Vec2 pins[] = {anchors::kLeft, anchors::kBottomRight, anchors::kBottomRight, anchors::kBottomLeft};
    for (int i = 0; i < 4; ++i) {
        const double amount = amounts[i];
        if (amount == 0 || amount == -1)
            continue; // -1 stands for no amount
        const bool lost = amount < 0;
        const std::string text = (lost ? "" : "+") + formatGold(amount);
        auto* label = add<Label>({.at = places[i], .anchor = pins[i], .z = kMoneyZ, .name = fmt::format("lc{}", i)},
                                 text, TextStyle{kBoldFont, 30, lost ? Color{191, 191, 191} : colors::kYellow});
        // Both actions run at once: the rise takes 2 seconds, while the fade starts at 1.3 and
        // ends at 2.8, so the label stands still for its last 0.8 seconds.
        label->run(moveBy(2.0F, {0, kMoneyRise}));
        label->run(sequence(delay(1.3F), fadeOut(1.5F)));
    }
}

void PhomScene::onReconnect(const RefPtr<ReconnectPhomModel>& snapshot)
{
    logs::debug("onReconnect");
    resetAllCard();
    std::vector<MatchSeat> players;
    for (const UpdatePlayerInfo& player : snapshot->listPlayer)
        players.push_back(
            {static_cast<int>(player.getUID()), player.getPlayerNo(), player.getPosition(), !player.getUserLeave()});
    // An empty player list means no match to restore: no match is begun, and the deck stays hidden
    // below.
    if (!players.empty()) {
        beginMatch();
        updatePlayerNo(players);
    }
    // Set after resetAllCard, which wipes these members, and after updatePlayerNo, since
    // positionOf needs the player numbers bound to seats.
    lastCard_ = snapshot->getLastCard();
    lastDiscarder_ = snapshot->getPreviousPlayer();
    lastDiscarderPosition_ = positionOf(lastDiscarder_);
    updatenumcard(snapshot->getRemainCardsForTaking());
    deck_->setVisible(!players.empty());

    for (const UpdatePlayerInfo& player : snapshot->listPlayer) {
        // A player who has left is looked up by server position instead of player number, so the
        // cards left behind still get an area.
        Z708Player* seat = player.getUserLeave() ? seats().getHUDPlayerWithServerPosition(player.getPosition())
                                                 : seatOf(player.getPlayerNo());
        if (!seat || !seat->getUserInfo())
            continue;
        const bool own = isUser(seat) && isPlayer() && !player.getUserLeave();
        // The own cards go to me_ and also into myHand_, which the checks for melds read; other
        // players' cards are just drawn.
        ControlUI& area = *(own ? me_ : areas_[seat->seatIndex]);
        for (const int card : player.listCard) {
            area.pushControlNoE(card, PhomRow::Hand);
            if (own)
                addMyCard(card);
        }
        for (const int card : player.listCardDown)
            area.pushControlNoE(card, PhomRow::Discards);
        for (const PhomList& meld : player.listPhom) {
            area.pushControlList(meld.listCard, PhomRow::Melds);
            if (!own)
                continue; // the others' melds come back unframed, as an eat of theirs shows them
            area.PhomHightLight(meld.listCard, meld.getEatAnCard());
            if (isCardId(meld.getEatAnCard())) {
                // Only a meld built round an eaten card can be swapped.
                myEatenCards_.push_back(meld.getEatAnCard());
                myMelds_.push_back(meld.toInfoPhom());
            }
        }
        // Keeps checkDoiPhom from offering a swap after the melds have been laid.
        if (own && player.getIsDownPhom())
            laidDown_ = true;
    }
    if (Z708Player* marked = seatOf(snapshot->getIsNguoiChotHa()); marked && marked->getUserInfo())
        areaOf(*marked)->turnOnOff_BICH(true);
    if (Z708Player* previous = seatOf(lastDiscarder_); previous && previous->getUserInfo())
        areaOf(*previous)->nextPlay(true);
    me_->sortAndUpdateMinMax();
    // The turn is restored through the handler of live turn messages, with the former player
    // forgotten so that nothing of an earlier turn carries over.
    currentPlayer_ = -1;
    onNextPlayer(snapshot->getCurrentPlayer(), snapshot->getNextAction());

    if (!snapshot->getResultMoreInfo().empty()) {
        resultRows.clear();
        for (std::size_t k = 0; k < snapshot->listResultData.size(); ++k) {
            const ItemResultDataEndMatchModel& row = snapshot->listResultData[k];
            // Notes are paired with rows by index here; a row beyond the end of the notes gets an
            // empty one.
            const std::string note =
                k < snapshot->listResultMoreInfo.size() ? snapshot->listResultMoreInfo[k].getStrNote() : std::string();
            resultRows.push_back({row.getUserId(), row.getNick(), static_cast<double>(row.getResultCoin()), note});
        }
    }
    if (snapshot->getHaveU())
        me_->turnOnOff_BTN4(true, PhomButton::DeclareU);
}

void PhomScene::onUpdateUserInfo(const RefPtr<UpdateInfoPhomModel>& update)
{
    // The state of a running match, for somebody who has just come: what stood before goes.
    startButton().setVisible(false);
    resetAllCard();
    std::vector<MatchSeat> players;
    for (const PhomUserPlayPosInfoModel& player : update->listUserPlayPos)
        players.push_back({static_cast<int>(player.getuserId()), player.getPlayerNo(), player.getpositionUser(),
                           player.getStatus() == 0});
    updatePlayerNo(players);
    deck_->setVisible(true);
    setCanGetCard(false);
    updatenumcard(update->getRemainCardsForTaking());
    // Discards and players are parallel lists, so the loop stops at the end of the shorter one.
    for (std::size_t i = 0; i < update->listUserPlayPos.size() && i < update->listCardDownModel.size(); ++i)
        if (Z708Player* seat = seatOf(update->listUserPlayPos[i].getPlayerNo()); seat && seat->getUserInfo()) {
            ControlUI& area = *areas_[seat->seatIndex];
            for (const int card : update->listCardDownModel[i].listCard)
                area.pushControlNoE(card, PhomRow::Discards);
            // Clears the meld row before the loop below lays the current melds there; in the other
            // order they would be wiped.
            area.clearP();
        }
    for (const InfoPhomModel& meld : update->listPhom)
        if (Z708Player* seat = seatOf(meld.getplayerNo()); seat && seat->getUserInfo() && !meld.listCard.empty())
            areas_[seat->seatIndex]->pushControlList(meld.listCard, PhomRow::Melds);
    showStar(update->getIsNguoiChotHa());
    seats().showStatusLabels();
}
