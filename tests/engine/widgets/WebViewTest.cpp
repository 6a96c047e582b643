/*
 * Loads pages from an HTTP server inside the test into a web view, and checks what is shown and
 * which callbacks come when. `pages` maps a request's path to its answer; an unknown path gets a
 * 404, except `/slow`, which stays open until a test calls server.reply(). The server is polled
 * from the frame loop, so answers need frames to be stepped. The view's callbacks write `start`,
 * `finish` and `fail` with the path into `events`, which heard() empties, so an expectation covers
 * what came since the last one.
 */
#include "engine/graphics/Pixels.h"
#include "engine/widgets/WidgetFixture.h"
#include "fixtures/TestHttpServer.h"

#include <map>

using namespace engine;
using testing::HasSubstr;

namespace {

// The view's lower left corner, by the anchor {0, 0} in makeView(): the view covers x 100 to 700
// and y 100 to 500.
constexpr Vec2 kCorner{100, 100};
constexpr Size kViewSize{600, 400};
/// Where the page's first line lies, in the world.
constexpr Vec2 kTopOfPage{kCorner.x + 40, kCorner.y + kViewSize.height - 30};

/// Side by side.
std::string elements(int count)
{
    // Each element is closed at once, so the count grows and the depth does not.
    std::string page;
    for (int i = 0; i < count; ++i)
        page += "<i>x</i> ";
    return page;
}

/// Elements in elements, each two deep.
std::string nested(int levels)
{
    // No tag is closed, so the text at the end lies 2 * levels deep: nested(100'000) goes 200,000
    // deep with 800,000 bytes of tags.
    std::string page;
    for (int i = 0; i < levels; ++i)
        page += "<div><b>";
    return page + "Tận cùng";
}

class WebViewTest : public WidgetFixture {
protected:
    WebViewTest()
    {
        // Each letter becomes a square of 40 pixels, so this picture is 80 x 80. The stripes are
        // 20 wide and 40 high, red above blue.
        pages["/red.png"] = pngOf(imageOf({"rr", "rr"}, 40), home());
        pages["/stripes.png"] = pngOf(imageOf({"r", "b"}, 20), home());
        server.setHandler([this](const TestHttpServer::Request& request) -> std::optional<TestHttpServer::Reply> {
            const auto found = pages.find(request.target);
            // No value leaves the request open, and server.reply() can answer it later by its
            // number.
            if (found == pages.end())
                return request.target == "/slow" ? std::nullopt : std::optional<TestHttpServer::Reply>({.status = 404});
            return TestHttpServer::Reply{.body = found->second};
        });
        onFrame([this](float) { server.poll(); });
        view = makeView(scene);
    }

    WebView* makeView(Node* parent)
    {
        auto* made = parent->add<WebView>({.at = kCorner, .anchor = {0, 0}}, kViewSize);
        made->onStartLoading([this](WebView&, const std::string& url) {
            events.push_back("start " + path(url));
            // The view goes on with the load if this is true, and drops it if it is false.
            return allowStart;
        });
        made->onFinishLoading([this](WebView&, const std::string& url) { events.push_back("finish " + path(url)); });
        made->onFailLoading([this](WebView&, const std::string& url) { events.push_back("fail " + path(url)); });
        return made;
    }
    std::string path(const std::string& url) const
    {
        // Cuts off the server's own address, so that the tests can compare paths. A URL from
        // elsewhere stays whole.
        const std::string base = server.url();
        return url.starts_with(base) ? url.substr(base.size()) : url;
    }
    /// Loads and waits until the view has settled.
    void load(const std::string& target)
    {
        view->loadURL(target.starts_with("/") ? server.url(target) : target);
        // On a timeout this leaves load() alone, and the calling test goes on.
        ASSERT_TRUE(waitUntil([&] { return !view->isLoading(); }, 5));
        stepFrames(3);
    }

