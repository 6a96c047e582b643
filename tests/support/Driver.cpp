/*
 * Runs the program under test frame by frame, on a clock that stepFrame moves, and plays the part
 * of its user. A gesture is delivered to the stage's input and followed by a frame, so its effect
 * can be read at once. The shown texts and the check of whether a touch arrived rest on one
 * front-to-back list of the shown nodes. The constructor prepares the stage, start launches a
 * program on it, and stop ends that program and prepares the stage anew; the destructor also
 * checks that no nodes were left behind.
 */
#include "support/Driver.h"

#include "engine/platform/Window.h"
#include "engine/services/Files.h"
#include "engine/services/HttpClient.h"
#include "engine/services/MissingAssets.h"
#include "engine/widgets/Widget.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <thread>

using namespace engine;

// GCC 12's sanitizer guesses the extent of a loaded library's thread-local data from its address. With Mesa the guess
// is now and then wrong, and the leak check crashes after the tests have passed.
extern "C" [[gnu::visibility("default")]] const char* __asan_default_options() // NOLINT(bugprone-reserved-identifier)
{
    return "intercept_tls_get_addr=0";
}

namespace {

/// Real time given to the network for each stepped frame of a wait.
constexpr std::chrono::microseconds kNetworkNap{500};

// Children are read from the last one back: those with z of 0 or more come before the node itself,
// those with negative z after it. This needs the children to be sorted by z. An invisible node
// hides everything below it.
void collectShown(Node& node, std::vector<Node*>& nodes)
{
    if (!node.isVisible())
        return;
    const auto& children = node.children();
    auto child = children.rbegin();
    for (; child != children.rend() && (*child)->z() >= 0; ++child)
        collectShown(**child, nodes);
    nodes.push_back(&node);
    for (; child != children.rend(); ++child)
        collectShown(**child, nodes);
}

// One disabled widget anywhere above is enough. The walk ends at the root, whose parent is null.
bool isWithinDisabledWidget(const Node* node)
{
    const auto* widget = dynamic_cast<const Touchable*>(node);
    return node && ((widget && !widget->isEnabled()) || isWithinDisabledWidget(node->parent()));
}

/// A touchable widget, or its caption.
bool belongsToWidget(const Node* node)
{
    const auto isTouchable = [](const Node* candidate) {
        const auto* widget = dynamic_cast<const Touchable*>(candidate);
        return widget && widget->isTouchable();
    };
    return isTouchable(node) || isTouchable(node->parent());
}

// A node of empty size has no area to test, so it counts as hit when the position is on the
// screen.
bool isTappableAt(const Node& node, Vec2 position)
{
    return node.isShown() && !isWithinDisabledWidget(&node) && Rect({}, screenSize()).contains(position) &&
           (node.size().empty() || node.hitTest(position));
}

} // namespace

// Live nodes are counted before the stage is prepared, so nodes that were there earlier are not
// blamed on this program. The SDL drivers are set before a window is opened here, so the tests
// need neither a display nor a sound card.
Driver::Driver(Size windowSize, unsigned seed) : windowSize_(windowSize), seed_(seed), nodesBefore_(Node::liveCount())
{
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    prepareStage();
}

Driver::~Driver()
{
    endProgram();
    EXPECT_EQ(Node::liveCount() - nodesBefore_, 0) << "nodes outlived the program";
}

// The clock reads now_, which runs on over a stop and is not set back. A missing asset fails the
// test unless its name contains one of the allowed parts.
void Driver::prepareStage()
{
    stage().setWindowShape(windowSize_);
    stage().setClock([this] { return now_; });
    stage().setDate(std::chrono::system_clock::now());
    stage().seed(seed_);
    missingAssets_ = MissingAssets::getInstance()->observe([this](const std::string& asset) {
        if (std::ranges::none_of(allowedMissing_, [&](const auto& part) { return asset.find(part) != asset.npos; }))
            ADD_FAILURE() << "Missing " << asset;
    });
}

