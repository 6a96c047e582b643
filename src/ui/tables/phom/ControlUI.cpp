/*
 * Shows one player's Phom cards on a panel: the hand, the discards and two rows of melds, with
 * their markers and the button for eating. The push and pop calls change the PhomCardRow lists,
 * which point at sprites on the panel, and updateControl() then places hand and discards afresh
 * from the list order. Melds are placed separately, by sortMinMaxPHOMDOWN(). An animated push puts
 * the card into its row at once and lays the rows out again when the flight ends. The
 * controlActionEffect calls only move pictures; taking a card out of its row is left to
 * popControl() or a clear. The laying out needs setUp() to have run, as it creates the panel and
 * the markers.
 */
#include "ui/tables/phom/ControlUI.h"

#include "games/Card.h"
#include "games/rules/LogicGamePhom.h"

namespace {

constexpr float kCardPictureWidth = 119;
// With the width above, this gives the aspect ratio used by heightAt(): a card 70 wide is 160 * 70
// / 119, about 94, high.
constexpr float kCardPictureHeight = 160;
constexpr float kDiscardWidth = 70;
constexpr float kMeldWidth = 50;
constexpr float kHandWidth = 70;
constexpr int kFrameTag = 999;
constexpr int kOutlineZ = 1;

// The order must match SeatPlacing::position, and it also indexes the tables in sendTarget() and
// turnOnOff_BICH().
enum Position { kBottom, kRight, kTop, kLeft };

/// The side areas reach the edge of the screen, where the seats stand: their melds and shown hands keep clear of them.
constexpr float kSeatClearance = 140;
/// The side seats show their hand smaller than the others, between the seat and their discards.
constexpr float kSideShownWidth = 46;
/// Between a side seat's shown hand and its discards.
constexpr float kSideShownGap = 4;
/// From the seat's side of a side area to the centre of its points badge.
constexpr float kSideBadgeInset = 40;

// Distance between the starts of neighbouring cards: `cap` while they fit, less when `room` gets
// tight. With cap 30 and room 100, four cards stay 30 apart and five close up to 25. `room` covers
// the starts only, so the last card extends past it by its own width.
float spacing(float cap, float room, int count)
{
    // With zero or one card there is no gap to divide by, so the cap is returned.
    return count > 1 ? std::min(cap, room / static_cast<float>(count - 1)) : cap;
}

} // namespace

// Rows

Sprite* PhomCardRow::makeCard(Node& panel, int id, float width, int z)
{
    Card card(id);
    // The tag is how the rows find a card later, so whoever changes the picture or the tag must
    // keep the tag equal to the id that will be looked up.
    Sprite* sprite = panel.addChild(card.createSpriteFromPhomId(), {.anchor = anchors::kBottomLeft, .z = z, .tag = id});
    sprite->add<Sprite>({.at = sprite->center(), .tag = kBorderTag, .visible = false}, "border_card.png");
    scaleToWidth(*sprite, width);
    return sprite;
}

void PhomCardRow::scaleToWidth(Node& card, float width)
{
    // A picture that reports no width falls back to the standard one, which avoids a division by
    // zero.
    card.setScale(width / (card.width() > 0 ? card.width() : kCardPictureWidth));
}

float PhomCardRow::heightAt(float width)
{
    return kCardPictureHeight * width / kCardPictureWidth;
}

CardIds PhomCardRow::ids() const
{
    CardIds ids;
    for (const Sprite* card : cards)
        ids.push_back(card->tag());
    return ids;
}

// A row can hold the same id more than once; this returns the copy pushed earliest, or null when
// there is none.
Sprite* PhomCardRow::first(int id) const
{
    const auto found = std::ranges::find(cards, id, &Node::tag);
    return found == cards.end() ? nullptr : *found;
}

// Searches from the back, so among equal ids the latest copy wins; null when there is none.
Sprite* PhomCardRow::last(int id) const
{
    const auto found = std::ranges::find(cards.rbegin(), cards.rend(), id, &Node::tag);
    return found == cards.rend() ? nullptr : *found;
}

// `card` must not be null. The pointer leaves the list before the node leaves the panel, so the
// row never lists a detached sprite.
void PhomCardRow::remove(Sprite* card)
{
    std::erase(cards, card);
    card->removeFromParent();
}

void PhomCardRow::clear()
{
    for (Sprite* card : cards)
        card->removeFromParent();
    cards.clear();
}

