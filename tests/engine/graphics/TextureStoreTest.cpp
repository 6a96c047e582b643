/*
 * Watches how many bytes of decoded pictures the texture store holds while sprites are shown,
 * hidden, resized and removed. The tests set a budget, change the scene, let the window draw and
 * compare the count with multiples of one full-size picture. `screenshot` gives a finished picture
 * to look at, whereas `drawIfChanged` is one turn of the loop and may leave work for later turns.
 * The store is a single shared instance, so the fixture settles its figures before each test.
 */
#include "engine/graphics/TextureStore.h"
#include "engine/graphics/Pixels.h"
#include "engine/graphics/Renderer.h"
#include "engine/platform/Window.h"
#include "engine/services/Files.h"
#include "fixtures/LogCapture.h"

#include <thread>

using namespace engine;

namespace {

struct Textures : EngineTest {
    /// Long enough to be copied in several slices.
    static constexpr int kSide = 600;
    // 600 * 600 * 4 = 1,440,000 bytes for a full-size picture. Half the side takes a quarter of
    // that, hence the `kBytes / 4` in the tests.
    static constexpr std::size_t kBytes = sizeof(Color) * kSide * kSide;

    Textures()
    {
        home().addAsset("first.png", pngOf(imageOf({"rg", "by"}, kSide / 2), home()));
        home().addAsset("second.png", pngOf(imageOf({"w"}, kSide), home()));
        window().drawIfChanged();
        store().setHeldElsewhere(0); // the window's kept picture, which the budgets below leave out
    }

    static TextureStore& store() { return *TextureStore::getInstance(); }
    Sprite* show(const char* name) { return scene->add<Sprite>({.anchor = anchors::kBottomLeft}, name); }
    // Samples at 295 and 305 on both axes, just either side of the centre at 300, so each quarter
    // of a full-size picture gives one letter.
    static std::string middleOf(const Image& shot) { return gridAt(shot, {kSide / 2 - 10, kSide / 2 - 10}, 2, 2); }

    /// Runs the window's frames, in real time, until the condition holds.
    bool drawUntil(const std::function<bool()>& condition)
    {
        // A limit, so a condition that never comes true fails the test rather than hanging it.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        for (; !condition() && std::chrono::steady_clock::now() < deadline; window().drawIfChanged())
            std::this_thread::yield();
        return condition();
    }
};

TEST_F(Textures, FramesGoOnUntilALatePictureIsInAndThenRest)
{
    home().addAsset("huge.png", pngOf(imageOf({"g"}, 2500), home()));
    show("huge.png");
    ASSERT_TRUE(drawUntil([] { return !stage().needsDrawing(); }));

    // The picture can show here only if it was already in when the frames came to rest, because
    // this frame does not wait for late ones.
    window().draw(LatePictures::Skip);
    const Image shot = window().renderer().readPixels();
    EXPECT_EQ(gridAt(shot, {}, 1, 1), "g");
}

TEST_F(Textures, WhatIsAskedForIsDecodedBeforeItIsDrawnButNotALoneFrameOfALoadedSheet)
{
    // "a" and "b" share page 0, so that page is fetched ahead. "lone" is by itself on page 1,
    // which stays undecoded until the frame is asked for.
    home().addAsset("kit.plist", R"({"pages":["first.png","second.png"],
        "frames":{"a":[0,0,0,5,5],"b":[0,5,5,5,5],"lone":[1,0,0,600,600]}})");
    pictures().loadSheet("kit.plist");
    EXPECT_EQ(store().bytesHeld(), 0U) << "the coming frame's own pictures go first";
    window().drawIfChanged();
    EXPECT_EQ(store().bytesHeld(), kBytes);

    pictures().get("lone");
    EXPECT_EQ(store().bytesHeld(), 2 * kBytes);
}

TEST_F(Textures, APrefetchWaitsUntilWhatIsDrawnLeavesRoom)
{
    home().addAsset("small.png", pngOf(imageOf({"w"}, kSide / 2), home()));
    // Room for exactly one full-size picture. "first.png" fills it while drawn, so the
    // quarter-size one has to wait.
    store().setBudget(kBytes);
    Sprite* first = show("first.png");
    screenshot();
    pictures().get("small.png");
    window().drawIfChanged();
    EXPECT_EQ(store().bytesHeld(), kBytes);

    first->setVisible(false);
    // With nothing drawn any more, "first.png" is given up and the waiting prefetch takes its
    // place: the count falls from 1 to 1/4 of `kBytes`.
    window().drawIfChanged();
    EXPECT_EQ(store().bytesHeld(), kBytes / 4);
}

TEST_F(Textures, WhatIsPrefetchedAndNotDrawnOutlastsTheBudgetForAboutASecondEvenOnAStillScreen)
{
    home().addAsset("small.png", pngOf(imageOf({"w"}, kSide / 2), home()));
    store().setBudget(kBytes);
    pictures().get("small.png");
    // The small picture must be in before "first.png" is shown; otherwise it would still be a
    // waiting prefetch, which the full budget holds back.
    ASSERT_TRUE(drawUntil([] { return store().bytesHeld() == kBytes / 4; }));
    pictures().get("small.png"); // wanted again, from now on
    show("first.png");
    screenshot();
    // A quarter over budget, and allowed for now because the small picture was asked for a moment
    // ago.
    EXPECT_EQ(store().bytesHeld(), kBytes + kBytes / 4);

    // Nothing changes on the screen, so these turns of the loop draw nothing.
    for (int turn = 0; turn < 60; ++turn)
        window().drawIfChanged();
    EXPECT_EQ(store().bytesHeld(), kBytes);
}

