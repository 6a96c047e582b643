/*
 * Builds small scenes of coloured boxes and pictures, draws them and checks the pixels, often as a
 * grid of letters: one letter for each ten-pixel cell, rows from the top, a dot where nothing was
 * drawn. The later tests are about drawing only what changed. They change something, take a
 * screenshot, then call stage().invalidate() so that the next screenshot is drawn whole, and
 * expect both to be equal pixel for pixel. The renderer's drawnAreas() tells which rectangles the
 * last frame touched.
 */
#include "engine/graphics/Pixels.h"
#include "engine/graphics/Renderer.h"
#include "engine/platform/Window.h"

#include <png.h>

using namespace engine;

namespace {

struct Drawing : EngineTest {
    static Node* box(Node* parent, Color color, Rect rect, int z = 0)
    {
        return parent->add<ColorLayer>({.at = rect.origin, .z = z}, color, rect.size);
    }
    // Sprites are placed by their centre unless told otherwise; with this anchor the point given
    // is their lower left corner, which makes the cells easy to count.
    static Placement cornerAt(int x, int y) { return {.at = {x, y}, .anchor = anchors::kBottomLeft}; }
};

TEST_F(Drawing, OrderIsZThenOrderOfAddingAndNegativeZIsBehindTheParent)
{
    // The boxes start at the same corner but differ in width, so each one drawn further back shows
    // a strip beyond the one before it.
    Node* parent = box(scene, colors::kWhite, {0, 0, 40, 10});
    Node* raised = box(parent, colors::kRed, {0, 0, 10, 10}, 1);
    box(parent, colors::kGreen, {0, 0, 30, 10});
    box(parent, colors::kBlue, {0, 0, 20, 10});
    box(parent, colors::kYellow, {0, 0, 50, 10}, -1);
    // From the front: red with z 1, then blue, which was added after green, then green, the white
    // parent, and yellow with z -1 behind it.
    EXPECT_EQ(gridAt(screenshot(), {}, 6, 1), "rbgwy.");

    // Now behind both the parent and yellow, so blue shows in the first cell.
    raised->setZ(-2);
    EXPECT_EQ(gridAt(screenshot(), {}, 6, 1), "bbgwy.");
}

TEST_F(Drawing, SpritesFlipTurnAndShowPartsButDoNotStretchWithTheirSize)
{
    // Each letter is a square of ten by ten, so this picture is twenty wide and twenty high.
    const Picture quarters = pictureOf({"rg", "by"});
    // The size becomes 40, yet the third column stays empty: the picture keeps its own twenty.
    scene->add<Sprite>(cornerAt(0, 0), quarters)->setSize({40, 40});
    scene->add<Sprite>(cornerAt(50, 0), quarters)->setFlippedX(true);
    scene->add<Sprite>(cornerAt(100, 0), quarters)->setFlippedY(true);
    // Positive angles turn clockwise: red moves from the upper left to the upper right. The sprite
    // turns about its centre, so it still covers 150 to 170.
    scene->add<Sprite>({.at = {160, 10}}, quarters)->setRotation(90);
    scene->add<Sprite>(cornerAt(200, 0), quarters.part({10, 0, 10, 20}));

    const Image shot = screenshot();
    EXPECT_EQ(gridAt(shot, {0, 0}, 3, 2), "rg. by.");
    EXPECT_EQ(gridAt(shot, {50, 0}, 2, 2), "gr yb");
    EXPECT_EQ(gridAt(shot, {100, 0}, 2, 2), "by rg");
    EXPECT_EQ(gridAt(shot, {150, 0}, 2, 2), "br yg");
    EXPECT_EQ(gridAt(shot, {200, 0}, 2, 2), "g. y.");
}

TEST_F(Drawing, ColourMultipliesAndReachesChildrenOnlyWhenAsked)
{
    Node* parent = box(scene, colors::kWhite, {0, 0, 10, 10});
    parent->add<Sprite>(cornerAt(10, 0), pictureOf({"y"}));
    parent->setColor({255, 0, 255});
    // White times (255, 0, 255), at 128 of 255 over black, gives (128, 0, 128).
    parent->setOpacity(128);
    EXPECT_EQ(colorAt(screenshot(), 5, 5), (Color{128, 0, 128}));
    EXPECT_EQ(colorAt(screenshot(), 15, 5), colors::kYellow);

    // Yellow times (255, 0, 255) leaves only the red channel; once the opacity is passed on as
    // well, 255 becomes 128.
    parent->setPassesColor(true);
    EXPECT_EQ(colorAt(screenshot(), 15, 5), colors::kRed);
    parent->setPassesOpacity(true);
    EXPECT_EQ(colorAt(screenshot(), 15, 5), (Color{128, 0, 0}));
}

TEST_F(Drawing, AMuchReducedPictureAveragesItsPixels)
{
    // Letters are one pixel wide here, and one column in four is white. The average is about 64,
    // whereas picking single pixels would give 0 or 255.
    const Picture stripes = pictureOf(std::vector<std::string>(8, "w...w...w...w..."), 1);
    scene->add<Sprite>({.anchor = anchors::kBottomLeft, .scale = 0.25F}, stripes);
    const Image shot = screenshot();
    EXPECT_GT(colorAt(shot, 1, 1).r, 32);
    EXPECT_LT(colorAt(shot, 1, 1).r, 96);
}

TEST_F(Drawing, AnAdditiveSpriteAddsLight)
{
    box(scene, colors::kRed, {0, 0, 10, 10});
    // Red and green light add up to yellow; drawn in the usual way, the green would simply cover
    // the red.
    scene->add<Sprite>(cornerAt(0, 0), pictureOf({"g"}))->setAdditive(true);
    EXPECT_EQ(gridAt(screenshot(), {}, 1, 1), "y");
}

TEST_F(Drawing, ANineSliceKeepsItsCornersAtAnyDensity)
{
    // Thirty by thirty with corners of ten. At 50 by 40 the corners stay ten, while the edges and
    // the middle stretch to fill the rest.
    const std::vector<std::string> rows{"rwg", "wbw", "ywr"};
    scene->add<NineSlice>(cornerAt(0, 0), pictureOf(rows), Size(50, 40));
    // Twice the pixels at density 2 is the same picture in scene units, so the grid must not
    // differ from the first.
    scene->add<NineSlice>(cornerAt(100, 0), Picture::fromImage(imageOf(rows, 20), 2), Size(50, 40));
    // Smaller than the picture itself: only the four corners are left, and they meet.
    scene->add<NineSlice>(cornerAt(200, 0), pictureOf(rows), Size(20, 20));
    // With an inset of 20 on the left alone, red and green keep their width and blue stretches
    // over the remaining 40.
    scene->add<NineSlice>(cornerAt(300, 0), pictureOf({"rgb"}), Size(60, 10), Insets{.left = 20});

    const Image shot = screenshot();
    EXPECT_EQ(gridAt(shot, {0, 0}, 5, 4), "rwwwg wbbbw wbbbw ywwwr");
    EXPECT_EQ(gridAt(shot, {100, 0}, 5, 4), "rwwwg wbbbw wbbbw ywwwr");
    EXPECT_EQ(gridAt(shot, {200, 0}, 2, 2), "rg yr");
    EXPECT_EQ(gridAt(shot, {300, 0}, 6, 1), "rgbbbb");
}

TEST_F(Drawing, NestedClipsIntersectAndEndWithTheirNode)
{
    Node* outer = box(scene, colors::kRed, {10, 0, 30, 30});
    outer->setClipping(true);
    // Its clip of 50 by 5 is doubled by the scale and starts at (20, 10) in the scene, so it spans
    // x 20 to 120 and y 10 to 20. The outer clip ends at 40, which leaves two green cells in the
    // middle row.
    Node* inner = outer->add<Node>({.at = {10, 10}, .scale = 2});
    inner->setClipRect({0, 0, 50, 5});
    box(inner, colors::kGreen, {-100, -100, 200, 200});
    // This clip starts at 110, outside the outer one, so the large white box must not show at all.
    Node* outside = outer->add<Node>({.at = {100, 0}});
    outside->setClipRect({0, 0, 10, 10});
    box(outside, colors::kWhite, {-200, 0, 400, 400});
    // Added after the clipped nodes and outside their clip; it shows only if the clips ended with
    // their nodes.
    box(scene, colors::kBlue, {40, 0, 10, 10});

    EXPECT_EQ(gridAt(screenshot(), {}, 5, 3), ".rrr. .rgg. .rrrb");
}

TEST_F(Drawing, MasksKeepTheInsideOrTheOutsideAndNest)
{
    // Letters in the stencil let the content through and spaces cut it away; inverted, it is the
    // other way round, and whatever lies beyond the stencil's edge is shown too.
    const auto maskAt = [](Node* parent, int x, const std::vector<std::string>& rows, bool inverted) {
        auto* stencil = make<Sprite>(pictureOf(rows));
        stencil->setAnchor(anchors::kBottomLeft);
        return parent->add<MaskNode>({.at = {x, 0}}, stencil, inverted);
    };
    box(scene, colors::kBlue, {0, 0, 300, 20});
    box(maskAt(scene, 0, {"w ", " w"}, false), colors::kRed, {0, 0, 30, 20});
    box(maskAt(scene, 100, {"w ", " w"}, true), colors::kRed, {0, 0, 30, 20});
    // The outer mask keeps all but the lower left cell, and the inverted inner one takes away the
    // upper left, so only the second column stays green.
    box(maskAt(maskAt(scene, 200, {"ww", " w"}, false), 0, {"w ", "  "}, true), colors::kGreen, {0, 0, 30, 20});
    // Lies over the first mask's place but has its own stencil, so only the fourth cell of the
    // bottom row turns yellow.
    box(maskAt(scene, 0, {"   w"}, false), colors::kYellow, {0, 0, 40, 20});

    const Image shot = screenshot();
    EXPECT_EQ(gridAt(shot, {0, 0}, 4, 2), "rbbb brby");
    EXPECT_EQ(gridAt(shot, {100, 0}, 3, 2), "brr rbr");
    EXPECT_EQ(gridAt(shot, {200, 0}, 3, 2), "bgb bgb");
}

TEST_F(Drawing, WhatIsMaskedFollowsEveryChange)
{
    auto* stencil = make<Sprite>(pictureOf({"w "}));
    stencil->setAnchor(anchors::kBottomLeft);
    auto* mask = scene->add<MaskNode>(stencil);
    auto* content = mask->add<Sprite>(cornerAt(0, 0), pictureOf({"rr"}));
    // The changes add up. After "place" the mask starts at 10 and its opaque cell is 20 to 30;
    // inversion then shows 10 to 20 instead. The last clip allows only 20 to 30, which the
    // inverted stencil hides, so nothing is left.
    const struct {
        const char* what;
        std::function<void()> change;
        const char* shown;
    } steps[] = {
        {"nothing", [] {}, "r.."},
        {"picture", [&] { content->setPicture(pictureOf({"yy"})); }, "y.."},
        {"colour", [&] { content->setColor(colors::kGreen); }, "g.."},
        {"stencil", [&] { stencil->setPicture(pictureOf({" w"})); }, ".g."},
        {"place", [&] { mask->setX(10); }, "..g"},
        {"inversion", [&] { mask->setInverted(true); }, ".g."},
        {"clip",
         [&] {
             mask->setClipRect({10, 0, 10, 10});
         },
         "..."},
    };
    for (const auto& [what, change, shown] : steps) {
        // A screenshot follows each change, so content kept from the step before would show up as
        // the wrong letter.
        change();
        EXPECT_EQ(gridAt(screenshot(), {}, 3, 1), shown) << what;
    }
}

TEST_F(Drawing, AMaskedPictureIsMadeOnceWhileItMovesAndSlidesOutOfItsClip)
{
    Node* view = scene->add<Node>();
    // Thirty wide, so at x 20.2 the green half, which starts beyond 30, is cut off.
    view->setClipRect({0, 0, 30, 10});
    auto* stencil = make<Sprite>(pictureOf({"ww"}));
    stencil->setAnchor(anchors::kBottomLeft);
    auto* mask = view->add<MaskNode>(stencil);
    mask->add<Sprite>(cornerAt(0, 0), pictureOf({"rg"}));
    EXPECT_EQ(gridAt(screenshot(), {}, 4, 1), "rg..");
    // Taken after the first drawing, which has to make the masked picture. Moving the mask, even
    // by fractions of a pixel or partly out of the clip, must not raise the count.
    const int made = window().renderer().cutOutsMade();
    const struct {
        float x;
        const char* shown;
    } places[] = {{0.3F, "rg.."}, {10.45F, ".rg."}, {20.2F, "..r."}, {10.7F, ".rg."}};
    for (const auto& [x, shown] : places) {
        mask->setX(x);
        EXPECT_EQ(gridAt(screenshot(), {}, 4, 1), shown) << x;
    }
    EXPECT_EQ(window().renderer().cutOutsMade(), made);
}

TEST_F(Drawing, ProgressUncoversItsPicture)
{
    const Picture quarters = pictureOf({"rg", "by"});
    // The dial starts at the top. A quarter clockwise uncovers the upper right, and
    // counter-clockwise the upper left. 200 percent shows no more than the whole picture.
    const struct {
        float percent;
        bool clockwise;
        const char* shown;
    } dials[] = {{0, true, ".. .."},   {25, true, ".g .."},  {50, true, ".g .y"}, {75, true, ".g by"},
                 {200, true, "rg by"}, {25, false, "r. .."}, {75, false, "r. by"}};
    auto* dial = scene->add<RadialProgress>(cornerAt(0, 0), quarters);
    for (const auto& [percent, clockwise, shown] : dials) {
        dial->setPercent(percent);
        dial->setClockwise(clockwise);
        EXPECT_EQ(gridAt(screenshot(), {}, 2, 2), shown) << percent << " " << clockwise;
    }

    using From = BarProgress::From;
    for (const auto& [from, shown] :
         {std::pair(From::Left, "r. b."), {From::Right, ".g .y"}, {From::Bottom, ".. by"}, {From::Top, "rg .."}}) {
        // Also removes the dial, so the pointer to it must not be used from here on.
        scene->removeAllChildren();
        scene->add<BarProgress>(cornerAt(0, 0), quarters, from)->setPercent(50);
        EXPECT_EQ(gridAt(screenshot(), {}, 2, 2), shown);
    }
}

TEST_F(Drawing, SpritesOfOneTextureGoOutAsOneBatch)
{
    const Picture sheet = pictureOf({"rg"});
    // Takes the red and the green half in turn, each with its own opacity; neither difference may
    // split the batch.
    for (int i = 0; i < 100; ++i)
        scene->add<Sprite>({.at = {i, i}}, sheet.part({i % 2 * 10, 0, 10, 10}))->setOpacity(100 + i);
    screenshot();
    // Nothing changed since the last screenshot, so without this there would be no frame whose
    // batches could be counted.
    stage().invalidate();
    window().screenshot();
    EXPECT_EQ(window().renderer().batchCount(), 1);
}

TEST_F(Drawing, OnlyAVisibleChangeIsDrawn)
{
    Node* shown = box(scene, colors::kRed, {0, 0, 10, 10});
    Node* hidden = scene->add<Node>({.visible = false});
    // Turns without end, but under a hidden parent, so it gives no reason to draw until that
    // parent is shown.
    hidden->add<Sprite>(pictureOf({"g"}))->run(forever(rotateBy(1, 360)));
    scene->add<Label>("Chờ");
    // Sets the position the box already has, which must not count as a change.
    scene->everyFrame("idle", [shown](float) { shown->setPosition(0, 0); });
    // Uses up the change made by building the scene, so that the idle frames are judged alone.
    EXPECT_TRUE(window().drawIfChanged());

    stepFrames(3);
    EXPECT_FALSE(window().drawIfChanged());

    // The order matters: once the hidden node is shown, a mere frame step is a visible change
    // because its child turns, and removing the node ends that again.
    const std::function<void()> changes[] = {
        [&] { shown->setOpacity(9); },          [&] { shown->setZ(3); }, [&] { shown->setVisible(false); },
        [&] { hidden->setVisible(true); },      [&] { stepFrame(); },    [&] { hidden->removeFromParent(); },
        [&] { find<Label>()->setText("Chớ"); },
    };
    for (const auto& change : changes) {
        change();
        // The distance between the two addresses is the index of the change, which names the
        // failing one.
        EXPECT_TRUE(window().drawIfChanged()) << &change - changes;
        // A change is used up by a single drawing.
        EXPECT_FALSE(window().drawIfChanged());
    }
}

struct DrawingOn : Drawing, testing::WithParamInterface<Renderer::FrameBuffer> {};

INSTANTIATE_TEST_SUITE_P(, DrawingOn, testing::Values(Renderer::FrameBuffer::Window, Renderer::FrameBuffer::Kept),
                         [](const auto& buffer) {
                             return buffer.param == Renderer::FrameBuffer::Window ? "TheWindow" : "AKeptTarget";
                         });

/// Each change is drawn only around what it touched, before and after, and the picture is the one that drawing
/// everything again makes, whether the window keeps its pixels or a target of our own does.
TEST_P(DrawingOn, AFrameIsDrawnOnlyWhereItChanged)
{
    // Set before the first frame is drawn, so all frames compared below use the same kind of
    // buffer.
    window().renderer().setFrameBuffer(GetParam());
    const Picture quarters = pictureOf({"rg", "by"});
    box(scene, colors::kBlue, {0, 0, 600, 300});
    Node* group = box(scene, colors::kWhite, {20, 20, 60, 60});
    Node* inGroup = group->add<Sprite>(cornerAt(10, 10), quarters);
    Node* mover = scene->add<Sprite>(cornerAt(200, 20), quarters);
    auto* label = scene->add<Label>({.at = {300, 50}}, "Chờ");
    // This local hides the function window(), hence the this->window() further down.
    Node* window = scene->add<Node>({.at = {400, 20}});
    window->setClipRect({0, 0, 40, 40});
    Node* clipped = box(window, colors::kGreen, {20, 20, 60, 60});
    auto* stencil = make<Sprite>(pictureOf({"w "}));
    stencil->setAnchor(anchors::kBottomLeft);
    auto* mask = scene->add<MaskNode>({.at = {500, 20}}, stencil);
    Node* masked = mask->add<Sprite>(cornerAt(0, 0), pictureOf({"rr"}));
    Node* doomed = box(scene, colors::kYellow, {20, 200, 30, 30});
    // Gives the first change a complete earlier frame to start from.
    screenshot();

    const struct {
        const char* what;
        std::function<void()> change;
        // In scene units from the bottom left, covering the place before and after the change: the
        // move from (200, 20) to (240, 30) of a twenty-wide sprite spans 200 to 260 and 20 to 50.
        Rect around;
    } changes[] = {
        {"a move", [&] { mover->setPosition(240, 30); }, {200, 20, 60, 30}},
        {"a zoom", [&] { mover->setScale(1.5F); }, {225, 15, 70, 50}},
        {"a turn", [&] { inGroup->setRotation(45); }, {20, 10, 60, 70}},
        {"a new text", [&] { label->setText("Chờ một chút"); }, {220, 30, 160, 40}},
        {"a colour for the children",
         [&] {
             group->setPassesColor(true);
             group->setColor(colors::kRed);
         },
         {20, 10, 60, 70}},
        {"opacity for the children",
         [&] {
             group->setPassesOpacity(true);
             group->setOpacity(100);
         },
         {20, 10, 60, 70}},
        {"a move inside a clip", [&] { clipped->setPosition(0, 0); }, {400, 20, 40, 40}},
        {"a clip that grows",
         [&] {
             // The box inside is 60 wide and now starts at the clip's corner, so the larger clip
             // uncovers more of it.
             window->setClipRect({0, 0, 60, 60});
         },
         {400, 20, 60, 60}},
        {"masked content", [&] { masked->setColor(colors::kGreen); }, {500, 20, 20, 10}},
        {"a stencil", [&] { stencil->setPicture(pictureOf({" w"})); }, {500, 20, 20, 10}},
        {"a z", [&] { inGroup->setZ(-1); }, {20, 10, 60, 70}},
        {"a hidden node", [&] { group->setVisible(false); }, {20, 10, 60, 70}},
        {"a shown node", [&] { group->setVisible(true); }, {20, 10, 60, 70}},
        {"a removed node", [&] { doomed->removeFromParent(); }, {20, 200, 30, 30}},
    };
    const Image before = this->window().screenshot();
    for (const auto& [what, change, around] : changes) {
        change();
        const Image drawn = this->window().screenshot();
        const auto areas = this->window().renderer().drawnAreas();
        // Without this the loop over the areas would pass for a change that was not drawn at all.
        ASSERT_FALSE(areas.empty()) << what;
        // In pixels from the top left, with room for the edge that is drawn as well.
        const Rect allowed(around.left() - 2, drawn.height - around.top() - 2, around.size.width + 4,
                           around.size.height + 4);
        // An area that equals its intersection with the allowed rectangle lies wholly inside it.
        for (const Rect& area : areas)
            EXPECT_EQ(area.intersection(allowed), area) << what;

        stage().invalidate();
        const Image redrawn = this->window().screenshot();
        EXPECT_EQ(this->window().renderer().drawnAreas(), std::vector{Rect(0, 0, drawn.width, drawn.height)});
        // Compared inside EXPECT_TRUE, so that a failure does not print both pixel arrays.
        EXPECT_TRUE(drawn.pixels == redrawn.pixels) << what;
    }
    // Shows that the changes were visible; two blank pictures would also have been equal above.
    EXPECT_FALSE(before.pixels == this->window().screenshot().pixels);
    // The screenshot in the line before followed no change, so it had nothing to draw.
    EXPECT_TRUE(this->window().renderer().drawnAreas().empty());
}

/// A window resized to another shape shows the whole picture, as large as fits, between bands of the running scene's
/// colour, and the next scene brings its own. (On a kept target: the offscreen driver's single buffer keeps the size
/// that it was made with.)
TEST_F(Drawing, AResizedWindowFillsItsBandsWithTheScenesColour)
{
    window().renderer().setFrameBuffer(Renderer::FrameBuffer::Kept);
    const Size design = screenSize();
    scene->setSurroundColor(colors::kRed);
    // Covers the whole design area, so red can only come from the bands around it.
    box(scene, colors::kBlue, {{}, design});
    screenshot();

    // Wider, then taller, at the same scale: the picture's corners, and the bands on both sides of it, in pixels from
    // the bottom left.
    const float margin = 160;
    const float top = design.height - 2;
    // With 160 added on both sides the picture runs from 160 to 160 plus the design width. The
    // points lie two pixels inside each edge, clear of any blending there.
    const struct {
        Size window;
        std::vector<Vec2> picture, bands;
    } shapes[] = {{{design.width + 2 * margin, design.height},
                   {{margin + 2, 2}, {margin + design.width - 2, top}},
                   {{2, top}, {design.width + 2 * margin - 2, 2}}},
                  {{design.width, design.height + 2 * margin},
                   {{2, margin + 2}, {design.width - 2, margin + top}},
                   {{2, 2}, {design.width - 2, design.height + 2 * margin - 2}}}};
    for (const auto& [size, picture, bands] : shapes) {
        window().resize(size);
        window().handleEvents();
        const Image shot = screenshot();
        // Stops here on a wrong size, because the points below are read right up to the picture's
        // edges.
        ASSERT_EQ(shot.width, static_cast<int>(size.width));
        ASSERT_EQ(shot.height, static_cast<int>(size.height));
        for (const Vec2 at : picture)
            EXPECT_EQ(colorAt(shot, static_cast<int>(at.x), static_cast<int>(at.y)), colors::kBlue)
                << at.x << ", " << at.y;
        for (const Vec2 at : bands)
            EXPECT_EQ(colorAt(shot, static_cast<int>(at.x), static_cast<int>(at.y)), colors::kRed)
                << at.x << ", " << at.y;
    }

    auto* next = make<Scene>();
    next->setSurroundColor(colors::kGreen);
    box(next, colors::kBlue, {{}, design});
    stage().show(next);
    stepFrame();
    // The window still has the taller shape, so y 10 lies in the lower band of 160 pixels.
    EXPECT_EQ(colorAt(screenshot(), static_cast<int>(design.width / 2), 10), colors::kGreen);
}

/// Where frames are shown by copying the parts they drew, a resize at any moment, even between drawing a frame and
/// showing it, never has a part copied from outside the buffer, and the frame after it is shown whole. The buffer is
/// the driver's: it takes the window's size only when it is swapped.
TEST_F(Drawing, AResizeNeverHasAPartCopiedFromOutsideTheBuffer)
{
    Renderer& renderer = window().renderer();
    // Keeps the buffer's size at the moment of copying, since by the time of the check it may have
    // changed.
    struct Copied {
        Size within;
        Rect part;
    };
    std::vector<Copied> copies;
    // Stands for the driver's buffer: resizing the window leaves it alone, and only the swap below
    // brings it to the output size.
    Size buffer = renderer.outputSize();
    renderer.setFrameBuffer(Renderer::FrameBuffer::Window);
    renderer.setPartCopier({
        .size = [&renderer] { return renderer.outputSize(); },
        .copy =
            [&](int left, int bottom, int width, int height) {
                copies.push_back({buffer, Rect(left, bottom, width, height)});
            },
        .swap = [&] { buffer = renderer.outputSize(); },
    });
    box(scene, colors::kBlue, {0, 0, 1136, 640});
    Node* mover = box(scene, colors::kWhite, {1000, 500, 40, 40});
    const Size first = renderer.outputSize();
    window().screenshot();

    // Smaller, back, wider, lower, larger in both, the smallest allowed, and larger again.
    const Size sizes[] = {{568, 320}, first, {1420, 640}, {1136, 300}, {1600, 1000}, {240, 240}, {1280, 768}};
    for (const bool betweenDrawingAndShowing : {true, false}) {
        for (const Size size : sizes) {
            SCOPED_TRACE(testing::PrintToString(size) + (betweenDrawingAndShowing ? " while showing" : ""));
            copies.clear();
            // With the three small moves below each round shifts the box by (-58, -32). Fourteen
            // rounds take it from (1000, 500) to (188, 52), so it stays within the scene.
            mover->setPosition(mover->position() + Vec2(-37, -23));
            // The frame is drawn for the old size and presented after the window has taken the new
            // one, the moment at which a part could reach beyond the buffer.
            if (betweenDrawingAndShowing) {
                window().draw(LatePictures::Await);
                window().resize(size);
                renderer.present();
            } else {
                window().resize(size);
            }
            window().handleEvents();
            // The next frame is drawn whole, and later ones only where they change.
            window().screenshot();
            // The new size makes the last frame useless, so one area covers the whole output, and
            // the swap has brought the buffer to the same size.
            EXPECT_EQ(renderer.drawnAreas(), std::vector{Rect({}, renderer.outputSize())});
            EXPECT_EQ(buffer, renderer.outputSize());
            // Small moves after the whole frame, which give the copier parts to copy.
            for (int frame = 0; frame < 3; ++frame) {
                mover->setPosition(mover->position() + Vec2(-7, -3));
                window().screenshot();
            }

            ASSERT_FALSE(copies.empty());
            for (const auto& [within, part] : copies)
                EXPECT_EQ(part.intersection({{}, within}), part) << testing::PrintToString(part);
            // Proves that the last frame was shown by copying a part; if each copy were as wide as
            // the output, the check above would say little.
            EXPECT_LT(copies.back().part.size.width, renderer.outputSize().width);
        }
    }
}

/// A turned piece of a node that is covered in parts is drawn again in bands along its sides, not in all of the
/// rectangle around it.
TEST_F(Drawing, ATurnedPieceIsDrawnAgainCloseToItsSides)
{
    struct Turned : Node {
        void setUp() override { setCoveredInParts(true); }
        // The picture is a hundred wide and is drawn at two hundred about the node's origin, so
        // the turns are about its centre.
        void draw(Canvas& canvas) override { canvas.drawPicture(picture, {-100, -100, 200, 200}); }
        Picture picture = pictureOf({"rg", "by"}, 50);
    };
    box(scene, colors::kWhite, {0, 0, 1136, 640});
    auto* turned = scene->add<Turned>({.at = {300, 300}});
    turned->setRotation(30);
    window().screenshot();

    // At 45 degrees the square reaches 141 from its centre along both axes, so the rectangle
    // around it runs from 159 to 441. The points at 172 and 428 are inside that rectangle but far
    // outside the square, at 30 degrees too.
    turned->setRotation(45);
    const Image drawn = window().screenshot();
    // The corners of the rectangle around it, which it never reaches.
    for (const Vec2 corner : {Vec2(172, 172), Vec2(428, 172), Vec2(172, 428), Vec2(428, 428)})
        for (const Rect& area : window().renderer().drawnAreas())
            EXPECT_FALSE(area.contains({corner.x, drawn.height - corner.y})) << testing::PrintToString(area);
    stage().invalidate();
    EXPECT_TRUE(drawn.pixels == window().screenshot().pixels);
}

/// Nothing of the last frame shows through a translucent picture, and an opaque one hides it.
TEST_F(Drawing, AChangeOverAPictureFileIsDrawnAsTheWholeFrameWouldBe)
{
    // Writes a PNG of a single pixel as an asset, so that whether the picture is opaque comes from
    // a real file's format.
    const auto fileOf = [this](const char* name, png_uint_32 format, std::vector<std::uint8_t> pixels) {
        png_image png{};
        png.version = PNG_IMAGE_VERSION;
        png.width = 1;
        png.height = 1;
        png.format = format;
        std::vector<char> file(1024);
        png_alloc_size_t length = file.size();
        // length goes in as the buffer's capacity and comes back as the bytes written, which is
        // why the asset is cut to it.
        EXPECT_TRUE(png_image_write_to_memory(&png, file.data(), &length, 0, pixels.data(), 0, nullptr));
        home().addAsset(name, {file.data(), length});
        return Picture(name);
    };
    scene->add<Sprite>(cornerAt(0, 0), fileOf("opaque.png", PNG_FORMAT_RGB, {0, 0, 255}))->setScale(300);
    scene->add<Sprite>(cornerAt(300, 0), fileOf("translucent.png", PNG_FORMAT_RGBA, {0, 255, 0, 100}))->setScale(300);
    // With z 1 the box stays above both pictures, which cover 0 to 300 and 300 to 600.
    Node* mover = box(scene, colors::kRed, {10, 10, 20, 20}, 1);
    window().screenshot();
    // Moves from the opaque picture to the translucent one, within it, and back, so each of them
    // is drawn again both where the box was and where it arrives.
    for (const float x : {100, 400, 500, 120}) {
        mover->setPosition(x, 50);
        const Image drawn = window().screenshot();
        stage().invalidate();
        EXPECT_TRUE(drawn.pixels == window().screenshot().pixels) << x;
    }
}

TEST_F(Drawing, ParticlesFarApartAreDrawnEachWhereItWas)
{
    // At a hundred a second the limit of six is reached within the first 0.1 seconds, and a life
    // of 100 keeps all six through the test.
    home().addAsset("far.plist", R"({"rate":100,"maxParticles":6,"life":100,"spread":[500,0],"direction":90,
        "speed":[20,20],"startSize":10,"endSize":10,"startColor":"#ff0000","endColor":"#ff0000"})");
    box(scene, colors::kBlue, {0, 0, 1136, 300});
    scene->add<Particles>({.at = {568, 100}}, "far.plist");
    advance(0.1F);
    window().screenshot();

