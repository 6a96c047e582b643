/*
 * Turns the plays that the server reports into moves on the table. A handler passes its event to
 * play(), which runs an effect at once, moving cards between hands, rows and eaten groups, and,
 * when one is given, an action kStepPause later, which sets highlights, tidies the own hand or
 * picks a voice. Some state carries over between plays: lastDrawnCard_ decides whether an eaten
 * card turns grey, while tomSaid_ and leoCount_ keep repeated calls quiet. Handlers without a
 * flight set warnings, signs, the pot and the stock directly.
 */
#include "ui/tables/chan/ChanScene.h"

#include "ui/framework/seat/SeatEffects.h"
#include "ui/tables/chan/XuongCuoc_DoiPhuongDialog.h"
#include "ui/tables/common/TopPanelTLMN.h"

// The plays of a match as the server tells them: each flies its card, then lands it in the rows, and speaks.

namespace {

using namespace LogicGameChan;

constexpr float kClaim = controlUIChan::kClaimSeconds;
// Longer than the 0.2 seconds a card flies: the highlight is placed from the card's current
// position and would land mid-flight with a shorter pause.
constexpr float kStepPause = 0.3F;

bool isTom(int card)
{
    return (card >= 4 && card <= 7) || (card >= 56 && card <= 59) || (card >= 72 && card <= 75);
}

bool isLeo(int card)
{
    return (card >= 28 && card <= 35) || (card >= 92 && card <= 95);
}

} // namespace

// Plays

template <class Model>
void ChanScene::play(const RefPtr<Model>& model, void (ChanScene::*effect)(const Model&),
                     void (ChanScene::*action)(const Model&), bool clearsHighlights)
{
    if (clearsHighlights) {
        for (Control0Chan* area : seatAreas_)
            area->OnOff_borderCard(false);
        myArea_->OnOff_borderCard(false);
    }
    (this->*effect)(*model);
    // The lambda holds the model by RefPtr, which keeps the event alive until the action runs. A
    // null action means that the play has an effect only.
    if (action)
        after(kStepPause, guarded([this, model, action] { (this->*action)(*model); }));
}

void ChanScene::onDownCard(const RefPtr<ChanPassPlayModel>& discard)
{
    play(discard, &ChanScene::effectDownCard, &ChanScene::actionDownCard);
}

void ChanScene::effectDownCard(const ChanPassPlayModel& discard)
{
    const int card = discard.getCard();
    Z708Player* seat = seatOf(discard.getPlayerNo());
    if (isOwnSeat(seat)) {
        // The flight comes before pop1Card: it starts where the card lies in the hand, and
        // ControlMeChan::flightStart asks the hand for that place.
        myArea_->pushOneCardWithEff(card, controlUIChan::kFromHand, kClaim);
        myArea_->hand().pop1Card(card);
    } else if (seat) {
        seatAreas_[seat->seatIndex]->pushOneCardWithEff(card, controlUIChan::kFromHand, kClaim);
    } else if (Control0Chan* area = areaOfPlayerNo(discard.getPlayerNo())) {
        area->pushOneCard(card, controlUIChan::kFromHand, kClaim);
    }
}

