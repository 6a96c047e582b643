/*
 * Tests labels from measuring to pixels: size, wrapping, alignment, accents, outlines, sharpness,
 * damaged fonts, picture fonts, rich text and the symbol font. Measurements are read straight from
 * the label, while drawing is judged by taking a screenshot and finding the rectangle that a pure
 * colour covers. Expected widths are mostly built from other measurements, so that they follow the
 * font. World coordinates grow upwards, which is why a top is greater than a bottom.
 */
#include "engine/graphics/Pixels.h"
#include "engine/platform/Window.h"
#include "engine/text/Font.h"
#include "fixtures/LogCapture.h"

using namespace engine;

namespace {

/// The world rectangle, in pixels, around everything that has exactly this colour.
Rect extentOf(const Image& shot, Color color)
{
    // Stays unset until the first match, which is then united with itself, so no starting
    // rectangle can widen the result. Blended pixels at the edges of letters do not match the
    // exact colour and are not counted. A colour that is nowhere gives an empty rectangle.
    std::optional<Rect> extent;
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x)
            if (const Rect pixel(x, y, 1, 1); colorAt(shot, x, y) == color)
                extent = pixel.united(extent.value_or(pixel));
    return extent.value_or(Rect());
}

using Labels = EngineTest;

TEST_F(Labels, KnowTheirSizeAtOnce)
{
    auto* label = make<Label>("Tiến lên", kRegularFont, 20);
    // No frame is drawn before this, so the size has to come from measuring the text rather than
    // from a picture of it.
    const Size small = label->size();
    EXPECT_NEAR(small.width, 70, 4);

    label->setFontSize(40);
    EXPECT_EQ(label->size(), small * 2);
    label->setOutline(colors::kBlack, 3);
    // The outline adds its 3 pixels on both sides: twice the small width, plus 6.
    EXPECT_FLOAT_EQ(label->width(), small.width * 2 + 6);
    label->setOutline(colors::kBlack, 0);
    label->setText("Tiến lên\n\nSâm");
    EXPECT_FLOAT_EQ(label->width(), small.width * 2);
    // Three lines, the empty one included, at twice the font size make 3 * 2 = 6 small heights.
    // The width is still that of the longest line.
    EXPECT_FLOAT_EQ(label->height(), small.height * 6);
    label->setText("");
    EXPECT_EQ(label->size(), Size());
}

TEST_F(Labels, WrapAtBlanksAndBreakOnlyWordsThatFitNoLine)
{
    const float twoWords = Label::measure("một hai", {});
    // Two pixels too few send the second word to the next line, and the run of blanks at a break
    // takes no room. A word wider than the box is broken inside, with at least one character to a
    // line, so a box 1 wide gives three lines for three letters. The box height limits the lines
    // too: 60 leaves two of four, but a height of 1 still keeps one.
    const struct {
        const char* text;
        Size box;
        int lines;
    } cases[] = {
        {"một hai", {twoWords, 0}, 1},
        {"một hai", {twoWords - 2, 0}, 2},
        {"một hai    một hai", {twoWords, 0}, 2},
        {"mmmmmmmmm", {twoWords, 0}, 3},
        {"một", {1, 0}, 3},
        {"a\nb\nc\nd", {twoWords, 60}, 2},
        {"a\nb", {twoWords, 1}, 1},
    };
    for (const auto& [text, box, lines] : cases) {
        auto* label = make<Label>(text);
        label->setBox(box);
        EXPECT_EQ(label->lineCount(), lines) << text << " in " << box.width;
        // With a box the label reports the box's width, even where the text is narrower or cannot
        // fit.
        EXPECT_EQ(label->width(), box.width);
    }

    auto* limited = make<Label>("một hai một hai");
    limited->setMaxWidth(twoWords + 20);
    // A maximum width is a limit and not a size: the label shrinks to its widest line and drops
    // the spare 20.
    EXPECT_FLOAT_EQ(limited->width(), twoWords);
}