    stepFrame();
    const Image drawn = window().screenshot();
    const auto areas = window().renderer().drawnAreas();
    // Those that happen to touch are drawn as one.
    EXPECT_GT(areas.size(), 1U);
    // A particle is ten wide and moves less than a unit in a frame, so its area stays narrow; one
    // area around them all would be far wider.
    for (const Rect& area : areas)
        EXPECT_LT(area.size.width, 40) << testing::PrintToString(area);
    stage().invalidate();
    EXPECT_TRUE(drawn.pixels == window().screenshot().pixels);
}

TEST_F(Drawing, ParticlesFlyUpToTheirLimitAndDieOut)
{
    // Half a second at 600 a second would make 300, so the limit of 20 is what counts.
    home().addAsset("sparks.plist", R"({"rate":600,"maxParticles":20,"duration":0.5,"life":1,"direction":90,
        "speed":[100,100],"startSize":30,"endSize":30,"startColor":"#ff0000","endColor":"#ff0000"})");
    auto* sparks = scene->add<Particles>({.at = {100, 100}}, "sparks.plist");
    advance(0.5F);
    EXPECT_EQ(sparks->particleCount(), 20);
    // At a speed of 100 the first ones have gone 50 to the right and are 30 wide, so they cover x
    // 149, while the place they started from is empty again.
    EXPECT_EQ(colorAt(screenshot(), 149, 100), colors::kRed);
    EXPECT_EQ(colorAt(screenshot(), 100, 100), colors::kBlack);

    // No new ones come after 0.5 seconds and each lives for one, so by 1.5 seconds the last has
    // gone.
    advance(1);
    EXPECT_EQ(sparks->particleCount(), 0);
}

} // namespace
