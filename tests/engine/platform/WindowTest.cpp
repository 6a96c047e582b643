/*
 * Feeds made-up SDL events to the window and checks what reaches the scene, the text focus and the
 * lifecycle listener. Each event goes through SDL's own queue and is handled at once, so its
 * effects are there when the helper returns. The fixture is itself the text receiver and lifecycle
 * listener; its callbacks and the scene's add words to one list, which therefore also proves their
 * order. `takeEvents` empties that list between steps.
 */
#include "engine/platform/Window.h"
#include "engine/graphics/Pixels.h"

#include <SDL2/SDL.h>

using namespace engine;

namespace {

struct Windows : EngineTest, TextReceiver, LifecycleListener {
    // Clears what SDL queued while the window was set up, so it cannot mix with a test's own
    // events.
    Windows() { window().handleEvents(); }

    void send(SDL_Event event)
    {
        SDL_PushEvent(&event);
        window().handleEvents();
    }
    void click(int x, int y, Uint8 button = SDL_BUTTON_LEFT)
    {
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP})
            send({.button = {.type = type, .button = button, .x = x, .y = y}});
    }
    void key(Uint32 type, SDL_Keycode code, Uint16 modifiers = 0)
    {
        send({.key = {.type = type, .keysym = {.sym = code, .mod = modifiers}}});
    }

    void onText(std::string_view text) override { events.emplace_back(text); }
    void onComposition(std::string_view text) override { events.push_back(fmt::format("[{}]", text)); }
    void onEditKey(EditKey key) override { events.push_back(key == EditKey::Backspace ? "backspace" : "other"); }
    // Lets go of the focus wherever a click asks, which the "lost" event below relies on.
    bool keepsFocusAt(Vec2) const override { return false; }
    void onFocusLost() override { events.push_back("lost"); }
    void onBackground() override { events.push_back("background"); }
    void onForeground() override { events.push_back("foreground"); }
};

TEST_F(Windows, ResizingKeepsTheShapeOfThePictureAndOfTheMouse)
{
    // Larger than the screen, so red would spill into the bars if they were not kept black.
    scene->add<ColorLayer>({.scale = 3}, colors::kRed);
    Vec2 touched;
    scene->listenToTouches({.began = [&](const Touch& touch) {
        touched = touch.position;
        return false;
    }});
    window().drawIfChanged();
    window().resize({568, 600});
    window().handleEvents();
    // The frame before the resize settled the scene, so the new size alone must cause this
    // drawing.
    EXPECT_TRUE(window().drawIfChanged());

    const Image shot = screenshot();
    EXPECT_EQ(screenSize(), kWide);
    // At 568 wide the picture is about 320 high, which leaves bars of about 140 above and below;
    // the samples lie 5 pixels either side of each edge.
    EXPECT_EQ(shot.at(5, 135), colors::kBlack);
    EXPECT_EQ(shot.at(5, 145), colors::kRed);
    EXPECT_EQ(shot.at(563, 455), colors::kRed);
    EXPECT_EQ(shot.at(563, 465), colors::kBlack);
    // About 10 pixels above the picture's lower edge at half scale, so 20 units up and 200 across.
    // The right click after it must not replace that position.
    click(100, 450);
    click(7, 7, SDL_BUTTON_RIGHT);
    EXPECT_EQ(touched, Vec2(200, 20));
}

TEST_F(Windows, TheWheelTurnsWhereTheMouseIsAndEscapeIsBackOnRelease)
{
    scene->listenToWheel([this](const Wheel& wheel) {
        events.push_back(fmt::format("{} at {},{}", wheel.notches.y, wheel.position.x, wheel.position.y));
        return true;
    });
    scene->listenToBackKey([this] {
        events.push_back("back");
        return true;
    });
    // The wheel event below carries no position, so the place must come from this last movement.
    send({.motion = {.type = SDL_MOUSEMOTION, .x = 30, .y = 39}});
    send({.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = -2}});
    key(SDL_KEYDOWN, SDLK_ESCAPE);
    EXPECT_EQ(takeEvents(), Events{"-2 at 30,600"});
    key(SDL_KEYUP, SDLK_ESCAPE);
    EXPECT_EQ(events, Events{"back"});
}

TEST_F(Windows, TextGoesToTheFocusUntilAClickElsewhere)
{
    scene->listenToTouches({.began = [this](const Touch&) {
        events.push_back("touch");
        return false;
    }});
    stage().input().focus(*this, {0, 0, 10, 10});
    EXPECT_TRUE(SDL_IsTextInputActive());
    send({.edit = {.type = SDL_TEXTEDITING, .text = "dd"}});
    send({.text = {.type = SDL_TEXTINPUT, .text = "đ"}});
    key(SDL_KEYDOWN, SDLK_BACKSPACE);
    SDL_SetClipboardText("dán");
    // A plain V must add nothing, since typed letters arrive as text events; with Ctrl it pastes.
    key(SDL_KEYDOWN, SDLK_v);
    key(SDL_KEYDOWN, SDLK_v, KMOD_LCTRL);
    // Outside the focused area: the focus is lost first, then the scene gets the touch, and the
    // Backspace after it goes nowhere.
    click(500, 500);
    key(SDL_KEYDOWN, SDLK_BACKSPACE);
    EXPECT_EQ(events, (Events{"[dd]", "đ", "backspace", "dán", "lost", "touch"}));
    EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST_F(Windows, InTheBackgroundThereAreNoFramesAndNoTimePasses)
{
    const Registration listening = stage().listenToLifecycle(this);
    scene->once("timer", 1, note("timer"));
    send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}});
    // Five seconds would set off the one-second timer if they counted. After the return, 0.5 + 0.5
    // complete its second.
    advance(5);
    EXPECT_FALSE(window().drawIfChanged());
    send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}});
    advance(0.5F);
    EXPECT_EQ(takeEvents(), (Events{"background", "foreground"}));
    advance(0.5F);
    EXPECT_EQ(events, Events{"timer"});
}

TEST_F(Windows, TheLoopRunsFramesUntilTheWindowIsClosed)
{
    // The quit comes from a callback set by another callback, so `run` can return only if its loop
    // keeps the scene's timers going.
    scene->after(0, [this] {
        scene->after(0, [] {
            SDL_Event quit{.type = SDL_QUIT};
            SDL_PushEvent(&quit);
        });
    });
    // Weak, so it does not keep the scene alive and can show that `run` has let it go.
    const WeakPtr<Scene> running = scene;
    window().run();
    EXPECT_FALSE(running);
}

} // namespace
