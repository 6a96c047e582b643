/*
 * Lays digit pictures and a closing word picture side by side; a count outside the hand size
 * leaves only the word.
 */
#include "ui/tables/tienlen/NumCard.h"

#include "games/rules/TLMNRules.h"

NumCard::NumCard(int count) : digits_(count >= 0 && count <= TLMNRules::kHandSize ? std::to_string(count) : "")
{
    constexpr float kDigitGap = 2;
    constexpr float kWordGap = 5;
    const auto append = [this](const std::string& picture, float gap) {
        // The node grows with every part, so its width is where the next one starts.
        const float x = children().empty() ? 0 : width() + gap;
        const Sprite* part = add<Sprite>({.at = {x, 0}, .anchor = anchors::kBottomLeft}, picture);
        setSize({x + part->width(), part->height()});
    };
    for (const char digit : digits_)
        append(fmt::format("tlmn/{}.png", digit), kDigitGap);
    append("chung/txt_la.png", kWordGap);
}
