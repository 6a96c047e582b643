/*
 * Runs the exchange of cards between an eaten meld and the hand as a small state machine over
 * chosen_, flagged_, candidates_ and selected_. setdata fills the rows, and each touch that hits a
 * card ends in touchCard. A touch on a meld card picks the meld, toggles that card's flag and
 * recomputes which hand cards may replace it; a touch on a marked hand card toggles its selection
 * and decides whether the confirm button shows. confirm then builds the new meld from what is left
 * plus what was selected and sends it with the ids given by setdataMore.
 */
#include "ui/tables/phom/DoiPhomDialog.h"

#include "games/protocol/PhomProtocol.h"
#include "games/rules/LogicGamePhom.h"
#include "ui/tables/phom/ControlUI.h"

namespace {

constexpr float kCardWidth = 100;
constexpr float kRaised = 20;
constexpr int kEatenOpacity = 170;
constexpr const char* kArrow = "arrowPhom.png";

// Distance between the left edges of neighbouring cards, at most one card width, so a short row
// does not spread out. Nine cards in a row 700 wide with 100 taken get (700 - 100) / 8 = 75: the
// last starts at 600 and ends at the right edge. With fewer than two cards there is no gap to
// divide by, and the full width comes back.
float spacingIn(float width, int cards, float taken)
{
    return cards > 1 ? std::min(kCardWidth, (width - taken) / static_cast<float>(cards - 1)) : kCardWidth;
}

} // namespace

void DoiPhomDialog::setUp()
{
    Z708BaseDialog::setUp();
    layout_ = content().add<Layout>("LayerDoiPhom.csb");
    layout_->place({.at = center(), .anchor = anchors::kCenter});
    auto* confirmButton = layout_->get<Button>("PanelMain/B");
    confirmButton->setTag(3);
    // Stays hidden until updateConfirm finds that the cards left and the cards selected form a
    // meld.
    confirmButton->setVisible(false);
    confirmButton->onClick([this] {
        playClick();
        confirm();
    });
    auto* close = layout_->get<Button>("PanelMain/Button_Close");
    close->setTag(0);
    close->onClick([this] {
        playClick();
        removeFromParent();
    });
    // Accepting and swallowing each touch keeps it from what lies below the dialog; the choice
    // itself is made on release.
    listenToTouches({.began = [](const Touch&) { return true; },
                     .ended = [this](const Touch& touch) { onTouchEnded(touch.position); },
                     .swallows = true});
    layout_->setVisible(false);
}

void DoiPhomDialog::show()
{
    layout_->setVisible(true);
    Z708BaseDialog::show();
}

Node& DoiPhomDialog::handPanel() const
{
    return *layout_->get<Node>("PanelMain/Panel2/p");
}

Node& DoiPhomDialog::meldPanel(int index) const
{
    return *layout_->get<Node>(fmt::format("PanelMain/Panel1/p{}", index));
}

void DoiPhomDialog::setdata(const CardIds& meldA, const CardIds& meldB, const CardIds& hand)
{
    chosen_ = -1;
    hand_ = hand;
    // Slot 0 is for a lone meld, slots 1 and 2 for a pair. The slot number doubles as the panel
    // number and as the value of chosen_, so the three must stay in step.
    if (meldA.empty())
        meld(0) = meldB;
    else if (meldB.empty())
        meld(0) = meldA;
    else
        meld(1) = meldA, meld(2) = meldB;

    Node& handRow = handPanel();
    // The width taken is that of the last card, which is seen whole; the ones before it may be
    // partly covered.
    const float spacing = spacingIn(handRow.width(), static_cast<int>(hand_.size()), kCardWidth);
    for (std::size_t i = 0; i < hand_.size(); ++i)
        PhomCardRow::makeCard(handRow, hand_[i], kCardWidth, static_cast<int>(i))
            ->setPosition(static_cast<float>(i) * spacing, 0);

    if (!meld(0).empty()) {
        meldPanel(1).setVisible(false);
        meldPanel(2).setVisible(false);
        layOutMeld(0, meldPanel(0));
        return;
    }
    meldPanel(0).setVisible(false);
    // The longer meld takes more room.
    for (const auto& [longer, shorter] : {std::pair(1, 2), std::pair(2, 1)})
        if (meld(longer).size() >= 6) {
            // The pair's total width stays the same: one panel gains the 50 that the other loses.
            // If both melds have six cards or more, the two passes cancel out.
            meldPanel(longer).setSize({meldPanel(longer).width() + 50, meldPanel(longer).height()});
            meldPanel(shorter).setSize({meldPanel(shorter).width() - 50, meldPanel(shorter).height()});
        }
    // Has to follow the resizing, since the second panel starts 20 to the right of wherever the
    // first one now ends.
    meldPanel(2).setX(meldPanel(1).x() + meldPanel(1).width() + 20);
    layOutMeld(1, meldPanel(1));
    layOutMeld(2, meldPanel(2));
}

