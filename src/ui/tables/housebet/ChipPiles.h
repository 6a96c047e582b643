#pragma once

#include "ui/framework/Ui.h"

#include <optional>

/// The chips on the spots of a bet board: those that players threw and those that the bank paid beside them. Chips
/// are children of one layer, named "phinh", and carry their thrower's user id as their tag (-1 for nobody known).
/// The chips stay listed when they fly off, until the board is cleared.
class ChipPiles {
public:
    static constexpr float kFlightSeconds = 0.5F;
    static constexpr int kNoOwner = -1;

    /// Where a chip comes to rest, and whether it fades out as it arrives there.
    struct Landing {
        Vec2 at;
        bool fades = false;
    };

    ChipPiles(Node& layer, int spotCount);

    /// A chip that flies from `from` onto the spot, after `delay`, and joins its pile.
    Sprite* throwChip(int spot, const Picture& picture, Vec2 from, Landing landing, long long owner, float delay = 0,
                      int z = 9);

    /// The bank takes every chip of the spots that lost. With `fadeSeconds`, they fade out on the way.
    void collect(const std::function<bool(int spot)>& lost, Vec2 bank, std::optional<float> fadeSeconds = {});
    /// The bank pays one chip for each chip staked on the spot, from `bank` to where `landing` puts the n-th paid
    /// chip of the spot, given the staked chip that it answers. Earlier paid chips of the spot are forgotten.
    void pay(int spot, Vec2 bank, const std::function<Landing(int paid, const Sprite& staked)>& landing);
    /// Where a winner's chips go, and how long they take to fade out once there.
    struct Handover {
        Vec2 at;
        float fadeSeconds;
    };

    /// Every staked chip of the spot, and the paid chip beside it, flies to what `destination` gives for its owner
    /// and then fades out.
    void handOut(int spot, const std::function<Handover(long long owner)>& destination);

    /// Takes the chips of one thrower off the spot, as when the bets are cancelled.
    void removeOwner(int spot, long long owner);
    /// Takes every chip off the board.
    void clear();

    int spotCount() const { return static_cast<int>(staked_.size()); }
    const std::vector<RefPtr<Sprite>>& staked(int spot) const { return staked_.at(spot); }
    const std::vector<RefPtr<Sprite>>& paid(int spot) const { return paid_.at(spot); }

private:
    Sprite* addChip(const Picture& picture, Vec2 from, long long owner, int z);
    static Action arrive(Landing landing);

    Node& layer_;
    std::vector<std::vector<RefPtr<Sprite>>> staked_;
    std::vector<std::vector<RefPtr<Sprite>>> paid_;
};

/// Columns of ten chips stacked 5 points apart from `base`, and columns a chip's width apart. From the 31st chip on
/// the pile grows no more: a chip lands beside the third column and fades out.
ChipPiles::Landing stackedLanding(Vec2 base, int count, float chipWidth);
