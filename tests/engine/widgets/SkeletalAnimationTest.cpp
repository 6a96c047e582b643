/*
 * Plays clips on a two-bone skeleton and checks the result by the colour of single pixels, by the
 * pose and by the callback that tells of a clip's end. The hand carries the one picture and hangs
 * on the arm, so whatever the clips do to the arm shows up at the hand. Broken files must be named
 * in the log and must still report the end of the clip.
 */
#include "engine/widgets/WidgetFixture.h"
#include "fixtures/LogCapture.h"

using namespace engine;

namespace {

class SkeletalAnimationTest : public WidgetFixture {
protected:
    SkeletalAnimation* addArm(float scale = 1)
    {
        home().addAsset("arm.json", R"({"width": 300, "height": 80,
            "bones": [{"name": "arm"}, {"name": "hand", "parent": "arm", "x": 100, "picture": "red"}],
            "clips": {"swing": {"duration": 1, "tracks": {"arm": {"rotation": [[0, 0], [1, 90]]},
                                                          "hand": {"picture": [[0, "red"], [0.9, "green"]]}}},
                      "fade": {"duration": 0, "tracks": {"arm": {"opacity": [[0, 0]]}}}}})");
        return scene->add<SkeletalAnimation>({.at = {300, 300}}, "arm.json", "arm.atlas", scale);
    }
};

TEST_F(SkeletalAnimationTest, BonesInheritAndAClipHoldsItsLastPose)
{
    auto* arm = addArm(2);
    EXPECT_EQ(arm->dataSize(), Size(300, 80));
    // Scale 2 doubles the hand's distance of 100, so its picture is around 300 + 200 = 500.
    EXPECT_EQ(pixelAt({500, 300}), colors::kRed);

    arm->play("swing", note("finished"));
    advance(3);
    EXPECT_EQ(heard(), "finished");
    // The clip lasts one second, and its last pose stays: the arm has turned by 90 degrees, which
    // brings the hand from the right to 200 below, and the picture changed to green at 0.9.
    EXPECT_EQ(pixelAt({300, 100}), colors::kGreen);

    arm->play("fade");
    // The clip fades the arm alone, and the hand inherits it.
    EXPECT_NE(pixelAt({500, 300}), colors::kRed);
    EXPECT_TRUE(arm->drawnBounds().empty()) << "a faded picture covers nothing";
    arm->stop();
    // stop() returns to the pose from the bones, not to the last pose of a clip.
    EXPECT_EQ(pixelAt({500, 300}), colors::kRed);
    EXPECT_EQ(arm->drawnBounds().center(), Vec2(200, 0)) << "the hand's picture, in the node's own space";
}

TEST_F(SkeletalAnimationTest, LoopsAtItsTimeScaleAndCostsNoPictureWhileHidden)
{
    auto* arm = addArm();
    arm->setTimeScale(2);
    arm->loop("swing");
    advance(1.25F);
    // 1.25 seconds at double speed are 2.5 rounds, and half a round is 45 degrees.
    EXPECT_NEAR(arm->poses()[0].rotation, 45, 4);

    arm->setVisible(false);
    // Draws the change to hidden first, so that the frames after it start with nothing left to
    // draw.
    screenshot();
    stepFrames(3);
    EXPECT_FALSE(stage().needsDrawing());
}

TEST_F(SkeletalAnimationTest, ABadFileIsNamedInTheLogAndItsClipEndsAtOnce)
{
    // The last file is sound but has no clip "c"; asking for that has to end in the same way.
    const char* files[] = {
        R"({"bones": [)",
        R"({"bones": [{"name": "a", "parent": "a"}]})",
        R"({"bones": [{"name": "a"}], "clips": {"c": {"duration": 1, "tracks": {"b": {"x": [[0, 0]]}}}}})",
        R"({"bones": [{"name": "a"}], "clips": {"c": {"duration": 1, "tracks": {"a": {"x": [[0, "far"]]}}}}})",
        R"({"bones": [{"name": "a"}], "clips": {"c": {"duration": -1}}})",
        R"({"bones": [{"name": "a"}], "clips": {"other": {"duration": 1}}})",
    };
    allowMissing("bad");
    for (std::size_t i = 0; i < std::size(files); ++i) {
        const LogCapture log;
        const std::string name = fmt::format("bad{}.json", i);
        home().addAsset(name, files[i]);
        scene->add<SkeletalAnimation>(name)->play("c", note("finished"));
        stepFrames(2);
        EXPECT_TRUE(log.contains(name)) << files[i];
        // A caller may be waiting for the end of the clip, so the callback has to come even if
        // nothing can play.
        EXPECT_EQ(heard(), "finished") << files[i];
    }
}

} // namespace