void DoiPhomDialog::layOutMeld(int index, Node& panel)
{
    const CardIds& cards = meld(index);
    // The first card keeps a full width for itself, so the others share the panel less 100. Four
    // cards in a panel 350 wide: (250 - 100) / 2 = 75, which puts the last three at 100, 175 and
    // 250.
    const float spacing = spacingIn(panel.width() - kCardWidth, static_cast<int>(cards.size()) - 1, kCardWidth);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        Sprite* card = PhomCardRow::makeCard(panel, cards[i], kCardWidth, static_cast<int>(i));
        if (i == 0) {
            card->setOpacity(kEatenOpacity); // the eaten card, which stays
            continue;
        }
        card->setPosition(kCardWidth + static_cast<float>(i - 1) * spacing, 0);
    }
}

void DoiPhomDialog::setdataMore(int id1, int id2, std::string startTime)
{
    id1_ = id1;
    id2_ = id2;
    startTime_ = std::move(startTime);
}

CardIds DoiPhomDialog::check(int card) const
{
    return LogicGamePhom::checkIsPhom(card, hand_);
}

// Choosing

void DoiPhomDialog::onTouchEnded(Vec2 world)
{
    for (int index = 0; index < 3; ++index) {
        const Node& panel = meldPanel(index);
        if (!panel.isShown())
            continue;
        // Goes from the last child to the first, so that where cards overlap the later one takes
        // the touch. Arrows are sprites as well but carry a name, which is how they are told from
        // cards; a card's tag is its id.
        for (auto card = panel.children().rbegin(); card != panel.children().rend(); ++card)
            if (dynamic_cast<Sprite*>(card->get()) && (*card)->name().empty() && (*card)->hitTest(world))
                return touchCard((*card)->tag());
    }
    const Node& hand = handPanel();
    for (auto card = hand.children().rbegin(); card != hand.children().rend(); ++card)
        if ((*card)->name().empty() && (*card)->hitTest(world))
            return touchCard((*card)->tag());
}

void DoiPhomDialog::touchCard(int card)
{
    for (int index = 0; index < 3; ++index) {
        const CardIds& cards = meld(index);
        if (!checkExist(cards, card))
            continue;
        layout_->get<Button>("PanelMain/B")->setVisible(false);
        playSound("tienlen/touch_labai");
        // Comes before the test for the eaten card, so a touch on that card still picks its meld.
        onChangeSelectP(index);
        if (card == cards.front())
            return; // the eaten card stays
        Node& panel = meldPanel(index);
        const std::string arrowName = fmt::format("arrow{}", card);
        if (checkExist(flagged_, card)) {
            panel.removeChildByName(arrowName);
            std::erase(flagged_, card);
        } else if (const Sprite* sprite = panel.child<Sprite>(card)) {
            auto* arrow = panel.add<Sprite>({.anchor = anchors::kBottom, .z = 50, .name = arrowName}, kArrow);
            // Over the middle of a lone meld's card; over the strip that shows of a card in one of two melds, where
            // the cards may overlap.
            const float x = index == 0 ? kCardWidth / 2 : arrow->width() / 2;
            arrow->setPosition(sprite->position() + Vec2(x, PhomCardRow::heightAt(kCardWidth) + 20));
            flagged_.push_back(card);
        }
        // The eaten card is never flagged, so a single card left is that one and the hand is
        // searched for whole melds around it. Three left need no replacement and the hand is
        // reset; otherwise the hand cards that fit those left are marked. A meld of three with one
        // card flagged leaves two and goes to find2.
        const CardIds left = remaining();
        if (left.size() == 1)
            find(check(cards.front()));
        else if (left.size() == 3)
            setdefault();
        else
            find2(left);
        return;
    }
    if (!checkExist(hand_, card))
        return;
    playSound("tienlen/touch_labai");
    // An unmarked hand card makes the sound but cannot be selected, which keeps selected_ to cards
    // that were candidates when tapped.
    if (!checkExist(candidates_, card))
        return;
    Sprite* sprite = handPanel().child<Sprite>(card);
    if (checkExist(selected_, card)) {
        std::erase(selected_, card);
        if (sprite)
            sprite->setY(0);
    } else {
        selected_.push_back(card);
        if (sprite)
            sprite->setY(kRaised);
    }
    updateConfirm();
}