TEST_F(Textures, OverBudgetWhatIsNotDrawnIsGivenUpAndComesBackWithoutTheFile)
{
    // Even with no budget, what is on the screen stays: the count below is one whole picture, not
    // 0.
    store().setBudget(0);
    Sprite* first = show("first.png");
    EXPECT_EQ(middleOf(screenshot()), "rg by");
    // Empties the file once it has been read, so the picture can come back only from what the
    // program still holds.
    home().addAsset("first.png", "");

    first->setVisible(false);
    Sprite* second = show("second.png");
    EXPECT_EQ(middleOf(screenshot()), "ww ww");
    EXPECT_EQ(store().bytesHeld(), kBytes);

    second->removeFromParent();
    first->setVisible(true);
    EXPECT_EQ(middleOf(screenshot()), "rg by");
}

TEST_F(Textures, TheProgramsOwnFilesAreReadAgainWhenTheyComeBackAndMustNotChangeSize)
{
    Files& files = *Files::getInstance();
    const std::filesystem::path installed = files.assetFolder();
    // The folder belongs to the shared `Files` instance and is put back at the end of this test.
    // The checks in between are EXPECTs, which carry on after a failure; an ASSERT would return
    // early and leave later tests with the wrong folder.
    files.setAssetFolder(home().path() / "own");
    const auto install = [&](const Image& image) { home().write("own/own.png", pngOf(image, home())); };
    install(imageOf({"rg", "by"}, kSide / 2));
    store().setBudget(0);
    Sprite* own = show("own.png");
    EXPECT_EQ(middleOf(screenshot()), "rg by");

    // With a budget of 0, drawing one frame without "own.png" is enough to push it out, so showing
    // it again needs its pixels anew.
    const auto giveUpAndShowAgain = [&] {
        own->setVisible(false);
        Sprite* second = show("second.png");
        EXPECT_EQ(middleOf(screenshot()), "ww ww");
        second->removeFromParent();
        own->setVisible(true);
        return middleOf(screenshot());
    };
    // Same size, other colours: seeing them proves the file was read a second time.
    install(imageOf({"gr", "yb"}, kSide / 2));
    EXPECT_EQ(giveUpAndShowAgain(), "gr yb") << "its bytes are not held";

    const LogCapture log;
    // 300 by 300 where 600 by 600 was expected: the picture is refused, logged and drawn as
    // nothing.
    install(imageOf({"r"}, kSide / 2));
    EXPECT_EQ(giveUpAndShowAgain(), ".. ..");
    EXPECT_TRUE(log.contains("Image \"own.png\""));
    files.setAssetFolder(installed);
}

TEST_F(Textures, WhatTheRendererHoldsElsewhereLeavesLessRoomForPictures)
{
    store().setBudget(2 * kBytes);
    Sprite* first = show("first.png");
    screenshot();
    first->setVisible(false);
    Sprite* second = show("second.png");
    screenshot();
    EXPECT_EQ(store().bytesHeld(), 2 * kBytes) << "both fit the budget";

    // Leaves 2 - 1 = 1 picture's worth of room, so the next frame can keep just the one it draws.
    store().setHeldElsewhere(kBytes);
    second->setVisible(false);
    first->setVisible(true);
    screenshot();
    EXPECT_EQ(store().bytesHeld(), kBytes) << "the one not drawn is given up";
}

TEST_F(Textures, WhileAPictureChangesSizeTheLevelItHasStandsInUntilTheNewSizeLasts)
{
    // A third of the size wants the next level, whatever the window's scale.
    constexpr float kSmaller = 0.3F;
    Sprite* first = show("first.png");
    Sprite* second = show("second.png");
    screenshot();
    ASSERT_EQ(store().bytesHeld(), 2 * kBytes);

    first->setScale(kSmaller);
    second->setScale(kSmaller);
    window().drawIfChanged();
    EXPECT_EQ(store().bytesHeld(), 2 * kBytes) << "a size that may not last is not decoded";
    EXPECT_TRUE(stage().needsDrawing()) << "the stand-in is drawn again until the right level is there";

    // Hidden so that the screenshot needs the smaller level of "second.png" alone, which adds one
    // quarter. The larger levels stay, as the count shows.
    first->setVisible(false);
    screenshot();
    EXPECT_EQ(store().bytesHeld(), 2 * kBytes + kBytes / 4) << "a picture of the screen waits for the right level";

    first->setVisible(true);
    EXPECT_TRUE(drawUntil([] { return !stage().needsDrawing(); }));
    // Each picture now has its smaller level as well: 2 + 1/4 + 1/4 of `kBytes`.
    EXPECT_EQ(store().bytesHeld(), 2 * kBytes + kBytes / 2) << "the size has lasted";
}

TEST_F(Textures, OneThatNothingHoldsLeavesTheCard)
{
    Sprite* sprite = show("first.png");
    screenshot();
    sprite->removeFromParent();
    // The cache holds the picture as the sprite did, so both must let go before its bytes can
    // leave.
    pictures().drop("first.png");
    stepFrame();
    EXPECT_TRUE(drawUntil([] { return store().bytesHeld() == 0; }));
}

} // namespace
