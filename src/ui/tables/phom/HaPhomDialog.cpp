/*
 * Offers two alternative melds and turns a tap on one into the full list of cards to lay down.
 * setdata keeps both alternatives and the remaining cards and draws the first two; choose
 * highlights the tapped one, computes its list with choice, hands it to the listener and removes
 * the dialog. Closing merely hides it, so the data stays for a later show.
 */
#include "ui/tables/phom/HaPhomDialog.h"

#include "games/rules/LogicGamePhom.h"
#include "ui/tables/phom/ControlUI.h"

namespace {

constexpr float kCardWidth = 100;

CardIds without(CardIds cards, const CardIds& taken)
{
    std::erase_if(cards, [&](int card) { return checkExist(taken, card); });
    return cards;
}

} // namespace

HaPhomDialog::HaPhomDialog(int tag) : Z708BaseDialog(tag)
{
    // PhomScene looks the dialog up by this name when the lay-down button is pressed.
    setName(kName);
}

void HaPhomDialog::setUp()
{
    Z708BaseDialog::setUp();
    layout_ = content().add<Layout>("LayerHaPhom.csb");
    layout_->place({.at = center(), .anchor = anchors::kCenter});
    for (const int alternative : {1, 2}) {
        const std::string panel = fmt::format("PanelMain/Panel/Panel_p{}", alternative);
        auto* button = layout_->get<Button>(panel + "/B");
        button->setTag(alternative);
        button->onClick([this, alternative] { choose(alternative); });
        layout_->get<Node>(panel + "/hightlight")->setVisible(false);
    }
    auto* close = layout_->get<Button>("PanelMain/Button_Close");
    close->setTag(3);
    close->onClick([this] {
        playClick();
        hide();
        if (onClosed)
            onClosed();
    });
    setVisible(false);
}

void HaPhomDialog::show()
{
    setVisible(true);
    Z708BaseDialog::show();
    // Only its buttons take touches: the table stays in sight and at hand around it.
    toogleFadeBlackLayer(false);
    // Has to come after the base class's show, so that whatever listener is in place by then is
    // taken away.
    removeTouchEventListener();
}

void HaPhomDialog::setdata(const CardIds& first, const CardIds& second, const CardIds& third)
{
    first_ = first;
    second_ = second;
    third_ = third;
    layOut("PanelMain/Panel/Panel_p1", first_);
    layOut("PanelMain/Panel/Panel_p2", second_);
}

void HaPhomDialog::layOut(const char* path, const CardIds& cards)
{
    Node& panel = *layout_->get<Node>(path);
    const int n = static_cast<int>(cards.size());
    // Five cards in a panel 400 wide get (400 - 100) / 4 = 75; a lone card sits at 0 and needs no
    // spacing.
    const float spacing = n > 1 ? std::min(kCardWidth, (panel.width() - kCardWidth) / static_cast<float>(n - 1)) : 0;
    for (int i = 0; i < n; ++i)
        PhomCardRow::makeCard(panel, cards[i], kCardWidth, i)->setPosition(static_cast<float>(i) * spacing, 0);
}

CardIds HaPhomDialog::choice(int alternative) const
{
    const CardIds& chosen = alternative == 1 ? first_ : second_;
    const CardIds& other = alternative == 1 ? second_ : first_;
    // The shared card belongs to the chosen meld, so it is taken out of the other before that one
    // is searched again. With a b c chosen against c d e f and g as the rest, the search runs over
    // d e f g; if it finds d e f, the result is a b c d e f. The checks for duplicates keep a card
    // from being listed twice.
    CardIds work = without(other, chosen);
    for (const int card : without(third_, chosen))
        if (!checkExist(work, card))
            work.push_back(card);
    CardIds cards = chosen;
    for (const int card : LogicGamePhom::getPhom(work, {}, {}))
        if (!checkExist(cards, card))
            cards.push_back(card);
    return cards;
}

void HaPhomDialog::choose(int alternative)
{
    playClick();
    layout_->get<Node>("PanelMain/Panel/Panel_p1/hightlight")->setVisible(alternative == 1);
    layout_->get<Node>("PanelMain/Panel/Panel_p2/hightlight")->setVisible(alternative == 2);
    // The listener is told before the removal, because choice reads the members of this dialog.
    if (listener_)
        listener_->onPhomSelected(choice(alternative));
    removeFromParent();
}