// The order matters: the stage is cleared while the window still exists, and the observer is let
// go before the singletons, its own among them, are reset.
void Driver::endProgram()
{
    stage().clear();
    window_.reset();
    missingAssets_.reset();
    resetSingletons();
}

void Driver::start(const std::function<void()>& launch)
{
    launch();
    stepFrame();
}

Scene* Driver::showEmptyScene()
{
    start([] { stage().show(make<Scene>()); });
    return stage().scene();
}

void Driver::stop()
{
    endProgram();
    prepareStage();
}

// The stage gets its shape in prepareStage, so a running program is ended and the test must start
// it again.
void Driver::setWindowSize(Size size)
{
    windowSize_ = size;
    stop();
}

// Time moves first, so the hooks and the frame both see the new now_.
void Driver::stepFrame(float seconds)
{
    now_ += seconds;
    for (const auto& hook : hooks_)
        hook(seconds);
    runFrame();
}

void Driver::stepFrames(int count)
{
    for (int i = 0; i < count; ++i)
        stepFrame();
}

void Driver::advance(float seconds)
{
    // The count is rounded up but forgives float noise: 30.0001 frames become 30, while 30.4
    // become 31.
    constexpr float kRoundingRoom = 1e-3F;
    stepFrames(static_cast<int>(std::ceil(seconds / kFrameSeconds - kRoundingRoom)));
}

// The condition is asked before the deadline, so something already true needs no frame, and the
// last frame still counts. The limit is in stage time; while a request is running, a short real
// sleep goes with the frame, or the stage seconds could run out before an answer arrives.
bool Driver::waitUntil(const std::function<bool()>& condition, float seconds)
{
    const double deadline = now_ + seconds;
    while (!condition()) {
        if (now_ >= deadline)
            return false;
        if (HttpClient::getInstance()->busy())
            std::this_thread::sleep_for(kNetworkNap);
        stepFrame();
    }
    return true;
}

bool Driver::waitForText(std::string_view part, float seconds)
{
    return waitUntil([&] { return showsText(part); }, seconds);
}

std::vector<Node*> Driver::shownNodes() const
{
    std::vector<Node*> nodes;
    if (Scene* scene = stage().scene())
        collectShown(*scene, nodes);
    return nodes;
}

Node* Driver::findText(std::string_view text) const
{
    const auto found = findAll<Node>([text](Node& node) { return node.shownText() == text; });
    return found.empty() ? nullptr : found.front();
}

bool Driver::showsText(std::string_view part) const
{
    return std::ranges::any_of(shownTexts(), [part](const std::string& text) { return text.find(part) != text.npos; });
}

std::vector<std::string> Driver::shownTexts() const
{
    std::vector<std::string> texts;
    for (const Node* node : shownNodes())
        if (std::string text = node->shownText(); !text.empty())
            texts.push_back(std::move(text));
    return texts;
}

bool Driver::touchReached(const Node& target) const
{
    // A touch that only nodes in front of the target hold was kept from it.
    const std::vector<Node*> nodes = shownNodes();
    // A claimer inside the target, around it or behind it means that the touch arrived. A target
    // that is not in the list has nothing behind it, and without claimers the answer is false.
    const auto behind = std::ranges::find(nodes, &target);
    return std::ranges::any_of(stage().input().claimers(), [&](const Node* claimer) {
        return claimer->isWithin(&target) || target.isWithin(claimer) ||
               std::find(behind, nodes.end(), claimer) != nodes.end();
    });
}

bool Driver::tryTap(const Node* node)
{
    if (!node)
        return false;
    const Vec2 position = node->toWorld(node->center());
    if (!isTappableAt(*node, position))
        return false;
    // The press may delete the node, hence the weak pointer: a target that is gone or hidden
    // counts as reached, and node is not read in that case.
    const WeakPtr<const Node> target(node);
    deliver([&](Input& input) { input.press(position); });
    const bool reached = !target || !target->isShown() || touchReached(*node);
    // A touch that was kept from the target is cancelled, so that whatever covers it is not
    // clicked by mistake.
    deliver([&](Input& input) { reached ? input.release(position) : input.cancelTouch(); });
    stepFrame();
    return reached;
}

