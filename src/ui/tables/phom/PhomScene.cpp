/*
 * Drives the table: server events and button presses come in, and the card areas, deck, buttons
 * and requests follow. onNextPlayer sets whose turn it is and what turnCode_ allows,
 * onSelectedCard and mayThrow narrow the buttons to the cards raised, and onActionBTN sends the
 * request. Own moves are shown before the server answers, and onGetCard and onDownCard then settle
 * them through action_ and selectedDiscard_. myHand_ is the list of own cards used for the rules,
 * kept apart from what me_ displays, so both have to be updated when a card comes or goes.
 */
#include "ui/tables/phom/PhomScene.h"

#include "games/rules/LogicGamePhom.h"
#include "ui/tables/common/CardTableStyles.h"
#include "ui/tables/phom/DoiPhomDialog.h"

namespace {

namespace Z {
constexpr int Control0 = 0;
constexpr int Seats = 1003;
constexpr int Own = 1001;
constexpr int Start = 1050;
constexpr int Deck = 1100;
constexpr int Effects = 1101;
} // namespace Z

// The own area is the fifth entry of areas_, after the four by position, so loops over the whole
// array reach it too.
constexpr int kOwnArea = 4;
constexpr int kMostOwnDiscardsToDraw = 3;
constexpr float kDiscardDelay = 0.4F;

} // namespace

PhomScene::PhomScene(int sceneId) : SeatedTableScene(sceneId, CardTableStyles::phom()) {}

// Building

void PhomScene::layOutTable()
{
    listenToGame(PhomMessageManager::getInstance(), this);
    addTablePicture();
    add<Sprite>({.at = tableCenter(), .name = "title"}, "TenGame/txt_U9La.png");
}

void PhomScene::addControls()
{
    const float w = kDesignWidth, h = screenSize().height;
    areas_[0] = add<Control0>({.at = {w / 2 - 250, 0}, .z = Z::Control0, .name = "Control0"});
    areas_[1] = add<Control1>({.at = {w - 428, h / 2 - 95}, .z = Z::Seats, .name = "Control1"});
    areas_[2] = add<Control2>({.at = {w / 2 - 250, h - 200}, .z = Z::Seats, .name = "Control2"});
    areas_[3] = add<Control3>({.at = {0, h / 2 - 95}, .z = Z::Seats, .name = "Control3"});
    me_ = add<ControlME>({.at = {220, 0}, .z = Z::Own, .name = "ControlME"});
    areas_[kOwnArea] = me_;
    for (ControlUI* area : areas_)
        area->setListenGetActionBTN(this);
    me_->setListenGetListSelectedCard(this);
    effect_ = add<PhomEffect>({.z = Z::Effects, .name = "effects"});

    mid_ = add<Layout>({.z = Z::Deck, .name = "MID"}, "MID.csb");
    mid_->setPosition(w / 2 - mid_->width() / 2, h / 2 - mid_->height() / 2 + 83);
    mid_->loopTimeline();
    deck_ = mid_->get<Node>("control_getcard");
    mid_->get<Button>("getcard")->onClick([this] { onDeckTapped(); });
    deck_->setVisible(false);

    addStartButton(Z::Start, {.high = 1.3F, .low = 0.7F, .seconds = 0.3F});
    startButton().setPosition(w / 2, h / 2);
    playSound("chung/VaoBanChoi");
}

// Seats and areas

Z708Player* PhomScene::seatOf(int playerNo) const
{
    return playerNo >= 1 ? seats().getHUDPlayerWithPlayerNo(playerNo) : nullptr;
}

bool PhomScene::isUser(const Z708Player* seat)
{
    return seat && seat->getUserInfo() && isOwnUser(seat->getUserInfo()->id);
}

void PhomScene::showStarMarker(Z708Player& seat, bool visible)
{
    if (visible) {
        if (ControlUI* area = areaOf(seat))
            area->turnOnOff_BICH(true);
        return;
    }
    // Turning the marker off clears both places it may be in: at position 0 it was put on me_ if
    // the user plays and on areas_[0] otherwise, and that may have changed since.
    if (seat.seatIndex >= 0 && seat.seatIndex < 4)
        areas_[seat.seatIndex]->turnOnOff_BICH(false);
    if (seat.seatIndex == 0)
        me_->turnOnOff_BICH(false);
}

