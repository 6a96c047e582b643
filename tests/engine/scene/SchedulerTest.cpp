/*
 * Timers and actions are driven by frames of chosen length, so each expectation follows from
 * adding up those lengths. Timers belong to a node or to the stage and are told the time elapsed,
 * while actions are run on a node and change it over time. Both have to carry leftover time across
 * frames, stand being stopped or started from their own callbacks, and end with their node's stay
 * on the stage. The last test checks the easing curves on their own.
 */
#include "engine/EngineTest.h"

#include <map>
#include <thread>

using namespace engine;

namespace {

using Timers = EngineTest;
using Actions = EngineTest;

TEST_F(Timers, FireAfterEachIntervalWithExactlyTheInterval)
{
    std::vector<float> fired;
    // Called a second time under the same name after 59 frames, it must not start the interval
    // again: the next frame still completes the first second.
    const auto schedule = [&] { scene->every("tick", 1, [&](float elapsed) { fired.push_back(elapsed); }); };
    schedule();
    stepFrames(59);
    schedule();
    EXPECT_TRUE(fired.empty());
    stepFrame();
    EXPECT_EQ(fired.size(), 1U);
    // Seven more seconds in frames of 0.7 give seven more firings, each told 1 and not the frame's
    // length.
    for (int i = 0; i < 10; ++i)
        stepFrame(0.7F);
    EXPECT_EQ(fired, std::vector<float>(8, 1));
}

TEST_F(Timers, MayStopOrScheduleThemselves)
{
    // The frame of 0.5 has room for five intervals, but stopping inside the first callback cancels
    // the rest.
    scene->every("stops", 0.1F, [this](float) {
        scene->stopTimer("stops");
        events.push_back("stops");
    });
    // Started again under its own name while firing, it waits for the next frame, although 0.5
    // would cover both intervals. By then it stands behind "frame", hence "0.25" before "again".
    scene->once("again", 0.1F, [this] { scene->once("again", 0.1F, note("again")); });
    scene->everyFrame("frame", [this](float elapsed) { events.push_back(fmt::format("{}", elapsed)); });
    stepFrame(0.5F);
    stepFrame(0.25F);
    stepFrame(0.25F);
    EXPECT_EQ(events, (Events{"stops", "0.5", "0.25", "again", "0.25"}));
}

/// Timers started apart still fire together, so that the frames between them draw nothing, and no time is lost.
TEST_F(Timers, EveryFewFramesFireInTheSameFramesWithTheTimeSinceTheLast)
{
    struct Firing {
        int frame;
        float elapsed;
        bool operator==(const Firing&) const = default;
    };
    std::map<char, std::vector<Firing>> fired;
    int frame = 0;
    const auto start = [&](char name) {
        // The key is a one-character string. `frame` is captured by reference, so a firing records
        // the loop's current value.
        scene->everyFewFrames({&name, 1}, 3, [&, name](float elapsed) { fired[name].push_back({frame, elapsed}); });
    };
    start('a');
    stepFrame(0.5F);
    // Drops whatever `a` did in the longer first frame, so that both lists begin with frame 1.
    fired.clear();
    start('b');
    for (frame = 1; frame <= 6; ++frame)
        stepFrame(0.25F);

    const std::vector<Firing>& b = fired['b'];
    ASSERT_EQ(b.size(), 2U);
    // The first firing may come before three frames have passed, since `b` joins the rhythm of
    // `a`. It is then told just the time since its start, for instance 0.5 after two frames. From
    // there on it is 3 * 0.25 = 0.75.
    EXPECT_EQ(b[0].elapsed, 0.25F * static_cast<float>(b[0].frame));
    EXPECT_EQ(b[1], (Firing{b[0].frame + 3, 0.75F}));
    ASSERT_EQ(fired['a'].size(), 2U);
    // Only the frame is compared here, because `a` started earlier and its first elapsed time may
    // differ.
    EXPECT_EQ(fired['a'][0].frame, b[0].frame);
    EXPECT_EQ(fired['a'][1], b[1]);
}

TEST_F(Timers, StartOnEnteringGoOnWhileHiddenAndEndOnLeaving)
{
    // The owning pointer is needed: a node that is not added would be gone after one frame.
    const RefPtr<Node> node = make<Node>();
    node->every("tick", 1, note("timer"));
    node->run(forever(sequence(delay(1), call(note("action")))));
    advance(3);
    // The three seconds before this count for nothing. In the next 1.5 the hidden node fires its
    // timer and its action once each. Removal ends both for good, so adding it again brings
    // nothing back.
    scene->addChild(node, {.visible = false});
    advance(1.5F);
    node->removeFromParent();
    scene->addChild(node);
    advance(3);
    EXPECT_EQ(events, (Events{"timer", "action"}));
}

TEST_F(Timers, OfTheStageOutliveTheScene)
{
    Registration ticking = stage().every(1, note("tick"));
    stage().after(1.5F, note("after"));
    // The capture calls `stage()` in the test's own thread, and joining makes sure that the
    // callback is queued before the first frame.
    std::thread([&stage = stage(), this] { stage.post(note("posted")); }).join();
    showEmptyScene();
    advance(2);
    // Ends the ticking after the firings at 1 and 2 seconds.
    ticking.reset();
    advance(2);
    EXPECT_EQ(events, (Events{"posted", "tick", "after", "tick"}));
}

TEST_F(Actions, ASequenceReadsStartValuesLateAndCarriesTimeOn)
{
    Node* node = scene->add<Node>();
    // The first frame of 0.5 spends 0.25 on the delay, sets x to 100 and has 0.25 left for half of
    // the move: 150. Reading the start value when the sequence was started would give 100 instead.
    node->run(sequence(delay(0.25F), call([node] { node->setX(100); }), moveTo(0.5F, {200, 0}),
                       parallel(scaleTo(0.25F, 3), fadeOut(1)), call(note("done"))));
    stepFrame(0.5F);
    EXPECT_FLOAT_EQ(node->x(), 150);
    // 0.25 finishes the move and 0.5 goes into the parallel part: the scale is done, and the fade
    // is half way at 127.5, rounded to 128. The sequence waits for the longer of the two.
    stepFrame(0.75F);
    EXPECT_EQ(node->x(), 200);
    EXPECT_EQ(node->scale(), 3);
    EXPECT_EQ(node->opacity(), 128);
    EXPECT_EQ(events, Events{});
    stepFrame(0.5F);
    EXPECT_EQ(events, Events{"done"});
    EXPECT_EQ(node->actionCount(), 0);
}

TEST_F(Actions, AZeroDelayFiresNextFrameAndInTheOrderStarted)
{
    Node* first = scene->add<Node>();
    Node* second = scene->add<Node>();
    // Started on the later sibling first, so that the order of starting can be told from the order
    // of the tree.
    second->after(0, note("a"));
    first->after(0, [=, this] { second->after(0, note("c")); });
    first->after(0, note("b"));
    // Timers run before actions within a frame. This action is therefore started before "c", but
    // like "c" it waits for the next frame.
    scene->once("timer", 0, [=, this] { first->after(0, note("from a timer")); });
    EXPECT_EQ(events, Events{});
    stepFrame();
    EXPECT_EQ(takeEvents(), (Events{"a", "b"}));
    stepFrame();
    EXPECT_EQ(events, (Events{"from a timer", "c"}));
}

TEST_F(Actions, ALaterMoveToEndsOnItsOwnTargetAndMovesByAddUp)
{
    Node* card = scene->add<Node>();
    card->run(sequence(moveTo(2, {500, 500}), call(note("earlier"))));
    card->run(moveBy(2, {70, 0}));
    advance(0.1F);
    // The latest `moveTo` decides the final position, even though the two older moves last longer.
    // The older sequence still runs to its end and notes "earlier".
    card->run(moveTo(0.3F, {12.3F, 45.6F}).eased(ease::backOut));
    Node* chip = scene->add<Node>();
    chip->run(moveBy(1, {100, 0}));
    chip->run(moveBy(0.5F, {0, 40}));
    advance(2);
    EXPECT_EQ(card->position(), Vec2(12.3F, 45.6F));
    EXPECT_EQ(events, Events{"earlier"});
    // Two moves by an offset, of different lengths, add up to (100, 0) + (0, 40).
    EXPECT_LT((chip->position() - Vec2(100, 40)).length(), 0.01F);
}

TEST_F(Actions, StoppingReachesOnlyWhatItNames)
{
    Node* node = scene->add<Node>();
    node->after(1, note("tagged"), 0);
    node->after(1, note("tagged too"), 0);
    node->after(1, note("untagged"));
    node->after(3, note("late"));
    node->once("timer", 3, note("timer"));
    node->add<Node>()->after(3, note("child"));
    // At 2 seconds this stops "late" and the rest of its own sequence. The node's timer and the
    // child's action are not its to stop, and tag 0 was dealt with before any time passed.
    node->run(sequence(delay(2), call([node] { node->stopAllActions(); }), call(note("after the stop"))));
    node->stopActions(0);
    advance(4);
    EXPECT_EQ(events, (Events{"untagged", "timer", "child"}));
}

TEST_F(Actions, RepeatsCountAndNeverSpin)
{
    int counted = 0;
    int endless = 0;
    scene->run(repeat(sequence(delay(0.1F), call([&] { ++counted; })), 7));
    scene->run(repeat(call(note("never")), 0));
    // Takes no time, so it must give way after one round per frame: two frames, two counts.
    scene->run(forever(call([&] { ++endless; })));
    // The step after `removeSelf` still runs.
    scene->add<Node>()->run(sequence(removeSelf(), call(note("removed"))));
    stepFrame(0.55F);
    EXPECT_EQ(counted, 5);
    stepFrame(1);
    EXPECT_EQ(counted, 7);
    EXPECT_EQ(endless, 2);
    EXPECT_EQ(events, Events{"removed"});
    EXPECT_TRUE(scene->children().empty());
}

TEST_F(Actions, EachKindIsHalfWayAtHalfTime)
{
    // The width equals the name, so a node's width tells which picture it shows. Three colours are
    // enough for the widest.
    for (const char* name : {"1", "2", "3"})
        pictures().put(name, Picture::fromImage({std::stoi(name), 1, std::vector<Color>(3)}));
    float value = 0;
    // Turning to 350 goes the short way through 355, while turning by 720 goes through 360 and is
    // not wrapped. The eased sequence reaches a quarter of 80 at half time, so the curve applies
    // to the sequence as a whole. Visibility is read as 0 or 1.
    const struct {
        Action action;
        std::function<float(Progress&)> read;
        float half;
        float end;
    } cases[] = {
        {rotateTo(1, 350), &Node::rotation, 355, 350},
        {rotateBy(1, 720), &Node::rotation, 360, 720},
        {scaleBy(1, 3), &Node::scaleY, 2, 3},
        {tintTo(1, {55, 0, 0}), [](Node& node) { return node.color().r; }, 155, 55},
        {blink(1, 2), &Node::isVisible, 0, 1},
        {animate({"1", "2", "3"}, 1.F / 3), &Node::width, 2, 3},
        {progressFromTo(1, 100, 20), &Progress::percent, 60, 20},
        {sequence(progressTo(1, 80)).eased(ease::in), &Progress::percent, 20, 80},
        {tween(1, 4, 8, [&](float now) { value = now; }), [&](Node&) { return value; }, 6, 8},
    };
    for (const auto& test : cases) {
        auto* node = scene->add<RadialProgress>();
        node->run(test.action);
        stepFrame(0.5F);
        EXPECT_FLOAT_EQ(test.read(*node), test.half) << &test - cases;
        stepFrame(0.5F);
        EXPECT_FLOAT_EQ(test.read(*node), test.end) << &test - cases;
    }
}

// Steps of a thousandth may change the value by 0.02 at most. Values outside 0 to 1 are allowed on
// the way, since only the ends are fixed.
TEST(Easings, RunFromZeroToOneWithoutJumps)
{
    const Easing all[] = {ease::in, ease::out, ease::inOut, ease::backIn, ease::backOut, ease::bounceOut};
    for (const Easing& easing : all) {
        SCOPED_TRACE(&easing - all);
        EXPECT_NEAR(easing(0), 0, 1e-3);
        EXPECT_NEAR(easing(1), 1, 1e-3);
        for (float step = 0; step < 1000; ++step)
            ASSERT_NEAR(easing(step / 1000), easing((step + 1) / 1000), 0.02) << step;
    }
}

} // namespace
