/*
 * Checks the decoding and playing of GIFs, and the download and caching of avatars and banners. A
 * small writer builds GIFs byte by byte, so that tests control delays, disposals and false size
 * claims. The download tests start a load, wait for its request at a local server, answer by hand
 * and then look at the sprite. That gap between request and answer lets them change an avatar or
 * sprite while its picture is still on the way.
 */
#include "core/Settings.h"
#include "core/cache/GCFileCacheManager.h"
#include "engine/services/Files.h"
#include "fixtures/TestHttpServer.h"
#include "ui/framework/FrameworkTest.h"
#include "ui/framework/pictures/DownloadFile.h"
#include "ui/framework/pictures/GifBase.h"
#include "ui/framework/pictures/Z708BaseAvatar.h"

namespace {

/// Writes GIFs whose palette is red, green, blue, white and whose frames are single pixels.
class Gif {
public:
    // The width is split into a low and a high byte so that a test can claim 60'000. The default
    // background, 3, is the palette's white.
    explicit Gif(int width = 2, int background = 3)
    {
        put({width, width >> 8, 1, 0, 0x81, background, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255});
    }
    // A negative transparent index means none: the flag bit stays 0, and the index byte then has
    // no effect.
    Gif& control(int centiseconds, int disposal, int transparent = -1)
    {
        return put({0x21, 0xF9, 4, disposal << 2 | (transparent >= 0), centiseconds, 0, transparent, 0});
    }
    /// The frame may claim to be wider than it is.
    Gif& pixel(int x, int color, int claimedWidth = 1)
    {
        // put() keeps the low byte of each number, so the codes go out in two parts: colour 1
        // gives 0x918, written as 0x18 and then 0x09.
        const int codes = 8 | color << 4 | 9 << 8; // clear, the colour, end: four bits each
        return put({0x2C, x, 0, 0, 0, claimedWidth, claimedWidth >> 8, 1, 0, 0, 3, 2, codes, codes >> 8, 0});
    }
    operator std::string() const { return bytes_ + ';'; }

private:
    Gif& put(std::initializer_list<int> bytes)
    {
        for (const int byte : bytes)
            bytes_ += static_cast<char>(byte);
        return *this;
    }

    std::string bytes_ = "GIF89a";
};

// Taking a std::string lets a Gif be passed directly, through its conversion operator.
std::optional<GIFMovie> decode(const std::string& bytes)
{
    return GIFMovie::decode(bytes);
}

using namespace colors;

TEST(GifMovie, CompositesFramesByTheirDisposal)
{
    auto movie =
        decode(Gif().control(2, 1).pixel(0, 0).control(10, 3).pixel(1, 1).control(0, 2).pixel(0, 2).pixel(1, 0));
    ASSERT_TRUE(movie);
    // Delays of 2 and 0 centiseconds and a frame without a control block all last 50 ms; 10
    // centiseconds last 100 ms.
    EXPECT_EQ(movie->duration(), 50 + 100 + 50 + 50);
    // The frames end at 50, 150, 200 and 250 ms, the end included. Red stays; green is undone,
    // which brings white back; blue is cleared to the white background before the last red is
    // drawn at the right. At 251 the movie starts over.
    const struct {
        int time;
        std::vector<Color> expected;
    } cases[] = {{50, {kRed, kWhite}},
                 {51, {kRed, kGreen}},
                 {200, {kBlue, kWhite}},
                 {250, {kWhite, kRed}},
                 {251, {kRed, kWhite}}};
    for (const auto& [time, expected] : cases) {
        movie->setTime(time);
        EXPECT_EQ(movie->bitmap().pixels, expected) << time;
    }
}

TEST(GifMovie, IsBoundedWhateverTheFileClaims)
{
    const std::string whole = Gif().pixel(0, 0);
    // In order: a cut signature, no frame at all, an oversized canvas, an oversized frame, and a
    // file that breaks off within its pixel data.
    for (const std::string& bytes : std::vector<std::string>{
             "GIF8", Gif(), Gif(60'000).pixel(0, 0), Gif().pixel(0, 0, 60'000), whole.substr(0, whole.size() - 3)})
        EXPECT_FALSE(decode(bytes));

    // A background and a colour beyond the palette, and a frame beyond the canvas.
    auto movie = decode(Gif(2, 200).pixel(0, 7).pixel(100, 0));
    ASSERT_TRUE(movie);
    // Nothing was drawn: colour 7 and background 200 exceed the four palette entries, and x = 100
    // lies outside a canvas 2 wide.
    EXPECT_EQ(movie->bitmap(1).pixels, (std::vector{kClear, kClear}));
}

struct Pictures : FrameworkTest {
    static Sprite* pictureOf(Z708BaseAvatar* avatar)
    {
        return avatar->findIf<MaskNode>([](auto&) { return true; })->findIf<Sprite>([](auto&) { return true; });
    }
    Z708BaseAvatar* load(const std::string& target, long long userId)
    {
        auto* avatar = screen->add<Z708BaseAvatar>();
        avatar->load(server.url(target), userId);
        return avatar;
    }

