/*
 * Small trees are built in the scene and checked for lookup, geometry and lifetime. For lifetime,
 * `Witness` nodes write "+", "-" and "~" with their name into the shared `events` on entering,
 * leaving and destruction, so that one list shows the order across several nodes. Frames are
 * stepped by hand, because removal of stray nodes and change of scene take effect at a frame's
 * end.
 */
#include "engine/EngineTest.h"

using namespace engine;

namespace {

/// Notes what happens to it.
class Witness : public Node {
public:
    // Holds a reference, so the vector must outlive the node, whose destructor still writes to it.
    Witness(std::vector<std::string>& events, std::string name) : events_(events) { setName(std::move(name)); }
    ~Witness() override { events_.push_back("~" + name()); }

protected:
    void onEnter() override { events_.push_back("+" + name()); }
    void onExit() override { events_.push_back("-" + name()); }

private:
    std::vector<std::string>& events_;
};

struct Nodes : EngineTest {
    ~Nodes() override { stop(); } // witnesses write to `events`
};

TEST_F(Nodes, LookUpGivesTheFirstDirectChildAndIsHarmlessWhenAbsent)
{
    Node* untagged = scene->add<Node>();
    Node* deep = untagged->add<Sprite>({.tag = 7, .name = "deep"});
    // Zero is a real tag: `child(0)` has to pass over the untagged node before this one.
    Node* first = scene->add<Node>({.tag = 0, .name = "twin"});
    Node* second = scene->add<Sprite>({.tag = 0, .name = "twin"});

    EXPECT_EQ(scene->child(0), first);
    // `child` takes the first match by name and gives null when its type is wrong, whereas `find`
    // searches on for one of the right type, and below direct children too.
    EXPECT_EQ(scene->child<Sprite>("twin"), nullptr);
    EXPECT_EQ(scene->find<Sprite>("twin"), second);
    EXPECT_EQ(scene->child(7), nullptr);
    EXPECT_EQ(scene->find(7), deep);

    // Not one of the next five calls may change anything: "no tag" and "no name" match no child,
    // `deep` is a grandchild, and adding the scene to its own descendant would close a loop. Then
    // tag 0 takes away the first twin alone.
    scene->removeChildByTag(kNoTag);
    scene->removeChildByName("");
    scene->removeChildByName("deep");
    scene->removeChild(deep);
    deep->addChild(scene);
    scene->removeChildByTag(0);
    EXPECT_THAT(scene->children(), testing::ElementsAre(untagged, second));
    EXPECT_EQ(deep->parent(), untagged);
    EXPECT_EQ(scene->parent(), nullptr);
}

TEST_F(Nodes, ChildrenArePlacedFromTheParentsCorner)
{
    // The size doubles to 80 x 40 around (100, 100), so the corner is at (60, 80). The child's
    // anchor lies outside it: its corner is 10 + 1 * 4 = 14 and 0 - 2 * 4 = -8 in the parent,
    // which is 60 + 2 * 14 = 88 and 80 - 2 * 8 = 64 in the world.
    Node* parent = scene->add<Node>({.at = {100, 100}, .anchor = anchors::kCenter, .scale = 2, .visible = false});
    parent->setSize({40, 20});
    Node* child = parent->add<Node>({.at = {10, 0}, .anchor = {-1, 2}});
    child->setSize({4, 4});

    EXPECT_EQ(parent->size(), Size(40, 20));
    EXPECT_EQ(parent->bounds(), Rect(60, 80, 80, 40));
    EXPECT_EQ(child->bounds(), Rect(14, -8, 4, 4));
    EXPECT_EQ(child->toWorld({0, 0}), Vec2(88, 64));
    EXPECT_EQ(child->toLocal({88, 64}), Vec2(0, 0));
    EXPECT_TRUE(child->hitTest({90, 66})) << "outside its parent";

    // The point (90, 66) is below the parent's edge at y = 80, so clipping alone turns the hit
    // into a miss.
    parent->setClipping(true);
    EXPECT_FALSE(child->hitTest({90, 66}));
    parent->setRotation(90);
    EXPECT_LT((parent->toWorld({40, 10}) - Vec2(100, 60)).length(), 1e-3) << "clockwise: the right edge goes down";
    // A scale of zero leaves no area to hit and cannot be inverted, yet the question must still
    // get an answer.
    parent->setScale(0);
    EXPECT_FALSE(parent->hitTest({100, 100}));
}

TEST_F(Nodes, ALayerHasTheWindowsShapeAndScalesAboutItsCentre)
{
    // The width stays 1136 and the height follows the window: 1136 * 720 / 1280 = 639, and 1136 *
    // 768 / 1024 = 852.
    setWindowSize({1280, 720});
    EXPECT_EQ(make<Layer>()->size(), Size(1136, 639));
    setWindowSize({1024, 768});
    auto* layer = make<Layer>();
    layer->setPosition(10, 0);
    EXPECT_EQ(layer->bounds(), Rect(10, 0, 1136, 852));
    // The centre stays at (578, 426), so half the size puts the corner at 578 - 284 = 294 and 426
    // - 213 = 213.
    layer->setScale(0.5F);
    EXPECT_EQ(layer->bounds(), Rect(294, 213, 568, 426));
}

TEST_F(Nodes, OneThatIsNotAddedLivesToTheEndOfTheFrame)
{
    const WeakPtr<Node> stray = make<Node>();
    // Does not keep the node alive; once the node is gone, the second call does nothing.
    const auto callback = stray->guarded(note("called"));
    callback();
    stepFrame();
    callback();
    EXPECT_FALSE(stray);
    EXPECT_EQ(events, Events{"called"});
}

TEST_F(Nodes, ARemovedSubtreeLastsUntilItsCallbackReturns)
{
    Node* dialog = scene->add<Witness>(events, "dialog");
    Node* button = dialog->add<Witness>(events, "button");
    stepFrame();
    // Uses both nodes after removing them. They leave at once, the child first, but are destroyed
    // when this callback has returned and before the next one runs.
    button->after(0, [=, this] {
        dialog->removeFromParent();
        events.push_back("still " + dialog->name() + " " + button->name());
    });
    scene->after(0, note("next callback"));
    stepFrame();
    EXPECT_EQ(events, (Events{"+dialog", "+button", "-button", "-dialog", "still dialog button", "~dialog", "~button",
                              "next callback"}));
}

TEST_F(Nodes, TheSceneChangesAtTheFramesEndAndALayerCanMoveOverAlive)
{
    scene->add<Witness>(events, "old");
    Node* outgoing = scene->add<Witness>(events, "outgoing");
    outgoing->run(sequence(delay(0.5F), removeSelf()));
    stepFrame();
    takeEvents();

    auto* next = make<Scene>();
    next->add<Witness>(events, "new");
    // Moves the layer straight from the shown scene. It gets neither "-" nor "+", now or at the
    // change, so its running actions go on and remove it later in the new scene.
    next->addChild(outgoing);
    stage().show(next);
    EXPECT_EQ(stage().scene(), scene);
    EXPECT_EQ(events, Events{});

    stepFrame();
    EXPECT_EQ(stage().scene(), next);
    EXPECT_EQ(takeEvents(), (Events{"-old", "~old", "+new"}));
    advance(0.5F);
    EXPECT_EQ(events, (Events{"-outgoing", "~outgoing"}));
}

TEST_F(Nodes, ALayerMovedToASceneThatIsNeverShownLeavesWithIt)
{
    Node* layer = scene->add<Witness>(events, "layer");
    // The action owns the node that owns the action. Unless leaving the stage drops the action,
    // "~layer" is not written.
    layer->run(forever(call([held = RefPtr<Node>(layer)] {})));
    make<Scene>()->addChild(layer);
    stepFrame();
    EXPECT_EQ(events, (Events{"+layer", "-layer", "~layer"}));
}

} // namespace
