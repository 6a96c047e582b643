/*
 * Shows and moves the own player's cards at the Phom table: the hand, the discards, up to two rows
 * of melds, and the action buttons beside them. Calls from the table change a row first, and a
 * layout pass then puts the cards in place, either at once or with a movement. A card's tag is its
 * id, and `selection_` holds ids, so a selection survives sorting and new layouts. `x0_` and
 * `sp_`, the hand's left edge and spacing, are shared by the layout, the spade and the count
 * badge, and are only as fresh as the last `leftEdgeAndSpacing`.
 */
#include "ui/tables/phom/ControlME.h"

#include "games/Card.h"

namespace {

constexpr float kDiscardWidth = 70;
constexpr float kMeldWidth = 97;
constexpr float kMeldY = 110;
constexpr float kCardPictureWidth = 119;
constexpr int kDiscardZ = 10;

// The card must have a border child, as it is dereferenced without a test.
Sprite& borderOf(Sprite& card)
{
    return *card.child<Sprite>(PhomCardRow::kBorderTag);
}

} // namespace

void ControlME::setUp()
{
    auto* layout = add<Layout>(placing_.layout);
    setSize(layout->size());
    panel_ = layout->get<Panel>("PanelMain");
    const char* names[] = {"B", "B2", "B3", "B4"};
    for (int i = 0; i < 4; ++i) {
        Button* button = buttons_[i] = layout->get<Button>(names[i]);
        button->setVisible(false);
        button->setZ(99);
        // The tag is read at the moment of the press, so giving a button another code through
        // `setButton` changes its action without a new handler.
        button->onClick([this, button] {
            if (actionListener_)
                actionListener_->onActionBTN(button->tag());
        });
    }
    spade_ = panel_->add<Sprite>({.anchor = anchors::kBottomRight, .visible = false}, "icon_bich.png");
    badge_ = panel_->add<Sprite>({.z = 98, .visible = false}, "shadow_numCARD.png");
    badgeText_ =
        badge_->add<Label>({.at = badge_->center()}, "", TextStyle{kBoldFont, 50, colors::kYellow, 3, colors::kBlack});
    lastDiscardFrame_ = panel_->add<NineSlice>({.z = 10, .tag = 999, .visible = false}, "vien_bai.png");

    // A touch is taken only if it begins on a hand card while the lock is off; otherwise it is
    // left to whatever else listens. The selection changes on release, at the place where the
    // finger was lifted.
    listenToTouches({.began =
                         [this](const Touch& touch) {
                             if (touchLock_)
                                 return false;
                             // Later cards lie over earlier ones, so searching from the back finds
                             // the card that is visible at an overlap.
                             for (auto card = hand_.cards.rbegin(); card != hand_.cards.rend(); ++card)
                                 if ((*card)->hitTest(touch.position))
                                     return true;
                             return false;
                         },
                     .ended = [this](const Touch& touch) { tapAt(touch.position); },
                     .swallows = true});
}

// An unknown name yields the first button, so the reference is valid once `setUp` has filled the
// array.
Button& ControlME::button(std::string_view name) const
{
    for (Button* button : buttons_)
        if (button->name() == name)
            return *button;
    return *buttons_[0];
}

// Layout

void ControlME::leftEdgeAndSpacing()
{
    // Each meld takes 30 a card plus a margin: three cards put the hand at 30 * 3 + 87 = 177, and
    // a second meld of four moves it to 177 + 147 + 120 = 444. Without melds `x0_` keeps its old
    // value, which is why the clearing methods set it to 0 themselves.
    if (!melds1_.empty()) {
        x0_ = 30.0F * static_cast<float>(melds1_.size()) + 87;
        if (!melds2_.empty())
            x0_ += 147 + 30.0F * static_cast<float>(melds2_.size());
    }
    sp_ = spacingFor(hand_.size());
    spade_->setPosition(x0_, 240);
}

float ControlME::spacingFor(int cards) const
{
    // Two rows of melds leave the panel no room: the hand then runs on to its right, each card still showing its
    // corner, rather than piling up where a tap could not tell the cards apart.
    constexpr float kNarrowest = 44;
    const float room = panelWidth() - x0_ + 100 - 130;
    // With a room of 900, ten cards stand 900 / 9 = 100 apart, while five would get 225 and are
    // held to 110. A single card skips the division by zero.
    return cards > 1 ? std::clamp(room / static_cast<float>(cards - 1), kNarrowest, 110.0F) : 110.0F;
}

