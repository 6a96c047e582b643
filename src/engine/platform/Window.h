#pragma once

#include "engine/Geometry.h"
#include "engine/graphics/Image.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>

union SDL_Event;
struct SDL_Window;

namespace engine {

class Renderer;
enum class LatePictures;

struct WindowOptions {
    std::string title;
    /// Its shape decides the design height.
    Size size{1280, 720};
    bool hidden = false;
    /// Builds the first scene. It runs on a thread of its own while this one loads the graphics driver, which takes
    /// longer, so it must not use SDL; its pictures are read and decoded meanwhile. The window opens once it is done.
    std::function<void()> launch;
};

/// The system's window: it shows the stage and feeds it the user's input. A program is
///
///     const auto window = Window::open({.title = "Hall", .launch = [] { stage().show(make<FirstScene>()); }});
///     window->run();
class Window {
public:
    /// Null, with a log line, when there is no display or nothing to draw with.
    static std::unique_ptr<Window> open(const WindowOptions& options);

    Window(SDL_Window* window, std::unique_ptr<Renderer> renderer);
    ~Window();

    /// Runs frames until the window is closed or the stage quits, and then clears the stage.
    void run();

    void handleEvents();
    /// Hands the stage to the renderer, without showing it yet.
    void draw(LatePictures late);
    /// Draws and shows the stage if it has changed, and says whether it had. A picture that is still being decoded
    /// appears in a later frame; only the very first frame waits for all.
    bool drawIfChanged();
    /// Always complete.
    Image screenshot();
    void resize(Size size);
    void setIcon(const Image& icon);
    Renderer& renderer() { return *renderer_; }

private:
    /// Sleeps until the next frame is due. While a box takes text, it takes each event as it comes: a key is read
    /// against the keyboard map of its moment, which a program that types by remapping a key for each letter changes
    /// a few milliseconds later.
    void awaitFrame(std::chrono::steady_clock::time_point due);
    void handle(const SDL_Event& event);
    void handleWindowEvent(const SDL_Event& event);
    void handleKeyDown(const SDL_Event& event);
    void setEditArea(const std::optional<Rect>& area);
    Transform worldToWindow() const;
    Vec2 toWorld(int x, int y) const;

    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<Renderer> renderer_;
    Vec2 pointer_;
    bool hasDrawn_ = false;
};

} // namespace engine