    TestHttpServer server;
    // These are in place before the constructor's body adds the two pictures that `/guide` and
    // `/tiled` ask for. `/tiled` needs the delimiter `-` because its style holds a bracket
    // followed by a quote, which would end a plain raw string. `/binary` gives its length, as its
    // zero bytes would otherwise cut it short.
    std::map<std::string, std::string> pages{
        {"/guide", R"(<html><head><style>
            body { background: #1d3b2a; color: #f5e6b8; margin: 0; }
            h1 { color: #ffd54a; } .box { background: #0000ff; width: 120px; height: 60px; }
            </style></head><body><h1>Hướng dẫn chơi Tiến lên miền Nam</h1>
            <p>Người chơi đánh bài theo lượt. <b>Heo</b> là quân lớn nhất.</p>
            <div class="box"></div><img src="/red.png" width="80" height="80"></body></html>)"},
        {"/links", R"(<body style="margin:0"><a href="/next" style="display:block;height:120px">Sang trang sau</a>
            <a href="#top">Lên đầu</a></body>)"},
        {"/next", "<p>Trang thứ hai</p>"},
        {"/tiled", R"-(<body style="margin:0"><div style="height:40000px;background:url(/stripes.png)"></div>)-"},
        {"/long", "<body>" + std::string(200, ' ') +
                      [] {
                          std::string rows;
                          for (int i = 0; i < 200; ++i)
                              rows += "<p>Dòng " + std::to_string(i) + "</p>";
                          return rows;
                      }() +
                      "</body>"},
        {"/binary", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
        {"/huge", "<p>" + std::string(WebView::kMaxPageBytes + 1, 'x') + "</p>"},
        {"/deep", nested(100'000)},
        {"/deepest", nested(WebView::kMaxNesting / 2)},
        {"/crowded", elements(WebView::kMaxElements + 1)},
        {"/full", elements(WebView::kMaxElements)},
        {"/paragraphs",
         [] {
             // In HTML a new `<li>` closes the one before it together with its open `<p>`, so
             // these 2,000 items lie side by side and not one inside another.
             std::string page;
             for (int i = 0; i < 2'000; ++i)
                 page += "<li><p>Dòng " + std::to_string(i);
             return page;
         }()},
    };
    bool allowStart = true;
    WebView* view = nullptr;
};

TEST_F(WebViewTest, ShowsAPageWithItsLettersStyleAndPicturesAndCallsBackLater)
{
    view->loadURL(server.url("/guide"));
    EXPECT_EQ(heard(), "") << "nothing is called back inside loadURL";
    ASSERT_TRUE(waitUntil([&] { return !view->isLoading(); }, 5));
    EXPECT_EQ(heard(), "start /guide finish /guide");
    EXPECT_THAT(view->shownText(), HasSubstr("Hướng dẫn chơi Tiến lên miền Nam"));
    EXPECT_TRUE(view->failure().empty());

    // The page counts as loaded before its picture is there, so the second request is waited for
    // on its own.
    ASSERT_TRUE(waitUntil([&] { return server.requests().size() == 2; }, 5));
    stepFrames(5);
    screenshot("webview_guide");
    const Image shot = screenshot();
    auto count = [&](Color wanted) {
        int found = 0;
        // Every second pixel both ways gives 300 * 200 = 60,000 samples of the view. The box of
        // 120 x 60 fills about 1,800 of them and the picture of 80 x 80 about 1,600, so a limit of
        // 1,000 leaves room at the edges.
        for (int y = 100; y < 500; y += 2)
            for (int x = 100; x < 700; x += 2)
                found += colorAt(shot, x, y) == wanted;
        return found;
    };
    EXPECT_GT(count(Color::hex(0x1d3b2a)), 20'000) << "the page's own background";
    EXPECT_GT(count(colors::kBlue), 1'000) << "a box of the page's style";
    EXPECT_GT(count(colors::kRed), 1'000) << "the picture, fetched after the page";
    EXPECT_EQ(colorAt(shot, 50, 300), colors::kBlack) << "nothing is drawn outside the view";
}

TEST_F(WebViewTest, APageThatCannotBeShownFailsReadablyAndLater)
{
    const struct {
        std::string target;
        std::string reason;
    } cases[] = {
        {"file:///etc/passwd", "không mở được"},
        {"javascript:alert(1)", "không mở được"},
        {"/absent", "lỗi 404"},
        {"/binary", "hỏng"},
        {"/huge", "quá lớn"},
        {"/deep", "lồng nhau"},
        {"/crowded", "quá lớn"},
        {"http://127.0.0.1:1/", "Không kết nối được"},
    };
    for (const auto& [target, reason] : cases) {
        SCOPED_TRACE(target);
        view->loadURL(target.starts_with("/") ? server.url(target) : target);
        // Even an address that is refused without any request must not fail inside loadURL().
        EXPECT_EQ(heard(), "");
        ASSERT_TRUE(waitUntil([&] { return !view->isLoading(); }, 10));
        // A refused address also passes the start callback before it fails.
        EXPECT_EQ(heard(), "start " + target + " fail " + target);
        EXPECT_THAT(view->failure(), HasSubstr(reason));
        EXPECT_THAT(view->shownText(), HasSubstr("Không mở được trang"));
    }
    EXPECT_FALSE(std::ranges::any_of(server.requests(),
                                     [](const auto& r) { return r.target.find("passwd") != std::string::npos; }));
}

TEST_F(WebViewTest, APageAsDeepAndFullAsAllowedShowsAndOpenParagraphsAreNoDepth)
{
    // `/paragraphs` has to come last, as the check after the loop reads the page that is still
    // shown. The first two sit exactly on their limits, which are therefore still allowed.
    for (const char* target : {"/full", "/deepest", "/paragraphs"}) {
        load(target);
        EXPECT_EQ(view->failure(), "") << target;
    }
    EXPECT_THAT(view->shownText(), HasSubstr("Dòng 1999"));
}

TEST_F(WebViewTest, ASlowPageFailsInTimeAndItsLateAnswerIsDropped)
{
    view->loadURL(server.url("/slow"));
    ASSERT_TRUE(waitUntil([&] { return server.requests().size() == 1; }, 5));
    // One second short of the limit the page is still loading; two more seconds put it one second
    // past.
    advance(std::chrono::duration<float>(WebView::kPatience).count() - 1);
    EXPECT_TRUE(view->isLoading());
    EXPECT_EQ(heard(), "start /slow");
    advance(2);
    EXPECT_EQ(heard(), "fail /slow");
    EXPECT_THAT(view->failure(), HasSubstr("quá lâu"));

    // Request 0 is the slow page, whose load has already failed.
    server.reply(0, {.body = "<p>Muộn rồi</p>"});
    stepFrames(3);
    EXPECT_EQ(heard(), "");
    EXPECT_THAT(view->shownText(), testing::Not(HasSubstr("Muộn")));
}

TEST_F(WebViewTest, ASecondLoadSupersedesTheFirst)
{
    view->loadURL(server.url("/slow"));
    ASSERT_TRUE(waitUntil([&] { return server.requests().size() == 1; }, 5));
    load("/next");
    // The old page is answered after the new one is shown. It must neither replace it nor report a
    // finish or a failure.
    server.reply(0, {.body = "<p>Trang cũ</p>"});
    stepFrames(3);
    EXPECT_EQ(heard(), "start /slow start /next finish /next");
    EXPECT_THAT(view->shownText(), HasSubstr("Trang thứ hai"));

    // Two in one frame: only the second is ever started.
    view->loadURL(server.url("/guide"));
    view->loadURL(server.url("/next"));
    ASSERT_TRUE(waitUntil([&] { return !view->isLoading(); }, 5));
    EXPECT_EQ(heard(), "start /next finish /next");
}

TEST_F(WebViewTest, ATappedLinkGoesThroughTheStartCallback)
{
    load("/links");
    // Drops the events of the load itself, so that the next check hears the tap alone.
    takeEvents();

    allowStart = false;
    tapAt(kTopOfPage);
    stepFrames(3);
    EXPECT_EQ(heard(), "start /next");
    EXPECT_FALSE(view->isLoading());
    EXPECT_THAT(view->shownText(), HasSubstr("Sang trang sau")) << "a refused link leaves the page";
    // The one request is that of `/links`: a refused link is not even fetched.
    EXPECT_EQ(server.requests().size(), 1U);

    allowStart = true;
    tapAt(kTopOfPage);
    ASSERT_TRUE(waitUntil([&] { return !view->isLoading(); }, 5));
    EXPECT_EQ(heard(), "start /next finish /next");
    EXPECT_THAT(view->shownText(), HasSubstr("Trang thứ hai"));
}

TEST_F(WebViewTest, ObeysTheVisibilityOfItsAncestors)
{
    auto* panel = scene->add<Node>();
    // The view made by the constructor hangs on the scene itself. The new one goes under `panel`,
    // and `view` has to point to it before load() uses it.
    scene->removeChild(view);
    view = makeView(panel);
    load("/links");
    takeEvents();

    panel->setVisible(false);
    tapAt(kTopOfPage);
    turnWheel(kTopOfPage, -5);
    stepFrames(3);
    EXPECT_EQ(heard(), "");
    EXPECT_FALSE(view->isShown());
    // Nothing else is in the scene, so black means that the page is not drawn.
    EXPECT_EQ(pixelAt(kTopOfPage), colors::kBlack);

    panel->setVisible(true);
    stepFrames(1);
    EXPECT_NE(pixelAt(kTopOfPage), colors::kBlack);
    tapAt(kTopOfPage);
    stepFrames(1);
    EXPECT_EQ(heard(), "start /next");
}

TEST_F(WebViewTest, ScrollsByWheelAndDrag)
{
    load("/long");
    takeEvents();
    // More than three views high, so that neither the wheel nor the drag below runs into the end.
    ASSERT_GT(view->pageHeight(), 3 * kViewSize.height);
    EXPECT_EQ(view->scrolled(), 0);

    turnWheel(kTopOfPage, -3);
    stepFrames(30);
    const float byWheel = view->scrolled();
    EXPECT_GT(byWheel, 0);

    drag({400, 150}, {400, 450});
    stepFrames(60);
    // The finger goes up by 300, which moves the page on; 200 leaves room for the part that is
    // lost before a touch counts as a drag.
    EXPECT_GT(view->scrolled(), byWheel + 200);
    EXPECT_EQ(heard(), "") << "a drag is no tap";
}

TEST_F(WebViewTest, ARepeatedBackgroundFillsTheViewDeepDownALongPage)
{
    load("/tiled");
    ASSERT_TRUE(waitUntil([&] { return server.requests().size() == 2; }, 5));
    stepFrames(5);
    // No multiple of 40, so the view begins in the middle of a stripe: 30,010 % 40 = 10 is red,
    // and ten rows further down 30,020 % 40 = 20 begins a blue one.
    constexpr int kScrolled = 30'010;
    view->setScrolled(kScrolled);
    stepFrames(2);
    const Image shot = screenshot();
    for (int row = 0; row < static_cast<int>(kViewSize.height); ++row) {
        const int onPage = kScrolled + row;
        if (onPage % 20 < 3 || onPage % 20 > 17)
            continue; // the edges of a stripe
        const Color wanted = onPage % 40 < 20 ? colors::kRed : colors::kBlue;
        // Rows count down from the top of the page and y counts up, so row 0 is y 499 and row 399
        // is y 100.
        const int y = static_cast<int>(kCorner.y + kViewSize.height) - 1 - row;
        ASSERT_EQ(colorAt(shot, 400, y), wanted) << "row " << row << " of the view";
    }
}

TEST_F(WebViewTest, NoCallbackComesAfterTheViewIsGone)
{
    view->loadURL(server.url("/slow"));
    ASSERT_TRUE(waitUntil([&] { return server.requests().size() == 1; }, 5));
    EXPECT_EQ(heard(), "start /slow");
    scene->removeChild(view);
    // The removed view is gone, so the pointer must not be used again. The late answer and the 30
    // seconds after it give both the reply and the time limit a chance to call back.
    view = nullptr;
    stepFrames(2);
    server.reply(0, {.body = "<p>Xong</p>"});
    advance(30);
    EXPECT_EQ(heard(), "");
}

} // namespace