// Appends the card without placing it; the caller sets its position or runs a layout. The name
// marks a face-down placeholder until `ChangeCardControl` gives it a real id.
Sprite* ControlME::addHandCard(int id)
{
    Sprite* card = PhomCardRow::makeCard(*panel_, id, kCardPictureWidth * kHandScale);
    card->setScale(kHandScale);
    if (id == -1)
        card->setName("baiii");
    hand_.cards.push_back(card);
    return card;
}

void ControlME::showBorder(Sprite& card, bool shown)
{
    borderOf(card).setVisible(shown);
}

// Takes the picture from a temporary sprite made for the card's tag, so the node keeps its place,
// border and running actions. The tag must therefore be set before this call.
void ControlME::renewFace(Sprite& card)
{
    Card face(card.tag());
    const RefPtr<Sprite> fresh = face.createSpriteFromPhomId();
    card.setPicture(fresh->picture());
}

void ControlME::layDiscards()
{
    const float hd = PhomCardRow::heightAt(kDiscardWidth);
    for (int i = 0; i < discards_.size(); ++i) {
        Sprite* card = discards_.cards[i];
        card->setVisible(true);
        card->setZ(i);
        // The cards start 75 left of the panel's middle, 30 apart, and reach 60 over its top edge.
        card->setPosition(panelWidth() / 2 - 75 + 30.0F * static_cast<float>(i), panelHeight() - hd + 60);
    }
}

void ControlME::updateControl()
{
    leftEdgeAndSpacing();
    for (int i = 0; i < hand_.size(); ++i) {
        Sprite* card = hand_.cards[i];
        // A move still running would carry the card away again after it has been placed, so all
        // actions end before the layout.
        card->stopAllActions();
        card->setVisible(true);
        card->setOpacity(255);
        // Cards dealt face down already carry their real id as tag; this is where they get their
        // face.
        renewFace(*card);
        card->setRotation(0);
        card->setScale(kHandScale);
        card->setZ(i);
        const bool selected = checkExist(selection_, card->tag());
        card->setPosition(x0_ + static_cast<float>(i) * sp_, selected ? kRaised : kLowered);
        showBorder(*card, selected);
    }
    layDiscards();
    if (!discards_.empty()) {
        const Sprite& last = *discards_.cards.back();
        lastDiscardFrame_->setOpacity(255);
        lastDiscardFrame_->setVisible(true);
        lastDiscardFrame_->setSize(Size(kDiscardWidth, PhomCardRow::heightAt(kDiscardWidth)));
        // A card's position is its lower left corner and the frame's is its middle, hence the half
        // card added in both directions.
        lastDiscardFrame_->setPosition(last.position() +
                                       Vec2(kDiscardWidth / 2, PhomCardRow::heightAt(kDiscardWidth) / 2));
    }
}

void ControlME::updateControlWithE()
{
    leftEdgeAndSpacing();
    for (int i = 0; i < hand_.size(); ++i) {
        Sprite* card = hand_.cards[i];
        card->stopAllActions();
        card->setVisible(true);
        card->setOpacity(255);
        card->setScale(kHandScale);
        card->setRotation(0);
        const bool selected = checkExist(selection_, card->tag());
        showBorder(*card, selected);
        // The card slides for 0.4 s and takes its new z only after a further 0.3 s, so the
        // overlaps change when the row has come to rest. The index is captured by value and is
        // that of the order at this call.
        card->run(sequence(moveTo(0.4F, {x0_ + static_cast<float>(i) * sp_, selected ? kRaised : kLowered}),
                           delay(0.3F), call([card, i] { card->setZ(i); })));
    }
    layDiscards();
}

void ControlME::updateControlDOWNCARD()
{
    layDiscards();
    // The frame is moved but not made visible, so a frame hidden during a throw stays hidden.
    if (!discards_.empty())
        lastDiscardFrame_->setPosition(discards_.cards.back()->position() +
                                       Vec2(kDiscardWidth / 2, PhomCardRow::heightAt(kDiscardWidth) / 2));
}

