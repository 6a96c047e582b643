#include "ui/tables/common/Chips.h"

ChipCounts calPhinh(double amount, long long roomBet)
{
    constexpr double kMostOfAKind = 10;
    // A large chip is used only well above its value, so that a bet shows as a stack and not as one chip.
    constexpr struct {
        int denomination;
        double units;
        double usedAbove;
    } kLargeChips[] = {{4, 100, 500}, {3, 50, 200}, {2, 10, 50}, {1, 5, 20}};

    ChipCounts counts{};
    const double unit = std::trunc(static_cast<double>(roomBet) / 10);
    if (unit <= 0)
        return counts;
    for (const auto& chip : kLargeChips) {
        if (amount > chip.usedAbove * unit) {
            const double count = std::trunc(amount / (chip.units * unit));
            amount -= count * chip.units * unit;
            counts[chip.denomination] = static_cast<int>(std::min(count, kMostOfAKind));
        }
    }
    if (amount > 0)
        counts[0] = static_cast<int>(std::clamp(amount / unit, 1.0, kMostOfAKind));
    return counts;
}

Sprite* makeChip(int denomination)
{
    auto* chip = make<Sprite>(fmt::format("res/xito/{}.png", denomination + 1));
    chip->place({.scale = 0.25F, .name = "phinh"});
    return chip;
}
