#pragma once

#include "engine/Widgets.h"
#include "engine/graphics/Pixels.h"

/// An empty scene, and the 100 x 40 pictures "red", "green" and "blue".
class WidgetFixture : public EngineTest {
protected:
    WidgetFixture()
    {
        for (const std::string name : {"red", "green", "blue"})
            engine::pictures().put(name, pictureOf({2, std::string(5, name.front())}, 20));
    }

    static engine::Input& input() { return engine::stage().input(); }
    engine::Color pixelAt(engine::Vec2 world)
    {
        return colorAt(screenshot(), static_cast<int>(world.x), static_cast<int>(world.y));
    }
    /// The events since the last call, joined by blanks.
    std::string heard() { return fmt::format("{}", fmt::join(takeEvents(), " ")); }
};
