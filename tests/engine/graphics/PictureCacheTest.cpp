/*
 * Runs the picture cache and the image decoders on small pictures built from letters, so a wrong
 * pixel shows up as a wrong letter. Test files go into a temporary home folder, are asked for by
 * name and, where drawing matters, are put on a sprite and read back from a screenshot. Several
 * tests overwrite a file after its first use with one of another size, so the size that comes back
 * tells whether the cache or the file answered. The decoder tests skip the cache and hand over raw
 * bytes, some of them cut short or lying about their size.
 */
#include "engine/graphics/Pixels.h"
#include "engine/graphics/Surface.h"
#include "fixtures/LogCapture.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest-spi.h>
#include <png.h>

using namespace engine;

namespace {

struct Pictures : EngineTest {
    // The bytes are PNG whatever extension `file` has, so the .jpg names below hold PNG data too.
    // Each call overwrites the same scratch file in the home folder.
    void addPicture(const char* file, const Image& image) { home().addAsset(file, pngOf(image, home())); }
};

TEST_F(Pictures, ANameIsAFrameFirstThenAFileAndItsSizeIgnoresDensity)
{
    addPicture("ui/page.png", imageOf({"rg"}, 20));
    // A frame is page index, x, y, width, height in pixels of the page. This one is the green
    // right half of the 40 by 20 page; at density 2 its 20 by 20 pixels cover 10 by 10 units.
    home().addAsset("ui/kit.plist", R"({"density":2,"pages":["page.png"],"frames":{"chip.png":[0,20,0,20,20]}})");
    addPicture("chip.png", imageOf({"bbb"}, 10));
    // 40 by 20 pixels at @2x are 20 by 10 units. The sprite asks for "card.jpg" and must get this
    // one, two yellow cells wide, not the single white cell of the plain file.
    addPicture("card@2x.jpg", imageOf({"yy"}, 20));
    addPicture("card.jpg", imageOf({"w"}, 10));

    // Reads the file before the sheet is loaded, so the frame must win even over a file picture
    // already in use.
    EXPECT_EQ(Picture("chip.png").size(), Size(30, 10));
    EXPECT_TRUE(pictures().loadSheet("ui/kit.plist"));
    scene->add<Sprite>({.at = {5, 5}}, "chip.png");
    scene->add<Sprite>({.at = {20, 5}}, "card.jpg");
    scene->add<Sprite>({.at = {35, 5}}, "");
    // Unloaded before the screenshot: the sprite made from the frame must still draw it, while a
    // new request for the name goes back to the blue file.
    pictures().unloadSheet("ui/kit.plist");

    EXPECT_EQ(gridAt(screenshot(), {}, 4, 1), "gyy.");
    EXPECT_EQ(Picture("chip.png").size(), Size(30, 10));
}

TEST_F(Pictures, AFileIsReadOnceUntilItIsDropped)
{
    // A miss must not be remembered, or the file added next would not be found.
    EXPECT_TRUE(pictures().tryGet("avatar.png").empty());
    addPicture("avatar.png", imageOf({"r"}));
    const Picture first("avatar.png");
    addPicture("avatar.png", imageOf({"gg"}));
    // `first` still holds the picture, so this must leave it cached and the new file unread.
    // `drop` below forgets the name although `first` is still alive.
    pictures().dropUnused();
    EXPECT_EQ(Picture("avatar.png"), first);
    pictures().drop("avatar.png");
    EXPECT_EQ(Picture("avatar.png").size(), Size(2, 1));
}

TEST_F(Pictures, LeavingAScreenForgetsTheFilesThatOnlyItShowed)
{
    addPicture("shown.png", imageOf({"r"}));
    addPicture("kept.png", imageOf({"r"}));
    scene->add<Sprite>({}, "shown.png");
    const Picture kept("kept.png");
    pictures().put("made.png", Picture::fromImage(imageOf({"b"})));
    // Both files grow from 1 by 1 to 2 by 1 behind the cache's back, so a width of 2 later means
    // the file was read again.
    for (const char* file : {"shown.png", "kept.png"})
        addPicture(file, imageOf({"gg"}));

    // Takes away the sprite, the one user of "shown.png" in this test; "kept.png" is still held by
    // `kept`.
    showEmptyScene();
    EXPECT_EQ(Picture("shown.png").size(), Size(2, 1));
    EXPECT_EQ(Picture("kept.png"), kept);
    EXPECT_FALSE(pictures().cached("made.png").empty()) << "it cannot be read again";
}

TEST(PngDecoding, EveryKindOfPixelComesOutAsStraightRgba)
{
    using namespace colors;
    // Straight alpha leaves red at 255 beside alpha 128; premultiplied it would have come out as
    // 128.
    const Color halfRed{255, 0, 0, 128};
    const std::vector<std::pair<png_uint_32, std::vector<std::uint8_t>>> kinds{
        {PNG_FORMAT_RGBA, {255, 0, 0, 255, 255, 0, 0, 128}},
        {PNG_FORMAT_RGB, {255, 0, 0, 0, 0, 255}},
        {PNG_FORMAT_GRAY, {255, 0}},
        {PNG_FORMAT_GA, {255, 255, 0, 0}},
    };
    const std::vector<std::vector<Color>> expected{{kRed, halfRed}, {kRed, kBlue}, {kWhite, kBlack}, {kWhite, kClear}};
    const std::vector<bool> opaque{false, true, true, false};
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        png_image png{};
        png.version = PNG_IMAGE_VERSION;
        png.width = 2;
        png.height = 1;
        png.format = kinds[i].first;
        std::vector<char> file(1024);
        // Goes in as the room in the buffer and comes out as the bytes written, which is why the
        // view below is cut to it.
        png_alloc_size_t length = file.size();
        ASSERT_TRUE(png_image_write_to_memory(&png, file.data(), &length, 0, kinds[i].second.data(), 0, nullptr));
        const std::string_view bytes(file.data(), length);

        const auto image = Image::decode(bytes);
        ASSERT_TRUE(image) << i;
        EXPECT_EQ(image->pixels, expected[i]) << i;
        // Half a file must fail as a whole, not give an image with its lower part missing.
        EXPECT_FALSE(Image::decode(bytes.substr(0, bytes.size() / 2))) << i;
        EXPECT_EQ(Image::declaresOpaque(bytes), opaque[i]) << i;
        if (opaque[i]) { // a transparent colour, after the header
            // The 8 bytes of the PNG signature and the 25 of the header chunk: 4 length, 4 type,
            // 13 data, 4 checksum.
            constexpr std::size_t kAfterHeader = 33;
            // The explicit 18 matters: without it the string would end at the first zero byte.
            const std::string transparent = std::string(bytes.substr(0, kAfterHeader)) +
                                            std::string("\0\0\0\6tRNS\0\0\0\0\0\0\0\0\0\0", 18) +
                                            std::string(bytes.substr(kAfterHeader));
            EXPECT_FALSE(Image::declaresOpaque(transparent)) << i;
        }
    }
    EXPECT_FALSE(Image::declaresOpaque("\x89PNG\r\n\x1a\n"));
}