// The area

Vec2 ControlUI::sendTarget(int position)
{
    // These are screen points, so callers convert them with toLocal() before moving a card on the
    // panel. A position outside 0 to 3 gives a default Vec2.
    constexpr Vec2 kTargets[] = {{365, 80}, {1055, 470}, {750, 565}, {90, 225}};
    return position >= 0 && position < 4 ? kTargets[position] : Vec2();
}

Vec2 ControlUI::eatTarget(int position, bool fromBottomSeat)
{
    if (position == kBottom && fromBottomSeat)
        return {500, 300};
    return sendTarget(position);
}

ControlUI::ControlUI(SeatPlacing placing) : placing_(placing) {}

void ControlUI::setUp()
{
    auto* layout = add<Layout>(placing_.layout);
    setSize(layout->size());
    panel_ = layout->get<Panel>("PanelMain");
    badge_ = panel_->add<Sprite>({.z = 98, .visible = false}, "shadow_numCARD.png");
    badgeText_ = panel_->add<Label>({.z = 99, .visible = false}, "",
                                    TextStyle{kBoldFont, 50, colors::kYellow, 3, colors::kBlack});
    spade_ = panel_->add<Sprite>({.visible = false}, "icon_bich.png");
    lastDiscardFrame_ = panel_->add<NineSlice>({.z = 10, .tag = kFrameTag, .visible = false}, "vien_bai.png");
    const float w = panelWidth(), h = panelHeight();
    switch (placing_.position) {
    case kBottom:
        spade_->place({.anchor = anchors::kTopLeft});
        badge_->setPosition(w / 2, badge_->height() / 2);
        break;
    case kRight:
        spade_->place({.anchor = anchors::kBottomRight});
        badge_->setPosition(0, h / 2);
        break;
    case kTop:
        spade_->place({.anchor = anchors::kTopRight});
        badge_->setPosition(w / 2, h - badge_->height() - 10);
        break;
    default: spade_->place({.anchor = anchors::kBottomRight}); badge_->setPosition(0, h / 2);
    }
    // The bottom seat stops here, so its button_ stays null; code that touches the button has to
    // check for that.
    if (placing_.position == kBottom)
        return;
    button_ = layout->get<Button>("B");
    // The click handler passes this tag on as the action code; 3 is PhomButton::Eat.
    button_->setTag(3);
    button_->setVisible(false);
    button_->onClick([this] {
        // The listener is read at the time of the click, so it may be set after setUp() or not at
        // all.
        if (actionListener_)
            actionListener_->onActionBTN(button_->tag());
    });
    switch (placing_.position) {
    case kRight: button_->place({.at = {75, -20}, .anchor = anchors::kBottom}); break;
    case kTop: button_->place({.at = {w / 2 + 115, h - 230}, .anchor = anchors::kBottomLeft}); break;
    default: button_->place({.at = {w - 75, h / 2 - 50}, .anchor = anchors::kTop});
    }
}

Vec2 ControlUI::screenCentreInPanel() const
{
    return panel_->toLocal({kDesignWidth / 2.0F, screenSize().height / 2});
}

Vec2 ControlUI::cardBack(int index) const
{
    const float w = panelWidth(), h = panelHeight();
    // Each index shifts the place by 10: at the bottom, index 0 is at x 50 and index 1 at x 60. At
    // the sides the shift goes downwards.
    const auto step = static_cast<float>(10 * index);
    switch (placing_.position) {
    case kBottom: return {50 + step, 120};
    case kRight: return {w - 150, h / 2 - 20 - step};
    case kTop: return {w / 2 - 120 + step, h - 50};
    default: return {150, h / 2 - 20 - step};
    }
}

Vec2 ControlUI::drawPoint() const
{
    switch (placing_.position) {
    case kRight: return cardBack(0) + Vec2(0, 50);
    case kLeft: return cardBack(0) + Vec2(0, 80);
    default: return cardBack(0);
    }
}

Vec2 ControlUI::discardStart() const
{
    return cardBack(1);
}