// Speaks at most once for a discard: the tests run in order and the first match ends the method,
// even when its voice was already used up. An own card that matches none stays silent.
void ChanScene::actionDownCard(const ChanPassPlayModel& discard)
{
    const int card = discard.getCard();
    Z708Player* seat = seatOf(discard.getPlayerNo());
    if (!seat) {
        if (Control0Chan* area = areaOfPlayerNo(discard.getPlayerNo()))
            area->OnOff_borderCard(true);
        return;
    }
    const bool own = isOwnSeat(seat);
    if (own) {
        myArea_->hand().SORTCard();
        myArea_->hand().updateCard();
    }
    areaOf(*seat)->OnOff_borderCard(true);
    // Slot 0 belongs to the own player and the others use their seat index; onBAO numbers the
    // signs the same way.
    const int s = own ? 0 : seat->seatIndex;
    const std::vector<CardIds> eaten = myArea_->eatenIds();
    // A group is drawn from its last card to its first, so the card drawn last is the group's first: the one taken.
    const bool likeLastEaten = !eaten.empty() && !eaten.back().empty() &&
                               checkNum(eaten.back().front()) == checkNum(card) &&
                               checkType(eaten.back().front()) != checkType(card);
    // effectDownCard has already placed the card, and placing the first own one records it, so
    // that card compares equal here. With none recorded the value is -1.
    if (!checkBR(card) && card == myArea_->firstPlayedCard())
        return voice(kRedFirstPlayed);
    if (isTom(card)) {
        if (tomSaid_[s] == 0) {
            tomSaid_[s] = 1;
            voice(kTom);
        }
        return;
    }
    if (isLeo(card)) {
        // The first such card sees 0 and speaks; the second sees 1 and is only counted.
        if (leoCount_[s]++ == 0)
            voice(kLeo);
        return;
    }
    if ((checkNum(card) == 8 || checkNum(card) == 9) && checkType(card) == kVann)
        return voice(kEightOrNineOfVann);
    if (card >= 48 && card <= 51)
        return voice(kFiveOfVan);
    if (card >= 40 && card <= 43)
        return voice(kThreeOfVan);
    if (!own && eaten.empty())
        return voice(kDiscard);
    if (likeLastEaten)
        voice(kSameAsEaten);
}

void ChanScene::onGetCard(const RefPtr<ChanPassPlayModel>& draw)
{
    play(draw, &ChanScene::effectGetCard, &ChanScene::actionGetCard);
}

void ChanScene::effectGetCard(const ChanPassPlayModel& draw)
{
    // Kept for effectAnChan, which greys an eaten card if it is the one drawn last.
    lastDrawnCard_ = draw.getCard();
    Z708Player* seat = seatOf(draw.getPlayerNo());
    controlUIChan* area = seat ? areaOf(*seat) : areaOfPlayerNo(draw.getPlayerNo());
    if (area)
        area->pushOneCardWithEff(draw.getCard(), controlUIChan::kFromStock, kClaim);
    stockPanel_->setNumCard(draw.getRemainCardsForTaking());
}

void ChanScene::actionGetCard(const ChanPassPlayModel& draw)
{
    Z708Player* seat = seatOf(draw.getPlayerNo());
    if (!seat) {
        if (Control0Chan* area = areaOfPlayerNo(draw.getPlayerNo()))
            area->OnOff_borderCard(true);
        return;
    }
    areaOf(*seat)->OnOff_borderCard(true);
    if (!isOwnSeat(seat))
        return voice(kDraw);
    const int number = checkNum(draw.getCard());
    // The nine voices follow kOwnDrawn in order, so a 3 plays kOwnDrawn + 3; a number outside 1 to
    // 9 stays silent.
    if (number >= 1 && number <= 9)
        voice(kOwnDrawn + number);
}

void ChanScene::onAnChan(const RefPtr<ChanAnModel>& eat)
{
    play(eat, &ChanScene::effectAnChan, &ChanScene::actionAnChan);
}

