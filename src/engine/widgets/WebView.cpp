#include "engine/widgets/WebView.h"

#include "base/Log.h"
#include "base/Text.h"
#include "engine/graphics/Canvas.h"
#include "engine/services/HttpClient.h"
#include "engine/widgets/HtmlPage.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

constexpr const char* kPatienceTimer = "web.patience";
constexpr const char* kStartTimer = "web.start";

/// Binary data is no page. Stray bytes that are not UTF-8 are tolerated, as a browser would, and shown as such.
bool looksLikeText(std::string_view body)
{
    if (body.find('\0') != std::string_view::npos)
        return false;
    const std::u32string letters = text::decodeUtf8(body);
    const auto unreadable = std::count(letters.begin(), letters.end(), U'\uFFFD');
    return unreadable * 20 <= static_cast<std::ptrdiff_t>(letters.size());
}

struct PageShape {
    int elements = 0;
    int depth = 0;
};

/// How many elements the page has and how deep they go, by a look at its tags before it is parsed. Elements that
/// have no end tag, or whose end tag may be left out, add no depth, so that a long list of open paragraphs is not
/// taken for depth; a stray end tag can only make it shallower.
PageShape shapeOf(std::string_view html)
{
    static constexpr std::string_view kUnnested[] = {
        "area",   "base", "br",    "col",    "dd",    "dt", "embed", "hr", "img",   "input", "li",    "link", "meta",
        "option", "p",    "param", "source", "tbody", "td", "tfoot", "th", "thead", "tr",    "track", "wbr"};
    const auto lower = [](std::string_view name) {
        std::string made(name);
        std::ranges::transform(made, made.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return made;
    };
    PageShape shape;
    int depth = 0;
    for (std::size_t at = html.find('<'); at != std::string_view::npos; at = html.find('<', at + 1)) {
        const std::string_view rest = html.substr(at + 1);
        if (rest.starts_with("!--")) {
            at = html.find("-->", at);
            if (at == std::string_view::npos)
                break;
            continue;
        }
        const bool closing = rest.starts_with('/');
        const std::string_view named = rest.substr(closing ? 1 : 0);
        const std::size_t length = std::min(named.find_first_of(" \t\r\n/>"), named.size());
        if (length == 0 || !std::isalpha(static_cast<unsigned char>(named[0])))
            continue;
        const std::string name = lower(named.substr(0, length));
        shape.elements += closing ? 0 : 1;
        if (std::ranges::find(kUnnested, name) != std::end(kUnnested))
            continue;
        const std::size_t end = html.find('>', at);
        if (end == std::string_view::npos)
            break;
        if (closing) {
            depth = std::max(depth - 1, 0);
        } else if (html[end - 1] != '/') {
            shape.depth = std::max(shape.depth, ++depth);
            if (name == "script" || name == "style") { // their text holds no tags
                at = html.find("</", end);
                if (at == std::string_view::npos)
                    break;
                --at;
            }
        }
    }
    return shape;
}

std::string readableFailure(const HttpResponse& response)
{
    switch (response.failure) {
    case HttpFailure::Status: return text::fill("Máy chủ trả lời lỗi %d.", response.status);
    case HttpFailure::BadRequest: return "Địa chỉ trang không hợp lệ.";
    case HttpFailure::TooLarge: return "Trang quá lớn để hiển thị.";
    default: return "Không kết nối được với máy chủ. Xin kiểm tra mạng và thử lại.";
    }
}

} // namespace

namespace {

/// The page's own node in the scroll view's content: it draws what lies in the view, and takes taps on links.
class PageNode : public Widget {
public:
    PageNode(HtmlPage& page, WebView& view) : page_(page), view_(view) {}

    void refresh() { invalidate(); }

protected:
    void setUp() override
    {
        onClick([this] {
            const Vec2 local = toLocal(touch().position);
            const int x = static_cast<int>(local.x);
            const int y = static_cast<int>(size().height - local.y);
            page_.tap(x, y, y - static_cast<int>(view_.scrolled()));
        });
    }
    void draw(Canvas& canvas) override
    {
        // A page without a background of its own is white, as in a browser. Only the part in view is drawn: the
        // layout passes over whatever lies outside it, and the stage's damage rectangles cut the rest down.
        canvas.fill({{0, 0}, size()}, colors::kWhite);
        const float top = std::clamp(view_.scrolled(), 0.F, size().height);
        page_.draw(canvas, size().height, top, std::min(view_.height(), size().height - top));
    }

private:
    HtmlPage& page_;
    WebView& view_;
};

} // namespace