// Bottom left corner of the i-th discard. Slots are 30 apart and cards 70 wide, so neighbours
// overlap by 40. The step is fixed, so the row grows with the number of discards instead of
// closing up.
Vec2 ControlUI::discardSlot(int i) const
{
    const float w = panelWidth(), h = panelHeight();
    const float h70 = PhomCardRow::heightAt(kDiscardWidth);
    const auto x = static_cast<float>(30 * i);
    switch (placing_.position) {
    // Subtracting the card height puts the top edge of the card 70 above the panel, whatever the
    // card width.
    case kBottom: return {w / 2 - 75 + x, h + 70 - h70};
    case kRight: return {x - 30, h / 2 - h70 / 2 + 35};
    case kTop: return {w / 2 - 75 + x, 7};
    default: return {w - 120 + x, h / 2 - h70 / 2 + 35};
    }
}

// Badges and markers

void ControlUI::placeBadge(Vec2 at)
{
    // The number is a separate node on the panel, not a child of the badge, so both have to be
    // moved together.
    badge_->setPosition(at);
    badgeText_->setPosition(at);
}

void ControlUI::turnOnOff_TOTAL(bool visible, int count)
{
    // A count of zero hides the badge even when `visible` is true, and leaves its position alone.
    if (count == 0) {
        badge_->setVisible(false);
        badgeText_->setVisible(false);
        return;
    }
    const float w = panelWidth(), h = panelHeight(), bh = badge_->height();
    // Without a hand the badge keeps its last place, except at the right seat, which places it
    // each time.
    const bool withHand = !hand_.empty();
    switch (placing_.position) {
    case kBottom:
        if (withHand)
            placeBadge({w / 2, bh / 2});
        break;
    // The side seats' points stand under the inner end of the shown hand, clear of its cards and of the own hand.
    case kRight:
        placeBadge(
            {w - kSeatClearance - kSideBadgeInset, h / 2 - PhomCardRow::heightAt(kSideShownWidth) / 2 - bh / 2 - 2});
        break;
    case kTop:
        if (withHand)
            placeBadge({w / 2 + 30, h - bh - 10});
        break;
    default:
        if (withHand)
            placeBadge(
                {kSeatClearance + kSideBadgeInset, h / 2 - PhomCardRow::heightAt(kSideShownWidth) / 2 - bh / 2 - 2});
    }
    badgeText_->setText(fmt::format("{}", count));
    badge_->setVisible(visible);
    badgeText_->setVisible(visible);
}

void ControlUI::turnOnOff_BICH(bool visible)
{
    const float w = panelWidth(), h = panelHeight();
    constexpr Vec2 kBottomPlace{0, 200};
    const Vec2 places[] = {kBottomPlace, {w - 100, 10}, {0, h / 2}, {150, 170}};
    spade_->setPosition(places[std::clamp(placing_.position, 0, 3)]);
    spade_->setVisible(visible);
}

bool ControlUI::showsBich() const
{
    return spade_->isVisible();
}

void ControlUI::nextPlay(bool visible)
{
    lastDiscardFrame_->setVisible(visible);
}

void ControlUI::turnOnOff_BTN(bool visible)
{
    // Null at the bottom seat, where the call does nothing.
    if (button_)
        button_->setVisible(visible);
}

bool ControlUI::isturnOnOff_BTN() const
{
    return button_ && button_->isVisible();
}

// Melds

CardIds ControlUI::meldCards() const
{
    CardIds ids = melds1_.ids();
    appendCards(ids, melds2_.ids());
    return ids;
}

void ControlUI::outline(PhomCardRow& row, int id, const char* picture)
{
    // The frame is a child of the card, so it follows the card's moves and scale and goes away
    // with it when the row is cleared. Its size is therefore the card's own size, not the scaled
    // one.
    if (Sprite* card = row.first(id))
        card->add<NineSlice>({.at = card->center(), .z = kOutlineZ}, picture, card->size());
}

void ControlUI::PhomHightLight(const CardIds& meld, int card)
{
    // Only a card that belongs to the given meld is framed; it is then looked up in both rows,
    // since the caller does not say which row holds the meld.
    if (!LogicGamePhom::checkExist(meld, card))
        return;
    outline(melds1_, card, "vien_bai.png");
    outline(melds2_, card, "vien_bai.png");
}

void ControlUI::HightLightSENDCARD(const CardIds& cards)
{
    for (const int id : cards) {
        bool inFirst = false;
        for (Sprite* card : melds1_.cards)
            if (card->tag() == id) {
                card->add<NineSlice>({.at = card->center(), .z = kOutlineZ}, "res/orange_stroke.png", card->size());
                inFirst = true;
            }
        if (inFirst)
            return; // the later ids are not looked at
        for (Sprite* card : melds2_.cards)
            if (card->tag() == id)
                card->add<NineSlice>({.at = card->center(), .z = kOutlineZ}, "res/orange_stroke.png", card->size());
    }
}

