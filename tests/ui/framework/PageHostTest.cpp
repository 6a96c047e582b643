/*
 * Loads pages from a local HTTP server into a node of a screen, and checks for each page style
 * what the player sees and which start and finish requests reach the host. The server is polled
 * from the frame callback, so pages and test share the frame loop. Reading the state also empties
 * the host's list of requests, so each check covers only what came since the one before. The last
 * test loads no page and only decides which web service replies yield a link.
 */
#include "ui/framework/panes/PageHost.h"
#include "fixtures/TestHttpServer.h"
#include "ui/framework/FrameworkTest.h"
#include "webservice/models/AccountModels.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// These appear in the expected texts below as 1004 for the start and 1005 for the finish.
constexpr int kStarted = PlatformRequest::WebViewStarted;
constexpr int kFinished = PlatformRequest::WebViewFinished;

/// A page area of a screen, and a site that answers "/slow" only when told to.
class PageHostTest : public FrameworkTest {
protected:
    PageHostTest()
    {
        // An empty optional leaves the request open until the test calls reply(). Unlisted targets
        // such as "/absent" get a 404, which the failure cases rely on.
        server.setHandler([](const TestHttpServer::Request& request) -> std::optional<TestHttpServer::Reply> {
            if (request.target == "/slow")
                return std::nullopt;
            if (request.target == "/links")
                return TestHttpServer::Reply{
                    .body =
                        R"(<body style="margin:0"><a href="/next" style="display:block;height:200px">Xem tiếp</a>)"};
            if (request.target == "/next")
                return TestHttpServer::Reply{.body = "<p>Trang thứ hai</p>"};
            return TestHttpServer::Reply{.status = 404};
        });
        onFrame([this](float) { server.poll(); });
        area = screen->add<Node>({.at = {100, 100}, .z = 5});
        area->setSize({600, 400});
    }

    /// The state that a player sees, and what the host has heard since the last call.
    std::string state()
    {
        // The exchange empties the whole list, so requests with other ids are dropped here too.
        // Calling this merely to discard old signals is a valid use.
        std::vector<std::string> heard;
        for (const auto& request : std::exchange(host->requests, {}))
            if (request.id == kStarted || request.id == kFinished)
                heard.push_back(std::to_string(request.id));
        // Looked up afresh because addPage() replaces the view. A missing view and a hidden one
        // both read as "no page".
        auto* view = area->child<WebView>(PageHost::kPageTag);
        return fmt::format("{}{}{}", view && view->isVisible() ? "page" : "no page",
                           screen->isHideLoading() ? ", loading" : "",
                           heard.empty() ? "" : ", " + fmt::to_string(fmt::join(heard, " ")));
    }
    // Needs a page in the area, so call addPage() first. Don't keep the reference across another
    // addPage().
    WebView& view() { return *area->child<WebView>(PageHost::kPageTag); }
    void awaitLoaded()
    {
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_TRUE(waitUntil([&] { return !view().isLoading(); }, 5));
    }

    TestHttpServer server;
    Node* area = nullptr;
};

