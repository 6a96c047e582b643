/*
 * Holds the player's cards in a fixed row of slots and turns touches into a selection. A short
 * touch toggles one card, while a sideways sweep previews a change over several cards and commits
 * it when the finger lifts. Cards being played leave their slots but keep their ids there as
 * pending, so the play can be confirmed or taken back. Positions are computed from the slots that
 * still hold a card, which closes the gaps.
 */
#include "ui/tables/tienlen/OwnHand.h"

namespace {

constexpr float kSortSeconds = 0.05F;
/// A tap may land this far above a card.
constexpr float kTapSlack = 30;
/// A finger that moves no further than this is tapping.
constexpr float kSweepThreshold = 50;
constexpr float kSweepHeight = 200;

Rect areaOf(const CardSprite& card, float widthShare, float extraHeight)
{
    return {card.position(),
            Size(card.width() * card.scaleX() * widthShare, card.height() * card.scaleY() + extraHeight)};
}

} // namespace

void OwnHand::setUp()
{
    const auto finish = [this](std::optional<Vec2> tapPoint) {
        if (!touchEnabled_)
            return;
        // A cancelled touch still commits a sweep in progress, but a cancelled tap changes
        // nothing.
        if (std::exchange(dragging_, false))
            endSweep();
        else if (tapPoint)
            tap(*tapPoint);
        onGestureEnded();
    };
    listenToTouches({.began =
                         [this](const Touch&) {
                             beginTouch();
                             return true;
                         },
                     .moved = [this](const Touch& touch) { sweep(touch); },
                     .ended = [finish](const Touch& touch) { finish(touch.position); },
                     .cancelled = [finish](const Touch&) { finish(std::nullopt); },
                     .swallows = false});
}

// The cards

void OwnHand::setCards(const CardIds& ids)
{
    removeAllChildren();
    tapped_.clear();
    CardIds cards = CardSprite::drawable(ids, style_.slots);
    // Highest id first. Cards stay invisible until turnUp or sortMyCard shows them, which lets the
    // deal reveal them one by one.
    std::ranges::sort(cards, std::greater());
    slots_.assign(style_.slots, Slot());
    for (std::size_t i = 0; i < cards.size(); ++i) {
        slots_[i].id = cards[i];
        createpocket(slots_[i]);
        slots_[i].card->place(
            {.at = {style_.xOf(static_cast<int>(i), static_cast<int>(cards.size())), HandStyle::kBaseLine},
             .visible = false});
    }
}

void OwnHand::createpocket(Slot& slot)
{
    // The index comes from the address, so the argument must be an element of slots_ and not a
    // copy.
    const int index = static_cast<int>(&slot - slots_.data());
    slot.card = add<CardSprite>(
        {.at = {style_.xOf(index, style_.slots), HandStyle::kBaseLine}, .anchor = anchors::kBottomLeft, .z = index},
        slot.id);
    const float scale = style_.cardWidth / slot.card->width();
    slot.card->setScale(scale, scale - style_.squash);
}

void OwnHand::turnUp(int slot)
{
    if (CardSprite* card = slots_.at(slot).card)
        card->setVisible(true);
}

void OwnHand::sortMyCard()
{
    for (const Slot& slot : slots_) {
        if (!slot.card)
            continue;
        slot.card->setVisible(true);
        slot.card->run(moveTo(kSortSeconds, placeOf(slot)));
    }
}

Vec2 OwnHand::placeOf(const Slot& slot) const
{
    // Counts the cards in earlier slots: with cards in slots 0, 2 and 3, slot 3 takes the third of
    // three places. Here too the slot must be an element of slots_.
    const auto index = std::count_if(slots_.data(), &slot, [](const Slot& before) { return before.card != nullptr; });
    return {style_.xOf(static_cast<int>(index), count()), heightOf(*slot.card, slot.selected)};
}

CardIds OwnHand::myCards() const
{
    CardIds ids;
    // The list keeps one entry per slot; a slot whose card is pending also reports kEmptySlot.
    for (const Slot& slot : slots_)
        ids.push_back(slot.card ? slot.id : kEmptySlot);
    return ids;
}

int OwnHand::count() const
{
    return static_cast<int>(std::ranges::count_if(slots_, [](const Slot& slot) { return slot.card != nullptr; }));
}

CardSprite* OwnHand::card(int id) const
{
    const auto slot = std::ranges::find(slots_, id, &Slot::id);
    return slot == slots_.end() ? nullptr : slot->card;
}

// The selection

CardIds OwnHand::selectedCards() const
{
    CardIds ids;
    for (const Slot& slot : slots_)
        if (slot.selected)
            ids.push_back(slot.id);
    return ids;
}

CardIds OwnHand::selectedOrder() const
{
    // Keeps the order of the taps and drops ids no longer selected. A card raised only by a sweep
    // was never in tapped_, so it is missing here.
    return cardsWhere(tapped_, [selected = selectedCards()](int id) { return checkExist(selected, id); });
}