void ChanScene::effectAnChan(const ChanAnModel& eat)
{
    const int taken = lastCard();
    Vec2 start;
    Z708Player* from = seatOf(eat.getPreviousPlayer());
    if (isOwnSeat(from)) {
        myArea_->OnOff_borderCard(false);
        // The place is read before the pop, because afterwards the card is gone from the row and
        // getPosCard would fall back to another card or the corner.
        start = myArea_->getPosCard(taken);
        myArea_->popOneCard(taken);
    } else if (from) {
        Control0Chan& area = *seatAreas_[from->seatIndex];
        area.OnOff_borderCard(false);
        start = area.getPosCard(taken, eat.listCard);
        area.popOneCard(taken);
    } else if (Control0Chan* area = areaOfPlayerNo(eat.getPreviousPlayer())) {
        area->OnOff_borderCard(false);
        start = area->getPosCard(taken, eat.listCard);
        area->popOneCard(taken);
    }
    Z708Player* eater = seatOf(eat.getPlayerNo());
    if (!eater)
        return;
    // For a card other than the last drawn one, -1 matches no id in the group, so nothing is
    // greyed.
    const int grey = taken == lastDrawnCard_ ? taken : -1;
    // The group is pushed while the own eater's cards are still in the hand, since their flights
    // start there; only then may popListCard take them out.
    areaOf(*eater)->pushListCardAnWithEffect(eat.listCard, grey, start);
    if (isOwnSeat(eater))
        myArea_->hand().popListCard(eat.listCard);
}

void ChanScene::actionAnChan(const ChanAnModel& eat)
{
    Z708Player* eater = seatOf(eat.getPlayerNo());
    if (eater && !isOwnSeat(eater))
        voice(kEat);
    Z708Player* from = seatOf(eat.getPreviousPlayer());
    if (from) {
        if (!isOwnSeat(from) && !checkBR(lastCard()))
            voice(kRedTaken);
    } else if (Control0Chan* area = areaOfPlayerNo(eat.getPreviousPlayer())) {
        area->OnOff_borderCard(false);
    }
}

void ChanScene::onTraCua(const RefPtr<ChanTraCuaModel>& given)
{
    play(given, &ChanScene::effectTraCua, &ChanScene::actionTraCua);
}

void ChanScene::effectTraCua(const ChanTraCuaModel& given)
{
    const int card = given.getCard();
    Vec2 start;
    // Together with the empty start this means "not given" to pushOneCardWithEff, so without a
    // seated giver the receiver's area picks the start.
    float rotation = -1;
    Z708Player* giver = seatOf(given.getPlayerNo());
    if (isOwnSeat(giver)) {
        start = myArea_->hand().getPosCard(card);
        rotation = myArea_->hand().getRotationCard(card);
        myArea_->hand().pop1Card(card);
    } else if (giver) {
        start = seatPoint(*giver, 1.0F / 3);
        rotation = 0.3F;
    }
    if (Z708Player* receiver = seatOf(given.getReceivePlayer()))
        areaOf(*receiver)->pushOneCardWithEff(card, controlUIChan::kFromHand, kClaim, start, rotation);
}

void ChanScene::actionTraCua(const ChanTraCuaModel& given)
{
    if (Z708Player* receiver = seatOf(given.getReceivePlayer()))
        areaOf(*receiver)->OnOff_borderCard(true);
    if (isOwnSeat(seatOf(given.getPlayerNo()))) {
        myArea_->hand().SORTCard();
        myArea_->hand().updateCard();
    }
}

void ChanScene::onChiu(const RefPtr<ChanChiuModel>& claim)
{
    // Highlights elsewhere stay on, as effectChiu clears just the row it takes from. The template
    // argument must be written out because Model cannot be deduced from nullptr.
    play<ChanChiuModel>(claim, &ChanScene::effectChiu, nullptr, false);
    after(kStepPause, guarded([this] { voice(kClaimed); }));
}

void ChanScene::effectChiu(const ChanChiuModel& claim)
{
    const int card = claim.getCard();
    Vec2 start;
    Z708Player* from = seatOf(claim.getNguoiBiChiu());
    if (isOwnSeat(from)) {
        start = myArea_->getPosCard(card);
        myArea_->popOneCard(card);
        myArea_->OnOff_borderCard(false);
    } else if (Control0Chan* area = from ? seatAreas_[from->seatIndex] : areaOfPlayerNo(claim.getNguoiBiChiu())) {
        start = area->getPosCard(card, claim.listCard);
        area->popOneCard(card);
        area->OnOff_borderCard(false);
    }
    Z708Player* claimer = seatOf(claim.getPlayerNo());
    if (!claimer)
        return;
    CardIds group = claim.listCard;
    // The claimed card goes in last, so it is drawn first and lies under the others. The hand
    // later gives up listCard alone, as the claimed card came from a row.
    group.push_back(card);
    areaOf(*claimer)->pushListCardAnWithEffect(group, card, start);
    if (isOwnSeat(claimer))
        myArea_->hand().popListCard(claim.listCard);
}

