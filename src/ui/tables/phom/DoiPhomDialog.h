#pragma once

#include "games/rules/CardIds.h"
#include "ui/framework/dialogs/Z708BaseDialog.h"

/// Rebuilds an eaten meld with other cards of the hand before laying down: flag cards of the meld to give back, pick
/// hand cards that keep it a meld, and confirm. The eaten card stays.
class DoiPhomDialog final : public Z708BaseDialog {
public:
    explicit DoiPhomDialog(int tag) : Z708BaseDialog(tag) {}

    /// The node look-up, beside the marking of candidates below.
    using Node::find;

    /// Each meld starts with its eaten card; an empty one is left out.
    void setdata(const CardIds& meldA, const CardIds& meldB, const CardIds& hand);
    void setdataMore(int id1, int id2, std::string startTime);
    void show() override;

    /// The hand cards that make a meld with the card.
    CardIds check(int card) const;
    /// Which meld is being changed: -1 none yet, 0 the only one, 1 or 2 of two.
    int chosenMeld() const { return chosen_; }
    const CardIds& candidates() const { return candidates_; }
    const CardIds& flagged() const { return flagged_; }
    const CardIds& selected() const { return selected_; }
    /// The meld that the request would ask for, empty while the choice is incomplete.
    CardIds newMeld() const;

    /// As a touch that ends on that card of a meld or of the hand.
    void touchCard(int card);
    /// The confirm button.
    void confirm();

protected:
    void setUp() override;

private:
    CardIds& meld(int index) { return melds_[static_cast<std::size_t>(index)]; }
    const CardIds& meld(int index) const { return melds_[static_cast<std::size_t>(index)]; }
    void layOutMeld(int index, Node& panel);
    void onChangeSelectP(int index);
    void find(const CardIds& cards);
    void find2(const CardIds& remaining);
    void setdefault();
    void clearHandArrows();
    void updateConfirm();
    CardIds remaining() const;
    Node& handPanel() const;
    Node& meldPanel(int index) const;
    void onTouchEnded(Vec2 world);

    Layout* layout_ = nullptr;
    std::array<CardIds, 3> melds_;
    CardIds hand_;
    int id1_ = 0, id2_ = 0;
    std::string startTime_;
    int chosen_ = -1;
    CardIds flagged_;
    CardIds candidates_;
    CardIds selected_;
};