void ControlME::sortMinMax()
{
    // Despite the name, the highest id comes first. The sort is stable, so cards with equal tags,
    // such as several face-down ones, keep their order.
    std::ranges::stable_sort(hand_.cards, std::greater(), &Node::tag);
}

void ControlME::sortAndUpdateMinMax()
{
    sortMinMax();
    updateControl();
}

void ControlME::sortAndUpdateMinMaxWithE()
{
    sortMinMax();
    updateControlWithE();
}

// Selection

void ControlME::tapAt(Vec2 world)
{
    // Searches from the top card down and stops at the first hit, so one tap toggles one card even
    // where several overlap.
    for (auto it = hand_.cards.rbegin(); it != hand_.cards.rend(); ++it) {
        Sprite* card = *it;
        if (!card->hitTest(world))
            continue;
        playSound("tienlen/touch_labai");
        const int id = card->tag();
        const bool selected = checkExist(selection_, id);
        card->setY(selected ? kLowered : kRaised);
        showBorder(*card, !selected);
        if (selected)
            std::erase(selection_, id);
        else
            selection_.push_back(id);
        break;
    }
    if (!selectionListener_)
        return;
    // Sets every card's height from the selection again, which also brings cards that `upList` put
    // at the proposed height to the normal raised one. The listener is called even if the tap hit
    // no card, with the selection unchanged.
    for (Sprite* card : hand_.cards)
        card->setY(checkExist(selection_, card->tag()) ? kRaised : kLowered);
    selectionListener_->onSelectedCard(selection_);
}

// Clears the selection without telling the listener. With an empty hand it returns early and
// leaves `selection_` as it was.
void ControlME::downAllCard()
{
    if (hand_.empty())
        return;
    leftEdgeAndSpacing();
    for (int i = 0; i < hand_.size(); ++i) {
        hand_.cards[i]->setPosition(x0_ + static_cast<float>(i) * sp_, kLowered);
        showBorder(*hand_.cards[i], false);
    }
    selection_.clear();
}

void ControlME::upList(const CardIds& cards)
{
    if (cards.empty() || hand_.empty())
        return;
    // The proposal replaces the player's own selection instead of adding to it.
    downAllCard();
    for (const int id : cards) {
        // The buttons share the panel and carry action codes as tags, so only the hand is searched.
        if (Sprite* card = hand_.first(id)) {
            card->setY(kProposed);
            if (Sprite* border = card->child<Sprite>(PhomCardRow::kBorderTag))
                border->setVisible(true);
        }
        selection_.push_back(id);
        // The listener hears of each id as it is added: a proposal of three cards gives three
        // calls, with one, two and three ids.
        if (selectionListener_)
            selectionListener_->onSelectedCard(selection_);
    }
}

// Cards coming and going

void ControlME::pushControl_cb(int card, int row)
{
    if (row != PhomRow::Hand)
        return;
    // The back is shown while the tag already holds the real id, so the card can be found by id at
    // once and a later `updateControl` turns it up.
    Sprite* dealt = PhomCardRow::makeCard(*panel_, kPhomFaceDown, kDiscardWidth);
    dealt->setTag(card);
    dealt->setRotation(-90);
    dealt->setPosition(screenCentreInPanel());
    hand_.cards.push_back(dealt);
    const auto n = static_cast<float>(hand_.size());
    // The step is worked out for ten cards from the start, not from the current count, so cards
    // already dealt need not move when the next one comes. The count includes the new card, so the
    // first lands one step from the panel's left edge.
    const float step = std::min(110.0F, (panelWidth() - x0_ + 100 - 130) / 10);
    dealt->run(parallel(moveTo(7.0F / 60, {n * step, kLowered}), rotateBy(0.1F, 90), scaleTo(0.1F, kHandScale)));
}

