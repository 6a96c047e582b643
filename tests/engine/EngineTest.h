#pragma once

#include "support/Driver.h"

#include <gmock/gmock.h>

#include <ostream>

namespace engine {

inline void PrintTo(Vec2 point, std::ostream* out)
{
    *out << '(' << point.x << ", " << point.y << ')';
}

inline void PrintTo(Size size, std::ostream* out)
{
    *out << size.width << " x " << size.height;
}

inline void PrintTo(const Rect& rect, std::ostream* out)
{
    *out << rect.size.width << " x " << rect.size.height << " at (" << rect.origin.x << ", " << rect.origin.y << ')';
}

inline void PrintTo(Color color, std::ostream* out)
{
    *out << fmt::format("#{:02x}{:02x}{:02x}{:02x}", color.r, color.g, color.b, color.a);
}

} // namespace engine

/// An empty scene on stage, and a record of what happened in which order.
struct EngineTest : testing::Test, Driver {
    using Events = std::vector<std::string>;

    /// A callback of any signature that notes `event`.
    auto note(std::string event)
    {
        return [this, event](auto&&...) { events.push_back(event); };
    }
    Events takeEvents() { return std::exchange(events, {}); }

    engine::Scene* scene = showEmptyScene();
    Events events;
};
