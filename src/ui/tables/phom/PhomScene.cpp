#include "ui/tables/phom/PhomScene.h"

#include "core/net/SystemMessageFactory.h"
#include "games/rules/LogicGamePhom.h"
#include "ui/framework/seat/SeatEffects.h"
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
constexpr int Coins = 9999;
constexpr int Money = 10000;
} // namespace Z

namespace Tag {
constexpr int LayDownChooser = 3001;
constexpr int SwapChooser = 3002;
} // namespace Tag

constexpr int kOwnArea = 4;
/// The discard request that follows the thrown card.
constexpr int kDiscardAction = 4001;
constexpr int kMostOwnDiscardsToDraw = 3;
constexpr int kAskBeforeURule = 10;
constexpr const char* kEaterEmoticon = "17.swf";
constexpr const char* kVictimEmoticon = "21.swf";
constexpr float kEatSteps = 0.15F;
constexpr float kSendSteps = 0.2F;
constexpr float kDiscardDelay = 0.4F;
constexpr float kBeforeMoney = 1.1F;

bool isU(int effect)
{
    return (effect >= PhomEffect::kU && effect <= PhomEffect::kUKhan) || effect == PhomEffect::kUThong2;
}

Vec2 purseOf(const Z708Player& seat)
{
    return seat.position() + Vec2(seat.width() / 2, 70);
}

CardIds allCardsOf(const std::vector<InfoPhomModel>& melds)
{
    CardIds cards;
    for (const InfoPhomModel& meld : melds)
        appendCards(cards, meld.listCard);
    return cards;
}

} // namespace

PhomScene::PhomScene(int sceneId) : SeatedTableScene(sceneId, CardTableStyles::phom()) {}

// Building

void PhomScene::layOutTable()
{
    listenToGame(PhomMessageManager::getInstance(), this);
    addTablePicture();
    add<Sprite>({.at = tableCenter() + Vec2(0, -11), .scale = 0.85F, .name = "title"}, "TenGame/txt_U9La.png");
}

void PhomScene::addControls()
{
    const float w = kDesignWidth, h = screenSize().height;
    areas_[0] = add<Control0>({.at = {w / 2 - 250, 0}, .z = Z::Control0, .name = "Control0"});
    areas_[1] = add<Control1>({.at = {w - 428, h / 2 - 95}, .z = Z::Seats, .name = "Control1"});
    // The top area follows the top seat, which stands lower on a taller screen, and so keeps clear of the top bar.
    areas_[2] = add<Control2>({.at = {w / 2 - 250, tableCenter().y + 103}, .z = Z::Seats, .name = "Control2"});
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

    addStartButton(Z::Start);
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
    if (seat.seatIndex >= 0 && seat.seatIndex < 4)
        areas_[seat.seatIndex]->turnOnOff_BICH(false);
    if (seat.seatIndex == 0)
        me_->turnOnOff_BICH(false);
}

ControlUI* PhomScene::areaOf(const Z708Player& seat) const
{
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
    logs::debug("{} {}", what, message->toString());
    sendToServer(std::move(message));
}

