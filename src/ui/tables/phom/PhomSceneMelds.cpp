/*
 * Moves cards between hands, meld rows and discard rows as the server reports eats, swaps,
 * lay-downs, sends and U. An eat or a send first plays its flight and then, after a short delay,
 * changes the rows. For the own player both the drawn cards in me_ and the lists myHand_ and
 * myMelds_ must change together, because the offers to swap, eat and declare are worked out from
 * the lists. After an eat or a swap, checkDoiPhom decides anew whether the swap button stands.
 * Lay-down proposals, the chooser and the buttons share flags that a finished lay-down clears.
 */
#include "ui/tables/phom/PhomScene.h"

#include "core/net/SystemMessageFactory.h"
#include "games/rules/LogicGamePhom.h"
#include "ui/framework/seat/SeatEffects.h"
#include "ui/tables/phom/DoiPhomDialog.h"

// The melds of a match: eating a discard, swapping the cards of an eaten meld, laying down, sending, and U.

namespace {

// The room rule that must hold for onUserHaveU to show the U button at once.
constexpr int kAskBeforeURule = 10;
constexpr const char* kEaterEmoticon = "17.swf";
constexpr const char* kVictimEmoticon = "21.swf";
// Seconds given to the flight of the eaten card before actionAnPhom changes the rows.
constexpr float kEatSteps = 0.15F;
constexpr float kSendSteps = 0.2F;

// Joins the cards in the order of the melds; no melds give an empty list.
CardIds allCardsOf(const std::vector<InfoPhomModel>& melds)
{
    CardIds cards;
    for (const InfoPhomModel& meld : melds)
        appendCards(cards, meld.listCard);
    return cards;
}

} // namespace

// Eating

void PhomScene::onAnPhom(const RefPtr<AnPhomModel>& eat)
{
    // A refused eat, or one that arrives when a U is already on record, leaves the table as it is.
    if (eat->isRefused() || PhomMessageManager::getInstance()->playerNoU > 0)
        return;
    effectAnPhom(*eat);
    // The rows change after the flight, and check runs last so that it sees the hand without the
    // eaten meld's cards.
    run(sequence(delay(kEatSteps), call([this, eat] {
                     actionAnPhom(*eat);
                     check();
                 })));
}

// In an eat the meld's player number names the one whose discard was taken, not the eater. The
// flight is drawn by that player's area; position 0 stands for the own seat and is also the target
// when the eater is not seated.
void PhomScene::effectAnPhom(const AnPhomModel& eat)
{
    const Z708Player* eater = seatOf(eat.getPlayerNo());
    const InfoPhomModel& meld = eat.getPhom();
    const Z708Player* victim = seatOf(meld.getplayerNo());
    const int target = eater && eater->getUserInfo() && !isUser(eater) ? eater->seatIndex : 0;
    if (victim && victim->getUserInfo())
        areaOf(*victim)->controlActionEffectAnPhom(target, isUser(victim) ? 0 : victim->seatIndex, meld.geteatAnCard());
}

