/*
 * Lets the player arrange thirteen cards in three rows against a countdown. passCardData resets
 * the dialog, starts the clock and flies the cards in; the last one to land triggers a suggested
 * arrangement. Dragging, sorting and swapping rows all end in rebuild, which redraws the cards and
 * reports them to the server. slotCards_ holds the order that counts, and sprites are looked up
 * from its ids. editMode_ separates arranging from a finished hand, and when time runs out the
 * dialog hides and the last report stands.
 */
#include "ui/tables/maubinh/BinhHandlerDialog.h"

#include "core/SoundManager.h"
#include "engine/widgets/Layout.h"
#include "games/Card.h"
#include "games/protocol/BinhProtocol.h"
#include "games/rules/BinhRule.h"
#include "ui/tables/maubinh/BinhPictures.h"

namespace {

constexpr Color kTimeGreen{16, 201, 16};
constexpr Color kTimeYellow{255, 216, 102};
constexpr Color kTimeRed{230, 40, 40};
constexpr float kDealStep = 0.08F;
constexpr float kFlight = 0.12F;
constexpr float kNoticeSeconds = 3;
constexpr int kWarnAt = 5;
constexpr int kDraggedZ = 100;
constexpr const char* kCountdown = "countdown";

std::size_t rowOf(std::size_t slot)
{
    // Slots run through the rows in order: with five to a row, slot 7 is in row 1 and slot 12 in
    // row 2.
    return slot / BinhRule::kChiSize;
}

} // namespace

void BinhHandlerDialog::setUp()
{
    Z708BaseDialog::setUp();
    veil().setOpacity(200);
    auto* layout = content().add<Layout>("BinhHandlerDialog.csb");
    mainPanel_ = layout->get("Panel_Main");
    cardPanel_ = layout->get("Panel_Card");
    for (std::size_t i = 0; i < rows_.size(); ++i)
        rows_[i] = layout->get(fmt::format("Panel_Card/Panel_{}", i + 1));
    const auto button = [&](const char* name, void (BinhHandlerDialog::*handler)()) {
        auto* found = layout->get<Button>(name);
        onTap(found, [this, handler] { (this->*handler)(); });
        return found;
    };
    arrangeButton_ = button("Button_Arrange", &BinhHandlerDialog::onButtonArrangeCardTouch);
    changeButton_ = button("Button_Change", &BinhHandlerDialog::onButtonChangeTouch);
    finishButton_ = button("Button_Finish", &BinhHandlerDialog::onButtonFinishCardTouch);
    autoWinButton_ = button("Button_AutoWin", &BinhHandlerDialog::onButtonAutoWinTouch);
    editButton_ = button("Button_Edit", &BinhHandlerDialog::onButtonEditTouch);
    buttonBoard_ = layout->get("Board_Buttons");
    autoWinBox_ = layout->get("Box_AutoWin");
    autoWinPicture_ = layout->get<Sprite>("Box_AutoWin/Sprite_AutoWin");
    timer_ = layout->get<Sprite>("Sprite_Timer");
    // processWhenBinhFinish moves the timer to the centre, so its place in the layout is kept for
    // the way back.
    timerHome_ = timer_->position();
    timeText_ = layout->get<Label>("Text_Time");
    incorrectText_ = layout->get<Label>("Text_InCorrect");

    handlerButton();
    // A cancelled touch ends like a lifted finger; otherwise the card would stay raised, away from
    // its slot.
    listenToTouches({.began = [this](const Touch& touch) { return beginDrag(touch); },
                     .moved = [this](const Touch& touch) { drag(touch); },
                     .ended = [this](const Touch&) { drop(); },
                     .cancelled = [this](const Touch&) { drop(); }});
    setVisible(false);
}

// A deal

bool BinhHandlerDialog::isHand(const CardIds& ids)
{
    CardIds cards = knownCards(ids);
    // Sorting brings equal ids together, so a hand with a repeated card fails even when its size
    // is right.
    std::ranges::sort(cards);
    return cards.size() == BinhRule::kHandSize && std::ranges::adjacent_find(cards) == cards.end();
}

