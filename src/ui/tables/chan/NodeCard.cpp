/*
 * Builds a hand of cards that share one pivot and differ by rotation and z, and turns touches into
 * a selection. `chiabai` sorts the ids, creates the cards and hands over to `xoebai`, which opens
 * the fan and calls the deal listener after a delay. The order of `cards_` gives each card's
 * angle, its resting z and the order of hit tests. It holds plain pointers to children of
 * `panel_`, so a card that leaves the panel must leave `cards_` and `heldCard_` too. The selection
 * is kept by id and told through `report`.
 */
#include "ui/tables/chan/NodeCard.h"

namespace {

// The last of n cards turns for 0.05 * n seconds, so 20 cards need 1.0 s and the callback comes
// after them; with 23 cards (1.15 s) it would come before the end.
constexpr float kOpenSeconds = 1.1F;
constexpr const char* kHoldTimer = "hold";
// A resting card's z is its index in the fan, so 30 lies above the others for hands of up to 30
// cards.
constexpr int kHeldZ = 30;

} // namespace

void NodeCard::setUp()
{
    pictures().loadSheet(CardChan::kSheet);
    rootNode_ = add<Layout>("controlCard.csb");
    panel_ = rootNode_->get<Node>("PanelMain");
    pivot_ = rootNode_->get<Node>("NodeCard")->position();
    listenToTouches({.began = [this](const Touch& touch) { return touchBegan(touch); },
                     .moved = [this](const Touch& touch) { touchMoved(touch); },
                     .ended = [this](const Touch&) { touchEnded(); },
                     .cancelled = [this](const Touch&) { touchEnded(); }});
}

float NodeCard::startAngle(std::size_t count)
{
    // Half the fan lies on each side of upright: 3 cards give (1.5 - 0.5) * -12.857 = -12.857, so
    // they stand at about -12.857, 0 and 12.857. The count becomes a double before the
    // subtraction, so 0 cannot wrap around as an unsigned number.
    return static_cast<float>((static_cast<double>(count) * 0.5 - 0.5) * -12.857142448425293);
}

void NodeCard::openIntoFan(Node& card, std::size_t index, std::size_t count)
{
    const float i = static_cast<float>(index);
    card.setRotation(startAngle(count));
    // The turn is relative, so the card must stand at the start angle when it begins. Card 2 turns
    // 25.71 degrees in 0.15 s and ends where `updateCard` would put it.
    card.run(rotateBy(0.05F * i + 0.05F, i * kStep));
}

CardChan* NodeCard::makeCard(int id)
{
    auto* card = panel_->add<CardChan>({.at = pivot_, .anchor = kNormal}, id);
    card->createBody();
    card->addBorder();
    return card;
}

void NodeCard::chiabai(const CardIds& ids)
{
    if (ids.empty()) {
        // The listener is tested when the delay ends, so one that is set or cleared in the
        // meantime counts.
        run(sequence(delay(kOpenSeconds), call([this] {
                         if (xoeBaiListener_)
                             xoeBaiListener_->onXoeBaiSuccess();
                     })));
        return;
    }
    const CardIds order = LogicGameChan::sortCard(ids).order;
    const float start = startAngle(order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        CardChan* card = makeCard(order[i]);
        card->setRotation(start);
        card->setZ(static_cast<int>(i));
        // New cards join those already in `cards_`, so a fresh deal needs `clearAllCard` first.
        cards_.push_back(card);
    }
    xoebai();
}

void NodeCard::xoebai()
{
    SORTCard();
    for (std::size_t i = 0; i < cards_.size(); ++i)
        openIntoFan(*cards_[i], i, cards_.size());
    run(sequence(delay(kOpenSeconds), call([this] {
                     if (xoeBaiListener_)
                         xoeBaiListener_->onXoeBaiSuccess();
                 })));
}

CardIds NodeCard::cardIds() const
{
    CardIds ids;
    for (const CardChan* card : cards_)
        ids.push_back(card->getIDCardChan());
    return ids;
}

void NodeCard::SORTCard()
{
    // The groups are found afresh each time, so that none names a pair that is gone.
    groups_ = LogicGameChan::sortCard(cardIds());
    sortedIds_ = groups_.order;
    std::vector<CardChan*> sorted;
    // Two cards can share an id. With ids {5, 5} the first pass takes both cards, and the pointer
    // test keeps the second pass from adding them again. The result replaces `cards_`, so the
    // order must name every id in the hand.
    for (const int id : sortedIds_)
        for (CardChan* card : cards_)
            if (card->getIDCardChan() == id && std::ranges::find(sorted, card) == sorted.end())
                sorted.push_back(card);
    cards_ = std::move(sorted);
}

void NodeCard::SORTALLLISTCard2()
{
    groups_ = LogicGameChan::sortCard(cardIds());
}

void NodeCard::updateCard()
{
    const float start = startAngle(cards_.size());
    for (std::size_t i = 0; i < cards_.size(); ++i) {
        // An opening turn still under way would carry the card away from the angle set here.
        cards_[i]->stopAllActions();
        cards_[i]->setRotation(start + static_cast<float>(i) * kStep);
        cards_[i]->setZ(static_cast<int>(i));
    }
    selectedIds_.clear();
}