void ChanScene::onBoChiu(const RefPtr<ChanBoChiuModel>& declined)
{
    if (isOwnSeat(seatOf(declined->getPlayerNo()))) {
        myArea_->hand().downAllList();
        actionBar_->OnOffBTN_CHIU(false);
    }
}

void ChanScene::onDuoi(const RefPtr<ChanDuoiModel>&)
{
    voice(kDuoi);
}

void ChanScene::onErrorMess(const std::string& text, int)
{
    // The float literal picks the timed overload, and true in onBAO picks the kept one; a plain 5
    // would be ambiguous between the two.
    if (!text.empty())
        myArea_->showWarning(text, 5.0F);
}

void ChanScene::onBAO(int kind, int playerNo)
{
    Z708Player* seat = seatOf(playerNo);
    if (!seat || kind < 2)
        return;
    const std::string text = getBAO(kind);
    if (isOwnSeat(seat)) {
        // The sign and the words stay until the next table reset.
        effectLayer_->OnOffBAO(0, true);
        myArea_->showWarning(text, true);
    } else {
        effectLayer_->OnOffBAO(seat->seatIndex, true);
        seatAreas_[seat->seatIndex]->showTextWarning(text, true);
    }
}

void ChanScene::setNotiFyCNoc(const std::string& text)
{
    // A fade still running from the previous notice would hide the new text, and a finished one
    // has left the opacity at 0, so both are reset first.
    stockNotice_->stopAllActions();
    stockNotice_->setOpacity(255);
    stockNotice_->setText(text);
    stockNotice_->run(sequence(delay(4), fadeOut(0.3F)));
}

void ChanScene::onGaNhai(const RefPtr<ChanGaNhaiModel>& pot)
{
    setNotiFyCNoc(pot->getMsgVaoGa());
    switch (pot->getTypeVaoGa()) {
    case 1: voice(kPotFed); break;
    case 2: voice(kPotNhai); break;
    case 4: voice(kPotTaken); break;
    default: break;
    }
    topBar().setTotalGa(pot->getTotalCoinGa());
}

void ChanScene::onTotalCoinGa(long long total)
{
    topBar().setTotalGa(total);
}

void ChanScene::onChuaTronBai(const RefPtr<ChanChuaTronBaiModel>& notice)
{
    if (notice->getUID() == ownUserId() && !notice->getMess().empty())
        myArea_->showWarning(notice->getMess(), 5.0F);
}

void ChanScene::onXemNoc(const RefPtr<ChanXemNocModel>& stock)
{
    // The list is kept even with no result dialog open; an open one is updated at once.
    stockCards_ = stock->listCard;
    if (auto* dialog = child<XuongCuoc_DoiPhuongDialog>(kResultName))
        dialog->showbaiNoc(stockCards_);
}

void ChanScene::onUserLeave(const RefPtr<ChanUserLeaveModel>&)
{
    // The event's own data is not used: each seat whose player number is -1 is cleared, so a seat
    // that still holds its number keeps its sign and texts.
    for (Z708Player* seat : seats())
        if (playerNoOf(*seat) == -1) {
            effectLayer_->OnOffBAO(seat->seatIndex, false);
            effectLayer_->OnOffU(seat->seatIndex, false, false);
            seatAreas_[seat->seatIndex]->showTextNoti("", false);
            seatAreas_[seat->seatIndex]->showTextWarning("", false);
        }
}