TEST_F(PageHostTest, EachStyleShowsThePageAndSignalsTheHostInItsOwnWay)
{
    const struct {
        PageStyle style;
        const char *whileLoading, *loaded, *failed;
    } cases[] = {
        {PageStyle::Overlay, "no page, loading, 1004", "page, 1005", "page, 1004 1005"},
        {PageStyle::SignalOnly, "page, 1004", "page, 1005", "page, 1004 1005"},
        {PageStyle::Reveal, "no page, loading, 1004", "page, 1005", "no page, 1004 1005"},
        // This style signals the end of a load, though it signalled no start.
        {PageStyle::Event, "no page, loading", "page, 1005", "page, 1005"},
    };
    for (const auto& [style, whileLoading, loaded, failed] : cases) {
        SCOPED_TRACE(static_cast<int>(style));
        PageHost::addPage(*area, style)->loadURL(server.url("/slow"));
        // A Reveal page is hidden from the outset, while the others stay visible until the load
        // really starts.
        EXPECT_EQ(state(), style == PageStyle::Reveal ? "no page" : "page") << "nothing starts within the call";
        // The count before the request is also the index of the request to come: with 0 so far,
        // the test waits for a count of 1 and then answers request 0.
        const std::size_t asked = server.requests().size();
        ASSERT_TRUE(waitUntil([&] { return server.requests().size() > asked; }, 5));
        EXPECT_EQ(state(), whileLoading);
        server.reply(asked, {.body = "<p>Tỷ giá nạp vàng</p>"});
        awaitLoaded();
        EXPECT_EQ(state(), loaded);

        // The state isn't read between start and end this time, so both signals show up together.
        // A failed load signals its end as well, but Reveal keeps the failed page hidden.
        PageHost::addPage(*area, style)->loadURL(server.url("/absent"));
        awaitLoaded();
        EXPECT_EQ(state(), failed);
        EXPECT_EQ(area->children().size(), 1U) << "a new page takes the place of the last";
    }
}

TEST_F(PageHostTest, AFollowedLinkStartsAgainAndTheEventStyleSeesEveryAddress)
{
    std::vector<std::string> checked;
    PageHost::addPage(*area, PageStyle::Event, [&](const std::string& url) {
        checked.push_back(url);
    })->loadURL(server.url("/links"));
    awaitLoaded();
    stepFrames(2);
    // The link is a block 200 px high at the top of the page. A height of 380 in an area of 400,
    // counted from the bottom, falls inside it.
    tapAt(area->toWorld({300, 380}));
    awaitLoaded();
    EXPECT_THAT(checked, ElementsAre(server.url("/links"), server.url("/next")));
    EXPECT_EQ(state(), "page, 1005 1005");

    PageHost::addPage(*area, PageStyle::Overlay)->loadURL(server.url("/links"));
    awaitLoaded();
    stepFrames(2);
    // Discards the signals of the first load, so that the check below sees only those of the
    // followed link.
    state();
    tapAt(area->toWorld({300, 380}));
    awaitLoaded();
    EXPECT_EQ(state(), "page, 1004 1005") << "the link's page hid behind the overlay until it came";
    EXPECT_TRUE(showsText("Trang thứ hai"));
}

TEST_F(PageHostTest, AScreenTakesTheLinksOfItsTypeOrAnySuccess)
{
    // An empty ownType takes a link of another type too, while a set one must match. The api name
    // counts as well: the "userinfo" reply has status 1 and an address, yet yields nothing.
    const struct {
        const char *api, *reply, *ownType;
        std::optional<std::string> expected;
    } cases[] = {
        {"getlinkbytype", R"({"status":1,"data":[{"url":"http://a/1","type":"TyGia"}]})", "", "http://a/1"},
        // A screen that takes any success also takes a page that another screen asked for.
        {"getlinkbytype", R"({"status":1,"data":[{"url":"http://a/2","type":"KhuyenMai"}]})", "", "http://a/2"},
        {"getlinkbytype", R"({"status":0,"message":"Chưa có trang"})", "", std::nullopt},
        {"getlinkbytype", R"({"status":1002})", "", std::nullopt},
        {"userinfo", R"({"status":1,"data":[{"url":"http://a/3"}]})", "", std::nullopt},
        {"getlinkbytype", R"({"status":1,"data":[{"url":"http://a/4","type":"QuiDinhTaoBang"}]})", "QuiDinhTaoBang",
         "http://a/4"},
        {"getlinkbytype", R"({"status":1,"data":[{"url":"http://a/5","type":"SuKienBangHoi"}]})", "QuiDinhTaoBang",
         std::nullopt},
    };
    for (const auto& [api, text, ownType, expected] : cases) {
        Link link;
        link.parse(text);
        EXPECT_EQ(PageHost::acceptedLink(api, &link, ownType), expected) << text;
    }
}

} // namespace