void ControlME::pushControl(int card, int row)
{
    if (row != PhomRow::Hand) {
        // The own discard, from where the card was thrown.
        drawFlag_ = false;
        Sprite* thrown = PhomCardRow::makeCard(*panel_, card, kCardPictureWidth * kHandScale, kDiscardZ);
        thrown->setScale(kHandScale);
        // A zero throw position means that none was recorded, and the card's place in the hand is
        // used. The card must then still be in the hand, as `getPosCard` gives zero for one that
        // is not.
        const Vec2 start = throwPosition_ == Vec2() ? getPosCard(card) : throwPosition_;
        thrown->setPosition(start);
        discards_.cards.push_back(thrown);
        const float hd = PhomCardRow::heightAt(kDiscardWidth);
        const Vec2 target(panelWidth() / 2 - 75 + 30.0F * static_cast<float>(discards_.size() - 1),
                          panelHeight() - hd + 60);
        logs::debug("start pos {} - {}", start.x, start.y);
        logs::debug("end pos {} - {}", target.x, target.y);
        lastDiscardFrame_->setVisible(false);
        // The card shrinks from hand size to 70 / 119, about 0.59, while it flies. The frame stays
        // hidden until 0.1 s after the landing, when the full layout puts it around the new last
        // discard.
        thrown->run(sequence(parallel(scaleTo(0.2F, kDiscardWidth / kCardPictureWidth), moveTo(0.2F, target)),
                             delay(0.1F), call([this] {
                                 lastDiscardFrame_->setVisible(true);
                                 updateControl();
                             })));
        return;
    }
    // Tells `pushCardGet` that this draw has already been added, so the same card does not join
    // the hand twice. The next own discard or `clearAll` lifts it.
    drawFlag_ = true;
    addDrawnCard(card, true);
    // The wait outlasts the 0.2 s flight of the drawn card, so sorting begins after it has landed.
    after(0.5F, [this] { sortAndUpdateMinMaxWithE(); });
}

void ControlME::returnToHand(int card)
{
    addDrawnCard(card);
    after(0.5F, [this] { sortAndUpdateMinMaxWithE(); });
}

// Adds the card only if `pushControl` has not already done so for this draw.
void ControlME::pushCardGet(int card)
{
    if (!drawFlag_)
        addDrawnCard(card);
}

void ControlME::addDrawnCard(int card, bool logged)
{
    leftEdgeAndSpacing();
    // Read before the new card is added: in an empty hand the front card would otherwise be the
    // new one, which has no place in the row yet.
    const float firstX = hand_.empty() ? x0_ : hand_.cards.front()->x();
    Sprite* drawn = addHandCard(card);
    drawn->setPosition(screenCentreInPanel());
    drawn->setRotation(-90);
    drawn->setZ(hand_.size());
    PhomCardRow::scaleToWidth(*drawn, kDiscardWidth); // it grows to the hand's size on its way
    const auto n = static_cast<float>(hand_.size());
    // The hand already counts the new card, so the divisor is at least 1. The card heads for the
    // last place in the row, and the layout that follows corrects the spacing.
    const float step = std::min(110.0F, (panelWidth() - x0_ + 100 - 130) / n);
    const float x = firstX + step * (n - 1);
    if (logged)
        logs::debug("---d-d-d-d-d------{} ; size= {} ; d = {}", x, hand_.size(), step);
    drawn->run(parallel(moveTo(0.2F, {x, kLowered}), rotateBy(0.2F, 90), scaleTo(0.2F, kHandScale)));
}

void ControlME::ChangeCardControl(int card, int row, int oldCard)
{
    if (row == PhomRow::Hand) {
        // Ids of real cards run from 0 to 51, so a tag outside that range marks a card whose id
        // was not yet known.
        const auto placeholder =
            std::ranges::find_if(hand_.cards, [](const Sprite* held) { return held->tag() > 51 || held->tag() < 0; });
        if (placeholder != hand_.cards.end()) {
            (*placeholder)->setTag(card);
            (*placeholder)->setName({});
            // Comes after the new tag is set, because the face is chosen by the tag.
            renewFace(**placeholder);
            (*placeholder)->setZ(hand_.size());
        } else {
            addDrawnCard(card); // the placeholder is gone: the drawn card still joins the hand, in its place
        }
        after(0.5F, [this] { sortAndUpdateMinMaxWithE(); });
    } else if (row == PhomRow::Discards) {
        // A discard already on the table changes its face in place; if the old card is not found,
        // the new one is thrown as usual.
        if (Sprite* thrown = discards_.first(oldCard)) {
            thrown->setTag(card);
            renewFace(*thrown);
        } else {
            pushControl(card, PhomRow::Discards);
        }
    }
}

