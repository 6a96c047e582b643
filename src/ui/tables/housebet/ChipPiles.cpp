/*
 * Moves bet chips between players, spots and bank, keeping one list of staked and one of paid
 * sprites per spot. throwChip fills the staked list, collect sends the losing spots' chips to the
 * bank, pay adds one paid chip per staked chip in the same order, and handOut relies on that order
 * to fly both together. The flights leave the lists as they are; clear empties them for the next
 * round.
 */
#include "ui/tables/housebet/ChipPiles.h"

namespace {

constexpr const char* kChipName = "phinh";
constexpr int kColumn = 10;
constexpr int kTallestPile = 30;
constexpr float kStep = 5;

} // namespace

ChipPiles::ChipPiles(Node& layer, int spotCount) : layer_(layer), staked_(spotCount), paid_(spotCount) {}

Sprite* ChipPiles::addChip(const Picture& picture, Vec2 from, long long owner, int z)
{
    // The tag is an int, so the user id is narrowed to fit. handOut turns kNoTag back into
    // kNoOwner.
    const int tag = owner == kNoOwner ? kNoTag : static_cast<int>(owner);
    return layer_.add<Sprite>({.at = from, .anchor = anchors::kCenter, .z = z, .tag = tag, .name = kChipName}, picture);
}

Action ChipPiles::arrive(Landing landing)
{
    if (landing.fades)
        return parallel(moveTo(kFlightSeconds, landing.at), fadeOut(kFlightSeconds));
    return moveTo(kFlightSeconds, landing.at);
}

Sprite* ChipPiles::throwChip(int spot, const Picture& picture, Vec2 from, Landing landing, long long owner, float delay,
                             int z)
{
    Sprite* chip = addChip(picture, from, owner, z);
    chip->run(delay > 0 ? sequence(engine::delay(delay), arrive(landing)) : arrive(landing));
    staked_.at(spot).emplace_back(chip);
    return chip;
}

void ChipPiles::collect(const std::function<bool(int spot)>& lost, Vec2 bank, std::optional<float> fadeSeconds)
{
    for (int spot = 0; spot < spotCount(); ++spot) {
        if (!lost(spot))
            continue;
        for (const RefPtr<Sprite>& chip : staked_[spot]) {
            if (fadeSeconds)
                chip->run(parallel(moveTo(kFlightSeconds, bank), fadeOut(*fadeSeconds)));
            else
                chip->run(moveTo(kFlightSeconds, bank));
        }
    }
}

void ChipPiles::pay(int spot, Vec2 bank, const std::function<Landing(int paid, const Sprite& staked)>& landing)
{
    std::vector<RefPtr<Sprite>>& paid = paid_.at(spot);
    // This drops the list's hold on earlier paid chips but leaves them in the layer, where clear()
    // finds them by name.
    paid.clear();
    for (const RefPtr<Sprite>& staked : staked_.at(spot)) {
        Sprite* chip = addChip(staked->picture(), bank, kNoOwner, staked->z());
        // The size is read before the chip joins the list, so the first paid chip is number 0.
        chip->run(arrive(landing(static_cast<int>(paid.size()), *staked)));
        paid.emplace_back(chip);
    }
}

void ChipPiles::handOut(int spot, const std::function<Handover(long long owner)>& destination)
{
    const std::vector<RefPtr<Sprite>>& staked = staked_.at(spot);
    const std::vector<RefPtr<Sprite>>& paid = paid_.at(spot);
    for (std::size_t i = 0; i < staked.size(); ++i) {
        const Handover to = destination(staked[i]->tag() == kNoTag ? kNoOwner : staked[i]->tag());
        const Action flight = sequence(moveTo(kFlightSeconds, to.at), fadeOut(to.fadeSeconds));
        // A chip that faded out on landing, as on a full pile, must be visible again for this
        // flight.
        staked[i]->setOpacity(255);
        staked[i]->run(flight);
        // The paid list is shorter, or empty, when pay has not run since the last chips were
        // thrown.
        if (i < paid.size())
            paid[i]->run(flight);
    }
}

void ChipPiles::removeOwner(int spot, long long owner)
{
    std::erase_if(staked_.at(spot), [&](const RefPtr<Sprite>& chip) {
        if (chip->tag() != owner)
            return false;
        chip->removeFromParent();
        return true;
    });
}

void ChipPiles::clear()
{
    for (auto* piles : {&staked_, &paid_})
        for (std::vector<RefPtr<Sprite>>& pile : *piles) {
            for (const RefPtr<Sprite>& chip : pile)
                chip->removeFromParent();
            pile.clear();
        }
    while (Node* stray = layer_.child(kChipName))
        stray->removeFromParent();
}

ChipPiles::Landing stackedLanding(Vec2 base, int count, float chipWidth)
{
    // With a chip 40 wide, count 12 lands at (40, 10): second column, third chip. Count 30 lands
    // at (80, 45), on top of the chip with count 29, and fades.
    if (count >= kTallestPile)
        return {base + Vec2(2 * chipWidth, 45), true};
    return {base + Vec2(static_cast<float>(count / kColumn) * chipWidth, kStep * static_cast<float>(count % kColumn)),
            false};
}
