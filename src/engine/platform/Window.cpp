#include "engine/platform/Window.h"

#include "base/Log.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Surface.h"
#include "engine/platform/MesaLeaks.h"
#include "engine/scene/Stage.h"
#include "engine/services/Audio.h"
#include "engine/services/HttpClient.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <future>
#include <malloc.h>
#include <thread>
#include <vector>

namespace engine {

namespace {

constexpr std::chrono::microseconds kFrameTime{1'000'000 / 60};
constexpr std::chrono::milliseconds kBackgroundNap{100};
/// A screen that has been still for this many frames is looked after half as often.
constexpr int kFramesUntilStill = 30;
constexpr int kSmallestSide = 240;
/// The largest block that the heap gives out, and the most of its free top that it keeps.
constexpr int kLargestBlock = 1 << 18;

/// Pixels are decoded on one thread and stored on another. With a heap for each, every thread would hoard what it has
/// freed. Whole pictures stay out of the heap, which their coming and going would leave full of holes.
void shareFreedMemoryBetweenThreads()
{
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, kLargestBlock);
    mallopt(M_TRIM_THRESHOLD, kLargestBlock);
#endif
}

/// Opening the device, the graphics driver writes some 15 MB of fresh memory, most of it in blocks larger than the heap
/// gives out, and each page of it costs a fault the first time it is written: without a graphics card, that is nearly
/// half of opening the device. While the window opens, another thread writes 16 MB of the heap and frees it. The heap
/// keeps it until the device is open and gives the driver's blocks, large ones too, from it, already mapped. More
/// would spare a few faults more, but the driver leaves part of some large blocks unwritten, and those parts would then
/// stay mapped for as long as the driver runs. The first screen's change gives back what the driver has not taken.
class WarmHeap {
public:
    WarmHeap()
    {
        shareFreedMemoryBetweenThreads();
#ifdef __GLIBC__
        mallopt(M_TRIM_THRESHOLD, static_cast<int>(2 * kBytes));
        warmed_ = std::async(std::launch::async, [] {
            // Each below the size that malloc maps on its own, so that they come from the heap.
            constexpr std::size_t kBlock = std::size_t{64} << 10;
            std::vector<std::unique_ptr<char[]>> blocks(kBytes / kBlock);
            for (auto& block : blocks) {
                block = std::make_unique_for_overwrite<char[]>(kBlock);
                // Not left out as a store that nothing reads.
                volatile char* pages = block.get();
                for (std::size_t at = 0; at < kBlock; at += kPage)
                    pages[at] = 0;
            }
        });
#endif
    }
    WarmHeap(const WarmHeap&) = delete;
    WarmHeap& operator=(const WarmHeap&) = delete;
    ~WarmHeap()
    {
        release();
    }