Vec2 ControlME::getPosCard(int card) const
{
    const Sprite* held = hand_.first(card);
    // Zero doubles as the answer for a card that is not in the hand.
    return held ? held->position() : Vec2();
}

void ControlME::pushControlNoE(int card, int row)
{
    if (row == PhomRow::Hand) {
        Sprite* held = addHandCard(card);
        held->setPosition(screenCentreInPanel());
        held->setRotation(90);
    } else {
        discards_.cards.push_back(PhomCardRow::makeCard(*panel_, card, kDiscardWidth));
        lastDiscardFrame_->setVisible(true);
    }
    // Places everything at once and undoes the quarter turn given to the new hand card above.
    updateControl();
}

void ControlME::popControl(int card, int row)
{
    if (row == PhomRow::Hand) {
        // `controlActionEffectSendCard` also picks the last match, so the card that flew off is
        // the one removed. The row is not laid out here, so a gap stays until the next layout.
        if (Sprite* held = hand_.last(card))
            hand_.remove(held);
        std::erase(selection_, card);
    } else if (row == PhomRow::Discards) {
        if (Sprite* thrown = discards_.last(card))
            discards_.remove(thrown);
        nextPlay(false);
    }
}

void ControlME::poplistControl(const CardIds& cards, int row)
{
    if (row == PhomRow::Hand)
        for (const int id : cards) {
            if (Sprite* held = hand_.first(id))
                hand_.remove(held);
            // The id leaves the selection even if no such card was held, so no stale id is
            // reported later.
            std::erase(selection_, id);
        }
    updateControl();
}

// Melds

void ControlME::pushControlList(const CardIds& cards, int row)
{
    if (row == PhomRow::Melds) {
        // The first list fills the first row, and every later one goes to the second while the
        // first still holds cards.
        PhomCardRow& target = melds1_.empty() ? melds1_ : melds2_;
        const int base = &target == &melds1_ ? 0 : melds1_.size();
        for (std::size_t i = 0; i < cards.size(); ++i)
            target.cards.push_back(PhomCardRow::makeCard(*panel_, cards[i], kMeldWidth, base + static_cast<int>(i)));
        laidDown_ = true;
    }
    // Places the melds first; `updateControl` then works out the new left edge and moves the hand
    // clear of them.
    sortMinMaxPHOMDOWN();
    updateControl();
}

void ControlME::sortMinMaxPHOMDOWN()
{
    for (PhomCardRow* row : {&melds1_, &melds2_}) {
        std::ranges::sort(row->cards, std::greater(), &Node::tag);
        // The second row starts where a hand beside the first would: after three cards at 30 * 3 +
        // 87 = 177. The first row ends at 2 * 30 + 97 = 157, which leaves a gap of 20.
        const float left = row == &melds1_ ? 0 : 30.0F * static_cast<float>(melds1_.size()) + 87;
        for (int i = 0; i < row->size(); ++i)
            row->cards[i]->place({.at = {left + 30.0F * static_cast<float>(i), kMeldY}, .z = i});
    }
}

void ControlME::clearP()
{
    panel_->removeChildByTag(1001);
    panel_->removeChildByTag(1002);
    // `leftEdgeAndSpacing` does not reset the edge when the melds are gone, so the next hand would
    // start too far right without this.
    x0_ = 0;
    ControlUI::clearP();
}

void ControlME::clearAll()
{
    // Calls the base version directly and repeats the own steps below, along with emptying the
    // hand, the discards and the selection. The touch lock and the draw flag are released too, so
    // that the next round does not inherit them.
    ControlUI::clearP();
    hand_.clear();
    discards_.clear();
    selection_.clear();
    panel_->removeChildByTag(1001);
    panel_->removeChildByTag(1002);
    x0_ = 0;
    spade_->setVisible(false);
    turnOnOff_BTN(false, 0);
    turnOnOff_TOTAL(false, 0);
    nextPlay(false);
    touchLock_ = false;
    drawFlag_ = false;
}

// Markers and buttons

void ControlME::turnOnOff_BICH(bool visible)
{
    // The spade follows the hand's left edge, which may have moved since it was last shown.
    spade_->setPosition(x0_, 240);
    spade_->setVisible(visible);
}