void ControlUI::pushControlList(const CardIds& cards, int row)
{
    if (row == PhomRow::Hand) {
        // The hand shown face up at the end of a match.
        hand_.clear();
        // From now on layHand() leaves the hand alone; otherwise the next updateControl() would
        // replace this layout. clearAll() resets it.
        handShown_ = true;
        const int k = static_cast<int>(cards.size());
        const float w = panelWidth(), h = panelHeight();
        const bool upright = placing_.position == kBottom || placing_.position == kTop;
        const float width = upright ? kDiscardWidth : kSideShownWidth;
        // At the sides the card width is taken off the room because spacing() counts only the
        // starts. With room 300 and ten cards, (300 - 46) / 9 gives a step of about 28, and the
        // last card still ends inside the room.
        const float sp = upright ? spacing(50, w - 320, k) : spacing(kSideShownWidth, sideShownRoom() - width, k);
        for (int i = 0; i < k; ++i) {
            Sprite* card = PhomCardRow::makeCard(*panel_, cards[i], width, 1);
            const auto x = static_cast<float>(i) * sp;
            switch (placing_.position) {
            // `sp * (k - 1) + 70` is the width of the whole row, so half of it to the left of the
            // middle centres the row. Five cards 50 apart take 270 and start 135 left of the
            // middle.
            case kBottom: card->setPosition(w / 2 - (sp * (k - 1) + 70) / 2 + x, 0); break;
            case kRight:
                // Runs from the seat towards the middle of the table, with falling z, so the card
                // nearest the seat lies on top.
                card->place({.at = {w - kSeatClearance - x - 10, h / 2}, .anchor = anchors::kRight, .z = k - i});
                break;
            case kTop:
                card->place({.at = {w / 2 + 30 - (sp * (k - 1) + 70) / 2 + x, h}, .anchor = anchors::kTopLeft});
                break;
            default: card->place({.at = {kSeatClearance + 10 + x, h / 2}, .anchor = anchors::kLeft});
            }
            hand_.cards.push_back(card);
        }
        return;
    }
    if (row != PhomRow::Melds)
        return;
    // The first meld fills melds1_; while that row holds cards, later ones go into melds2_.
    // clearP() empties both, so the next meld starts again in the first row.
    PhomCardRow& target = melds1_.empty() ? melds1_ : melds2_;
    for (const int id : cards)
        target.cards.push_back(PhomCardRow::makeCard(*panel_, id, kMeldWidth));
    laidDown_ = true;
    sortMinMaxPHOMDOWN();
    updateControl();
}

float ControlUI::sideShownRoom() const
{
    const float seatSide = kSeatClearance + 10;
    if (placing_.position == kLeft)
        return discardSlot(0).x - kSideShownGap - seatSide;
    // The right seat's discards run towards it.
    const float discardsEnd =
        discards_.empty() ? discardSlot(0).x : discardSlot(discards_.size() - 1).x + kDiscardWidth;
    // With three discards at the right, slot 2 starts at x 30 and ends at 100, leaving the panel
    // width minus 150, 100 and 4. The lower limit of one card width keeps the caller's `room -
    // width` from going negative, which would reverse the step.
    return std::max(panelWidth() - seatSide - discardsEnd - kSideShownGap, kSideShownWidth);
}

void ControlUI::sortMinMaxPHOMDOWN()
{
    const float w = panelWidth(), h = panelHeight();
    const int a = melds1_.size();
    for (PhomCardRow* row : {&melds1_, &melds2_}) {
        // Highest id first. The list itself is reordered, so ids() and meldCards() return this
        // order afterwards.
        std::ranges::sort(row->cards, std::greater(), &Node::tag);
        const bool first = row == &melds1_;
        const float sp = spacing(30, 100, row->size());
        for (int i = 0; i < row->size(); ++i) {
            Sprite* card = row->cards[i];
            const auto x = static_cast<float>(i) * sp;
            switch (placing_.position) {
            case kBottom: card->place({.at = {w - 75 + x, first ? 30.0F : 0.0F}, .z = i}); break;
            case kRight:
                // x runs leftwards here, so the highest card is at the right. The z values keep
                // the second row above the first: with three cards in each, the first gets 3, 2, 1
                // and the second 6, 5, 4.
                card->place({.at = {w - x, first ? h - 30 : h - 60},
                             .anchor = anchors::kBottomRight,
                             .z = first ? a - i : a + row->size() - i});
                break;
            case kTop:
                card->place({.at = {w - 75 + x, first ? h : h - 30}, .anchor = anchors::kTopLeft, .z = i});
                break;
            default:
                card->place(
                    {.at = {x, first ? -30.0F : -60.0F}, .anchor = anchors::kBottomLeft, .z = first ? i : i + a});
            }
        }
    }
}

