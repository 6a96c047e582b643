/*
 * Lays out a grid of 30 emoticons and turns a tap into the code sent to the server. Picture, wire
 * code and animation name all come from the cell index plus one, so index 0 stands for
 * emotion/1.png, 1.swf and anim/1.
 */
#include "ui/framework/chat/ListEmotion.h"

#include "core/net/SystemMessageFactory.h"

namespace {

constexpr int kColumns = 6;
constexpr int kRows = 5;
constexpr int kCell = 70;

std::string wireCode(int index)
{
    return fmt::format("{}.swf", index + 1);
}

} // namespace

std::string ListEmotion::getEmotionAnim(std::string_view code)
{
    // Comparing with the generated codes accepts exactly 1.swf to 30.swf; 31.swf or 01.swf finds
    // no match.
    for (int index = 0; index < kColumns * kRows; ++index)
        if (code == wireCode(index))
            return fmt::format("anim/{}", index + 1);
    return {};
}

void ListEmotion::setUp()
{
    setSize({kColumns * kCell, kRows * kCell});
    add<NineSlice>({.at = center()}, "bg_9x9_sub_menu_item.png", size());
    for (int index = 0; index < kColumns * kRows; ++index) {
        // The remainder gives the column and the quotient the row, counted from the bottom: index
        // 8 is column 2, row 1, at (143, 73).
        const Vec2 corner(3 + index % kColumns * kCell, 3 + index / kColumns * kCell);
        add<Sprite>({.at = corner, .anchor = anchors::kBottomLeft, .scale = 0.7F},
                    fmt::format("emotion/{}.png", index + 1));
    }
    listenToTouches({.began =
                         [this](const Touch& touch) {
                             const bool inside = hitTest(touch.position);
                             if (!inside)
                                 hide();
                             return inside;
                         },
                     .ended = [this](const Touch& touch) { pickAt(toLocal(touch.position)); }});
}

void ListEmotion::pickAt(Vec2 local)
{
    // A touch that began inside can end outside, and this check keeps the index within 0 to 29.
    if (local.x < 0 || local.y < 0 || local.x >= width() || local.y >= height())
        return;
    // Each division drops its fraction before the row is multiplied: (150, 75) gives 1 * 6 + 2 =
    // 8.
    const int index = static_cast<int>(local.y) / kCell * kColumns + static_cast<int>(local.x) / kCell;
    if (app().ownUser)
        sendToServer(SystemMessageFactory::getMessageRequestPlayEmotion(wireCode(index), app().ownUser->id));
    hide();
}