void PhomScene::addMyCard(int card)
{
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
        const int card = selectedDiscard_ = selected.front();
        me_->setCardThrowDown(card);
        me_->popControl(card, PhomRow::Hand);
        me_->pushControl(card, PhomRow::Discards);
        action_ = kDiscardSent;
        run(sequence(delay(kDiscardDelay),
                     call([this, card] { send(PhomMessageFactory::getMessageDownCard(card), "danh bai"); })),
            kDiscardAction);
        return;
    }
    case PhomButton::Send:
        me_->turnOnOff_BTN2(false, PhomButton::Send);
        if (me_->getSelectList().empty())
            send(PhomMessageFactory::getMessageRequestSkipSendCard(), "skip gui card");
        else
            send(PhomMessageFactory::getMessageRequestSendCard(sendList_), "gui card");
        action_ = kSent;
        return;
    case PhomButton::Eat: {
        const CardIds selected = me_->getSelectList();
        if (selected.empty())
            return;
        send(PhomMessageFactory::getMessageRequestSendAnPhom(lastCard_, lastDiscarder_, startTime_, selected),
             "an phom");
        action_ = kDrawAsked;
        return;
    }
    case PhomButton::LayDown:
        me_->turnOnOff_BTN(false, PhomButton::LayDown);
        me_->downAllCard();
        me_->upList(layDownCandidates_);
        if (chooserPending_) {
            // The chooser sends the request.
            if (auto* chooser = child<HaPhomDialog>(HaPhomDialog::kName))
                chooser->show();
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
            const int eaten = myEatenCards_.at(index);
            CardIds cards{eaten};
            for (const int card : myMelds_[index].listCard)
                if (card != eaten)
                    cards.push_back(card);
            return cards;
        };
        removeChooser(Tag::SwapChooser);
        auto* chooser = add<DoiPhomDialog>({.z = 2000}, Tag::SwapChooser);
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
    if (turnCode_ == PhomAction::LayDown)
        return;
    me_->turnOnOff_BTN(false, PhomButton::LayDown);
    me_->turnOnOff_BTN(false, PhomButton::Eat);
    if (turnCode_ == PhomAction::Discard) {
        if (selected.size() == 1 && action_ != kDiscardSent)
            me_->turnOnOff_BTN(true, PhomButton::Discard);
    } else if (turnCode_ == PhomAction::DrawOrEat && selected.size() == 2) {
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
    if (playerNo != currentPlayer_) {
        if (lastDiscarder_ != -1) {
            if (eatSource_ != -1 && eatSource_ != lastDiscarder_)
                me_->downAllCard();
            removeChooser(Tag::LayDownChooser);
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

    seats().stopAllTurnTimer();
    Z708Player* seat = seatOf(playerNo);
    if (seat && seat->getUserInfo())
        seats().startTurnTimerWithPlayerNo(playerNo, turnTimeout());
    if (!isUser(seat) || !isPlayer()) {
        me_->turnOnOff_BTN2(false, PhomButton::Draw);
        me_->turnOnOff_BTN4(false, PhomButton::DeclareU);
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
        if (me_->getSelectList().size() == 1)
            me_->turnOnOff_BTN(true, PhomButton::Discard);
        break;
    case PhomAction::LayDown:
        me_->turnOnOff_BTN2(false, PhomButton::Draw);
        setCanGetCard(false);
        if (!layDownButtonTaken_)
            me_->turnOnOff_BTN(true, PhomButton::LayDown);
        break;
    case PhomAction::DrawOrEat:
        if (me_->getSizeCardDown() > kMostOwnDiscardsToDraw)
            break;
        me_->turnOnOff_BTN2(true, PhomButton::Draw);
        setCanGetCard(true);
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
    if (deckCount_ <= 0) {
        setCanGetCard(false);
        me_->turnOnOff_BTN2(false, PhomButton::Draw);
    }
    Z708Player* seat = seatOf(draw->getPlayerNo());
    if (!seat || !seat->getUserInfo())
        return;
    const int card = draw->getCards();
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
    action_ = kDrawn;
}

void PhomScene::onDownCard(const RefPtr<PhomDownCardModel>& discard)
{
    logs::debug("onDownCard");
    if (discard->getVongHaPhom() && !bannerShown_) {
        effect_->showVongHaBai();
        bannerShown_ = true;
    }
    playSound("chung/danh_bai_it");
    const int card = discard->getCard();
    if (Z708Player* seat = seatOf(discard->getPlayerNo())) {
        for (ControlUI* area : areas_)
            area->nextPlay(false);
        lastDiscarder_ = discard->getPlayerNo();
        lastDiscarderPosition_ = seat->seatIndex;
        lastCard_ = card;
        if (seat->getUserInfo() && isUser(seat) && isPlayer()) {
            eatSource_ = -1;
            me_->nextPlay(true);
            const int thrown = std::exchange(selectedDiscard_, -1);
            if (thrown == -1) {
                // The server discarded for the user.
                me_->popControl(card, PhomRow::Hand);
                me_->pushControl(card, PhomRow::Discards);
            } else if (thrown == card) {
                me_->popControl(card, PhomRow::Hand);
            } else {
                // Another card than the one thrown: the thrown one goes back to the hand.
                me_->ChangeCardControl(card, PhomRow::Discards, thrown);
                me_->popControl(card, PhomRow::Hand);
                me_->pushControl(thrown, PhomRow::Hand);
            }
            removeMyCard(card);
            checkDoiPhom();
            action_ = kNothing;
        } else if (seat->getUserInfo()) {
            areaOf(*seat)->pushControl(card, PhomRow::Discards);
            areaOf(*seat)->nextPlay(true);
        }
    }
    if (isUser(seatOf(discard->getNextPlayer())) && isPlayer())
        checkAnPhom();
}

void PhomScene::checkAnPhom()
{
    for (std::size_t a = 0; a + 1 < myHand_.size(); ++a)
        for (std::size_t i = 1; i < myHand_.size(); ++i)
            if (i != a && LogicGamePhom::checkPhom({myHand_[a], myHand_[i]}, lastCard_)) {
                me_->upList({myHand_[a], myHand_[i]});
                return;
            }
}

// Eating

void PhomScene::onAnPhom(const RefPtr<AnPhomModel>& eat)
{
    if (eat->isRefused() || PhomMessageManager::getInstance()->playerNoU > 0)
        return;
    effectAnPhom(*eat);
    run(sequence(delay(kEatSteps), call([this, eat] {
                     actionAnPhom(*eat);
                     check();
                 })));
}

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
        if (isUser(eater) && isPlayer()) {
            me_->pushControlList(meld.listCard, PhomRow::Melds);
            me_->PhomHightLight(meld.listCard, eaten);
            me_->poplistControl(meld.listCard, PhomRow::Hand);
            removeMyCards(meld.listCard);
            myMelds_.push_back(meld);
            myEatenCards_.push_back(eaten);
            if (eat.getisChot())
                playSound("phom/an_chot");
            if (action_ == kDrawAsked)
                action_ = kNothing;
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
            areas_[lastDiscarderPosition_]->popControl(eaten, PhomRow::Discards);
        }
        if (victim && eater)
            add<FlyCoin>({.z = Z::Coins}, purseOf(*victim), purseOf(*eater), 0);
    }
    showStar(eat.getStartAfter());
    checkDoiPhom();
}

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
    if (laidDown_)
        return;
    for (const InfoPhomModel& meld : myMelds_) {
        const int eaten = meld.geteatAnCard();
        for (const int card : meld.listCard) {
            CardIds hand = myHand_;
            if (card != eaten)
                hand.push_back(card);
            if (!LogicGamePhom::checkIsPhom(eaten, hand).empty()) {
                me_->turnOnOff_BTN3(true, PhomButton::ChangeMeld);
                return;
            }
        }
    }
    removeChooser(Tag::SwapChooser);
    me_->turnOnOff_BTN3(false, PhomButton::ChangeMeld);
}