void ControlUI::clearP()
{
    laidDown_ = false;
    melds1_.clear();
    melds2_.clear();
}

void ControlUI::clearAll()
{
    clearP();
    // Lets layHand() arrange the next hand again.
    handShown_ = false;
    hand_.clear();
    discards_.clear();
    panel_->removeChildByTag(1001);
    panel_->removeChildByTag(1002);
    turnOnOff_BICH(false);
    turnOnOff_BTN(false);
    turnOnOff_TOTAL(false, 0);
    // The frame belongs to the panel and not to a discard, so clearing the discards does not hide
    // it.
    nextPlay(false);
}

// The hand and the discards

void ControlUI::layHand()
{
    if (handShown_)
        return; // laid out face up for the end of the match
    const float w = panelWidth(), h = panelHeight();
    const int n = hand_.size();
    const bool upright = placing_.position == kBottom || placing_.position == kTop;
    // Cards start at most one card width apart, so a small hand lies edge to edge and a larger one
    // overlaps.
    const float sp = spacing(kHandWidth, upright ? w - 320 : h - 70, n);
    for (int i = 0; i < n; ++i) {
        Sprite* card = hand_.cards[i];
        const auto x = static_cast<float>(i) * sp;
        PhomCardRow::scaleToWidth(*card, kHandWidth);
        switch (placing_.position) {
        case kBottom:
            // A drawn card starts at 90 degrees and turns by 90 more in flight; this sets it
            // upright again.
            card->setRotation(0);
            // The start works out at 125 for every panel width: with w = 1000 it is 500 - 375.
            card->setPosition(w / 2 - (w - 250) / 2 + x, 0);
            break;
        case kRight: card->place({.at = {w - x - 10, h / 2}, .z = n - i}); break;
        case kTop: card->setPosition(w / 2 + 30 - (w - 250) / 2 + x, h); break;
        default: card->place({.at = {10 + x, h / 2}, .z = i});
        }
    }
}

void ControlUI::layDiscards()
{
    for (int i = 0; i < discards_.size(); ++i) {
        Sprite* card = discards_.cards[i];
        // A flight still running would go on moving the card after it has been put in its slot.
        card->stopAllActions();
        card->setVisible(true);
        PhomCardRow::scaleToWidth(*card, kDiscardWidth);
        card->setPosition(discardSlot(i));
    }
    if (!discards_.empty())
        frameLastDiscard();
}

void ControlUI::frameLastDiscard()
{
    // Needs at least one discard, as back() on an empty list is undefined; layDiscards() checks
    // this.
    const Sprite& last = *discards_.cards.back();
    const Size shown(kDiscardWidth, PhomCardRow::heightAt(kDiscardWidth));
    lastDiscardFrame_->setSize(shown);
    // Discards are anchored at the bottom left, so half the shown size is added to reach the
    // middle of the card.
    lastDiscardFrame_->setPosition(last.position() + Vec2(shown.width / 2, shown.height / 2));
}

void ControlUI::updateControl()
{
    layHand();
    layDiscards();
}