    /// Once the driver has taken what it needs.
    void release()
    {
        if (!warmed_.valid())
            return;
        warmed_.get();
        shareFreedMemoryBetweenThreads();
    }

private:
    static constexpr std::size_t kBytes = std::size_t{16} << 20;
    static constexpr std::size_t kPage = 4096;
    std::future<void> warmed_;
};

/// Without a graphics card, Mesa draws on as many threads as there are cores, and wakes all of them for every frame.
/// A frame of a screen that sits there changes a few small areas, which a few threads draw at a fraction of the cost
/// of waking them all, and a whole window still in a few milliseconds. A choice of the user's own stands.
void drawOnFewThreadsWithoutACard()
{
    constexpr const char* kRasterThreads = "4";
    setenv("LP_NUM_THREADS", kRasterThreads, 0);
}

int rounded(float value)
{
    return static_cast<int>(std::lround(value));
}

SDL_Window* createWindow(const WindowOptions& options)
{
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        logs::error("Cannot open a display: {}", SDL_GetError());
        return nullptr;
    }
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    SDL_Window* handle = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          rounded(options.size.width), rounded(options.size.height), flags);
    if (!handle) {
        logs::error("Cannot open a window: {}", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    return handle;
}

void closeWindow(SDL_Window* window)
{
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::chrono::microseconds frameTime(int framesUndrawn)
{
    if (stage().isInBackground())
        return kBackgroundNap;
    return framesUndrawn < kFramesUntilStill ? kFrameTime : 2 * kFrameTime;
}

/// Shows the whole stage as large as fits, centred, on a surface that is counted from its top left.
Transform fitInto(Size surface)
{
    const Size design = screenSize();
    const float scale = std::min(surface.width / design.width, surface.height / design.height);
    const Vec2 margin = surface.center() - design.center() * scale;
    return Transform::of({std::round(margin.x), surface.height - std::round(margin.y)}, 0, {scale, -scale});
}

std::optional<EditKey> editKeyOf(SDL_Keycode key)
{
    switch (key) {
    case SDLK_BACKSPACE: return EditKey::Backspace;
    case SDLK_DELETE: return EditKey::Delete;
    case SDLK_LEFT: return EditKey::Left;
    case SDLK_RIGHT: return EditKey::Right;
    case SDLK_UP: return EditKey::Up;
    case SDLK_DOWN: return EditKey::Down;
    case SDLK_HOME: return EditKey::Home;
    case SDLK_END: return EditKey::End;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return EditKey::Enter;
    case SDLK_TAB: return EditKey::Tab;
    default: return {};
    }
}

bool isPaste(const SDL_Keysym& key)
{
    return (key.sym == SDLK_v && (key.mod & (KMOD_CTRL | KMOD_GUI))) ||
           (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT));
}

} // namespace

std::unique_ptr<Window> Window::open(const WindowOptions& options)
{
    WarmHeap heap;
    drawOnFewThreadsWithoutACard();
    stage().setWindowShape(options.size);
    std::future<void> launched;
    if (options.launch) {
        TextureStore::getInstance()->prepare();
        launched = std::async(std::launch::async, options.launch);
    }
    SDL_Window* handle = createWindow(options);
    Renderer::Device device = handle ? Renderer::openDevice(handle) : Renderer::Device(nullptr, SDL_DestroyRenderer);
    heap.release();
    if (launched.valid())
        launched.get();
    auto window = handle ? std::make_unique<Window>(handle, Renderer::create(handle, std::move(device))) : nullptr;
    keepMesaLoaded();
    if (window && window->renderer_)
        return window;
    TextureStore::getInstance()->close(); // its threads must not run on while the program ends
    return nullptr;
}

Window::Window(SDL_Window* window, std::unique_ptr<Renderer> renderer)
    : window_(window, closeWindow), renderer_(std::move(renderer))
{
    SDL_SetWindowMinimumSize(window, kSmallestSide, kSmallestSide);
    SDL_StopTextInput();
    stage().input().setEditAreaHandler([this](const std::optional<Rect>& area) { setEditArea(area); });
    stage().invalidate();
}

Window::~Window()
{
    stage().input().setEditAreaHandler({});
}

void Window::run()
{
    bool isFirstFrame = true;
    int framesUndrawn = 0;
    auto due = std::chrono::steady_clock::now();
    while (!stage().isQuitting()) {
        handleEvents();
        stage().frame();
        framesUndrawn = drawIfChanged() ? 0 : std::min(framesUndrawn + 1, kFramesUntilStill);
        // Each can be slow, so the user gets a picture first.
        if (std::exchange(isFirstFrame, false)) {
            HttpClient::getInstance()->loadLibraryAhead();
            Audio::getInstance()->openDevice();
        }
        due = std::max(due + frameTime(framesUndrawn), std::chrono::steady_clock::now());
        awaitFrame(due);
    }
    stage().clear();
    Audio::getInstance()->closeDevice();
}

void Window::draw(LatePictures late)
{
    // The bands around the picture take the colour of the scene that is shown.
    const Color surround = stage().scene() ? stage().scene()->surroundColor() : colors::kBlack;
    if (surround != renderer_->clearColor()) {
        renderer_->setClearColor(surround);
        stage().invalidate();
    }
    renderer_->beginFrame(late);
    const Size output = renderer_->outputSize();
    const Transform toPixels = fitInto(output);
    Canvas canvas(*renderer_, toPixels, toPixels.apply(Rect({}, screenSize())).intersection({{}, output}));
    renderer_->endFrame(stage().draw(canvas));
    hasDrawn_ = true;
    // What was left out, or drawn from a stand-in, is drawn again once its pictures are there.
    for (const Rect& area : renderer_->missed().rectangles({{}, output}))
        stage().invalidate(area);
}