void PhomScene::onDoiPhom(const RefPtr<PhomDoiPhomModel>& change)
{
    logs::debug("onDoiPhom");
    if (change->getVongHaPhom() && !bannerShown_) {
        effect_->showVongHaBai();
        bannerShown_ = true;
    }
    if (isUser(seatOf(change->getplayerNo())) && isPlayer()) {
        const InfoPhomModel& fresh = change->getPhom();
        const InfoPhomModel& old = change->getPhomCu();
        for (InfoPhomModel& meld : myMelds_)
            if (meld.getPhomId() == old.getPhomId())
                meld = fresh;
        me_->clearP();
        for (const InfoPhomModel& meld : myMelds_) {
            me_->pushControlList(meld.listCard, PhomRow::Melds);
            me_->PhomHightLight(meld.listCard, meld.geteatAnCard());
        }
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
        CardIds suggestion = allCardsOf(myMelds_);
        const CardIds first = myMelds_.empty() ? CardIds() : myMelds_[0].listCard;
        const CardIds second = myMelds_.size() > 1 ? myMelds_[1].listCard : first;
        for (const int card : LogicGamePhom::getPhom(myHand_, first, second))
            if (!checkExist(suggestion, card))
                suggestion.push_back(card);
        if (!change->getVongHaPhom())
            me_->downAllCard();
        else if (turnCode_ == PhomAction::LayDown)
            me_->upList(suggestion);
    }
    checkDoiPhom();
    me_->turnOnOff_BTN(false, PhomButton::Eat);
    checkAnPhom();
}

// Laying down and sending

void PhomScene::onPhomSelected(const CardIds& cards)
{
    send(PhomMessageFactory::getMessageRequestSendDownPhom(cards), "ha phom");
    chooserPending_ = false;
    action_ = kLayDownSent;
    me_->turnOnOff_BTN3(false, PhomButton::ChangeMeld);
}