ControlUI* PhomScene::areaOf(const Z708Player& seat) const
{
    // The user has the own area while playing; as a watcher the user is treated like the others
    // and gets the area of the position. A seat without a position from 0 to 3 has none, and the
    // result is null.
    if (isUser(&seat) && isPlayer())
        return me_;
    return seat.seatIndex >= 0 && seat.seatIndex < 4 ? areas_[seat.seatIndex] : nullptr;
}

int PhomScene::positionOf(int playerNo) const
{
    const Z708Player* seat = seatOf(playerNo);
    return seat ? seat->seatIndex : -1;
}

// The deck

void PhomScene::updatenumcard(int count)
{
    deckCount_ = count;
    mid_->get<Label>("Label_1")->setText(std::to_string(count));
}

void PhomScene::setCanGetCard(bool on)
{
    mid_->get<Node>("select")->setVisible(on);
    mid_->get<Node>("hand_point")->setVisible(on);
    mid_->get<Button>("getcard")->setEnabled(on);
}

void PhomScene::onDeckTapped()
{
    if (action_ == kDrawn)
        return;
    run(sequence(call([this] {
                     if (action_ == kDrawn)
                         return;
                     setCanGetCard(false);
                     me_->downAllCard();
                     action_ = kDrawAsked;
                     me_->turnOnOff_BTN2(false, PhomButton::Draw);
                     me_->pushCardGet(-1);
                 }),
                 call([this] {
                     if (action_ == kDrawn)
                         return;
                     playClick();
                     send(PhomMessageFactory::getMessageRequestSendGetCard(), "rut bai");
                 })));
}

void PhomScene::send(MessagePtr message, std::string_view what)
{
    // Logged first, because the message is moved away in the next statement.
    logs::debug("{} {}", what, message->toString());
    sendToServer(std::move(message));
}

void PhomScene::addMyCard(int card)
{
    // Keeps each card once, so a card reported twice does no harm to the meld searches over
    // myHand_.
    if (!checkExist(myHand_, card))
        myHand_.push_back(card);
}

void PhomScene::removeMyCard(int card)
{
    removeCard(myHand_, card);
}

void PhomScene::removeMyCards(const CardIds& cards)
{
    for (const int card : cards)
        removeMyCard(card);
}

void PhomScene::check()
{
    if (!clearMeldsAfterEat_)
        return;
    for (ControlUI* area : areas_)
        area->clearP();
}

void PhomScene::removeChooser(int tag)
{
    removeChildByTag(tag);
}

// The buttons