void NodeCard::removeCard(CardChan* card)
{
    // The hold timer reads `heldCard_`, so both are dropped before the card goes. The id is read
    // ahead of `removeFromParent`, which may free the card.
    if (card == heldCard_) {
        heldCard_ = nullptr;
        stopTimer(kHoldTimer);
    }
    std::erase(selectedIds_, card->getIDCardChan());
    std::erase(cards_, card);
    card->removeFromParent();
}

void NodeCard::pop1Card(int id)
{
    const auto found = std::ranges::find(cards_, id, &CardChan::getIDCardChan);
    if (found != cards_.end())
        removeCard(*found);
    SORTALLLISTCard2();
    updateCard();
}

CardChan* NodeCard::lastCardWithId(int id) const
{
    const auto found = std::ranges::find(cards_.rbegin(), cards_.rend(), id, &CardChan::getIDCardChan);
    return found == cards_.rend() ? nullptr : *found;
}

void NodeCard::popListCard(const CardIds& ids)
{
    // Each id looks up the last card still left, so {5, 5} takes two cards of id 5.
    for (auto id = ids.rbegin(); id != ids.rend(); ++id)
        if (CardChan* card = lastCardWithId(*id))
            removeCard(card);
    SORTALLLISTCard2();
    updateCard();
}

void NodeCard::clearAllCard()
{
    for (CardChan* card : cards_)
        card->removeFromParent();
    cards_.clear();
    selectedIds_.clear();
    heldCard_ = nullptr;
    stopTimer(kHoldTimer);
}

void NodeCard::setRaised(CardChan& card, bool raised, bool border)
{
    // The card's position stays at the pivot; the lower anchor pushes it outward along its own
    // axis.
    card.setAnchor(raised ? kRaised : kNormal);
    card.showBorder(border);
}

void NodeCard::downAllCard()
{
    for (const int id : selectedIds_)
        if (CardChan* card = lastCardWithId(id))
            setRaised(*card, false, false);
    selectedIds_.clear();
}

void NodeCard::downAllList()
{
    for (CardChan* card : cards_)
        setRaised(*card, false, false);
    selectedIds_.clear();
    report();
}

void NodeCard::upList(const CardIds& ids)
{
    // Hinted cards are not added to `selectedIds_`, so `downAllCard` passes them by;
    // `downAllList`, which walks the whole hand, lowers them.
    for (CardChan* card : cards_)
        if (checkExist(ids, card->getIDCardChan()))
            card->setAnchor(kRaised);
    report();
}

Vec2 NodeCard::getPosCard(int id) const
{
    const auto found = std::ranges::find(cards_, id, &CardChan::getIDCardChan);
    return found == cards_.end() ? Vec2() : panel_->toWorld((*found)->position());
}

float NodeCard::getRotationCard(int id) const
{
    const auto found = std::ranges::find(cards_, id, &CardChan::getIDCardChan);
    return found == cards_.end() ? 0 : (*found)->rotation();
}

void NodeCard::report()
{
    if (cardSelectedListener_)
        cardSelectedListener_->onListenCardSelected(selectedIds_);
}

CardChan* NodeCard::cardAt(Vec2 world) const
{
    for (auto card = cards_.rbegin(); card != cards_.rend(); ++card)
        if ((*card)->hitsWorld(world))
            return *card;
    return nullptr;
}

void NodeCard::restack()
{
    for (std::size_t i = 0; i < cards_.size(); ++i)
        cards_[i]->setZ(static_cast<int>(i));
}

bool NodeCard::touchBegan(const Touch& touch)
{
    CardChan* card = cardAt(touch.position);
    if (!card)
        return false;
    const int id = card->getIDCardChan();
    if (checkExist(selectedIds_, id)) {
        setRaised(*card, false, false);
        std::erase(selectedIds_, id);
        return true;
    }
    downAllCard();
    heldCard_ = card;
    every(kHoldTimer, 1.0F, [this](float elapsed) {
        heldTime_ += elapsed;
        if (heldCard_ && heldTime_ >= 1.0F)
            heldCard_->setZ(kHeldZ);
    });
    if (isSelect_) {
        setRaised(*card, true, true);
        selectedIds_.push_back(id);
        report();
    } else {
        setRaised(*card, false, true);
    }
    return true;
}

void NodeCard::touchMoved(const Touch& touch)
{
    CardChan* card = cardAt(touch.position);
    // While the finger rests on the selected card nothing happens, so the listener hears of a card
    // as the finger reaches it and not at every movement.
    if (!card || checkExist(selectedIds_, card->getIDCardChan()))
        return;
    if (heldCard_)
        setRaised(*heldCard_, false, false);
    for (CardChan* other : cards_)
        other->showBorder(false);
    restack();
    heldCard_ = card;
    heldTime_ = 0;
    setRaised(*card, true, true);
    selectedIds_ = {card->getIDCardChan()};
    report();
}

void NodeCard::touchEnded()
{
    stopTimer(kHoldTimer);
    heldTime_ = 0;
    if (isSelect_) {
        restack();
        return;
    }
    downAllCard();
    restack();
    // A card pressed outside select mode has a border but no place in `selectedIds_`, so
    // `downAllCard` misses it and the whole hand is swept.
    for (CardChan* card : cards_)
        card->showBorder(false);
}
