#pragma once

#include "ui/framework/Ui.h"

/// The cards in the middle of the Poker table, on "Panel_Board": five places "Node_Card_1" to "Node_Card_5", filled
/// from the deck "Node_Card". The flop gathers face down on the first place, then turns and spreads; the turn and the
/// river each fly to their place and turn. A card that has landed is named "bai" and tagged with its id.
class CommunityCards {
public:
    static constexpr int kMost = 5;

    explicit CommunityCards(Node& board);

    int count() const { return count_; }
    /// Deals these after the earlier ones; those beyond the fifth, and ids that are no card, are left out.
    /// Says how many were dealt.
    int deal(const std::vector<int>& ids);
    /// Lays a card face up on the next place at once, for a table that a newcomer finds. False beyond the fifth.
    bool layOpen(int id);
    /// Takes them all away.
    void clear();

    /// Every community card on the table, whether still moving or not.
    std::vector<Sprite*> cards() const;
    /// The winner's five: those among them glow, the others are dimmed.
    void highlight(const std::vector<int>& best);

    /// Turns a card over to the face of `id`, in 0.4 s.
    static Action turnOver(int id);

private:
    Vec2 place(int number) const;
    Sprite* addFromDeck(int id);
    void spreadFlop(const std::vector<int>& ids);

    Node* board_;
    int count_ = 0;
};
