// A page of the web view, HTML with its style: fetched from a server of its own, laid out at two widths, drawn,
// scrolled and tapped, and the links it leads to loaded the same way. Every address that the page names, of whatever
// host, is answered by that server: a path that ends as a picture's gets a picture, any other the same page.

#include "base/Log.h"
#include "engine/Widgets.h"
#include "engine/graphics/TextureStore.h"
#include "engine/platform/Window.h"
#include "engine/scene/Stage.h"
#include "engine/services/Files.h"
#include "engine/services/HttpClient.h"
#include "fixtures/TemporaryHome.h"
#include "fixtures/TestHttpServer.h"
#include "fuzz/support/FreshClient.h"
#include "fuzz/support/Script.h"

#include <cstdlib>

using namespace engine;

namespace {

constexpr Size kWindow{480, 320};
constexpr Size kView{400, 260};
/// Frames for a page and its pictures to come, on a clock that gives each a tenth of a second.
constexpr int kMostFrames = 400;
constexpr int kMostTaps = 4;
constexpr double kFrameSeconds = 0.1;

bool namesPicture(std::string_view target)
{
    const std::string_view path = target.substr(0, target.find('?'));
    for (const std::string_view ending : {".png", ".jpg", ".jpeg", ".gif", ".bmp", ".svg"})
        if (path.size() >= ending.size() &&
            std::equal(ending.rbegin(), ending.rend(), path.rbegin(),
                       [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); }))
            return true;
    return false;
}

/// The stage, its window and a picture to serve, made once: opening a window takes longer than many inputs.
class Screen {
public:
    Screen()
    {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        logs::setLevel(logs::Level::Debug); // every line is formatted, then dropped
        logs::setSink([](logs::Level, std::string_view) {});
        stage().setWindowShape(kWindow);
        stage().setClock([this] { return now_; });
        window_ = Window::open({.size = kWindow, .hidden = true});
        require(window_ != nullptr, "an offscreen window opens");
        Image picture{.width = 3, .height = 2, .pixels = std::vector<Color>(6, colors::kBlue)};
        const auto file = home_.path() / "picture.png";
        require(picture.savePng(file), "the picture is written");
        picture_ = Files::getInstance()->read(file.string()).value_or("");
        stage().show(make<Scene>());
        step();
    }

    /// Until the page and its pictures have come, or failed; false if they never do.
    bool settle(const WebView& view, TestHttpServer& server)
    {
        for (int frame = 0; frame < kMostFrames; ++frame) {
            server.poll();
            step();
            if (!view.isLoading() && !HttpClient::getInstance()->busy())
                return true;
        }
        return false;
    }
    void step()
    {
        now_ += kFrameSeconds;
        stage().frame();
    }
    void draw() { window_->draw(LatePictures::Await); }

    const std::string& picture() const { return picture_; }

private:
    TemporaryHome home_;
    double now_ = 0;
    std::unique_ptr<Window> window_;
    std::string picture_;
};

Screen& screen()
{
    static Screen made;
    return made;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Screen& shown = screen();
    const std::string page(asText(data, size));

    // A server for each input, that its requests do not pile up; it also stands in for every other host.
    TestHttpServer server;
    setenv("http_proxy", server.url().c_str(), 1);
    setenv("https_proxy", server.url().c_str(), 1);
    server.setHandler([&](const TestHttpServer::Request& request) -> std::optional<TestHttpServer::Reply> {
        if (request.method == "CONNECT")
            return TestHttpServer::Reply{.status = 403};
        return TestHttpServer::Reply{.body = namesPicture(request.target) ? shown.picture() : page};
    });

    auto* view = stage().scene()->add<WebView>({.at = {20, 20}, .anchor = {0, 0}}, kView);
    int followed = 0;
    view->onStartLoading([&](WebView&, const std::string& url) {
        // The first page, and then the links of its own server only, or a page of links would never end.
        return url.starts_with(server.url()) && followed++ <= kMostTaps;
    });

    view->loadURL(server.url("/page.html"));
    require(shown.settle(*view, server), "a page settles");
    shown.draw();
    require(view->pageHeight() >= 0, "a page has a height");
    view->shownText();

    // Another width, as when the window turns, and a page scrolled to its foot.
    view->setSize({1 + static_cast<float>(size % 900), kView.height});
    shown.step();
    view->setSize(kView);
    view->setScrolled(view->pageHeight());
    shown.step();
    shown.draw();

    // Taps down the page, on whatever link lies there.
    for (int tap = 0; tap < kMostTaps && !view->isLoading(); ++tap) {
        const Vec2 at{20 + kView.width * (0.2F + 0.2F * static_cast<float>(tap)), 20 + kView.height / 2};
        stage().input().press(at);
        stage().input().release(at);
        shown.step();
        if (view->isLoading()) {
            require(shown.settle(*view, server), "a followed link settles");
            shown.draw();
        }
    }

    view->removeFromParent();
    shown.step();
    return 0;
}