void PhomScene::onListCardDownPhom(const RefPtr<PhomListCardDownPhomdModel>& choices)
{
    logs::debug("onListCardDownPhom");
    layDownCandidates_.clear();
    const CardIds& l1 = choices->listCard1;
    const CardIds& l2 = choices->listCard2;
    const CardIds& l3 = choices->listCard3;
    using LogicGamePhom::checkPhomLong;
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
        removeChooser(Tag::LayDownChooser);
        auto* chooser = add<HaPhomDialog>({.z = 2000}, Tag::LayDownChooser);
        chooser->setlistenPhomSelected(this);
        chooser->setdata((*offered)[0], (*offered)[1], (*offered)[2]);
        // Closing it only hides it: the lay-down button comes back and opens it again.
        chooser->onClosed = [this] { me_->turnOnOff_BTN(true, PhomButton::LayDown); };
        me_->turnOnOff_BTN(true, PhomButton::LayDown);
        layDownButtonTaken_ = true;
        chooserPending_ = true;
    }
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
    me_->clearP();
    sendList_ = laid->listSendCard;
    showLaidMelds(*seat, laid->listPhom);
    removeMyCards(allCardsOf(laid->listPhom));
    me_->downAllCard();
    if (!sendList_.empty()) {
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
    for (const bool loose : {false, true})
        for (const InfoPhomModel& meld : melds) {
            if ((meld.getPhomId() < 0) != loose)
                continue;
            area.pushControlList(meld.listCard, PhomRow::Melds);
            if (!loose)
                area.PhomHightLight(meld.listCard, meld.geteatAnCard());
            if (&area == me_)
                me_->poplistControl(meld.listCard, PhomRow::Hand);
        }
}

void PhomScene::onSendCard(const RefPtr<PhomSendCardModel>& sent)
{
    logs::debug("onSendCard");
    PhomMessageManager& record = *PhomMessageManager::getInstance();
    const int senderNo = sent->getplayerNo();
    Z708Player* sender = seatOf(senderNo);
    const bool ownSend = isUser(sender) && isPlayer();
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
                         if (!ownSend && sender)
                             for (const int card : entry.listCard)
                                 areaOf(*sender)->popControl(card, PhomRow::Hand);
                         const InfoPhomModel target = melds.getPhom(entry.getPhomId());
                         if (!owner->getUserInfo() || target.getPhomId() == PhomTableRecord::kNoPhom)
                             continue;
                         if (ownSend) {
                             me_->poplistControl(entry.listCard, PhomRow::Hand);
                             removeMyCards(entry.listCard);
                             playSound("phom/RutBai_GuiBai");
                         }
                         areaOf(*owner)->clearP();
                         showLaidMelds(*owner, melds.getListphom(target.getplayerNo()));
                     }
                 }),
                 delay(kSendSteps), call([this, sent, sender, ownerOf] {
                     if (!sender || !sender->getUserInfo())
                         return;
                     for (const InfoPhomModel& entry : sent->listPhom)
                         if (const Z708Player* owner = ownerOf(entry); owner && owner->getUserInfo())
                             areaOf(*owner)->HightLightSENDCARD(entry.listCard);
                 })));
}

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
    mayDeclareU_ = true;
    const bool offered = currentPlayer_ == chance->getPlayerNo() && room() && room()->checkRule(kAskBeforeURule);
    me_->turnOnOff_BTN4(offered, PhomButton::DeclareU);
}

void PhomScene::onUserU(const RefPtr<PhomUserUModel>& win)
{
    logs::debug("onUserU");
    uDeclared_ = true;
    clearMeldsAfterEat_ = true;
    Z708Player* seat = seatOf(win->getPlayerNo());
    if (win->getTypeNo() > 0 && seat && seat->getUserInfo()) {
        const bool own = isUser(seat) && isPlayer();
        if (own)
            mayDeclareU_ = false;
        areaOf(*seat)->clearAll();
        effect_->showCard(seat->seatIndex, allCardsOf(win->listPhom), own);
        logs::debug("HIEUUNG-- --- {}_{} ", seat->seatIndex, win->getTypeNo());
    }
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
    layDownButtonTaken_ = false;
    layDownPhase_ = true;
}

void PhomScene::onChotHa(int) {}

void PhomScene::onUserLeave(const RefPtr<PhomUserLeaveModel>& leave)
{
    logs::debug("onUserLeave");
    const int leaver = leave->getplayerNo();
    if (leaver == currentPlayer_ && lastDiscarderPosition_ >= 0)
        areas_[lastDiscarderPosition_]->nextPlay(false);
    showStar(leave->getStarKeeper());
    eatSource_ = leave->getnextPlayer() == ownPlayerNo() ? leaver : -1;
    if (leaver == lastDiscarder_)
        eatSource_ = leaver;
    if (Z708Player* seat = seatOf(leaver))
        seat->updateWithUIType(Z708PlayerUIType::Invite);
}