void PhomScene::onActionBTN(int code)
{
    playClick();
    me_->turnOnOff_BTN(false, PhomButton::Eat);
    switch (code) {
    case PhomButton::Discard: {
        me_->turnOnOff_BTN(false, PhomButton::Discard);
        const CardIds selected = me_->getSelectList();
        if (selected.size() != 1)
            return;
        // Remembered until onDownCard compares it with the card the server reports. myHand_ keeps
        // the card until then, so a discard that is turned down needs no repair there.
        const int card = selectedDiscard_ = selected.front();
        me_->setCardThrowDown(card);
        me_->popControl(card, PhomRow::Hand);
        me_->pushControl(card, PhomRow::Discards);
        // Blocks mayThrow, so no second discard is offered during the delay or while the answer is
        // on its way.
        action_ = kDiscardSent;
        run(sequence(delay(kDiscardDelay),
                     call([this, card] { send(PhomMessageFactory::getMessageDownCard(card), "danh bai"); })),
            kDiscardAction);
        return;
    }
    case PhomButton::Send:
        closeSendOffer();
        // With nothing raised the button means declining. Otherwise the whole sendList_ goes out,
        // not just the raised cards.
        if (me_->getSelectList().empty()) {
            send(PhomMessageFactory::getMessageRequestSkipSendCard(), "skip gui card");
        } else {
            send(PhomMessageFactory::getMessageRequestSendCard(sendList_), "gui card");
            // The raised cards are on their way to the melds: none of them stays selected for the discard.
            me_->downAllCard();
        }
        action_ = kSent;
        return;
    case PhomButton::Eat: {
        const CardIds selected = me_->getSelectList();
        if (selected.empty())
            return;
        send(PhomMessageFactory::getMessageRequestSendAnPhom(lastCard_, lastDiscarder_, startTime_, selected),
             "an phom");
        // Also closes the way to a second request: the next card for the hand is then taken as the
        // answer to one.
        action_ = kDrawAsked;
        return;
    }
    case PhomButton::LayDown:
        me_->turnOnOff_BTN(false, PhomButton::LayDown);
        me_->downAllCard();
        // Raises the cards to be laid down, so the player sees them whether they are sent at once
        // or chosen from first.
        me_->upList(layDownCandidates_);
        if (chooserPending_) {
            // The chooser sends the request.
            if (auto* chooser = child<HaPhomDialog>(HaPhomDialog::kName))
                chooser->show();
            // action_ stays as it was, since nothing has been sent yet.
            return;
        }
        send(PhomMessageFactory::getMessageRequestSendDownPhom(layDownCandidates_), "ha phom");
        action_ = kLayDownSent;
        me_->turnOnOff_BTN3(false, PhomButton::ChangeMeld);
        return;
    case PhomButton::DeclareU:
        send(PhomMessageFactory::getMessageUserRequestU(), "u");
        me_->turnOnOff_BTN4(false, PhomButton::DeclareU);
        return;
    case PhomButton::ChangeMeld: {
        // Each meld as its eaten card followed by its other cards.
        const auto eatenFirst = [this](std::size_t index) {
            if (index >= myMelds_.size())
                return CardIds();
            // myEatenCards_ runs parallel to myMelds_: entry i is the card eaten for meld i. If it
            // were shorter, at() would throw here.
            const int eaten = myEatenCards_.at(index);
            CardIds cards{eaten};
            for (const int card : myMelds_[index].listCard)
                if (card != eaten)
                    cards.push_back(card);
            return cards;
        };
        // Takes away a chooser left from an earlier press, so two never lie on top of each other.
        // The new one gets its melds and ids before it is shown; a missing second meld comes as an
        // empty list, which makes it a lone meld there.
        removeChooser(kSwapChooserTag);
        auto* chooser = add<DoiPhomDialog>({.z = 2000}, kSwapChooserTag);
        chooser->setdata(eatenFirst(0), eatenFirst(1), myHand_);
        chooser->setdataMore(myMelds_.empty() ? 0 : myMelds_[0].getPhomId(),
                             myMelds_.size() > 1 ? myMelds_[1].getPhomId() : 0, startTime_);
        chooser->show();
        return;
    }
    case PhomButton::Draw: return onDeckTapped();
    default: return;
    }
}

void PhomScene::onSelectedCard(const CardIds& selected)
{
    logs::debug("onSelectedCard size {}, action {} ", selected.size(), turnCode_);
    // In the lay-down turn the raised cards are the proposal, and a change of selection must not
    // switch its button off.
    if (turnCode_ == PhomAction::LayDown)
        return;
    me_->turnOnOff_BTN(false, PhomButton::LayDown);
    me_->turnOnOff_BTN(false, PhomButton::Eat);
    if (turnCode_ == PhomAction::Discard) {
        if (mayThrow(selected))
            me_->turnOnOff_BTN(true, PhomButton::Discard);
    } else if (turnCode_ == PhomAction::DrawOrEat && selected.size() == 2) {
        // Eating needs two own cards that make a meld with the last discard, somebody else as the
        // discarder, and an eatSource_ that is either open (-1) or that same player.
        const Z708Player* victim = seatOf(lastDiscarder_);
        if (LogicGamePhom::checkPhom(selected, lastCard_) && victim && !isUser(victim) &&
            (eatSource_ == lastDiscarder_ || eatSource_ == -1))
            me_->turnOnOff_BTN(true, PhomButton::Eat);
    }
}

// Turns