    TestHttpServer server;
    // It is 220 wide, which is how the tests recognise it once loaded.
    const std::string portrait = Files::getInstance()->read("avatars/1.png").value();
};

TEST_F(Pictures, AGifPlaysOnlyWhenAsked)
{
    const auto file = home().path() / "a.gif";
    Files::write(file, std::string(Gif().pixel(0, 0).pixel(1, 1)));
    Sprite* still = screen->addChild(InstantGif::create(file));
    Sprite* moving = screen->add<CacheGif>(*decode(Gif().pixel(0, 0).pixel(1, 1)));
    const Picture first = still->picture(), firstMoving = moving->picture();
    // Both frames last 50 ms, so 70 ms falls in the second one. The next 50 ms make 120, which is
    // 20 ms into the second round and shows the first frame again.
    advance(0.07F);
    EXPECT_EQ(still->picture(), first);
    EXPECT_NE(moving->picture(), firstMoving);
    advance(0.05F);
    EXPECT_EQ(moving->picture(), firstMoving);
}

TEST_F(Pictures, OneDownloadServesEveryoneWhoWaitsAndThenTheCache)
{
    Z708BaseAvatar* first = load("/my face.png", 1);
    Z708BaseAvatar* second = load("/my face.png", 2);
    Z708BaseAvatar* left = load("/my face.png", 3);
    // Changes state while its download is still under way; the late picture must not replace the
    // one for sitting.
    left->updateWithState(StateBaseAvatar::Sit);
    EXPECT_EQ(server.waitForRequest(0).target, "/my%20face.png");
    server.reply(0, {.body = portrait});

    // The fourth avatar is loaded only after the answer and has its picture at once, with no
    // second request.
    for (Z708BaseAvatar* avatar : {first, second, load("/my face.png", 4)})
        EXPECT_EQ(pictureOf(avatar)->width(), 220);
    EXPECT_EQ(pictureOf(left)->picture().name(), "ava_sit.png");
    EXPECT_EQ(server.requests().size(), 1U);

    first->setColorForGiveUp();
    EXPECT_EQ(pictureOf(first)->color(), Z708BaseAvatar::kGivenUp);
    first->resetColor();
    EXPECT_EQ(pictureOf(first)->color(), kWhite);
}

TEST_F(Pictures, ASocialPictureIsFetchedAnewEachTime)
{
    // The social domain stands in the path, since the host is the test server; the address is
    // still treated as a social one.
    const std::string target = "/" + Settings::getInstance()->getString("socialPictureDomain") + "/55/picture";
    load(target, 1);
    server.waitForRequest(0);
    server.reply(0, {.body = portrait});

    Z708BaseAvatar* later = load(target, 1);
    server.waitForRequest(1);
    server.reply(1, {.body = Gif().pixel(0, 0)});
    // 2 by 1 is the size of the GIF, so the picture came from the second answer and not from the
    // stored portrait.
    EXPECT_EQ(pictureOf(later)->size(), Size(2, 1));
}

TEST_F(Pictures, AnAvatarMayBeAGifButJunkIsNotKept)
{
    Z708BaseAvatar* gif = load("/a.gif", 1);
    Z708BaseAvatar* junk = load("/b.png", 2);
    server.waitForRequest(0);
    server.reply(0, {.body = Gif().pixel(0, 0)});
    server.waitForRequest(1);
    server.reply(1, {.body = "<html>"});
    EXPECT_EQ(pictureOf(gif)->size(), Size(2, 1));
    EXPECT_EQ(pictureOf(junk)->picture().name(), "ava_invite.png");
    // Nothing is stored for the junk answer, so it can't be served from the cache later.
    EXPECT_FALSE(Files::getInstance()->exists(GCFileCacheManager::getAvatarPath(server.url("/b.png"))));
}

TEST_F(Pictures, ABannerStaysInTheCacheAndOffASpriteThatWasReused)
{
    const std::string name = "../../escape";
    auto* sprite = screen->add<Sprite>({.name = name});
    DownloadFile::getInstance()->DownloadAndGetLinkLocal(server.url("/x"), name, sprite, false, {50, 50});
    // The sprite now stands for something else, so the finished download must leave it alone,
    // though the file is still stored.
    sprite->setName("another item");
    server.waitForRequest(0);
    server.reply(0, {.body = portrait});
    EXPECT_TRUE(sprite->picture().empty());
    // The name contains parent folders, yet the file lies directly in the data folder.
    EXPECT_EQ(DownloadFile::fileFor(name).parent_path(), Files::getInstance()->dataFolder());

    // This time the file is in the cache, so the sprite gets its picture within the call.
    DownloadFile::getInstance()->DownloadAndGetLinkLocal(server.url("/x"), name, sprite, false, {50, 50});
    EXPECT_EQ(sprite->width(), 220);
}

} // namespace