// The deal and the end of a match

void PhomScene::resetAllCard()
{
    stopActions(kDiscardAction); // a table rebuilt from the server no longer holds the card that was thrown
    laidDown_ = false;
    lastCard_ = lastDiscarder_ = lastDiscarderPosition_ = eatSource_ = selectedDiscard_ = -1;
    deckCount_ = 0;
    layDownPhase_ = false;
    action_ = kNothing;
    effect_->dealList.clear();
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
    removeChooser(Tag::LayDownChooser);
    chooserPending_ = false;
    sendList_.clear();
    myHand_.clear();
    myMelds_.clear();
    myEatenCards_.clear();
    effect_->OffEffectCard();
    removeJackpotWin();
    clearMeldsAfterEat_ = false;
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
    for (const int card : deal->listCard) {
        effect_->dealList.push_back(card);
        addMyCard(card);
    }
    std::vector<MatchSeat> players;
    for (const PhomUserPlayPosInfoModel& player : deal->listUserPlayPos)
        players.push_back({static_cast<int>(player.getuserId()), player.getPlayerNo(), player.getpositionUser(),
                           player.getStatus() == 0});
    updatePlayerNo(players);
    updatenumcard(51 - 9 * static_cast<int>(deal->listUserPlayPos.size()));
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

void PhomScene::onRemainCard(const RefPtr<PhomRemainCardModel>& hands)
{
    logs::debug("onRemainCard");
    deck_->setVisible(false);
    for (std::size_t i = 0; i < hands->listRemain.size(); ++i) {
        Z708Player* seat = seatOf(static_cast<int>(i) + 1);
        if (seat && seat->getUserInfo())
            areaOf(*seat)->pushControlList(hands->listRemain[i].listCard, PhomRow::Hand);
    }
}

void PhomScene::onEndMath(const RefPtr<EndMathPhomModel>& result)
{
    deck_->setVisible(false);
    logs::debug("onEndMath");
    removeChooser(Tag::LayDownChooser);
    removeChooser(Tag::SwapChooser);
    me_->turnOnOff_BTN2(false, -1);
    me_->turnOnOff_BTN(false, -1);
    me_->turnOnOff_BTN3(false, -1);
    me_->turnOnOff_BTN4(false, -1);
    playingFlag = false;
    turnCode_ = -1;
    bannerShown_ = layDownButtonTaken_ = false;
    resultRows.clear();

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
        if (!(effect == PhomEffect::kMom && result->getAllLeave())) {
            if (effect > 0)
                effect_->showEffectCard(position, {}, effect, own);
            else if (!uDeclared_)
                effect_->showEffectCard(position, {}, detail.getwinRank() + 9, own);
        }
        if (detail.getresult_typeEffectDongHoa() > 0)
            effect_->showEffectCard(position, {}, detail.getresult_typeEffectDongHoa(), own);
        if (isU(effect)) {
            areas_[position]->clearAll();
            uDeclared_ = true;
        }
        if (detail.getwinRank() == 1)
            winnerPoint = purseOf(*seat);
        else if (winnerPoint)
            add<FlyCoin>({.z = Z::Coins}, purseOf(*seat), *winnerPoint, 0);
        for (const ItemResultDataEndMatchModel& row : result->listResultData)
            if (row.getUserId() == detail.getuserId())
                resultRows.push_back({row.getUserId(), row.getNick(), static_cast<double>(row.getResultCoin()),
                                      uDeclared_ ? detail.getStrNote2() : detail.getStrNote()});
    }
    if (uDeclared_)
        for (ControlUI* area : areas_)
            area->turnOnOff_TOTAL(false, 0);
    run(sequence(delay(kBeforeMoney), call([this, result] { showUpdateGoldAfterMoveGold(result); })));
    seats().stopAllTurnTimer();
    standUpIfAsked();
    mayDeclareU_ = false;
    uDeclared_ = false;
}