void PhomScene::onNextPlayer(int playerNo, int code)
{
    logs::debug("onNextPlayer");
    checkDoiPhom();
    // The same player can get several codes in one turn, for instance a draw and then a discard.
    // The clean-up below is for a real change of player, and so is the reset of mayDeclareU_: a
    // right to declare that is set during a turn lasts until the turn passes on.
    if (playerNo != currentPlayer_) {
        if (lastDiscarder_ != -1) {
            if (eatSource_ != -1 && eatSource_ != lastDiscarder_)
                me_->downAllCard();
            removeChooser(kLayDownChooserTag);
        }
        currentPlayer_ = playerNo;
        if (Z708Player* seat = seatOf(playerNo); seat && seat->getUserInfo())
            seat->effectTurn();
        mayDeclareU_ = false;
        me_->turnOnOff_BTN(false, -1);
    }
    if (eatSource_ != -1)
        for (int position = 0; position < 4; ++position)
            if (!(eatSource_ == lastDiscarder_ && position == lastDiscarderPosition_))
                areas_[position]->turnOnOff_BTN(false);

    // All timers stop before one starts, so at most one seat counts down.
    seats().stopAllTurnTimer();
    Z708Player* seat = seatOf(playerNo);
    if (seat && seat->getUserInfo())
        seats().startTurnTimerWithPlayerNo(playerNo, turnTimeout());
    if (!isUser(seat) || !isPlayer()) {
        me_->turnOnOff_BTN2(false, PhomButton::Draw);
        me_->turnOnOff_BTN4(false, PhomButton::DeclareU);
        // Without a code, onSelectedCard offers neither a discard nor an eat while others play.
        turnCode_ = -1;
        setCanGetCard(false);
        return;
    }
    if (mayDeclareU_)
        me_->turnOnOff_BTN4(true, PhomButton::DeclareU);
    turnCode_ = code;
    switch (code) {
    case PhomAction::Discard:
        me_->turnOnOff_BTN2(false, PhomButton::Draw);
        setCanGetCard(false);
        if (mayThrow(me_->getSelectList()))
            me_->turnOnOff_BTN(true, PhomButton::Discard);
        break;
    case PhomAction::LayDown:
        me_->turnOnOff_BTN2(false, PhomButton::Draw);
        setCanGetCard(false);
        if (!layDownButtonTaken_)
            me_->turnOnOff_BTN(true, PhomButton::LayDown);
        break;
    case PhomAction::DrawOrEat:
        // Three own discards still allow a draw; with a fourth on the table neither the deck nor
        // an eat is offered.
        if (me_->getSizeCardDown() > kMostOwnDiscardsToDraw)
            break;
        me_->turnOnOff_BTN2(true, PhomButton::Draw);
        setCanGetCard(true);
        // The same condition on eatSource_ as in onSelectedCard: a pair is raised when the last
        // discard may be eaten.
        if (lastDiscarder_ == eatSource_)
            checkAnPhom();
        if (eatSource_ == -1)
            checkAnPhom();
        break;
    case 91:
    case 199:
        me_->turnOnOff_BTN2(false, PhomButton::Draw);
        setCanGetCard(false);
        break;
    default: break;
    }
}

void PhomScene::onGetCard(const RefPtr<PhomGetCardModel>& draw)
{
    logs::debug("onGetCard");
    updatenumcard(draw->getremainCardForTake());
    // The last card closes the deck, whoever drew it.
    if (deckCount_ <= 0) {
        setCanGetCard(false);
        me_->turnOnOff_BTN2(false, PhomButton::Draw);
    }
    Z708Player* seat = seatOf(draw->getPlayerNo());
    if (!seat || !seat->getUserInfo())
        return;
    const int card = draw->getCards();
    // The draw of another player, or any draw while the user watches, goes into that seat's area
    // and leaves myHand_ alone.
    if (!isUser(seat) || !isPlayer())
        return areaOf(*seat)->pushControl(card, PhomRow::Hand);
    if (action_ == kDrawAsked) {
        run(sequence(delay(0), call([this, card] { actionChange(card, PhomRow::Hand, selectedDiscard_); })));
        return;
    }
    // The server drew for the user.
    me_->downAllCard();
    me_->pushControl(card, PhomRow::Hand);
    addMyCard(card);
    checkDoiPhom();
    playSound("phom/RutBai_GuiBai");
    action_ = kDrawn;
    me_->turnOnOff_BTN(false);
}

void PhomScene::actionChange(int card, int row, int replaced)
{
    me_->ChangeCardControl(card, row, replaced);
    addMyCard(card);
    checkDoiPhom();
    playSound("phom/RutBai_GuiBai");
    // From here on taps on the deck do nothing, until onDownCard sets action_ back to kNothing.
    action_ = kDrawn;
}