void PhomScene::actionAnPhom(const AnPhomModel& eat)
{
    logs::debug("onAnPhom");
    Z708Player* eater = seatOf(eat.getPlayerNo());
    const InfoPhomModel& meld = eat.getPhom();
    const int eaten = meld.geteatAnCard();
    Z708Player* victim = seatOf(meld.getplayerNo());
    if (eater && eater->getUserInfo()) {
        sendToServer(SystemMessageFactory::getMessageRequestPlayEmotion(kEaterEmoticon, eater->getUserInfo()->id));
        // The meld's cards leave the hand twice over: poplistControl takes them from the drawn
        // row, removeMyCards from myHand_. Dropping either call would leave the picture and the
        // checks at odds.
        if (isUser(eater) && isPlayer()) {
            me_->pushControlList(meld.listCard, PhomRow::Melds);
            me_->PhomHightLight(meld.listCard, eaten);
            me_->poplistControl(meld.listCard, PhomRow::Hand);
            removeMyCards(meld.listCard);
            // Both lists grow by one entry per eat; checkDoiPhom and onDoiPhom work from myMelds_.
            myMelds_.push_back(meld);
            myEatenCards_.push_back(eaten);
            if (eat.getisChot())
                playSound("phom/an_chot");
            // Eating takes the place of drawing, so a draw still marked as asked for is forgotten.
            if (action_ == kDrawAsked)
                action_ = kNothing;
            // onUserHaveU may have noted the chance without showing the button; the eat is the
            // moment to offer it.
            if (mayDeclareU_)
                me_->turnOnOff_BTN4(true, PhomButton::DeclareU);
        } else {
            areaOf(*eater)->pushControlList(meld.listCard, PhomRow::Melds);
        }
        if (victim && victim->getUserInfo()) {
            sendToServer(
                SystemMessageFactory::getMessageRequestPlayEmotion(kVictimEmoticon, victim->getUserInfo()->id));
            if (isUser(victim) && isPlayer()) {
                me_->popControl(eaten, PhomRow::Discards);
                me_->updateControlDOWNCARD();
            } else {
                areaOf(*victim)->popControl(eaten, PhomRow::Discards);
            }
        } else if (lastDiscarderPosition_ >= 0) {
            // Without a seated victim the discard is taken from the area of the last known
            // discarder; the test for >= 0 keeps -1 from being used as an index.
            areas_[lastDiscarderPosition_]->popControl(eaten, PhomRow::Discards);
        }
        if (victim && eater)
            add<FlyCoin>({.z = kCoinsZ}, purseOf(*victim), purseOf(*eater), 0);
    }
    showStar(eat.getStartAfter());
    // The new meld may be open to a swap at once, so the offer is worked out again after myMelds_
    // has grown.
    checkDoiPhom();
}

// The discard is added to one row and removed from the other independently, so an empty seat on
// one side does not stop the update of the other.
void PhomScene::onMoveCard(int fromPlayerNo, int toPlayerNo, int card)
{
    if (Z708Player* to = seatOf(toPlayerNo); to && to->getUserInfo()) {
        areaOf(*to)->pushControlNoE(card, PhomRow::Discards);
        areaOf(*to)->updateControl();
    }
    if (Z708Player* from = seatOf(fromPlayerNo); from && from->getUserInfo()) {
        areaOf(*from)->popControl(card, PhomRow::Discards);
        areaOf(*from)->updateControl();
    }
}

// Swapping the cards of an eaten meld

void PhomScene::checkDoiPhom()
{
    // Tries each card of the own eaten melds as if it were back in the hand, and asks whether the
    // eaten card then forms a meld with the hand. With 5-6-7 laid, 7 eaten and the 8 of that suit
    // in hand, giving back 6 allows 6-7-8, so the button appears. The first hit is enough.
    if (laidDown_)
        return;
    for (const InfoPhomModel& meld : myMelds_) {
        const int eaten = meld.geteatAnCard();
        for (const int card : meld.listCard) {
            // A copy, so the card tried here never enters the real hand. The eaten card is passed
            // separately and is therefore not added.
            CardIds hand = myHand_;
            if (card != eaten)
                hand.push_back(card);
            if (!LogicGamePhom::checkIsPhom(eaten, hand).empty()) {
                me_->turnOnOff_BTN3(true, PhomButton::ChangeMeld);
                return;
            }
        }
    }
    // No swap is possible any more, so a chooser still open for one goes along with its button.
    removeChooser(kSwapChooserTag);
    me_->turnOnOff_BTN3(false, PhomButton::ChangeMeld);
}