void PhomScene::showUpdateGoldAfterMoveGold(const RefPtr<EndMathPhomModel>& result)
{
    std::array<double, 4> amounts{};
    for (const ItemResultDataEndMatchModel& row : result->listResultData)
        if (Z708Player* seat = seats().getPlayerWithUserId(row.getUserId()); seat && seat->seatIndex < 4) {
            amounts[seat->seatIndex] = static_cast<double>(row.getResultCoin());
            seat->setGold(row.getCurrentCoin(), seat->secondId);
        }
    effectAddSubGold(amounts);
    if (result->getDealerUser() == ownUserId())
        showBtnDealCard();
    if (app().isShowEndMatch && !child(DialogTag::ResultBoard))
        showResult();
}

void PhomScene::effectAddSubGold(const std::array<double, 4>& amounts)
{
    const float w = kDesignWidth, h = screenSize().height;
    // The top seat's amount rises below it, clear of its shown hand, and follows it on a taller screen.
    const Vec2 places[] = {{250, 0}, {w - 170, h / 2 + 100}, {w / 2 - 60, tableCenter().y + 43}, {50, h / 2 + 100}};
    for (int i = 0; i < 4; ++i) {
        const double amount = amounts[i];
        if (amount == 0 || amount == -1)
            continue; // -1 stands for no amount
        const bool lost = amount < 0;
        const std::string text = (lost ? "" : "+") + formatGold(amount);
        auto* label =
            add<Label>({.at = places[i], .anchor = anchors::kBottomLeft, .z = Z::Money, .name = fmt::format("lc{}", i)},
                       text, TextStyle{kBoldFont, 30, lost ? Color{191, 191, 191} : colors::kYellow, 2});
        label->run(moveBy(2.0F, {0, 67}));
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
    if (!players.empty()) {
        beginMatch();
        updatePlayerNo(players);
    }
    lastCard_ = snapshot->getLastCard();
    lastDiscarder_ = snapshot->getPreviousPlayer();
    lastDiscarderPosition_ = positionOf(lastDiscarder_);
    updatenumcard(snapshot->getRemainCardsForTaking());
    deck_->setVisible(!players.empty());

    for (const UpdatePlayerInfo& player : snapshot->listPlayer) {
        Z708Player* seat = player.getUserLeave() ? seats().getHUDPlayerWithServerPosition(player.getPosition())
                                                 : seatOf(player.getPlayerNo());
        if (!seat || !seat->getUserInfo())
            continue;
        const bool own = isUser(seat) && isPlayer() && !player.getUserLeave();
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
            area.PhomHightLight(meld.listCard, meld.getEatAnCard());
            if (!own)
                continue;
            if (isCardId(meld.getEatAnCard())) {
                // Only a meld built round an eaten card can be swapped.
                myEatenCards_.push_back(meld.getEatAnCard());
                myMelds_.push_back(meld.toInfoPhom());
            }
        }
        if (own && player.getIsDownPhom())
            laidDown_ = true;
    }
    if (Z708Player* marked = seatOf(snapshot->getIsNguoiChotHa()); marked && marked->getUserInfo())
        areaOf(*marked)->turnOnOff_BICH(true);
    if (Z708Player* previous = seatOf(lastDiscarder_); previous && previous->getUserInfo())
        areaOf(*previous)->nextPlay(true);
    me_->sortAndUpdateMinMax();
    currentPlayer_ = -1;
    onNextPlayer(snapshot->getCurrentPlayer(), snapshot->getNextAction());

    if (!snapshot->getResultMoreInfo().empty()) {
        resultRows.clear();
        for (std::size_t k = 0; k < snapshot->listResultData.size(); ++k) {
            const ItemResultDataEndMatchModel& row = snapshot->listResultData[k];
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
    for (std::size_t i = 0; i < update->listUserPlayPos.size() && i < update->listCardDownModel.size(); ++i)
        if (Z708Player* seat = seatOf(update->listUserPlayPos[i].getPlayerNo()); seat && seat->getUserInfo()) {
            ControlUI& area = *areas_[seat->seatIndex];
            for (const int card : update->listCardDownModel[i].listCard)
                area.pushControlNoE(card, PhomRow::Discards);
            area.clearP();
        }
    for (const InfoPhomModel& meld : update->listPhom)
        if (Z708Player* seat = seatOf(meld.getplayerNo()); seat && seat->getUserInfo() && !meld.listCard.empty())
            areas_[seat->seatIndex]->pushControlList(meld.listCard, PhomRow::Melds);
    showStar(update->getIsNguoiChotHa());
    seats().showStatusLabels();
}
