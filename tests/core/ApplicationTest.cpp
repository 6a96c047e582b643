/*
 * Drives the application through scene switches with recording screens in place of real ones.
 * goToScene only prepares the next scene and stage().step() makes it current, so the tests step by
 * 0 to complete a switch and by fractions of a second to run the closing of the old screen.
 */
#include "core/Z708Application.h"
#include "engine/scene/Stage.h"
#include "fixtures/TemporaryHome.h"
#include "recording/RecordingScreen.h"

#include <gmock/gmock.h>

using namespace testing;
using engine::stage;

namespace {

class Application : public Test {
protected:
    Application()
    {
        home.addAsset("lang/language_vi.json", R"({"text_baotri":"%d/%d"})");
        for (const int id : {SceneId::Loading, SceneId::Hall, SceneId::Lobby})
            app.registerScene(id, RecordingScreen::createScene);
        app.runFirstScene();
        stage().step(0);
    }

    static RefPtr<RecordingScreen> screen() { return stage().scene()->child<RecordingScreen>(IBaseScene::kLayerTag); }

    // Declared before app, so the temporary home exists when getInstance() runs.
    TemporaryHome home;
    Z708Application& app = *Z708Application::getInstance();
};

TEST_F(Application, TheOutgoingScreenClosesOverHalfASecondAndSwallowsTouches)
{
    // A weak pointer lets the test see the screen being destroyed without keeping it alive itself.
    const engine::WeakPtr<RecordingScreen> outgoing = screen().get();
    // No screen is registered under 999, so the request leaves the current one alone.
    app.goToScene(999);
    EXPECT_THAT(outgoing->calls, IsEmpty());
    app.goToScene(SceneId::Hall);
    app.onDisConnectSuccess(); // neither screen's business
    EXPECT_THAT(outgoing->calls, ElementsAre("release"));
    stage().step(0);
    EXPECT_THAT(screen()->calls, IsEmpty());

    int touches = 0;
    screen()->listenToTouches({.began = [&](const engine::Touch&) { return ++touches > 0; }});
    const auto tap = [] {
        stage().input().press({5, 5});
        stage().input().release({5, 5});
    };
    stage().step(0.25F);
    const float height = stage().size().height;
    // Halfway through the closing, a point at 0.3 of the height is still covered while 0.2 and 0.8
    // are free: the screen shrinks from both ends towards the middle.
    EXPECT_TRUE(outgoing->hitTest({5, height * 0.3F}));
    EXPECT_FALSE(outgoing->hitTest({5, height * 0.2F}));
    EXPECT_FALSE(outgoing->hitTest({5, height * 0.8F}));
    tap();
    EXPECT_EQ(touches, 0);

    // 0.25 + 0.26 makes 0.51 seconds, just past the end, so the old screen is gone and the tap
    // gets through.
    stage().step(0.26F);
    EXPECT_FALSE(outgoing);
    tap();
    EXPECT_EQ(touches, 1);
}

TEST_F(Application, TwoSwitchesInOneFrameReleaseBothScreens)
{
    const auto first = screen();
    app.goToScene(SceneId::Lobby);
    // The lobby is replaced before it is ever current, so it can only be reached through
    // nextScene().
    const RefPtr<RecordingScreen> unseen = stage().nextScene()->child<RecordingScreen>(IBaseScene::kLayerTag);
    app.goToScene(SceneId::Hall);
    stage().step(0);

    EXPECT_THAT(unseen->calls, ElementsAre("release"));
    EXPECT_THAT(first->calls, ElementsAre("release"));
    // The first screen closes inside the scene that finally appears, not in the lobby that was
    // skipped.
    EXPECT_TRUE(first->isWithin(stage().scene()));
    stage().step(0.6F);
    EXPECT_FALSE(first->isOnStage());
}

TEST_F(Application, AMaintenanceNoticeRepeatsAtEachSwitchUntilTheHall)
{
    const auto first = screen();
    app.setSystemMaintenance(10, 5);
    app.setSystemMaintenance(20, 5);
    app.goToScene(SceneId::Lobby);
    EXPECT_THAT(first->calls, ElementsAre("notify 10/5", "notify 20/5", "release"));

    stage().step(0);
    const auto second = screen();
    app.goToScene(SceneId::Hall);
    // The lobby is released without a notice of its own, and after the switch to the hall none is
    // pending.
    EXPECT_THAT(second->calls, ElementsAre("release"));
    EXPECT_FALSE(app.checkSystemMaintenance());
}

} // namespace
