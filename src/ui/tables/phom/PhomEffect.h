#pragma once

#include "ui/tables/phom/ControlME.h"

class Z708Player;

/// The layer above the card areas: the deal, the cards shown at the end, the result marks and the banner of the
/// lay-down lap.
class PhomEffect final : public Node {
public:
    /// The kinds of result mark; the table passes a win rank plus 9 for the places.
    enum Type { kU = 1, kUTron, kUThong, kUKhan, kDen, kDongHoa, kDongHoaTrang, kMom, kUThong2, kFirst, kSecond };

    /// The own cards of the deal.
    CardIds dealList;

    /// Each seat that plays gets its cards one a lap; the own area `me` is null when the user watches.
    void chiabai(ControlME* me, ControlUI* const areas[4], const std::array<const Z708Player*, 4>& seats,
                 bool userPlays);
    void showCard(int position, const CardIds& cards, bool isMe);
    void showEffectCard(int position, const CardIds& cards, int type, bool isMe);
    void showVongHaBai();
    void OffEffectCard();

private:
    /// The layout of the shown cards and their marks, made on first use.
    Layout& cardShow();

    WeakPtr<Layout> cardShow_;
};