void PhomScene::onDoiPhom(const RefPtr<PhomDoiPhomModel>& change)
{
    logs::debug("onDoiPhom");
    // bannerShown_ keeps a second swap in the same round from playing the banner again.
    if (change->getVongHaPhom() && !bannerShown_) {
        effect_->showVongHaBai();
        bannerShown_ = true;
    }
    Z708Player* seat = seatOf(change->getplayerNo());
    const bool own = isUser(seat) && isPlayer();
    // Worked out before anything changes: true when the own swap falls in the own lay-down turn
    // and nothing has been laid yet.
    const bool inLayDownTurn = own && change->getVongHaPhom() && turnCode_ == PhomAction::LayDown && !laidDown_;
    if (!own && seat && seat->getUserInfo()) {
        // Another player's melds as they now stand: what was given back has left them, what was taken in joins them.
        ControlUI& area = *areaOf(*seat);
        area.clearP();
        for (const InfoPhomModel& meld : change->listPhom)
            area.pushControlList(meld.listCard, PhomRow::Melds);
    }
    if (own) {
        const InfoPhomModel& fresh = change->getPhom();
        const InfoPhomModel& old = change->getPhomCu();
        // The meld is replaced in place by its id, so the order of myMelds_ holds; the whole row
        // is then redrawn from the list.
        for (InfoPhomModel& meld : myMelds_)
            if (meld.getPhomId() == old.getPhomId())
                meld = fresh;
        me_->clearP();
        for (const InfoPhomModel& meld : myMelds_) {
            me_->pushControlList(meld.listCard, PhomRow::Melds);
            me_->PhomHightLight(meld.listCard, meld.geteatAnCard());
        }
        // Just the difference moves: from 5-6-7 to 6-7-8, the 5 returns to the hand and the 8
        // leaves it, while 6 and 7 stay in the meld.
        for (const int card : old.listCard)
            if (!checkExist(fresh.listCard, card)) {
                me_->pushControlNoE(card, PhomRow::Hand);
                addMyCard(card);
            }
        for (const int card : fresh.listCard)
            if (!checkExist(old.listCard, card)) {
                me_->popControl(card, PhomRow::Hand);
                removeMyCard(card);
            }
        // The cards given back take their places in the sorted hand, as a drawn card does.
        me_->sortAndUpdateMinMax();
        // Starts with the cards of the eaten melds and adds what getPhom finds for the hand beside
        // them, skipping cards already listed. With a single meld, it is passed as both first and
        // second.
        CardIds suggestion = allCardsOf(myMelds_);
        const CardIds first = myMelds_.empty() ? CardIds() : myMelds_[0].listCard;
        const CardIds second = myMelds_.size() > 1 ? myMelds_[1].listCard : first;
        for (const int card : LogicGamePhom::getPhom(myHand_, first, second))
            if (!checkExist(suggestion, card))
                suggestion.push_back(card);
        if (inLayDownTurn) {
            // The proposal and any chooser of this turn named the cards as they were: what is raised now is what
            // the lay-down button lays, until the server proposes afresh.
            removeChooser(kLayDownChooserTag);
            chooserPending_ = false;
            layDownCandidates_ = suggestion;
        }
        // Before the lay-down round the hand goes flat again; in it, the suggestion is raised if
        // the turn stands at laying down.
        if (!change->getVongHaPhom())
            me_->downAllCard();
        else if (turnCode_ == PhomAction::LayDown)
            me_->upList(suggestion);
    }
    checkDoiPhom();
    // Eating and laying down share this button, so the eat offer is withdrawn before the lay-down
    // offer may be raised on it.
    me_->turnOnOff_BTN(false, PhomButton::Eat);
    // The swap leaves the turn where it was: in the lay-down turn the lay-down button stays the way out of it.
    if (inLayDownTurn)
        me_->turnOnOff_BTN(true, PhomButton::LayDown);
    // A discard that the player has already eaten is no longer on offer.
    if (!checkExist(allCardsOf(myMelds_), lastCard_))
        checkAnPhom();
}

// Laying down and sending