WebView::WebView(Size size) : ScrollView(size), page_(std::make_unique<HtmlPage>(*this)) {}

WebView::~WebView() = default;

void WebView::setUp()
{
    ScrollView::setUp();
    setBounces(false);
    canvas_ = content()->add<PageNode>({.at = {0, 0}, .anchor = {0, 0}}, *page_, *this);
    canvas_->setSize(size());
}

void WebView::onEnter()
{
    ScrollView::onEnter();
    // Timers end when a node leaves the stage: a load that was under way goes on where it stood.
    if (step_ == Step::Starting && !hasTimer(kStartTimer))
        once(kStartTimer, 0, [this] { ask(); });
    if (step_ == Step::Fetching && !hasTimer(kPatienceTimer))
        once(kPatienceTimer, std::chrono::duration<float>(kPatience).count(), [this] { fail("Trang tải quá lâu."); });
}

void WebView::onResized()
{
    ScrollView::onResized();
    if (canvas_)
        layOutPage();
}

void WebView::loadURL(std::string url)
{
    ++generation_;
    url_ = std::move(url);
    failure_.clear();
    step_ = Step::Starting;
    stopTimer(kPatienceTimer);
    stopTimer(kStartTimer);
    once(kStartTimer, 0, [this] { ask(); });
}

void WebView::follow(std::string url)
{
    loadURL(std::move(url));
}

void WebView::ask()
{
    const int generation = generation_;
    const std::string url = url_;
    if (onStart_) {
        // The handler may load another page or refuse this one.
        const bool allowed = onStart_(*this, url);
        if (generation != generation_)
            return;
        if (!allowed) {
            step_ = Step::Idle;
            return;
        }
    }
    if (!isWebAddress(url)) {
        fail("Trang này không mở được ở đây.");
        return;
    }
    fetch();
}

void WebView::fetch()
{
    step_ = Step::Fetching;
    HttpClient::getInstance()->send(
        {.url = url_, .tag = "webview", .maxBytes = kMaxPageBytes},
        guarded([this, generation = generation_](const HttpResponse& response) { received(generation, response); }));
    once(kPatienceTimer, std::chrono::duration<float>(kPatience).count(), [this] { fail("Trang tải quá lâu."); });
}

void WebView::received(int generation, const HttpResponse& response)
{
    if (generation != generation_ || step_ != Step::Fetching)
        return;
    stopTimer(kPatienceTimer);
    if (!response.ok()) {
        fail(readableFailure(response));
        return;
    }
    if (const PageShape shape = shapeOf(response.body); shape.elements > kMaxElements || shape.depth > kMaxNesting) {
        fail(shape.depth > kMaxNesting ? "Trang lồng nhau quá sâu để hiển thị." : "Trang quá lớn để hiển thị.");
        return;
    }
    if (!looksLikeText(response.body) || !page_->load(text::encodeUtf8(text::decodeUtf8(response.body)), url_)) {
        fail("Trang bị hỏng, không đọc được.");
        return;
    }
    step_ = Step::Idle;
    layOutPage();
    scrollToStart();
    if (onFinish_)
        onFinish_(*this, url_);
}

void WebView::fail(std::string reason)
{
    ++generation_; // whatever is still on its way for this load is dropped
    stopTimer(kPatienceTimer);
    step_ = Step::Idle;
    failure_ = std::move(reason);
    logs::info("The page {} could not be shown: {}", url_, failure_);
    page_->load(text::fill(R"(<html><body style="background:#f4ecd8;color:#3b2a14;text-align:center;padding-top:40px">)"
                           R"(<h3>Không mở được trang</h3><p>%s</p></body></html>)",
                           text::escapeHtml(failure_)),
                url_);
    layOutPage();
    scrollToStart();
    if (onFail_)
        onFail_(*this, url_);
}

void WebView::pictureArrived()
{
    const float distance = scrolled();
    layOutPage();
    setScrolled(distance);
}

void WebView::layOutPage()
{
    const float width = size().width;
    const float height = std::max(static_cast<float>(page_->layOut(static_cast<int>(width))), size().height);
    canvas_->setSize({width, height});
    setContentSize({width, height});
    static_cast<PageNode*>(canvas_)->refresh();
}

std::string WebView::shownText() const
{
    return page_->text();
}

float WebView::pageHeight() const
{
    return canvas_ ? canvas_->size().height : 0;
}

} // namespace engine