void ControlME::turnOnOff_TOTAL(bool visible, int count)
{
    if (count == 0 || !visible) {
        badge_->setVisible(false);
        return;
    }
    const float bw = badge_->width(), bh = badge_->height();
    // The place for an empty hand, overridden below when there are cards to centre on.
    badge_->setPosition(panelWidth() / 2 + 100, bh);
    if (!hand_.empty()) {
        const Sprite& first = *hand_.cards.front();
        // Uses the spacing of the last layout: ten cards 88 apart give 9 * 88 + 130 = 922, and the
        // badge stands over the middle of that width.
        const float rowWidth = static_cast<float>(hand_.size() - 1) * sp_ + 130;
        badge_->setPosition(first.x() + rowWidth / 2 + bw / 2, first.y() + bh / 2);
    }
    badgeText_->setText(fmt::format("{}", count));
    badge_->setVisible(true);
}

// Shows or hides the first button with the action and text it already has.
void ControlME::turnOnOff_BTN(bool visible)
{
    buttons_[0]->setVisible(visible);
}

// Hiding leaves the tag alone, and `turnOnOff_BTN2` relies on that to know which action the button
// last had. A code that is not in `known` still shows the button, but with its former tag, text
// and place.
void ControlME::setButton(Button& button, bool visible, int code,
                          std::initializer_list<std::pair<int, const char*>> known, Vec2 place)
{
    if (!visible) {
        button.setVisible(false);
        return;
    }
    for (const auto& [knownCode, key] : known)
        if (knownCode == code) {
            button.setTag(code);
            button.place({.at = place, .anchor = anchors::kBottomLeft});
            if (Label* text = button.find<Label>("T")) {
                text->setText(tr(key));
                text->setPosition(button.center());
            }
        }
    button.setVisible(true);
}

void ControlME::turnOnOff_BTN(bool visible, int code)
{
    logs::debug("turnOnOff_BTN {} ---- {}", visible, code);
    setButton(
        *buttons_[0], visible, code,
        {{PhomButton::Discard, "phomBTN_danh"}, {PhomButton::Eat, "phomBTN_an"}, {PhomButton::LayDown, "phomBTN_ha"}},
        {705, -2});
}

void ControlME::turnOnOff_BTN2(bool visible, int code)
{
    logs::debug("turnOnOff_BTN2 {} ---- {}", visible, code);
    Button& button = *buttons_[1];
    // Two actions share this button. A call to hide Send while it shows Draw is ignored, and a
    // code of -1 hides it whichever action it has.
    if (!visible && code != -1 && code != button.tag())
        return; // it shows the other action
    setButton(button, visible, code, {{PhomButton::Send, "phomBTN_gui"}, {PhomButton::Draw, "phomBTN_rut"}}, {495, -2});
}

void ControlME::turnOnOff_BTN3(bool visible, int code)
{
    logs::debug("turnOnOff_BTN3 {} ---- {}", visible, code);
    setButton(*buttons_[2], visible, code, {{PhomButton::ChangeMeld, "phomBTN_doi"}}, {285, -3});
}

void ControlME::turnOnOff_BTN4(bool visible, int code)
{
    logs::debug("turnOnOff_BTN4 {} ---- {}", visible, code);
    setButton(*buttons_[3], visible, code, {{PhomButton::DeclareU, "phomBTN_u"}}, {75, -2});
}

// Effects

void ControlME::controlActionEffectAnPhom(int target, int own, int card)
{
    if (target == own)
        return;
    Sprite* eaten = discards_.first(card);
    if (!eaten)
        return;
    nextPlay(false);
    // Only the picture moves and fades; the card stays in `discards_` until `popControl` takes it
    // out.
    eaten->run(parallel(moveTo(0.15F, panel_->toLocal(sendTarget(target))), fadeOut(0.15F)));
}

void ControlME::controlActionEffectSendCard(int target, int own, int card)
{
    if (target == own)
        return;
    // The card stays in the hand's list while it flies. A layout during these 0.2 s would stop the
    // movement and put it back in the row.
    if (Sprite* held = hand_.last(card))
        held->run(parallel(moveTo(0.2F, panel_->toLocal(sendTarget(target))), scaleTo(0.2F, 0.5F)));
}