TEST_F(Pictures, JpegAndBmpAreKnownByTheirContent)
{
    const Image image = imageOf({"rrr"}, 8);
    // One name for both formats, with an extension that fits neither, so the content has to
    // decide.
    const std::string file = home().path() / "picture.png";
    const auto decodedSize = [&] { return Picture::fromBytes(Files::getInstance()->read(file).value()).size(); };
    // A failed decode or a wrong width gives the clear colour, whose alpha then fails the checks
    // below.
    const auto decodedMiddle = [&] {
        const std::optional<Image> decoded = Image::decode(Files::getInstance()->read(file).value());
        return decoded && decoded->width == image.width ? decoded->at(12, 4) : colors::kClear;
    };
    ASSERT_EQ(IMG_SaveJPG(surfaceOver(image).get(), file.c_str(), 90), 0);
    EXPECT_EQ(decodedSize(), Size(24, 8));
    EXPECT_TRUE(Image::declaresOpaque(Files::getInstance()->read(file).value()));
    const Color middle = decodedMiddle();
    // JPEG loses detail, so the red is checked within limits; the BMP further down must match
    // exactly.
    EXPECT_GT(middle.r, 240);
    EXPECT_LT(std::max(middle.g, middle.b), 16);
    EXPECT_EQ(middle.a, 255);
    ASSERT_EQ(SDL_SaveBMP(surfaceOver(image).get(), file.c_str()), 0);
    EXPECT_EQ(decodedSize(), Size(24, 8));
    EXPECT_EQ(decodedMiddle(), image.at(12, 4));
}

