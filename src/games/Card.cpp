/*
 * Maps card ids to picture names and makes the card's sprite from them.
 */
#include "games/Card.h"

#include "games/rules/CardIds.h"

namespace Z708::Core {

std::string Card::aceHighFrame(int id)
{
    // Moves each id up one rank, the aces wrapping round: 0 becomes 4, "2_bich.png", and 48
    // becomes 0, "1_bich.png".
    return aceLowFrame(isCardId(id) ? (id + kSuitCount) % kDeckSize : id);
}

std::string Card::aceLowFrame(int id)
{
    constexpr const char* kSuitNames[kSuitCount] = {"bich", "chuon", "ro", "co"};
    if (!isCardId(id))
        return kBackFrame;
    return std::to_string(id / kSuitCount + 1) + "_" + kSuitNames[id % kSuitCount] + ".png";
}

engine::Sprite* Card::createSprite(const std::string& frame)
{
    sprite_ = engine::make<engine::Sprite>(engine::Picture(frame));
    return sprite_.get();
}

} // namespace Z708::Core
