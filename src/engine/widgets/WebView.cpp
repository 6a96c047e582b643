#include "engine/widgets/WebView.h"

#include "base/Log.h"
#include "base/Text.h"
#include "engine/graphics/Canvas.h"
#include "engine/services/HttpClient.h"
#include "engine/text/Font.h"

#include <litehtml/litehtml.h>
#include <litehtml/url.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <set>

namespace engine {

namespace {

constexpr const char* kPatienceTimer = "web.patience";
constexpr const char* kStartTimer = "web.start";
constexpr int kDefaultFontSize = 22;
constexpr int kMaxPictures = 48;

// What every page starts from before its own style: the usual look of each element.
constexpr const char* kBaseStyle = R"(
html, address, blockquote, body, dd, div, dl, dt, fieldset, form, frame, frameset, h1, h2, h3, h4, h5, h6, noframes,
ol, p, ul, center, dir, hr, menu, pre, header, footer, section, article, nav, aside, main, figure, figcaption
{ display: block; }
head, script, style, title, link, meta, noscript, template { display: none; }
html { color: #000000; }
body { margin: 8px; line-height: 1.3; }
li { display: list-item; }
ul, ol, menu, dir { margin: 0.8em 0; padding-left: 36px; }
ul { list-style-type: disc; }
ol { list-style-type: decimal; }
ul ul { list-style-type: circle; }
p, blockquote, dl, pre, figure { margin: 0.8em 0; }
blockquote, figure { margin-left: 36px; margin-right: 36px; }
h1 { font-size: 2em; margin: 0.6em 0; font-weight: bold; }
h2 { font-size: 1.5em; margin: 0.7em 0; font-weight: bold; }
h3 { font-size: 1.17em; margin: 0.8em 0; font-weight: bold; }
h4, h5, h6 { margin: 1em 0; font-weight: bold; }
b, strong, th { font-weight: bold; }
i, em, cite, var, address { font-style: italic; }
pre, code, tt, kbd, samp { white-space: pre; }
pre { white-space: pre; }
u, ins { text-decoration: underline; }
s, strike, del { text-decoration: line-through; }
small { font-size: 0.83em; }
big { font-size: 1.17em; }
sub { vertical-align: sub; font-size: 0.83em; }
sup { vertical-align: super; font-size: 0.83em; }
center { text-align: center; }
hr { border: 1px inset; margin: 0.5em auto; height: 0; }
a { color: #0645ad; text-decoration: underline; }
a:link, a:visited { color: #0645ad; }
img { display: inline-block; }
br { display: block; }
table { display: table; border-collapse: separate; border-spacing: 2px; }
thead { display: table-header-group; vertical-align: middle; }
tbody { display: table-row-group; vertical-align: middle; }
tfoot { display: table-footer-group; vertical-align: middle; }
tr { display: table-row; vertical-align: inherit; }
td, th { display: table-cell; vertical-align: inherit; padding: 1px; }
th { text-align: center; }
caption { display: table-caption; text-align: center; }
)";

litehtml::context& sharedContext()
{
    static litehtml::context context = [] {
        litehtml::context made;
        made.load_master_stylesheet(kBaseStyle);
        return made;
    }();
    return context;
}

bool isWebAddress(std::string_view url)
{
    auto startsWith = [&](std::string_view scheme) {
        return url.size() > scheme.size() && std::equal(scheme.begin(), scheme.end(), url.begin(), [](char a, char b) {
                   return std::tolower(static_cast<unsigned char>(a)) == b;
               });
    };
    return startsWith("http://") || startsWith("https://");
}

Color colorOf(const litehtml::web_color& color)
{
    return {color.red, color.green, color.blue, color.alpha};
}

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

/// Lays the document out and draws it with the engine's fonts and pictures. One per view, and a new document for each
/// page; litehtml measures in whole pixels, which are design units here.
class HtmlPage final : public litehtml::document_container {
public:
    explicit HtmlPage(WebView& view) : view_(view) {}
    HtmlPage(const HtmlPage&) = delete;
    HtmlPage& operator=(const HtmlPage&) = delete;
    /// The document gives its fonts back as it goes, so it goes first.
    ~HtmlPage() { document_.reset(); }

    bool load(const std::string& html, const std::string& url)
    {
        forget();
        baseUrl_ = url;
        document_ = litehtml::document::createFromUTF8(html.c_str(), this, &sharedContext());
        return document_ != nullptr;
    }
    void forget()
    {
        document_.reset();
        pictures_.clear();
        asked_.clear();
        pictureBytes_ = 0;
        runs_.clear();
    }
    bool empty() const { return document_ == nullptr; }

    /// The page's height at that width.
    int layOut(int width)
    {
        if (!document_)
            return 0;
        document_->render(std::max(width, 1));
        runs_.clear();
        return document_->height();
    }

    void draw(Canvas& canvas, float height, float top, float shownHeight)
    {
        if (!document_)
            return;
        canvas_ = &canvas;
        height_ = height;
        shown_ = {0, static_cast<int>(top), document_->width(), static_cast<int>(std::ceil(shownHeight))};
        document_->draw(reinterpret_cast<litehtml::uint_ptr>(&canvas), 0, 0, &shown_);
        canvas_ = nullptr;
    }

    void tap(int x, int y, int clientY)
    {
        if (!document_)
            return;
        litehtml::position::vector changed;
        document_->on_lbutton_down(x, y, x, clientY, changed);
        document_->on_lbutton_up(x, y, x, clientY, changed);
    }

    std::string text() const
    {
        std::string text;
        if (document_ && document_->root())
            document_->root()->get_text(text);
        return text;
    }

    // document_container

    litehtml::uint_ptr create_font(const char*, int size, int weight, litehtml::font_style, unsigned decoration,
                                   litehtml::font_metrics* metrics) override
    {
        auto face = std::make_unique<Face>();
        face->style.font = weight >= 600 ? kBoldFont : kRegularFont;
        face->style.size = static_cast<float>(std::max(size, 1));
        face->style.color = colors::kWhite;
        face->font = FontCache::getInstance()->get(face->style.font);
        face->decoration = decoration;
        face->extent = face->font->extent(face->style);
        if (metrics) {
            metrics->ascent = static_cast<int>(std::ceil(face->extent.above));
            metrics->descent = static_cast<int>(std::ceil(face->extent.below));
            metrics->height = metrics->ascent + metrics->descent;
            metrics->x_height = static_cast<int>(std::lround(face->extent.above * 0.55F));
            metrics->draw_spaces = decoration != litehtml::font_decoration_none;
        }
        return reinterpret_cast<litehtml::uint_ptr>(faces_.emplace_back(std::move(face)).get());
    }
    void delete_font(litehtml::uint_ptr font) override
    {
        std::erase_if(faces_,
                      [&](const auto& face) { return reinterpret_cast<litehtml::uint_ptr>(face.get()) == font; });
    }
    int text_width(const char* text, litehtml::uint_ptr font) override
    {
        const Face& face = faceOf(font);
        return static_cast<int>(std::ceil(face.font->width(text, face.style)));
    }
    void draw_text(litehtml::uint_ptr, const char* text, litehtml::uint_ptr font, litehtml::web_color color,
                   const litehtml::position& pos) override
    {
        Face& face = faceOf(font);
        const Color tint = colorOf(color);
        const float baseline = height_ - static_cast<float>(pos.bottom()) + std::ceil(face.extent.below);
        // The font keeps what it rendered in the run, so a run is kept for as long as the layout stands.
        const std::string key = fmt::format("{}|{}|{}|{}|{:08x}", text, font, pos.x, pos.y,
                                            tint.r << 24 | tint.g << 16 | tint.b << 8 | tint.a);
        auto [found, made] = runs_.try_emplace(key);
        TextRun& run = found->second;
        if (made) {
            run.text = text;
            run.style = face.style;
            run.style.color = tint;
            run.origin = {static_cast<float>(pos.x), baseline};
            run.width = face.font->width(run.text, run.style);
        }
        if (!canvas_->shows(
                {{run.origin.x, run.origin.y - face.extent.below}, {run.width, face.extent.above + face.extent.below}}))
            return;
        face.font->draw(*canvas_, run, canvas_->pixelsPerUnit());
        const float thickness = std::max(face.style.size / 16, 1.F);
        if (face.decoration & litehtml::font_decoration_underline)
            canvas_->fill({{run.origin.x, baseline - thickness * 1.5F}, {run.width, thickness}}, tint);
        if (face.decoration & litehtml::font_decoration_linethrough)
            canvas_->fill({{run.origin.x, baseline + face.extent.above * 0.3F}, {run.width, thickness}}, tint);
    }
    int pt_to_px(int pt) const override { return pt * 96 / 72; }
    int get_default_font_size() const override { return kDefaultFontSize; }
    const char* get_default_font_name() const override { return "sans-serif"; }
    void draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker& marker) override
    {
        if (marker.marker_type == litehtml::list_style_type_none)
            return;
        const litehtml::position& pos = marker.pos;
        if (marker.marker_type == litehtml::list_style_type_decimal && marker.font) {
            const std::string number = std::to_string(marker.index) + ".";
            const int width = text_width(number.c_str(), marker.font);
            const Face& face = faceOf(marker.font);
            const int lineHeight = static_cast<int>(std::ceil(face.extent.above + face.extent.below));
            draw_text(0, number.c_str(), marker.font, marker.color,
                      {pos.right() - width - pos.width / 2, pos.y + pos.height - lineHeight + 2, width, lineHeight});
            return;
        }
        canvas_->fill(toEngine(pos), colorOf(marker.color));
    }
    void load_image(const char* src, const char* baseurl, bool) override
    {
        const std::string url = resolve(src, baseurl);
        if (url.empty() || asked_.contains(url) || asked_.size() >= kMaxPictures)
            return;
        asked_.insert(url);
        // A picture may take what the page's pictures have left.
        const std::size_t room = WebView::kMaxPictureBytes - std::min(pictureBytes_, WebView::kMaxPictureBytes);
        if (room == 0)
            return;
        HttpClient::getInstance()->send(
            {.url = url, .maxBytes = room},
            view_.guarded([this, url, generation = view_.generation_](const HttpResponse& response) {
                if (generation != view_.generation_ || !response.ok())
                    return;
                pictureBytes_ += response.body.size();
                if (pictureBytes_ > WebView::kMaxPictureBytes)
                    return;
                Picture picture = Picture::fromBytes(response.body, url);
                if (picture.empty())
                    return;
                pictures_[url] = std::move(picture);
                view_.pictureArrived();
            }));
    }
    void get_image_size(const char* src, const char* baseurl, litehtml::size& size) override
    {
        const Picture* picture = pictureAt(src, baseurl);
        size.width = picture ? static_cast<int>(std::lround(picture->size().width)) : 0;
        size.height = picture ? static_cast<int>(std::lround(picture->size().height)) : 0;
    }
    void draw_background(litehtml::uint_ptr, const litehtml::background_paint& paint) override
    {
        if (paint.color.alpha > 0)
            canvas_->fill(toEngine(paint.clip_box), colorOf(paint.color));
        if (paint.image.empty() || paint.image_size.width <= 0 || paint.image_size.height <= 0)
            return;
        const Picture* picture = pictureAt(paint.image.c_str(), paint.baseurl.c_str());
        if (!picture)
            return;
        const litehtml::size tile = paint.image_size;
        const litehtml::position& box = paint.clip_box;
        // Only the tiles in view are drawn: a small picture repeated down a long page would otherwise take millions.
        const long long left = std::max(box.x, shown_.x);
        const long long top = std::max(box.y, shown_.y);
        const long long right = std::min(0LL + box.x + box.width, 0LL + shown_.x + shown_.width);
        const long long bottom = std::min(0LL + box.y + box.height, 0LL + shown_.y + shown_.height);
        if (left >= right || top >= bottom)
            return;
        const bool acrossX =
            paint.repeat == litehtml::background_repeat_repeat || paint.repeat == litehtml::background_repeat_repeat_x;
        const bool acrossY =
            paint.repeat == litehtml::background_repeat_repeat || paint.repeat == litehtml::background_repeat_repeat_y;
        // The place of one tile is already on the page; a repeated one starts from the tile that covers the view's
        // edge.
        const auto firstTile = [](long long origin, long long edge, long long side) {
            const long long steps = (edge - origin) / side - ((edge - origin) % side < 0 ? 1 : 0);
            return origin + steps * side;
        };
        const long long startX = acrossX ? firstTile(paint.position_x, left, tile.width) : paint.position_x;
        const long long startY = acrossY ? firstTile(paint.position_y, top, tile.height) : paint.position_y;
        canvas_->clipped(toEngine(box), [&] {
            for (long long y = startY; y < bottom; y += tile.height) {
                for (long long x = startX; x < right; x += tile.width) {
                    canvas_->drawPicture(*picture,
                                         toEngine({static_cast<int>(x), static_cast<int>(y), tile.width, tile.height}));
                    if (!acrossX)
                        break;
                }
                if (!acrossY)
                    break;
            }
        });
    }
    void draw_borders(litehtml::uint_ptr, const litehtml::borders& borders, const litehtml::position& box,
                      bool) override
    {
        auto side = [&](const litehtml::border& border, litehtml::position where) {
            if (border.width > 0 && border.style != litehtml::border_style_none &&
                border.style != litehtml::border_style_hidden && border.color.alpha > 0)
                canvas_->fill(toEngine(where), colorOf(border.color));
        };
        side(borders.top, {box.x, box.y, box.width, borders.top.width});
        side(borders.bottom, {box.x, box.bottom() - borders.bottom.width, box.width, borders.bottom.width});
        side(borders.left, {box.x, box.y, borders.left.width, box.height});
        side(borders.right, {box.right() - borders.right.width, box.y, borders.right.width, box.height});
    }
    void set_caption(const char*) override {}
    void set_base_url(const char* url) override
    {
        if (url && *url)
            baseUrl_ = resolve(url, baseUrl_.c_str());
    }
    void link(const std::shared_ptr<litehtml::document>&, const litehtml::element::ptr&) override {}
    void on_anchor_click(const char* href, const litehtml::element::ptr&) override
    {
        if (!href || !*href || *href == '#')
            return;
        const std::string url = litehtml::resolve(litehtml::url(baseUrl_), litehtml::url(href)).string();
        view_.follow(url);
    }
    void set_cursor(const char*) override {}
    void transform_text(std::string& text, litehtml::text_transform transform) override
    {
        std::u32string letters = text::decodeUtf8(text);
        auto change = [](char32_t c, bool up) -> char32_t {
            if (c < 0x80)
                return static_cast<char32_t>(up ? std::toupper(static_cast<int>(c))
                                                : std::tolower(static_cast<int>(c)));
            return c;
        };
        if (transform == litehtml::text_transform_uppercase || transform == litehtml::text_transform_lowercase)
            for (char32_t& c : letters)
                c = change(c, transform == litehtml::text_transform_uppercase);
        else if (transform == litehtml::text_transform_capitalize && !letters.empty())
            letters[0] = change(letters[0], true);
        text = text::encodeUtf8(letters);
    }
    // Style sheets of other addresses are not fetched: a page brings its style with it.
    void import_css(std::string&, const std::string&, std::string&) override {}
    void set_clip(const litehtml::position&, const litehtml::border_radiuses&, bool, bool) override {}
    void del_clip() override {}
    void get_client_rect(litehtml::position& client) const override
    {
        client = {0, 0, static_cast<int>(view_.size().width), static_cast<int>(view_.size().height)};
    }
    std::shared_ptr<litehtml::element> create_element(const char*, const litehtml::string_map&,
                                                      const std::shared_ptr<litehtml::document>&) override
    {
        return nullptr;
    }
    void get_media_features(litehtml::media_features& media) const override
    {
        media.type = litehtml::media_type_screen;
        media.width = media.device_width = static_cast<int>(view_.size().width);
        media.height = media.device_height = static_cast<int>(view_.size().height);
        media.color = 8;
        media.monochrome = 0;
        media.color_index = 256;
        media.resolution = 96;
    }
    void get_language(std::string& language, std::string& culture) const override
    {
        language = "vi";
        culture = "VN";
    }

private:
    struct Face {
        std::shared_ptr<Font> font;
        TextStyle style;
        Font::Extent extent;
        unsigned decoration = 0;
    };

    static Face& faceOf(litehtml::uint_ptr font) { return *reinterpret_cast<Face*>(font); }

    /// From the page's top-down pixels to the node's space, which grows upwards from its foot.
    Rect toEngine(const litehtml::position& pos) const
    {
        return {static_cast<float>(pos.x), height_ - static_cast<float>(pos.bottom()), static_cast<float>(pos.width),
                static_cast<float>(pos.height)};
    }
    /// A whole http or https address, or nothing.
    std::string resolve(const char* src, const char* base) const
    {
        if (!src || !*src)
            return {};
        const std::string from = base && *base ? std::string(base) : baseUrl_;
        std::string url = litehtml::resolve(litehtml::url(from), litehtml::url(src)).string();
        return isWebAddress(url) ? url : std::string();
    }
    const Picture* pictureAt(const char* src, const char* base) const
    {
        const auto found = pictures_.find(resolve(src, base));
        return found == pictures_.end() ? nullptr : &found->second;
    }

    WebView& view_;
    litehtml::document::ptr document_;
    std::string baseUrl_;
    std::vector<std::unique_ptr<Face>> faces_;
    std::map<std::string, Picture> pictures_;
    std::set<std::string> asked_;
    std::size_t pictureBytes_ = 0;
    std::map<std::string, TextRun> runs_;
    Canvas* canvas_ = nullptr;
    float height_ = 0;
    /// The part of the page in view while it is drawn.
    litehtml::position shown_;
};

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
