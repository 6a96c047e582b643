#pragma once

#include "engine/Engine.h"
#include "fixtures/TemporaryHome.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Window;
}

/// Runs a program as a user would, in a temporary home, on a clock that only the test moves. Nothing is drawn unless
/// a screenshot is asked for. An asset or language key that turns out to be missing fails the test, and so does a node
/// that outlives it. Make it a base or a member of a fixture:
///
///     struct SignIn : testing::Test, Driver {};
///     TEST_F(SignIn, ...) { start(launchApplication); tapText("Đăng nhập"); EXPECT_TRUE(waitForText("Sảnh")); }
class Driver {
public:
    static constexpr engine::Size kWide{1136, 639};     ///< 16:9, one pixel a unit.
    static constexpr engine::Size kLessWide{1136, 710}; ///< 16:10, one pixel a unit.
    static constexpr engine::Size kSquarish{1136, 852}; ///< 4:3, one pixel a unit.
    static constexpr float kFrameSeconds = 1.F / 60;
    static constexpr float kPatience = 30;

    explicit Driver(engine::Size windowSize = kWide, unsigned seed = 1);
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;
    virtual ~Driver();

    // The program

    /// Calls the function that starts the program, and runs the frame at whose end its first scene is on stage.
    void start(const std::function<void()>& launch);
    /// For a test of a single part: shows an empty scene to put it on.
    engine::Scene* showEmptyScene();
    /// Ends the program and resets every singleton, but keeps the home: `start` is then a second launch.
    void stop();
    /// Takes effect for the next launch; the program is stopped.
    void setWindowSize(engine::Size size);
    const TemporaryHome& home() const { return home_; }
    /// Lets an asset whose name contains this text be missing.
    void allowMissing(std::string part) { allowedMissing_.push_back(std::move(part)); }

    // Time

    /// Runs before each frame, with the frame's time: the place to step servers.
    void onFrame(std::function<void(float seconds)> hook) { hooks_.push_back(std::move(hook)); }
    /// The seconds that have been stepped.
    double now() const { return now_; }
    void stepFrame(float seconds = kFrameSeconds);
    void stepFrames(int count);
    void advance(float seconds);
    /// Steps until the condition holds; false if it does not within that many stepped seconds.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, float seconds = kPatience);
    [[nodiscard]] bool waitForText(std::string_view part, float seconds = kPatience);

    // Looking. Only nodes that are shown count, the front-most first.

    std::vector<engine::Node*> shownNodes() const;
    template <class T = engine::Node>
    std::vector<T*> findAll(const std::function<bool(T&)>& matches = {}) const
    {
        std::vector<T*> found;
        for (engine::Node* node : shownNodes())
            if (T* typed = dynamic_cast<T*>(node); typed && (!matches || matches(*typed)))
                found.push_back(typed);
        return found;
    }
    /// The first T, or the first with that name; null if there is none.
    template <class T = engine::Node>
    T* find(std::string_view name = {}) const
    {
        const auto found = findAll<T>([name](T& node) { return name.empty() || node.name() == name; });
        return found.empty() ? nullptr : found.front();
    }
    /// The node that shows exactly this text.
    engine::Node* findText(std::string_view text) const;
    /// Whether any shown text contains `part`.
    bool showsText(std::string_view part) const;
    std::vector<std::string> shownTexts() const;

    // Acting, through the input path that the window uses. Each ends with a frame.

    /// Taps the middle of the node. False, and nothing is tapped, if it is hidden, disabled, off the screen, clipped
    /// away or covered, or if nothing listens there.
    [[nodiscard]] bool tryTap(const engine::Node* node);
    /// These fail the test where `tryTap` gives false. Of several matches, one on a widget is preferred.
    void tap(const engine::Node* node);
    void tap(std::string_view name);
    void tapText(std::string_view text);
    void tapAt(engine::Vec2 position);
    /// Keeps the finger still at `to` for `holdSeconds` before it lifts.
    void drag(engine::Vec2 from, engine::Vec2 to, float seconds = 0.25F, float holdSeconds = 0);
    /// Positive notches turn the wheel away from the user.
    void turnWheel(engine::Vec2 position, float notches);
    /// Fails the test if nothing has the keyboard.
    void type(std::string_view text);
    void pressKey(engine::EditKey key);
    void pressBack();

    // Pictures

    /// An offscreen window, opened on first use.
    engine::Window& window();
    engine::Image screenshot();
    /// Writes <name>.png to the folder in Z708_SCREENS. Without that variable it does nothing.
    void screenshot(std::string_view name);

protected:
    // The program runs only inside these two, so a benchmark can tell its time from that of the steps and the servers.

    virtual void runFrame() { engine::stage().frame(); }
    virtual void deliver(const std::function<void(engine::Input&)>& event) { event(engine::stage().input()); }

private:
    void prepareStage();
    void endProgram();
    void tapOneOf(std::vector<engine::Node*> candidates, std::string_view what);
    bool touchReached(const engine::Node& target) const;

    TemporaryHome home_;
    engine::Size windowSize_;
    unsigned seed_;
    int nodesBefore_;
    double now_ = 0;
    std::unique_ptr<engine::Window> window_;
    std::vector<std::function<void(float)>> hooks_;
    std::vector<std::string> allowedMissing_;
    Registration missingAssets_;
};
