#pragma once

#include "engine/Engine.h"

#include <string_view>

// What the table's two halves share: the deal and the arrangement in BinhScene.cpp, the result show and the
// return to a table in BinhResultShow.cpp.
namespace binh {

/// Every timed step of the show, which the next deal stops.
inline constexpr int kShowAction = 4200;
inline constexpr int kGoldAction = 4201;
/// Of a board's cards that come to the front, and of what lies over them.
inline constexpr int kRaisedZ = 100;
inline constexpr int kEffectOnPanelZ = 200;

inline void removeNamed(Node& parent, std::string_view name)
{
    while (Node* node = parent.child(name))
        parent.removeChild(node);
}

} // namespace binh