void PhomScene::onPhomSelected(const CardIds& cards)
{
    // Sends the choice and marks it as sent; the cards stay in the hand until onListPhom brings
    // the server's answer. The swap offer goes, since the melds are now chosen.
    send(PhomMessageFactory::getMessageRequestSendDownPhom(cards), "ha phom");
    chooserPending_ = false;
    action_ = kLayDownSent;
    me_->turnOnOff_BTN3(false, PhomButton::ChangeMeld);
}

void PhomScene::onListCardDownPhom(const RefPtr<PhomListCardDownPhomdModel>& choices)
{
    logs::debug("onListCardDownPhom");
    // A new proposal replaces the former one instead of adding to it.
    layDownCandidates_.clear();
    const CardIds& l1 = choices->listCard1;
    const CardIds& l2 = choices->listCard2;
    const CardIds& l3 = choices->listCard3;
    using LogicGamePhom::checkPhomLong;
    // The first two entries are the melds in conflict and the third is the one that stands apart:
    // if the second and third lists conflict, the order becomes second, third, first. With two
    // lists the third entry is empty. Without a conflict no chooser opens.
    std::optional<std::array<CardIds, 3>> offered;
    if (!l3.empty()) {
        if (checkPhomLong(l1, l2))
            offered = {l1, l2, l3};
        else if (checkPhomLong(l2, l3))
            offered = {l2, l3, l1};
        else if (checkPhomLong(l1, l3))
            offered = {l1, l3, l2};
    } else if (!l2.empty() && checkPhomLong(l1, l2)) {
        offered = {l1, l2, CardIds()};
    }
    if (offered) {
        removeChooser(kLayDownChooserTag);
        auto* chooser = add<HaPhomDialog>({.z = 2000}, kLayDownChooserTag);
        chooser->setlistenPhomSelected(this);
        chooser->setdata((*offered)[0], (*offered)[1], (*offered)[2]);
        // Closing it only hides it: the lay-down button comes back and opens it again.
        chooser->onClosed = [this] { me_->turnOnOff_BTN(true, PhomButton::LayDown); };
        me_->turnOnOff_BTN(true, PhomButton::LayDown);
        layDownButtonTaken_ = true;
        chooserPending_ = true;
    }
    // The lists are kept whether or not a chooser opened, and their cards are raised in the hand
    // to show the proposal.
    appendCards(layDownCandidates_, choices->listCard1);
    appendCards(layDownCandidates_, choices->listCard2);
    appendCards(layDownCandidates_, choices->listCard3);
    me_->upList(layDownCandidates_);
}

void PhomScene::onListPhom(const RefPtr<PhomDownPhomModel>& laid)
{
    logs::debug("onListPhom");
    playSound("phom/HaPhom");
    Z708Player* seat = seatOf(laid->getPlayerNo());
    if (!seat || !seat->getUserInfo())
        return;
    // Other players' melds, and those seen by an onlooker, replace the row as a whole; the rest of
    // the method concerns the own hand and its offers.
    if (!isUser(seat) || !isPlayer()) {
        ControlUI& area = *areaOf(*seat);
        area.clearP();
        for (const InfoPhomModel& meld : laid->listPhom) {
            area.pushControlList(meld.listCard, PhomRow::Melds);
            area.PhomHightLight(meld.listCard, meld.geteatAnCard());
        }
        return;
    }
    laidDown_ = true;
    me_->turnOnOff_BTN2(false, -1);
    // A lay-down made by the server at the time-out leaves no lay-down to offer: neither the button nor a chooser.
    me_->turnOnOff_BTN(false, PhomButton::LayDown);
    removeChooser(kLayDownChooserTag);
    chooserPending_ = false;
    me_->clearP();
    sendList_ = laid->listSendCard;
    showLaidMelds(*seat, laid->listPhom);
    // showLaidMelds has taken the cards from the drawn hand; this takes them from myHand_ as well.
    removeMyCards(allCardsOf(laid->listPhom));
    me_->downAllCard();
    // Comes after downAllCard, which would otherwise lower the cards raised here for sending. An
    // empty send list leaves the second button off.
    if (!sendList_.empty()) {
        sendOffered_ = true;
        me_->turnOnOff_BTN2(true, PhomButton::Send);
        CardIds offered;
        for (const PhomListCardSendCardModel& offer : sendList_)
            appendCards(offered, offer.listCard);
        me_->upList(offered);
    }
}

