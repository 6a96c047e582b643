#pragma once

#include "ui/framework/Ui.h"

/// Chan's pot ("gà", the chicken) in the top bar: a chick, which grows up for good once the pot holds ten bets.
class ChanPotBox : public Node {
public:
    /// Without a bet the chick stays as it is.
    void setTotal(long long total, long long bet);

protected:
    void setUp() override;

private:
    SkeletalAnimation* addAnimation(const std::string& name, bool visible);

    SkeletalAnimation* grown_ = nullptr;
    SkeletalAnimation* chick_ = nullptr;
    SkeletalAnimation* change_ = nullptr;
    Label* total_ = nullptr;
};