TEST_F(Labels, AlignInsideTheirBox)
{
    // The bottom left corner of the box lies on the world's origin, so the middles below can be
    // read as places inside the box. Left and right mirror each other: 200 - 14 = 186.
    auto* label = scene->add<Label>({.anchor = anchors::kBottomLeft}, "H", kBoldFont, 40);
    label->setBox({200, 200});
    const struct {
        Align align;
        VerticalAlign vertical;
        Vec2 middle;
    } cases[] = {{Align::Left, VerticalAlign::Top, {14, 177}},
                 {Align::Center, VerticalAlign::Center, {100, 100}},
                 {Align::Right, VerticalAlign::Bottom, {186, 24}}};
    for (const auto& [align, vertical, middle] : cases) {
        label->setAlignment(align, vertical);
        EXPECT_LT((extentOf(screenshot(), colors::kWhite).center() - middle).length(), 3) << middle.x;
    }
}

TEST_F(Labels, StackedAccentsAreWholeAndLeaveTheBaselineAlone)
{
    const auto inkOf = [&](const char* text) {
        // The previous letter has to go first, or its pixels would be part of the next extent.
        scene->removeAllChildren();
        scene->add<Label>({.at = {100, 100}, .anchor = anchors::kBottomLeft}, text, kBoldFont, 80);
        return extentOf(screenshot(), colors::kWhite);
    };
    const Rect plain = inkOf("E");
    const Rect stacked = inkOf("Ể");
    // An equal bottom means that the taller stack of marks did not push the letter down.
    EXPECT_EQ(stacked.bottom(), plain.bottom());
    // The hook has to rise more than 4 pixels above the circumflex; a glyph cut off at the usual
    // height of a line would fail here.
    EXPECT_GT(stacked.top(), inkOf("Ê").top() + 4);
    EXPECT_EQ(inkOf("E\u0302\u0309"), stacked) << "typed as a letter and two marks";
}

TEST_F(Labels, AnOutlineSurroundsTheLetters)
{
    scene->add<Label>({.at = {100, 100}}, "H", TextStyle{kBoldFont, 80, colors::kYellow, 4, colors::kRed});
    const Image shot = screenshot();
    const Rect letter = extentOf(shot, colors::kYellow);
    const Rect outline = extentOf(shot, colors::kRed);
    // Fill and outline have different colours, so one shot gives both rectangles, and the rim is
    // measured on the four sides separately.
    for (const float rim : {letter.left() - outline.left(), outline.right() - letter.right(),
                            letter.bottom() - outline.bottom(), outline.top() - letter.top()})
        EXPECT_NEAR(rim, 4, 1);
}

TEST_F(Labels, AreSharpAtTheRealPixelSizeAlsoAfterAZoom)
{
    setWindowSize(kWide * 2);
    auto* label = showEmptyScene()->add<Label>({.at = {100.3F, 100.3F}}, "I", kBoldFont, 30);
    // Draws the letter at its first scale, so that the zoom below has to replace a picture that
    // already exists.
    screenshot();
    label->setScale(2.4F);
    // Goes on until a call finds nothing left to draw; a shot taken earlier could still show the
    // old letter stretched.
    while (window().drawIfChanged()) {
    }

    const Image shot = screenshot();
    int blurred = 0;
    int solid = 0;
    // Reads one row of pixels across the stem. Two blurred pixels, one for either edge, are let
    // through; a letter enlarged by 2.4 from a smaller picture would have wider soft edges.
    for (int x = 0; x < 400; ++x) {
        const Color color = colorAt(shot, x, 200);
        solid += color == colors::kWhite;
        blurred += color != colors::kWhite && color != colors::kBlack;
    }
    EXPECT_NEAR(solid, 20, 2);
    EXPECT_LE(blurred, 2);
}

