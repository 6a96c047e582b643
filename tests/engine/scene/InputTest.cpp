/*
 * Presses, drags and back keys are sent through a live stage, and the order of the notes left in
 * `events` is what the tests compare. `listener` builds a touch listener whose answer to `began`
 * decides whether it claims the touch and, with `swallows`, whether those behind it are asked.
 * Most expectations therefore hinge on a name that is absent as much as on those present. The last
 * test turns to the driver itself, whose taps must fail on a control that is out of reach.
 */
#include "engine/EngineTest.h"
#include "engine/widgets/Widget.h"

#include <gtest/gtest-spi.h>

using namespace engine;

namespace {

struct Touches : EngineTest {
    // `began` notes the bare name and the other phases add a word, so a lone name in `events`
    // means "was asked", whether or not it claimed.
    TouchListener listener(const std::string& name, bool claims, bool swallows)
    {
        return {.began =
                    [=, this](const Touch&) {
                        events.push_back(name);
                        return claims;
                    },
                .moved = note(name + " moved"),
                .ended = note(name + " ended"),
                .cancelled = note(name + " cancelled"),
                .swallows = swallows};
    }

    Input& input = stage().input();
};

TEST_F(Touches, GoFrontMostFirstThenToFixedPriorities)
{
    // Registered in the reverse of the expected order, so that 1 coming before 5 can only be due
    // to the number. Both come after every node, whatever the time of registration.
    const Registration late = input.listenToTouches(5, listener("late", false, true));
    const Registration early = input.listenToTouches(1, listener("early", false, true));
    Node* parent = scene->add<Node>();
    parent->listenToTouches(listener("parent", false, true));
    // Nobody on the stage claims, so `swallows` has no effect and the touch runs through all of
    // them. An invisible node is still asked, and z = 1 puts it before its sibling. The child at z
    // = -1 comes after its own parent.
    parent->add<Node>({.z = 1, .visible = false})->listenToTouches(listener("hidden", false, true));
    parent->add<Node>()->listenToTouches(listener("child", false, true));
    parent->add<Node>({.z = -1})->listenToTouches(listener("behind", false, true));
    // This one would claim and swallow the touch if it were asked, which would empty the rest of
    // the list.
    make<Node>()->listenToTouches(listener("off stage", true, true));
    tapAt({5, 5});
    EXPECT_EQ(events, (Events{"hidden", "child", "parent", "behind", "early", "late"}));
}

TEST_F(Touches, StayWithTheirClaimersEvenUnderANewOverlay)
{
    scene->add<Node>()->listenToTouches(listener("back", true, true));
    scene->add<Node>()->listenToTouches(listener("middle", true, true));
    // The front claims without swallowing, so the middle is asked too. The middle swallows, so the
    // back is not.
    scene->add<Node>()->listenToTouches(listener("front", true, false));
    input.press({1, 1});
    // Added between press and release: the touch under way still goes to its two claimers, while
    // the next tap ends at this node and leaves no note.
    scene->add<Node>()->blockInput();
    // Released away from where it was pressed, so a move is delivered before the end.
    input.release({9, 9});
    EXPECT_EQ(takeEvents(), (Events{"front", "middle", "front moved", "middle moved", "front ended", "middle ended"}));
    tapAt({1, 1});
    EXPECT_EQ(events, Events{});
}

TEST_F(Touches, ListenersMayComeAndGoDuringADispatch)
{
    const ListenerId dropped = scene->listenToTouches(listener("dropped", true, true));
    Node* sibling = scene->add<Node>();
    sibling->listenToTouches(listener("sibling", true, true));
    Node* actor = scene->add<Node>();
    stepFrame();
    // Front-most, hence asked first. Its callback removes the sibling, the scene's own listener
    // and the very node it runs on, so none of them may be called afterwards, not even for
    // `ended`. The listener it adds has to wait for the second tap.
    actor->listenToTouches({.began =
                                [=, this](const Touch&) {
                                    scene->removeAllChildren();
                                    scene->removeListener(dropped);
                                    scene->listenToTouches(listener("added", false, true));
                                    return true;
                                },
                            .ended = note("actor ended"),
                            .swallows = false});
    tapAt({1, 1});
    EXPECT_EQ(events, Events{});
    tapAt({1, 1});
    EXPECT_EQ(events, Events{"added"});
}

TEST_F(Touches, OneClaimerCanTakeTheTouchFromTheOthers)
{
    scene->add<Node>()->listenToTouches(listener("button", true, true));
    Node* list = scene->add<Node>();
    TouchListener dragging = listener("list", true, false);
    // Replaces the noting `moved`, so "list moved" does not appear. Naming the list as the keeper
    // cancels the button before it hears of the move, and the list goes on to its end.
    dragging.moved = [=, this](const Touch&) { input.cancelTouch(list); };
    list->listenToTouches(dragging);
    drag({0, 0}, {50, 0});
    EXPECT_EQ(events, (Events{"list", "button", "button cancelled", "list ended"}));
}

TEST_F(Touches, TheBackKeyStopsAtTheFirstThatTakesIt)
{
    // The highest z is asked first: 2 declines, 1 accepts, and 0 is not reached.
    for (const int z : {0, 1, 2}) {
        scene->add<Node>({.z = z})->listenToBackKey([=, this] {
            events.push_back(std::to_string(z));
            return z == 1;
        });
    }
    pressBack();
    EXPECT_EQ(events, (Events{"2", "1"}));
}

TEST_F(Touches, TheDriverTapsOnlyWhatAUserCould)
{
    const std::pair<const char*, std::function<void(Node&, Text&)>> obstacles[] = {
        {"hidden", [](Node& dialog, Text&) { dialog.setVisible(false); }},
        {"disabled", [](Node&, Text& button) { button.setEnabled(false); }},
        {"covered", [](Node& dialog, Text&) { dialog.add<Layer>()->blockInput(); }},
        {"clipped",
         [](Node& dialog, Text&) {
             dialog.setClipRect({0, 0, 10, 10});
         }},
        {"off the screen", [](Node&, Text& button) { button.setX(-200); }},
    };
    // Each round first taps the unobstructed button, which proves that it works. The single
    // "click" checked after the failed attempt thus covers both taps.
    for (const auto& [name, obstruct] : obstacles) {
        auto* dialog = scene->add<Layer>();
        dialog->blockInput();
        auto* button = dialog->add<Text>({.at = {100, 100}}, "Đánh");
        button->onClick(note("click"));
        // The same text again, without a click handler: `tapText` has to settle on the button.
        dialog->add<Label>({.at = {300, 300}}, "Đánh");
        tapText("Đánh");
        obstruct(*dialog, *button);
        EXPECT_FALSE(tryTap(button)) << name;
        EXPECT_EQ(takeEvents(), Events{"click"}) << name;
        // Without this, dialogs would pile up and cover each other. It also leaves no such text
        // for the last check, which expects `tapText` itself to report a failure.
        dialog->removeFromParent();
    }
    EXPECT_NONFATAL_FAILURE(tapText("Đánh"), "is not shown");
}

} // namespace