void BinhHandlerDialog::passCardData(const CardIds& ids, int specialHandCode, int seconds)
{
    // The old deal is cleared before the new one is checked: ids that are no full hand leave the
    // dialog empty, with no countdown.
    reset();
    if (!isHand(ids))
        return;
    warnPending_ = true;
    // reset has just shown these buttons by way of handlerButton. They stay hidden until the last
    // card lands, since there is no whole hand to act on before that.
    showArrangingButtons(false);
    autoWinButton_->setVisible(false);
    autoWinBox_->setVisible(false);
    const CardIds sorted = BinhRule::sortMinMaxNormal(knownCards(ids));
    dealt_ = knownCards(ids);
    // Kept sorted so that holds() can compare hands whatever order the cards come in.
    std::ranges::sort(dealt_);
    // reset left this false, so the first tap on the arrange button sorts with sortMinMaxByKind.
    sortBySuitNext_ = !sortBySuitNext_;
    // updateTime subtracts before it shows: with 60 seconds the label opens on 61 and the first
    // tick shows 60.
    countdown_ = seconds + 1;
    showTime(true);
    every(kCountdown, 1, [this](float) { updateTime(); });
    specialHandCode_ = specialHandCode;

    const auto n = static_cast<int>(sorted.size());
    // The cards leave from the last slot to the first. With 13 cards, slot 12 starts at once and
    // slot 0 after 12 steps, 0.96 seconds later.
    for (int i = n - 1, k = 0; i >= 0; --i, ++k) {
        const auto index = static_cast<std::size_t>(i);
        // Over the rows: each card flies across those already laid, fading as it lands.
        auto* back = mainPanel_->add<Sprite>(
            {.at = mainPanel_->center(), .scale = 0.7F, .name = fmt::format("secret_{}", i)}, Card::kBackFrame);
        back->setRotation(90);
        // The back flies in the main panel while its slot belongs to a row, so the target goes
        // through world coordinates.
        const Vec2 target = mainPanel_->toLocal(row(index).toWorld(homeOf(index)));
        back->run(
            sequence(delay(static_cast<float>(13 - n + k) * kDealStep),
                     parallel(moveTo(kFlight, target), rotateBy(kFlight, 90), scaleTo(kFlight, 1), fadeOut(kFlight)),
                     call([this, index, id = sorted[index]] { moveFinish(index, id); })));
    }
}

void BinhHandlerDialog::moveFinish(std::size_t index, int id)
{
    // Five of the thirteen landings sound: slots 12, 9, 6, 3 and 0.
    if (index % 3 == 0)
        playSound("chung/Chia1LaBai");
    mainPanel_->removeChildByName(fmt::format("secret_{}", index));
    addCardSprite(index, id);
    slotCards_.push_back(id);
    // As the slots come in backwards, the first slot of a row is its last to land, and the row's
    // frame appears then.
    if (index == 2 * BinhRule::kChiSize)
        addRowFrame(2);
    else if (index == BinhRule::kChiSize)
        addRowFrame(1);
    if (index != 0)
        return;
    // The last to land is the first card: the slots came in backwards.
    std::ranges::reverse(slotCards_);
    addRowFrame(0);
    handlerButton();
    // The suggested arrangement replaces the dealt order and, through rebuild, reaches the server
    // at once, so it has one even if the player does nothing.
    rebuild(BinhRule::autoBinh(slotCards_));
}

void BinhHandlerDialog::addRowFrame(std::size_t rowIndex)
{
    const float cards = rowIndex == 2 ? 3 : 5;
    // The frame is centred on the row's middle card: slot 2, 7 or 11.
    const Vec2 centre = rowIndex == 2 ? homeOf(2 * BinhRule::kChiSize + 1) : homeOf(rowIndex * BinhRule::kChiSize + 2);
    rows_[rowIndex]->add<NineSlice>({.at = centre, .z = rowIndex == 2 ? 19 : 10, .name = "border_layout"},
                                    binh::kRowFrame, Size{cards * kCardSize.width + cards * 5, kCardSize.height + 5});
}

// The cards in their rows

Node& BinhHandlerDialog::row(std::size_t slot) const
{
    return *rows_.at(rowOf(slot));
}

Vec2 BinhHandlerDialog::homeOf(std::size_t slot) const
{
    // The place markers are numbered from 1 within their row: slot 7 is Node_3 of the second row.
    return row(slot).child(fmt::format("Node_{}", slot % BinhRule::kChiSize + 1))->position();
}