void PhomScene::onDownCard(const RefPtr<PhomDownCardModel>& discard)
{
    logs::debug("onDownCard");
    // The flag lets the banner appear once, though several discards may carry the mark of the lap.
    if (discard->getVongHaPhom() && !bannerShown_) {
        effect_->showVongHaBai();
        bannerShown_ = true;
    }
    playSound("chung/danh_bai_it");
    const int card = discard->getCard();
    if (Z708Player* seat = seatOf(discard->getPlayerNo())) {
        for (ControlUI* area : areas_)
            area->nextPlay(false);
        // These three are set before the eat check at the end, which tests the hand against
        // lastCard_.
        lastDiscarder_ = discard->getPlayerNo();
        lastDiscarderPosition_ = seat->seatIndex;
        lastCard_ = card;
        if (seat->getUserInfo() && isUser(seat) && isPlayer()) {
            eatSource_ = -1;
            me_->nextPlay(true);
            // Read and reset in one go, so a later discard made by the server is not mistaken for
            // the user's own. If the user threw card 12 and the server reports 30, the discard row
            // gets 30 in place of 12, 30 leaves the hand and 12 comes back.
            const int thrown = std::exchange(selectedDiscard_, -1);
            if (thrown == -1) {
                // The server discarded for the user: what the user had raised for the turn comes down with it.
                me_->downAllCard();
                me_->popControl(card, PhomRow::Hand);
                me_->pushControl(card, PhomRow::Discards);
            } else if (thrown == card) {
                me_->popControl(card, PhomRow::Hand);
            } else {
                // Another card than the one thrown: the thrown one goes back to the hand.
                me_->ChangeCardControl(card, PhomRow::Discards, thrown);
                me_->popControl(card, PhomRow::Hand);
                me_->returnToHand(thrown);
            }
            // Takes out the card the server named. One that was thrown but not accepted was never
            // removed from myHand_, so it needs no putting back.
            removeMyCard(card);
            checkDoiPhom();
            closeSendOffer();
            action_ = kNothing;
        } else if (seat->getUserInfo()) {
            areaOf(*seat)->pushControl(card, PhomRow::Discards);
            areaOf(*seat)->nextPlay(true);
        }
    }
    // Raises a pair for the user before the turn itself arrives through onNextPlayer.
    if (isUser(seatOf(discard->getNextPlayer())) && isPlayer())
        checkAnPhom();
}

bool PhomScene::mayThrow(const CardIds& selected) const
{
    if (selected.size() != 1 || action_ == kDiscardSent)
        return false;
    // While the offer to send cards is open, a card that is part of it cannot be thrown. Once the
    // offer is closed, the contents of sendList_ no longer matter.
    if (sendOffered_)
        for (const PhomListCardSendCardModel& offer : sendList_)
            if (checkExist(offer.listCard, selected.front()))
                return false;
    return true;
}

void PhomScene::closeSendOffer()
{
    // The exchange makes a second call do nothing, so both the button and the discard can close
    // the offer.
    if (std::exchange(sendOffered_, false))
        me_->turnOnOff_BTN2(false, PhomButton::Send);
}

void PhomScene::checkAnPhom()
{
    // Tries the pairs of the hand and raises the first one that makes a meld with lastCard_; later
    // ones are not looked for. With three cards it tests (0, 1), (0, 2) and (1, 2). Writing a + 1
    // < size() and not a < size() - 1 matters for an empty hand, where the unsigned subtraction
    // would wrap round to a huge number.
    for (std::size_t a = 0; a + 1 < myHand_.size(); ++a)
        for (std::size_t i = 1; i < myHand_.size(); ++i)
            if (i != a && LogicGamePhom::checkPhom({myHand_[a], myHand_[i]}, lastCard_)) {
                me_->upList({myHand_[a], myHand_[i]});
                return;
            }
}

Vec2 PhomScene::purseOf(const Z708Player& seat)
{
    // Half the seat's width across and 70 up from its position: a seat at (100, 200) that is 80
    // wide gives (140, 270).
    return seat.position() + Vec2(seat.width() / 2, 70);
}
