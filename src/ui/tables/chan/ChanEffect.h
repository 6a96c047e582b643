#pragma once

#include "ui/tables/chan/ChanSeatAreas.h"

/// The table-wide animations of Chan: the deal, which ends in six piles of which the own one goes to the bottom of the
/// screen and the others to the opponents, and the penalty and win signs at a seat.
class ChanEffect : public Node {
public:
    /// The deal's animation lasts this long before the piles are laid.
    static constexpr float kDealSeconds = 4.0F;

    void setlistenXoeBai(IGetListenXoeBai* listener) { dealListener_ = listener; }

    /// One target for each opponent's pile; `cards` go to the listener once the own pile is taken.
    void chiabai(std::vector<Vec2> targets, CardIds cards);
    void OffEffectCardChiabai();
    void autoChonBai();
    void callXOeBai();
    void updatePOS(std::vector<Vec2> targets) { targets_ = std::move(targets); }

    void OnOffBAO(int seat, bool on);
    void OnOffU(int seat, bool on, bool centre);
    void reset();
    void clearALl();

private:
    SkeletalAnimation* sign(const std::string& name, const char* data, int seat, bool on, bool loops);

    std::vector<Vec2> targets_;
    std::vector<Sprite*> piles_;
    CardIds dealCards_;
    IGetListenXoeBai* dealListener_ = nullptr;
};