TEST_F(Pictures, AGifIsMeasuredByItsFirstPictureNotByWhatItsHeaderClaims)
{
    using namespace std::string_literals;
    const auto gifOfSize = [](const std::string& size) {
        // The header says 1 by 1, while `size` goes into the picture's own descriptor as two
        // 16-bit numbers, low byte first. The `s` suffix keeps the zero bytes that a plain literal
        // would stop at.
        return "GIF89a\1\0\1\0\x80\0\0rgbRGB!\xF9\4\0\0\0\0\0,\0\0\0\0"s + size + "\0\2\2\x04\x0A\0;"s;
    };
    EXPECT_EQ(Image::measure(gifOfSize("\2\0\1\0"s)), Size(2, 1));
    EXPECT_EQ(Picture::fromBytes(gifOfSize("\2\0\1\0"s)).size(), Size(2, 1));
    const std::optional<Image> decoded = Image::decode(gifOfSize("\2\0\1\0"s));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(Size(decoded->width, decoded->height), Size(2, 1));
    // 32767 on each side: measuring must refuse it from the few bytes given.
    EXPECT_FALSE(Image::measure(gifOfSize("\xFF\x7F\xFF\x7F"s)));
}

TEST_F(Pictures, ABadFileIsNamedInTheLogAndDrawnAsNothing)
{
    const std::string good = pngOf(imageOf({"rgb", "ywr"}, 10), home());
    const std::pair<std::string, std::string> files[] = {
        {"empty.png", ""},
        {"page.png", "<html>404</html>"},
        {"cut.png", good.substr(0, good.size() / 2)},
        {"wide.png", pngOf(imageOf({std::string(Image::kMaxSide + 1, 'r')}), home())},
        {"endless.jpg", "\xFF\xD8\xFF\xFF\xFF\xE0\xFF\xFF"},
    };
    for (const auto& [name, bytes] : files) {
        // A new capture for each file, so a message about one name cannot satisfy the check for
        // the next.
        const LogCapture log;
        allowMissing(name);
        home().addAsset(name, bytes);
        scene->add<Sprite>({.anchor = anchors::kBottomLeft}, name);
        EXPECT_EQ(gridAt(screenshot(), {}, 3, 2), "... ...") << name;
        EXPECT_TRUE(log.contains("Image \"" + name)) << name;
        EXPECT_TRUE(Picture::fromBytes(bytes).empty()) << name;
    }
}

TEST_F(Pictures, ABadSheetLosesOnlyItsBadFrames)
{
    const LogCapture log;
    allowMissing("cut.plist");
    addPicture("page.png", imageOf({"r"}, 10));
    home().addAsset("cut.plist", R"({"pages":["page.png"],"fra)");
    // The page is 10 by 10, so "good" fits, page 3 does not exist and x 50 lies beyond the edge.
    home().addAsset("odd.plist", R"({"pages":["page.png"],"frames":{"good":[0,0,0,5,5],"no page":[3,0,0,5,5],
        "outside":[0,50,50,5,5],"negative":[0,5,5,-5,-5],"text":"x"}})");

    EXPECT_FALSE(pictures().loadSheet("cut.plist"));
    EXPECT_TRUE(pictures().loadSheet("odd.plist"));
    EXPECT_EQ(Picture("good").size(), Size(5, 5));
    for (const char* frame : {"no page", "outside", "negative", "text"})
        EXPECT_TRUE(pictures().tryGet(frame).empty()) << frame;
    EXPECT_TRUE(log.contains("\"cut.plist\" is damaged"));
    EXPECT_TRUE(log.contains("odd.plist"));
}

} // namespace
