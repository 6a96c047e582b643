#pragma once

#include "ui/tables/tienlen/SheddingStyle.h"

/// How a match ended for one player.
struct Outcome {
    /// One of the animations in "chung/effect".
    std::string_view animation;
    /// Only that player hears it.
    std::string_view ownSound;
    /// A penalty plays once, and everything else loops.
    bool isPenalty = false;
    /// Every viewer feels it.
    bool vibrates = false;
};

/// The outcomes that both games know.
namespace Outcomes {
inline constexpr Outcome kPaysForAll{"den", "tienlen/den", true, true};
inline constexpr Outcome kNeverPlayed{"cong", "ttienlen/thua_3_bich_chet_13_la", true};
inline constexpr std::string_view kFirstPlaceSound = "tienlen/Thang_toi_nhat";

constexpr Outcome instantWin(std::string_view animation)
{
    return {animation, "tienlen/toi_trang"};
}
} // namespace Outcomes

/// The marks, medals, banners and badges at the seats. A seat has at most one of each kind.
class TableEffects : public Node {
public:
    explicit TableEffects(const SheddingStyle& style) : style_(style) {}

    void showEffectBoQua(const Z708Player& seat);
    void showInheritMark(const Z708Player& seat);
    /// The round is over: its pass marks go in two seconds, or with the next play.
    void expirePassMarks();
    /// The match is over: the marks that were to go stay, with the remaining cards, until the next deal.
    void keepMarks();
    /// Removes the marks that have expired or are about to, and the mark of an inherited lead.
    void clearForPlay();
    void removePassMarks();

    /// A declared Sam, or the warning of a last card: the animation of these files, looped.
    void showEffectUser(const Z708Player& seat, const std::string& json, const std::string& atlas);
    /// `announced` adds the sound and the vibration, which a redrawing leaves out.
    void showPlace(const Z708Player& seat, int rank, bool announced);
    void showOutcome(const Z708Player& seat, const Outcome& outcome, bool announced);
    /// Only in a room whose every rule is the counting of cards.
    void showDemLa(const Z708Player& seat, int count);
    void removeBadges();
    /// How far right, in the seat's own space, the seat's change of gold may reach: the own seat's rises beside its
    /// medal, and keeps clear of it. None where nothing stands in its way.
    std::optional<float> goldReach(const Z708Player& seat) const;

private:
    /// Adds a node in place of the seat's other one of that name.
    template <class T>
    T* put(T* effect, const Z708Player& seat, const char* name);
    /// A pass mark, or with "eff_huongsai.png" the mark of an inherited lead.
    void showEffectUser(const Z708Player& seat, std::string_view picture);
    void removeIf(const std::function<bool(const Node&)>& matches);

    const SheddingStyle& style_;
};

/// The room's rule by which losers pay for each card left.
inline constexpr int kCountCardsRule = 2;