Sprite* BinhHandlerDialog::spriteOf(int id) const
{
    // Ids, not sprite pointers, are kept between calls because rebuild replaces the sprites.
    for (Node* rowNode : rows_)
        for (const RefPtr<Node>& node : rowNode->children())
            if (node->name() == "card" && node->tag() == id)
                return dynamic_cast<Sprite*>(node.get());
    return nullptr;
}

void BinhHandlerDialog::addCardSprite(std::size_t slot, int id)
{
    Sprite* sprite = Card(id).createSpriteFromId();
    sprite->setScale(kCardSize.width / sprite->width(), kCardSize.height / sprite->height());
    row(slot).addChild(sprite, {.at = homeOf(slot), .tag = id, .name = "card"});
}

void BinhHandlerDialog::rebuild(const CardIds& slots)
{
    // The list is emptied before `slots` is read, so slotCards_ itself must not be passed in.
    slotCards_.clear();
    // Just the cards go; the row frames stay for the rest of the deal.
    for (Node* rowNode : rows_)
        while (Node* card = rowNode->child("card"))
            rowNode->removeChild(card);
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        addCardSprite(slot, slots[slot]);
        slotCards_.push_back(slots[slot]);
    }
    sendChangeCard();
}

CardIds BinhHandlerDialog::wireOrder() const
{
    return BinhMessageFactory::toWireOrder(slotCards_);
}

void BinhHandlerDialog::resendArrangement() const
{
    // While the cards still fly in, slotCards_ is partial and must not be reported.
    if (isShown() && editMode_ && slotCards_.size() == BinhRule::kHandSize)
        sendChangeCard();
}

bool BinhHandlerDialog::holds(const CardIds& ids) const
{
    CardIds cards = knownCards(ids);
    std::ranges::sort(cards);
    // Without a deal the answer is no, even for an empty list of ids.
    return !dealt_.empty() && cards == dealt_;
}

void BinhHandlerDialog::sendChangeCard() const
{
    sendToServer(BinhMessageFactory::getMessageRequestSendListCard(BinhMessageFactory::toWireText(slotCards_),
                                                                   app().ownUser ? app().ownUser->playerNumber : -1));
}

// Buttons

void BinhHandlerDialog::onButtonArrangeCardTouch()
{
    // Each tap switches between the two sort orders.
    const CardIds sorted = sortBySuitNext_ ? BinhRule::sortMinMaxByKind(slotCards_) : BinhRule::sortMinMax(slotCards_);
    sortBySuitNext_ = !sortBySuitNext_;
    rebuild(sorted);
}

void BinhHandlerDialog::onButtonChangeTouch()
{
    rebuild(BinhRule::swapChi(slotCards_));
}

void BinhHandlerDialog::onButtonFinishCardTouch()
{
    const int playerNo = app().ownUser ? app().ownUser->playerNumber : -1;
    // An arrangement that breaks the rules is not sent as finished: the player gets a notice and
    // goes on arranging.
    if (BinhRule::checkValid(slotCards_)) {
        sendToServer(BinhMessageFactory::getMessageRequestSendFinishBinh(wireOrder(), playerNo, ""));
        sendChangeCard();
        processWhenBinhFinish();
        return;
    }
    playSound("maubinh/binhlung");
    // A second tap within three seconds would otherwise have its notice hidden early by the first
    // tap's pending action.
    incorrectText_->stopAllActions();
    incorrectText_->setVisible(true);
    incorrectText_->run(sequence(delay(kNoticeSeconds), setShown(false)));
}

void BinhHandlerDialog::onButtonAutoWinTouch()
{
    sendToServer(BinhMessageFactory::getMessageRequestSendAutoWin(
        wireOrder(), app().ownUser ? app().ownUser->playerNumber : -1, ""));
    // This shows the edit button by way of handlerButton, so the hiding below has to come after
    // it.
    processWhenBinhFinish();
    if (onDeclared)
        onDeclared();
    editButton_->setVisible(false); // a declaration is final
}