void ControlUI::pushControl(int card, int row)
{
    if (row == PhomRow::Hand) {
        // A card drawn by this player flies from the middle to the seat, and the hand row keeps it out of sight.
        Sprite* drawn = PhomCardRow::makeCard(*panel_, kPhomFaceDown, kHandWidth);
        // The picture is the back, but the tag becomes the real id, so popControl() and
        // controlActionEffectSendCard() can find the card.
        drawn->setTag(card);
        drawn->setPosition(screenCentreInPanel());
        drawn->setRotation(90);
        hand_.cards.push_back(drawn);
        // The side seats keep the card in sight longer and then drop it at once.
        const bool side = placing_.position == kRight || placing_.position == kLeft;
        // Both pairs add up to 0.3 seconds, so the card is gone from sight just as it reaches
        // drawPoint(). The hand is laid out a second later.
        const float shown = side ? 0.25F : 0.1F, fading = side ? 0.05F : 0.2F;
        drawn->run(parallel(sequence(moveTo(0.3F, drawPoint()), delay(1.0F), call([this] { updateControl(); })),
                            rotateBy(0.3F, 90), sequence(delay(shown), fadeOut(fading))));
        return;
    }
    Sprite* thrown = PhomCardRow::makeCard(*panel_, card, kDiscardWidth);
    thrown->setPosition(discardStart());
    // Replaces the scale set by makeCard(), so the card grows during the flight to its discard
    // size, 70 / 119 or about 0.59.
    thrown->setScale(0.3F);
    discards_.cards.push_back(thrown);
    // The card is already in the row, so its slot is the last index: the third discard flies to
    // slot 2.
    const Vec2 target = discardSlot(discards_.size() - 1);
    logs::debug("end pos {} - {}", target.x, target.y);
    // The frame still stands at the previous discard, so it stays transparent during the flight.
    // The callback makes it opaque and updateControl() moves it around the new card.
    lastDiscardFrame_->setOpacity(0);
    lastDiscardFrame_->setVisible(true);
    thrown->run(parallel(sequence(moveTo(0.2F, target), delay(0.2F), call([this] {
                                      lastDiscardFrame_->setOpacity(255);
                                      updateControl();
                                  })),
                         scaleTo(0.2F, kDiscardWidth / kCardPictureWidth)));
}

// Adds a card without a flight: updateControl() puts it straight into its place.
void ControlUI::pushControlNoE(int card, int row)
{
    if (row == PhomRow::Hand) {
        Sprite* held = PhomCardRow::makeCard(*panel_, kPhomFaceDown, kHandWidth);
        held->setTag(card);
        held->setVisible(false); // the others' hands are never shown before the end
        hand_.cards.push_back(held);
    } else {
        discards_.cards.push_back(PhomCardRow::makeCard(*panel_, card, kDiscardWidth));
        lastDiscardFrame_->setVisible(true);
    }
    updateControl();
}

void ControlUI::popControl(int card, int row)
{
    if (row == PhomRow::Hand) {
        // Takes out every copy of the id, while the discards below lose only the latest one.
        while (Sprite* held = hand_.last(card))
            hand_.remove(held);
    } else if (row == PhomRow::Discards) {
        if (Sprite* thrown = discards_.last(card))
            discards_.remove(thrown);
        // The updateControl() below still moves the frame to the new last discard, but it stays
        // hidden until nextPlay(true) or another discard shows it.
        nextPlay(false);
    }
    updateControl();
}

void ControlUI::controlActionEffectAnPhom(int target, int own, int card)
{
    if (target == own)
        return;
    // The eaten card stays in discards_ while it flies. Laying the discards out before it is
    // popped would stop the flight and put it back in its slot.
    Sprite* eaten = discards_.first(card);
    if (!eaten)
        return;
    nextPlay(false);
    const Vec2 point = panel_->toLocal(eatTarget(target, placing_.position == kBottom));
    eaten->run(parallel(moveTo(0.15F, point), fadeOut(0.15F)));
}

void ControlUI::controlActionEffectSendCard(int target, int own, int card)
{
    if (target == own)
        return;
    const Vec2 point = panel_->toLocal(sendTarget(target));
    if (Sprite* held = hand_.last(card)) {
        // Cards added by pushControlNoE() are hidden, so the flight would not be seen without
        // this.
        held->setVisible(true);
        held->run(parallel(moveTo(0.2F, point), scaleTo(placing_.position == kRight ? 0.1F : 0.2F, 0.5F)));
        return;
    }
    Sprite* sent = PhomCardRow::makeCard(*panel_, card, kHandWidth, 1);
    sent->place({.at = cardBack(0), .anchor = anchors::kTopLeft});
    // A card not found in the hand is created for the flight and joins the row, so that
    // popControl() or a clear removes it later; the fade alone leaves the node on the panel.
    hand_.cards.push_back(sent);
    sent->run(parallel(moveTo(0.2F, point), fadeOut(0.2F)));
}
