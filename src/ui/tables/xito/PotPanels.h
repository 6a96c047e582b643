#pragma once

#include "games/models/BettingModels.h"
#include "ui/framework/Ui.h"

/// The pots in the middle of a betting table: the layout's panels "Panel_GroupCoin_1" and so on, each with an
/// "Image" behind a "Text" of its amount, and chips named "groupto" stacked on it for what it has gained.
class PotPanels {
public:
    /// A panel holds this many chips at most.
    static constexpr int kMostChips = 15;

    PotPanels() = default;
    /// Takes the panels "Panel_GroupCoin_1" to "Panel_GroupCoin_<count>" of the layout.
    PotPanels(Layout& layout, int count);

    int size() const { return static_cast<int>(panels_.size()); }
    Node& panel(int index) const { return *panels_.at(static_cast<std::size_t>(index)); }
    /// The amount that the panel shows, in whole gold.
    long long shownAmount(int index) const { return shown_.at(static_cast<std::size_t>(index)); }
    /// Whether one of the pots is larger than its panel shows.
    bool grows(const std::vector<RefPtr<GroupCoinModel>>& pots) const;

    /// Shows the pot on the panel `index`, and chips for what it gained since it was last shown.
    void show(int index, double amount, long long roomBet);
    /// Takes their chips away, and hides those that had any.
    void clear();
    /// Empties and hides the panels from `first` on: pots that the server no longer lists.
    void dropFrom(int first);
    /// Hides them all; the amounts are kept.
    void hideAll();

private:
    std::vector<Node*> panels_;
    std::vector<long long> shown_;
};