void BinhHandlerDialog::onButtonEditTouch()
{
    editMode_ = true;
    // From here on, what processWhenBinhFinish changed is put back. The countdown has kept
    // running, so the colour depends on the time left.
    timer_->setOpacity(255);
    timer_->setPosition(timerHome_);
    timeText_->setPosition(timerHome_);
    timeText_->setTextColor(countdown_ > kWarnAt ? kTimeGreen : kTimeRed);
    toogleFadeBlackLayer(true);
    addTouchEventListener();
    cardPanel_->setVisible(true);
    cardPanel_->setScale(1);
    handlerButton();
    sendToServer(
        BinhMessageFactory::getMessageRequestSendChangeCard(app().ownUser ? app().ownUser->playerNumber : -1, ""));
}

void BinhHandlerDialog::processWhenBinhFinish()
{
    timer_->setOpacity(0);
    timer_->setPosition(mainPanel_->center());
    timeText_->setPosition(mainPanel_->center());
    timeText_->setTextColor(countdown_ > kWarnAt ? kTimeYellow : kTimeRed);
    toogleFadeBlackLayer(false);
    // The table behind takes the touches again, and sees the finished hand.
    removeTouchEventListener();
    cardPanel_->setVisible(false);
    cardPanel_->setScale(0.7F);
    // handlerButton below reads this flag, so it is cleared first; the arranging buttons then give
    // way to the edit button.
    editMode_ = false;
    incorrectText_->setVisible(false);
    autoWinBox_->setVisible(false);
    handlerButton();
    if (onFinished)
        onFinished();
}

void BinhHandlerDialog::showArrangingButtons(bool shown)
{
    // Their board would stand empty while the deal flies in: it comes and goes with them.
    buttonBoard_->setVisible(shown);
    for (Button* button : {arrangeButton_, changeButton_, finishButton_})
        button->setVisible(shown);
}

void BinhHandlerDialog::handlerButton()
{
    showArrangingButtons(editMode_);
    autoWinButton_->setVisible(editMode_ && specialHandCode_ != 0);
    autoWinBox_->setVisible(editMode_ && specialHandCode_ != 0);
    // Code 0 stands for no special hand, and no picture is looked up for it.
    if (specialHandCode_ != 0)
        autoWinPicture_->setPicture(binh::specialHandPicture(specialHandCode_));
    editButton_->setVisible(!editMode_);
}

// The countdown

void BinhHandlerDialog::showTime(bool inGreen)
{
    timeText_->setText(std::to_string(countdown_));
    timeText_->setTextColor(inGreen ? kTimeGreen : kTimeRed);
}

void BinhHandlerDialog::updateTime()
{
    --countdown_;
    if (countdown_ >= 0) {
        // While arranging, the figure is green down to 6 and red from 5. Once finished, yellow
        // takes the place of green.
        showTime(countdown_ > kWarnAt || !editMode_);
        if (!editMode_)
            timeText_->setTextColor(countdown_ > kWarnAt ? kTimeYellow : kTimeRed);
        // The test is for 5 or less, so a deal that starts shorter still warns, and clearing the
        // flag keeps it to one warning.
        if (countdown_ <= kWarnAt && std::exchange(warnPending_, false))
            playSound("xito/hetgio5s");
        return;
    }
    // Time is up; the server holds the arrangement last reported.
    hide();
    // onFinished runs from here too, even if the player had already finished by button.
    processWhenBinhFinish();
    timer_->setVisible(false);
    // Cuts off the five-second warning before the final ring starts.
    SoundManager::getInstance()->stopAllEffect();
    warnPending_ = true;
    playSound("xito/het gio_tieng_reng");
}

void BinhHandlerDialog::show()
{
    setVisible(true);
    content().setScale(1);
    // A finished hand leaves the touches to the table behind.
    if (editMode_)
        addTouchEventListener();
}

void BinhHandlerDialog::hide()
{
    // show() does not start the countdown again; the next passCardData does.
    stopTimer(kCountdown);
    setVisible(false);
    removeTouchEventListener();
}

