#pragma once

#include "engine/Widgets.h"
#include "support/Driver.h"

#include <gmock/gmock.h>

/// An empty scene, and the 100 x 40 pictures "red", "green" and "blue".
class WidgetFixture : public testing::Test, public Driver {
protected:
    WidgetFixture()
    {
        addPicture("red", engine::colors::kRed);
        addPicture("green", engine::colors::kGreen);
        addPicture("blue", engine::colors::kBlue);
    }

    static void addPicture(std::string name, engine::Color color)
    {
        engine::pictures().put(std::move(name), engine::Picture::fromImage({100, 40, std::vector(100 * 40, color)}));
    }
    static engine::Input& input() { return engine::stage().input(); }

    engine::Color pixelAt(engine::Vec2 world)
    {
        const engine::Image image = screenshot();
        return image.at(static_cast<int>(world.x), image.height - static_cast<int>(world.y));
    }
    std::function<void()> note(std::string event)
    {
        return [this, event] { events.push_back(event); };
    }
    /// The events since the last call, joined by blanks.
    std::string takeEvents() { return fmt::format("{}", fmt::join(std::exchange(events, {}), " ")); }

    engine::Scene* scene = showEmptyScene();
    std::vector<std::string> events;
};