TEST_F(Labels, SurviveAnyBytes)
{
    // The first text has a byte that UTF-8 never uses, a lead byte without its follower and a
    // sequence cut short at the end. The second needs its explicit length of 5, since the
    // constructor would otherwise stop at the zero byte. The third is one word of 3000 wide
    // letters.
    for (const std::string& text :
         {std::string("a\xff\xc3(\xe1\xbb"), std::string("a\0b\r\x1b", 5), std::string(3000, 'W')}) {
        auto* label = scene->add<Label>({.at = {0, 100}, .anchor = anchors::kLeft}, text);
        EXPECT_GT(label->width(), Label::measure("a", {}));
        EXPECT_FALSE(extentOf(screenshot(), colors::kWhite).empty());
        label->removeFromParent();
    }
}

TEST_F(Labels, TheRegularFontStandsInForADamagedOne)
{
    for (const char* font : {"broken.ttf", "broken.fnt"}) {
        const LogCapture log;
        allowMissing(font);
        home().addAsset(font, "{\"page\": 7");
        // The label has to come out as large as one that names no font, and the log has to name
        // the file that failed.
        EXPECT_EQ(make<Label>("Phỏm", font)->size(), make<Label>("Phỏm")->size());
        EXPECT_TRUE(log.contains(font));
    }
}

TEST_F(Labels, BitmapAndDigitFontsTakeGlyphsFromAPicture)
{
    // The picture holds a red square at x 0 and a green one at x 20, 20 pixels wide each. A glyph
    // lists its place and size in the picture, then its offset and its advance. Density 2 halves
    // these numbers on screen.
    home().addAsset("fonts/tiny.png", pngOf(imageOf({"rg"}, 20), home()));
    home().addAsset("fonts/tiny.fnt", R"({"density":2,"page":"tiny.png","lineHeight":40,
        "glyphs":{"a":[0,0,20,20,0,0,20],"đ":[20,0,20,20,20,20,40]}})");
    auto* bitmap = scene->add<Label>({.anchor = anchors::kBottomLeft}, "ađ?a", "fonts/tiny.fnt");
    auto* digits = scene->add<Label>({.at = {100, 0}, .anchor = anchors::kBottomLeft}, "3x01");
    digits->setDigitFont(pictureOf({"rg", "by"}), {10, 10});

    // The advances are 10, 20 and 10, and the question mark, which the font lacks, takes no room:
    // 40 in all. The line height of 40 becomes 20.
    EXPECT_EQ(bitmap->size(), Size(40, 20));
    // The cells count from 0, row by row: red, green, blue, yellow. The x has no cell and is left
    // out, so "3x01" is three cells wide and shows yellow, red, green.
    EXPECT_EQ(digits->size(), Size(30, 10));
    const Image shot = screenshot();
    EXPECT_EQ(gridAt(shot, {}, 4, 2), "r..r ..g.");
    EXPECT_EQ(gridAt(shot, {100, 0}, 3, 1), "yrg");
}

TEST_F(Labels, RichTextFlowsAndWrapsAsOne)
{
    auto* rich = scene->add<RichLabel>({.at = {0, 300}, .anchor = anchors::kTopLeft});
    rich->addText("HH ", {kBoldFont, 40, colors::kRed}).addPicture(pictureOf({"b"}, 30));
    rich->addText(" HH", {kBoldFont, 30, colors::kGreen});
    // The picture adds no character, so the blank before it and the blank after it stand side by
    // side.
    EXPECT_EQ(rich->shownText(), "HH  HH");

    Image shot = screenshot();
    // Sizes 40 and 30 share a baseline, so their bottoms meet although their tops differ.
    EXPECT_NEAR(extentOf(shot, colors::kGreen).bottom(), extentOf(shot, colors::kRed).bottom(), 1);
    EXPECT_GT(extentOf(shot, colors::kBlue).left(), extentOf(shot, colors::kRed).right());
    EXPECT_GT(extentOf(shot, colors::kGreen).left(), extentOf(shot, colors::kBlue).right());

    rich->setBox({110, 0});
    shot = screenshot();
    // At 110 wide the green letters move below the red ones. They start at the left edge, without
    // the blank that stood before them.
    EXPECT_LT(extentOf(shot, colors::kGreen).top(), extentOf(shot, colors::kRed).bottom());
    EXPECT_LT(extentOf(shot, colors::kGreen).left(), 6);
}