/// The own melds: those of the hand framed around their eaten card, then the loose groups.
void PhomScene::showLaidMelds(const Z708Player& owner, const std::vector<InfoPhomModel>& melds)
{
    ControlUI& area = *areaOf(owner);
    // Two passes put the groups with a negative id last: ids 3, -1, 5 are laid as 3, 5, -1.
    for (const bool loose : {false, true})
        for (const InfoPhomModel& meld : melds) {
            if ((meld.getPhomId() < 0) != loose)
                continue;
            area.pushControlList(meld.listCard, PhomRow::Melds);
            if (!loose)
                area.PhomHightLight(meld.listCard, meld.geteatAnCard());
            // Cards are taken from the hand row for the own area alone; for another player this
            // method leaves the hand row as it is.
            if (&area == me_)
                me_->poplistControl(meld.listCard, PhomRow::Hand);
        }
}

// Plays a send in three stages: the cards fly to the owners of the melds, 0.2 seconds later the
// rows are redrawn, and after another 0.2 seconds the sent cards are highlighted. Sent entries
// carry the id of their target meld, through which PhomMessageManager's record gives the owner.
void PhomScene::onSendCard(const RefPtr<PhomSendCardModel>& sent)
{
    logs::debug("onSendCard");
    PhomMessageManager& record = *PhomMessageManager::getInstance();
    const int senderNo = sent->getplayerNo();
    Z708Player* sender = seatOf(senderNo);
    const bool ownSend = isUser(sender) && isPlayer();
    // Looked up anew at each stage, because the seat may be missing; callers test the result for
    // null.
    const auto ownerOf = [&](const InfoPhomModel& entry) {
        return seatOf(record.getPhom(entry.getPhomId()).getplayerNo());
    };

    for (const InfoPhomModel& entry : sent->listPhom)
        if (const Z708Player* owner = ownerOf(entry); owner && sender)
            for (const int card : entry.listCard)
                areaOf(*sender)->controlActionEffectSendCard(owner->seatIndex, ownSend ? 0 : -1, card);
    run(sequence(delay(kSendSteps), call([this, sent, sender, ownSend, ownerOf] {
                     PhomMessageManager& melds = *PhomMessageManager::getInstance();
                     for (const InfoPhomModel& entry : sent->listPhom) {
                         const Z708Player* owner = ownerOf(entry);
                         if (!owner)
                             continue;
                         // The sender's hand loses the cards here when someone else sends; the own
                         // hand is handled below, where myHand_ changes too.
                         if (!ownSend && sender)
                             for (const int card : entry.listCard)
                                 areaOf(*sender)->popControl(card, PhomRow::Hand);
                         // An id unknown to the record yields kNoPhom, and the entry is passed
                         // over before any row is cleared.
                         const InfoPhomModel target = melds.getPhom(entry.getPhomId());
                         if (!owner->getUserInfo() || target.getPhomId() == PhomTableRecord::kNoPhom)
                             continue;
                         if (ownSend) {
                             me_->poplistControl(entry.listCard, PhomRow::Hand);
                             removeMyCards(entry.listCard);
                             playSound("phom/RutBai_GuiBai");
                         }
                         // The owner's row is rebuilt from the record rather than extended by the
                         // entry, so the record has to hold the sent cards by the time this stage
                         // runs.
                         areaOf(*owner)->clearP();
                         showLaidMelds(*owner, melds.getListphom(target.getplayerNo()));
                     }
                 }),
                 delay(kSendSteps), call([this, sent, sender, ownerOf] {
                     // Waits for the rebuild, since clearing the row would take an earlier
                     // highlight with it.
                     if (!sender || !sender->getUserInfo())
                         return;
                     for (const InfoPhomModel& entry : sent->listPhom)
                         if (const Z708Player* owner = ownerOf(entry); owner && owner->getUserInfo())
                             areaOf(*owner)->HightLightSENDCARD(entry.listCard);
                 })));
}