void BinhHandlerDialog::reset()
{
    stopTimer(kCountdown);
    // The loop walks a copy because removing a child changes the panel's own list.
    for (const RefPtr<Node>& node : std::vector(mainPanel_->children()))
        if (node->name().starts_with("secret_"))
            mainPanel_->removeChild(node.get());
    editMode_ = true;
    slotCards_.clear();
    dealt_.clear();
    sortBySuitNext_ = false;
    draggedId_ = dropTargetId_ = kEmptySlot;
    specialHandCode_ = 0;
    // Comes after editMode_ and specialHandCode_ are set, since the buttons are derived from both.
    handlerButton();
    timer_->setVisible(true);
    timer_->setOpacity(255);
    timer_->setPosition(timerHome_);
    timeText_->setPosition(timerHome_);
    timeText_->setText("");
    timeText_->setTextColor(kTimeGreen);
    toogleFadeBlackLayer(true);
    cardPanel_->setVisible(true);
    cardPanel_->setScale(1);
    incorrectText_->setVisible(false);
    removeBorderLayout();
}

// Dragging one card onto another

bool BinhHandlerDialog::beginDrag(const Touch& touch)
{
    // Only a whole hand in the arrangement view can be rearranged.
    if (!isShown() || !editMode_ || slotCards_.size() != BinhRule::kHandSize)
        return false;
    for (const int id : slotCards_) {
        Sprite* card = spriteOf(id);
        if (!card || !card->hitTest(touch.position))
            continue;
        dropTargetId_ = kEmptySlot;
        draggedId_ = id;
        // The frame is a child of the card, so it moves along with it.
        card->add<NineSlice>({.at = card->center(), .name = "border_main"}, binh::kCardFrame,
                             Size{card->width() + 5, card->height() + 5});
        return true;
    }
    return false;
}

void BinhHandlerDialog::drag(const Touch& touch)
{
    Sprite* dragged = spriteOf(draggedId_);
    if (!dragged)
        return;
    dragged->setZ(kDraggedZ);
    // The row is raised as well, or the card would pass beneath the cards of a row drawn later.
    dragged->parent()->setZ(kDraggedZ);
    // Both touch points are converted to the row's own coordinates, so the card keeps up with the
    // finger when the panel is scaled.
    dragged->setPosition(dragged->position() + dragged->parent()->toLocal(touch.position) -
                         dragged->parent()->toLocal(touch.previous));
    removeAllBorder();
    dropTargetId_ = kEmptySlot;
    // The first other card under the finger becomes the target, so at most one is framed at a
    // time.
    for (std::size_t slot = 0; slot < slotCards_.size(); ++slot) {
        Sprite* card = spriteOf(slotCards_[slot]);
        if (slotCards_[slot] == draggedId_ || !card || !card->hitTest(touch.position))
            continue;
        row(slot).add<NineSlice>({.at = card->position(), .z = kDraggedZ - 1, .name = "border"}, binh::kCardFrame,
                                 Size{card->bounds().size.width + 5, card->bounds().size.height + 5});
        dropTargetId_ = slotCards_[slot];
        break;
    }
}

void BinhHandlerDialog::drop()
{
    removeAllBorder();
    Sprite* dragged = spriteOf(draggedId_);
    const int target = std::exchange(dropTargetId_, kEmptySlot);
    const int draggedId = std::exchange(draggedId_, kEmptySlot);
    // A reset during the drag has emptied draggedId_, and there is no card left to put back.
    if (!dragged)
        return;
    dragged->setZ(0);
    dragged->parent()->setZ(0);
    if (target == kEmptySlot) {
        // Takes off the frame that beginDrag added. After a swap this is not needed, since rebuild
        // replaces the sprite.
        dragged->removeAllChildren();
        const auto slot = static_cast<std::size_t>(findIndex(slotCards_, draggedId));
        dragged->setPosition(homeOf(slot));
        return;
    }
    playSound("maubinh/DoiViTriBai");
    rebuild(BinhRule::swapCard(slotCards_, draggedId, target));
}

void BinhHandlerDialog::removeAllBorder()
{
    // The name must match exactly, so "border_layout" and "border_main" stay.
    for (Node* rowNode : rows_)
        while (Node* border = rowNode->child("border"))
            rowNode->removeChild(border);
}

void BinhHandlerDialog::removeBorderLayout()
{
    // The cards go along with the frames, which leaves the rows empty for the next deal.
    for (Node* rowNode : rows_)
        for (const char* name : {"border_layout", "card"})
            while (Node* node = rowNode->child(name))
                rowNode->removeChild(node);
}