void OwnHand::lowerAll(float seconds)
{
    for (Slot& slot : slots_)
        if (slot.selected || slot.swept)
            setRaised(slot, false, seconds);
}

float OwnHand::heightOf(const CardSprite& card, bool raised)
{
    return HandStyle::kBaseLine + (raised ? card.height() / 5 : 0);
}

void OwnHand::setRaised(Slot& slot, bool raised, float seconds)
{
    if (!slot.card)
        return;
    // Set before placeOf below, which reads the selection to choose the height.
    slot.selected = slot.swept = raised;
    slot.card->showBorder(raised);
    slot.card->wiggleTo(placeOf(slot), seconds);
}

void OwnHand::snap(Slot& slot, bool raised)
{
    // Changes only the preview; selected stays as it was until endSweep. The slot must hold a
    // card.
    slot.swept = raised;
    slot.card->stopAllActions();
    slot.card->setRotation(0);
    slot.card->setY(heightOf(*slot.card, raised));
    slot.card->showBorder(raised);
}

// The own play

std::optional<Vec2> OwnHand::takeOut(int id)
{
    const auto slot = std::ranges::find(slots_, id, &Slot::id);
    if (slot == slots_.end() || !slot->card)
        return std::nullopt;
    // Read before the card is removed. The slot then keeps only its id and the pending mark, so a
    // second call for the same id returns nothing.
    const Vec2 middle = slot->card->bounds().center();
    slot->card->removeFromParent();
    *slot = {.id = id, .pending = true};
    return middle;
}

CardIds OwnHand::pendingPlay() const
{
    CardIds ids;
    for (const Slot& slot : slots_)
        if (slot.pending)
            ids.push_back(slot.id);
    return ids;
}

void OwnHand::confirmPlay()
{
    for (Slot& slot : slots_)
        slot.pending = false;
}

void OwnHand::takeBackPlay()
{
    // Each card returns to its old slot, so the order holds. All are back before sortMyCard,
    // because the spacing depends on the count.
    for (Slot& slot : slots_)
        if (std::exchange(slot.pending, false))
            createpocket(slot);
    lowerAll();
    sortMyCard();
}

// Gestures

void OwnHand::beginTouch()
{
    dragging_ = false;
    for (Slot& slot : slots_) {
        // Starting from the current selection means that cards the sweep never crosses keep their
        // state in endSweep.
        slot.swept = slot.selected;
        slot.raisedBySweep = false;
    }
}

void OwnHand::tap(Vec2 point)
{
    const auto topmostWithin = [&](float slack) {
        // Later slots have a higher z, so the search runs backwards to find the card on top.
        return std::find_if(slots_.rbegin(), slots_.rend(), [point, slack](const Slot& slot) {
            return slot.card && areaOf(*slot.card, 1, slack).contains(point);
        });
    };
    // The strip above a card is its own only where no other card shows: a raised card rises above its neighbour's.
    auto topmost = topmostWithin(0);
    if (topmost == slots_.rend())
        topmost = topmostWithin(kTapSlack);
    if (topmost == slots_.rend())
        return;
    // Removed first, so an id appears at most once, at the place of its latest tap.
    removeCard(tapped_, topmost->id);
    setRaised(*topmost, !topmost->selected);
    if (!topmost->selected)
        return;
    tapped_.push_back(topmost->id);
    playSound("tienlen/touch_labai");
    if (onCardTapped)
        onCardTapped(topmost->id);
}

void OwnHand::sweep(const Touch& touch)
{
    const float reach = std::abs(touch.position.x - touch.start.x);
    // The threshold matters only until the sweep has begun; moving back towards the start then
    // still updates it.
    if (!touchEnabled_ || (!dragging_ && reach <= kSweepThreshold))
        return;
    dragging_ = true;

    // The band works in both directions: a touch from x 300 to 220 covers 220 to 300.
    const Rect band(std::min(touch.start.x, touch.position.x), touch.start.y, reach, kSweepHeight);
    // Only the left half of a card counts: its neighbour covers the rest.
    const auto isCrossed = [&band](const Slot& slot) {
        return slot.card && areaOf(*slot.card, 0.5F, 0).intersects(band);
    };
    // Decided before any card is snapped: one crossed card that was already selected makes the
    // whole sweep lower cards instead of raising them.
    const bool lowers = std::ranges::any_of(slots_, [&](const Slot& slot) { return slot.selected && isCrossed(slot); });
    for (Slot& slot : slots_) {
        if (isCrossed(slot)) {
            snap(slot, !lowers);
            slot.raisedBySweep |= !lowers;
        } else if (slot.raisedBySweep) {
            // The finger has moved back off a card this sweep had raised, so it drops again.
            snap(slot, false);
        }
    }
}

void OwnHand::endSweep()
{
    // Turns the preview into the selection, after which sortMyCard puts the cards in place.
    for (Slot& slot : slots_)
        if (slot.card)
            snap(slot, slot.selected = slot.swept);
    sortMyCard();
}