// Another stage of the turn is not started from here; the message is just logged.
void PhomScene::onSkipSendCard(const RefPtr<PhomSkipSendCardModel>&)
{
    logs::debug("onSkipSendCard");
}

// U

void PhomScene::onUserHaveU(const RefPtr<PhomUserHaveUModel>& chance)
{
    logs::debug("onUserHaveU");
    if (!isUser(seatOf(chance->getPlayerNo())) || !isPlayer())
        return;
    // The chance is remembered even when the button stays hidden, so that actionAnPhom can offer
    // it after an eat. The button shows at once if it is the own turn and the room has the rule.
    mayDeclareU_ = true;
    const bool offered = currentPlayer_ == chance->getPlayerNo() && room() && room()->checkRule(kAskBeforeURule);
    me_->turnOnOff_BTN4(offered, PhomButton::DeclareU);
}

void PhomScene::onUserU(const RefPtr<PhomUserUModel>& win)
{
    logs::debug("onUserU");
    // Set before the result arrives, so that onEndMath leaves out the places and takes the notes
    // meant for a U.
    uDeclared_ = true;
    clearMeldsAfterEat_ = true;
    Z708Player* seat = seatOf(win->getPlayerNo());
    if (win->getTypeNo() > 0 && seat && seat->getUserInfo()) {
        const bool own = isUser(seat) && isPlayer();
        if (own)
            mayDeclareU_ = false;
        // The winner's rows are emptied first, because showCard then presents the cards of the
        // winning melds.
        areaOf(*seat)->clearAll();
        effect_->showCard(seat->seatIndex, allCardsOf(win->listPhom), own);
        logs::debug("HIEUUNG-- --- {}_{} ", seat->seatIndex, win->getTypeNo());
    }
    // Hidden whoever declared, as the match is won and no further U can be offered.
    me_->turnOnOff_BTN4(false, PhomButton::DeclareU);
}

void PhomScene::onAutoWin(const RefPtr<PhomUserUModel>&)
{
    logs::debug("onAutoWin");
}

void PhomScene::onReturnCard(const RefPtr<PhomReturnCardModel>&)
{
    logs::debug("onReturnCard");
}

void PhomScene::onVongHaPhom()
{
    logs::debug("onVongHaPhom");
    // A new lay-down round starts with the button not yet taken up by a proposal.
    layDownButtonTaken_ = false;
    layDownPhase_ = true;
}

void PhomScene::onChotHa(int) {}

void PhomScene::onUserLeave(const RefPtr<PhomUserLeaveModel>& leave)
{
    logs::debug("onUserLeave");
    const int leaver = leave->getplayerNo();
    // When the player on turn leaves, the mark set on the last discarder's area is switched off;
    // -1 means there is no such area.
    if (leaver == currentPlayer_ && lastDiscarderPosition_ >= 0)
        areas_[lastDiscarderPosition_]->nextPlay(false);
    showStar(leave->getStarKeeper());
    // The leaver becomes the eat source if the turn passes to the own player, or if the last
    // discard was theirs. With player 2 leaving and the own player 3 next, it is 2; with 4 next,
    // it is 2 only if 2 discarded last, else -1.
    eatSource_ = leave->getnextPlayer() == ownPlayerNo() ? leaver : -1;
    if (leaver == lastDiscarder_)
        eatSource_ = leaver;
    // Done last, after the checks that still depend on who has left.
    if (Z708Player* seat = seatOf(leaver))
        seat->updateWithUIType(Z708PlayerUIType::Invite);
}