void Driver::tapOneOf(std::vector<Node*> candidates, std::string_view what)
{
    // Widgets and their captions are tried before plain nodes of the same name or text, in their
    // old order within both groups. The loop holds weak pointers because a failed try may already
    // have stepped a frame, which can delete later candidates.
    std::ranges::stable_partition(candidates, belongsToWidget);
    for (const auto& candidate : std::vector<WeakPtr<Node>>(candidates.begin(), candidates.end()))
        if (tryTap(candidate.get()))
            return;
    ADD_FAILURE() << what << (candidates.empty() ? " is not shown" : " cannot be tapped") << "; the screen shows "
                  << fmt::format("[{}]", fmt::join(shownTexts(), " | "));
}

void Driver::tap(const Node* node)
{
    // Copied first, because the node may be gone after the try.
    const std::string name = node ? node->name() : "null";
    if (!tryTap(node))
        ADD_FAILURE() << "The node \"" << name << "\" cannot be tapped";
}

void Driver::tap(std::string_view name)
{
    tapOneOf(findAll<Node>([name](Node& node) { return node.name() == name; }), fmt::format("The node \"{}\"", name));
}

void Driver::tapText(std::string_view text)
{
    tapOneOf(findAll<Node>([text](Node& node) { return node.shownText() == text; }),
             fmt::format("The text \"{}\"", text));
}

void Driver::tapAt(Vec2 position)
{
    deliver([&](Input& input) { input.press(position); });
    deliver([&](Input& input) { input.release(position); });
    stepFrame();
}

void Driver::drag(Vec2 from, Vec2 to, float seconds, float holdSeconds)
{
    deliver([&](Input& input) { input.press(from); });
    // There is at least one move, so a drag of 0 seconds jumps to the end in one frame. A length
    // of 2.4 frames is rounded to 2, with moves to the middle and to the end.
    const float frames = std::max(1.F, std::round(seconds / kFrameSeconds));
    for (int frame = 1; static_cast<float>(frame) <= frames; ++frame) {
        deliver([&](Input& input) { input.move(mix(from, to, static_cast<float>(frame) / frames)); });
        stepFrame();
    }
    if (holdSeconds > 0)
        advance(holdSeconds);
    deliver([&](Input& input) { input.release(to); });
    stepFrame();
}

void Driver::turnWheel(Vec2 position, float notches)
{
    deliver([&](Input& input) { input.turnWheel({position, {0, notches}}); });
    stepFrame();
}

void Driver::type(std::string_view text)
{
    // A failure here does not stop the test, and the text is still delivered.
    EXPECT_TRUE(stage().input().focused()) << "nothing has the keyboard to take \"" << text << '"';
    deliver([&](Input& input) { input.typeText(text); });
    stepFrame();
}

void Driver::pressKey(EditKey key)
{
    deliver([&](Input& input) { input.pressKey(key); });
    stepFrame();
}

void Driver::pressBack()
{
    deliver([&](Input& input) { input.pressBack(); });
    stepFrame();
}

// Opened at the first request and kept until the program ends; a request after stop opens a new
// one in the current size.
Window& Driver::window()
{
    if (window_)
        return *window_;
    window_ = Window::open({.size = windowSize_, .hidden = true});
    if (!window_)
        throw std::runtime_error("cannot open an offscreen window");
    return *window_;
}

Image Driver::screenshot()
{
    window().screenshot(); // text that has just stopped zooming is sharp from its second drawing on
    return window().screenshot();
}

void Driver::screenshot(std::string_view name)
{
    // Without the variable no picture is taken and nothing fails. A name may contain folders, as
    // in menu/open, which are made before the picture is written.
    const char* folder = std::getenv("Z708_SCREENS");
    if (!folder)
        return;
    const std::filesystem::path file = std::filesystem::path(folder) / fmt::format("{}.png", name);
    EXPECT_TRUE(Files::createFolders(file.parent_path()) && screenshot().savePng(file)) << "cannot write " << file;
}