bool Window::drawIfChanged()
{
    const bool changed = stage().needsDrawing() && !stage().isInBackground();
    if (changed) {
        draw(hasDrawn_ ? LatePictures::Skip : LatePictures::Await);
        renderer_->present();
    }
    renderer_->textures().upkeep();
    return changed;
}

Image Window::screenshot()
{
    draw(LatePictures::Await);
    Image image = renderer_->readPixels();
    renderer_->present();
    return image;
}

void Window::resize(Size size)
{
    SDL_SetWindowSize(window_.get(), rounded(size.width), rounded(size.height));
}

void Window::setIcon(const Image& icon)
{
    SDL_SetWindowIcon(window_.get(), surfaceOver(icon).get());
}

Transform Window::worldToWindow() const
{
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return fitInto({width, height});
}

Vec2 Window::toWorld(int x, int y) const
{
    return worldToWindow().inverse().value_or(Transform()).apply(Vec2(x, y));
}

void Window::setEditArea(const std::optional<Rect>& area)
{
    if (!area) {
        SDL_StopTextInput();
        return;
    }
    const Rect shown = worldToWindow().apply(*area);
    SDL_Rect rect{rounded(shown.origin.x), rounded(shown.origin.y), rounded(shown.size.width),
                  rounded(shown.size.height)};
    SDL_StartTextInput();
    SDL_SetTextInputRect(&rect);
}

void Window::awaitFrame(std::chrono::steady_clock::time_point due)
{
    using std::chrono::milliseconds;
    // Only while a box takes text: waiting on events costs more of a still screen's time than sleeping.
    for (auto left = due - std::chrono::steady_clock::now(); SDL_IsTextInputActive() && left >= milliseconds(1);
         left = due - std::chrono::steady_clock::now()) {
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, static_cast<int>(std::chrono::duration_cast<milliseconds>(left).count())))
            handle(event);
    }
    std::this_thread::sleep_until(due);
}

void Window::handleEvents()
{
    for (SDL_Event event; SDL_PollEvent(&event);)
        handle(event);
}

void Window::handle(const SDL_Event& event)
{
    Input& input = stage().input();
    switch (event.type) {
    case SDL_QUIT: stage().quit(); break;
    case SDL_WINDOWEVENT: handleWindowEvent(event); break;
    case SDL_APP_DIDENTERBACKGROUND: stage().setInBackground(true); break;
    case SDL_APP_DIDENTERFOREGROUND: stage().setInBackground(false); break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            input.press(toWorld(event.button.x, event.button.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            input.release(toWorld(event.button.x, event.button.y));
        break;
    case SDL_MOUSEMOTION:
        pointer_ = toWorld(event.motion.x, event.motion.y);
        input.move(pointer_);
        break;
    case SDL_MOUSEWHEEL: input.turnWheel({pointer_, {event.wheel.preciseX, event.wheel.preciseY}}); break;
    case SDL_KEYDOWN: handleKeyDown(event); break;
    case SDL_KEYUP:
        if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)
            input.pressBack();
        break;
    case SDL_TEXTINPUT: input.typeText(event.text.text); break;
    case SDL_TEXTEDITING: input.compose(event.edit.text); break;
    default: break;
    }
}

void Window::handleWindowEvent(const SDL_Event& event)
{
    switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED: stage().setInBackground(true); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_FOCUS_GAINED: stage().setInBackground(false); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: stage().input().cancelTouch(); break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: stage().invalidate(); break;
    default: break;
    }
}

void Window::handleKeyDown(const SDL_Event& event)
{
    if (isPaste(event.key.keysym)) {
        const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
        if (text)
            stage().input().typeText(text.get());
    } else if (const auto key = editKeyOf(event.key.keysym.sym)) {
        stage().input().pressKey(*key);
    }
}

} // namespace engine