// Moves the choice to another meld. With a pair, the flags and arrows of the other meld and the
// hand selection are dropped, because remaining() and the request deal with one meld at a time. A
// lone meld has nothing to drop.
void DoiPhomDialog::onChangeSelectP(int index)
{
    if (index == chosen_)
        return;
    if (index == 0) {
        chosen_ = 0;
        return;
    }
    setdefault();
    const int other = index == 1 ? 2 : 1;
    for (const int card : meld(other))
        meldPanel(other).removeChildByName(fmt::format("arrow{}", card));
    flagged_.clear();
    chosen_ = index;
    find(check(meld(index).front()));
}

CardIds DoiPhomDialog::remaining() const
{
    if (chosen_ < 0)
        return {};
    // Erasing keeps the order, so the eaten card stays at the front, where updateConfirm reads it
    // when one card is left.
    CardIds cards = meld(chosen_);
    std::erase_if(cards, [this](int card) { return checkExist(flagged_, card); });
    return cards;
}

void DoiPhomDialog::clearHandArrows()
{
    // The hand arrows share one name, so they are removed one by one until the look-up finds none.
    while (Node* arrow = handPanel().child("arrow"))
        handPanel().removeChild(arrow);
}

void DoiPhomDialog::find(const CardIds& cards)
{
    candidates_ = cards;
    clearHandArrows();
    for (const int card : cards)
        if (const Sprite* sprite = handPanel().child<Sprite>(card))
            handPanel().add<Sprite>(
                {.at = sprite->position() + Vec2(kCardWidth / 2, PhomCardRow::heightAt(kCardWidth) + 20),
                 .anchor = anchors::kBottom,
                 .z = 50,
                 .name = "arrow"},
                kArrow);
}

void DoiPhomDialog::find2(const CardIds& left)
{
    CardIds cards;
    for (const int card : hand_)
        if (LogicGamePhom::checkPhom(left, card))
            cards.push_back(card);
    find(cards);
}

// Puts the hand back to rest: nothing raised, marked or selectable. chosen_ and flagged_ are left
// alone, as they describe the meld and not the hand.
void DoiPhomDialog::setdefault()
{
    selected_.clear();
    for (const int card : hand_)
        if (Sprite* sprite = handPanel().child<Sprite>(card))
            sprite->setY(0);
    clearHandArrows();
    candidates_.clear();
}

void DoiPhomDialog::updateConfirm()
{
    // The button needs exactly three cards in total: one left with two selected, or two left with
    // one selected.
    const CardIds left = remaining();
    const bool completes =
        (left.size() == 1 && selected_.size() == 2 && LogicGamePhom::checkPhom(selected_, left.front())) ||
        (left.size() == 2 && selected_.size() == 1 && LogicGamePhom::checkPhom(left, selected_.front()));
    layout_->get<Button>("PanelMain/B")->setVisible(completes);
}

CardIds DoiPhomDialog::newMeld() const
{
    return meldWith(selected_);
}

CardIds DoiPhomDialog::meldWith(const CardIds& selected) const
{
    // As many cards must come in as go out. The result starts with the eaten card and ends with
    // the selected ones, latest first: E left with a then b selected gives E, b, a.
    if (selected.empty() || flagged_.empty() || selected.size() != flagged_.size())
        return {};
    CardIds cards = remaining();
    for (auto card = selected.rbegin(); card != selected.rend(); ++card)
        cards.push_back(*card);
    return cards;
}

void DoiPhomDialog::processChangePhom(const CardIds& selected)
{
    const CardIds cards = meldWith(selected);
    if (!cards.empty())
        sendToServer(PhomMessageFactory::getMessageRequestSendDoiPhom(chosen_ == 2 ? id2_ : id1_, startTime_, cards));
}

void DoiPhomDialog::confirm()
{
    processChangePhom(selected_);
    // Comes last, since the request is built from members of this dialog, which may not outlive
    // its removal.
    removeFromParent();
}