TEST_F(Labels, CharactersTheFontLacksComeFromTheSymbolFont)
{
    const TextStyle style{.size = 40};
    const auto symbols = FontCache::getInstance()->get(kSymbolFont);
    const float smile = symbols->width("😀", style);
    ASSERT_GT(smile, 20);
    const float before = Label::measure("Chơi ", style);
    const float after = Label::measure(" nhé", style);
    // The line is split into runs by font, and its width is the plain sum of the runs.
    EXPECT_FLOAT_EQ(Label::measure("Chơi 😀 nhé", style), before + smile + after);

    // Steering characters are left out; any other character that no font has still shows the missing-glyph box.
    const float box = Label::measure("\U0010FFFD", style);
    EXPECT_GT(box, 5);
    EXPECT_NE(box, smile);
    EXPECT_FLOAT_EQ(Label::measure("👍\uFE0F", style), symbols->width("👍", style));
    EXPECT_FLOAT_EQ(Label::measure("a\U0010FFFDb", style), Label::measure("ab", style) + box);

    // Lines break where the widths from both fonts say.
    const struct {
        float box;
        int lines;
    } cases[] = {{before + smile, 2}, {before + smile + after, 1}, {before + smile + after - 2, 2}, {before, 3}};
    for (const auto& [width, lines] : cases) {
        auto* label = make<Label>("Chơi 😀 nhé", style);
        label->setBox({width, 0});
        EXPECT_EQ(label->lineCount(), lines) << width;
    }

    // The emoji is drawn as the symbol font draws it, in the label's colour and outline.
    const auto inkOf = [&](const char* text, const std::string& font) {
        scene->removeAllChildren();
        scene->add<Label>({.at = {100, 100}, .anchor = anchors::kBottomLeft}, text,
                          TextStyle{font, 80, colors::kYellow, 3, colors::kRed});
        const Image shot = screenshot();
        // Compares sizes and not positions, for the fill and for the outline.
        return std::pair(extentOf(shot, colors::kYellow).size, extentOf(shot, colors::kRed).size);
    };
    const auto drawn = inkOf("😀", kRegularFont);
    EXPECT_EQ(drawn, inkOf("😀", kSymbolFont));
    EXPECT_NE(drawn, inkOf("\U0010FFFD", kRegularFont));
    // Two empty shots would also be equal, so this makes sure that something was drawn.
    EXPECT_GT(drawn.first.width, 40);

    scene->removeAllChildren();
    scene->add<Label>({.at = {20, 300}, .anchor = anchors::kLeft},
                      "Chơi 😀 nhé ❤️ 👍 ♠♥♦♣ ☕ 🎉 \U0010FFFD",
                      TextStyle{kBoldFont, 40, colors::kWhite, 2, colors::kBlue});
    screenshot("engine/emoji");
}

TEST_F(Labels, AVietnameseSpecimenStaysInsideItsWidth)
{
    setWindowSize({1280, 720});
    Node* page = showEmptyScene()->add<ColorLayer>(Color::hex(0x3a1119));
    float top = 630;
    for (const TextStyle& style : {TextStyle{.size = 14}, TextStyle{.size = 20, .underline = true},
                                   TextStyle{kBoldFont, 26, colors::kYellow, 1, colors::kRed},
                                   TextStyle{kBoldFont, 50, colors::kWhite, 4, colors::kBlue}}) {
        auto* label = page->add<Label>({.at = {20, top}, .anchor = anchors::kTopLeft},
                                       "ẪỂỖẶỰ Tiến Lên Miền Nam: chặt heo, tứ quý, ba đôi thông. Người thắng được "
                                       "1.250.000 vàng; Mậu Binh, Xì Tố, Phỏm và Cờ Tướng đang chờ bạn.",
                                       style);
        label->setMaxWidth(900);
        EXPECT_LE(label->width(), 900);
        // Moves down by the height the wrapped label really has, plus a gap of 20, so the larger
        // styles do not run into each other.
        top -= label->height() + 20;
    }
    screenshot("engine/text");
}

} // namespace
