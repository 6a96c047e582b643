/*
 * Draws the pots of a betting table as an amount and a small stack of chips. A gain is measured
 * against the whole-gold amount shown last, so a pot shown again with a larger amount gets chips
 * for the difference alone, up to the panel's limit. Emptying a pot also sets that amount back to
 * 0, which makes the next show stack chips for the full amount.
 */
#include "ui/tables/xito/PotPanels.h"

#include "ui/framework/Money.h"
#include "ui/tables/common/Chips.h"

namespace {

constexpr const char* kPotChip = "groupto";
/// The "Image" and the "Text".
constexpr int kOwnChildren = 2;

} // namespace

PotPanels::PotPanels(Layout& layout, int count)
{
    for (int pot = 1; pot <= count; ++pot)
        panels_.push_back(layout.get(fmt::format("Panel_GroupCoin_{}", pot)));
    shown_.assign(panels_.size(), 0);
}

bool PotPanels::grows(const std::vector<RefPtr<GroupCoinModel>>& pots) const
{
    for (std::size_t index = 0; index < pots.size() && index < shown_.size(); ++index)
        if (pots[index]->getCoin() > static_cast<double>(shown_[index]))
            return true;
    return false;
}

void PotPanels::show(int index, double amount, long long roomBet)
{
    if (index < 0 || index >= size())
        return;
    Node& pot = panel(index);
    // The gain has to be taken before shown_ is overwritten: a pot going from 500 to 800 gets
    // chips for 300.
    const ChipCounts counts = calPhinh(amount - static_cast<double>(shown_[index]), roomBet);
    shown_[index] = text::toInt64(amount);

    pot.setVisible(true);
    auto* text = pot.find<Label>("Text");
    auto* image = pot.find<Node>("Image");
    if (text && image) {
        text->setText(formatGold(amount));
        image->setSize({text->width() + (text->width() < 50 ? 45 : 15), image->height()});
    }

    for (int denomination = 0; denomination < std::ssize(counts); ++denomination)
        for (int chip = 0; chip < counts[denomination]; ++chip) {
            // Chips go up in columns of five: with 6 already there, the next one stands in column
            // 1, row 1, at x = width + 25 and y = 45.
            const int stacked = static_cast<int>(pot.children().size()) - kOwnChildren;
            if (stacked >= kMostChips)
                return;
            Sprite* sprite = makeChip(denomination);
            sprite->setName(kPotChip);
            const float width = sprite->bounds().size.width;
            pot.addChild(sprite, {.at = {width * static_cast<float>(stacked / 5) + 25,
                                         static_cast<float>(stacked % 5) * 5 + 40}});
        }
}

void PotPanels::clear()
{
    for (std::size_t index = 0; index < panels_.size(); ++index) {
        shown_[index] = 0;
        bool hadChips = false;
        while (Node* chip = panels_[index]->child(kPotChip)) {
            chip->removeFromParent();
            hadChips = true;
        }
        // A panel without chips keeps its visibility here, unlike in dropFrom.
        if (hadChips)
            panels_[index]->setVisible(false);
    }
}

void PotPanels::dropFrom(int first)
{
    for (std::size_t index = static_cast<std::size_t>(std::max(first, 0)); index < panels_.size(); ++index) {
        shown_[index] = 0;
        while (Node* chip = panels_[index]->child(kPotChip))
            chip->removeFromParent();
        panels_[index]->setVisible(false);
    }
}

void PotPanels::hideAll()
{
    for (Node* pot : panels_)
        pot->setVisible(false);
}
