/*
 * Hosts one HTML page for a view: litehtml parses it, lays it out and routes taps, and calls back
 * into the container methods here for fonts, pictures, text and boxes. load creates the document,
 * layOut gives it a width, and draw then paints it; the painting callbacks depend on canvas_,
 * height_ and shown_, which draw sets first. Pictures are requested in load_image, arrive later
 * and are kept by resolved address, where sizing and backgrounds look them up. Page coordinates
 * run down from the top while the engine's run up from the foot, so painting flips them by
 * height_.
 */
#include "engine/widgets/HtmlPage.h"

#include "base/Text.h"
#include "engine/graphics/Canvas.h"
#include "engine/services/HttpClient.h"
#include "engine/widgets/WebView.h"

#include <litehtml/url.h>

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace engine {

namespace {

// The size that em lengths grow from when a page sets none: an h1 at 2em comes out at 44 pixels.
constexpr int kDefaultFontSize = 22;
// Counts the different addresses a page has asked for, including those whose download fails.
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

// The base style is parsed once, on the first load, and shared by all later documents. Documents
// are given a pointer to the context, so it is static and outlives each page.
litehtml::context& sharedContext()
{
    static litehtml::context context = [] {
        litehtml::context made;
        made.load_master_stylesheet(kBaseStyle);
        return made;
    }();
    return context;
}

} // namespace

// Something must follow the scheme, so a bare scheme is refused. Upper-case schemes pass, because
// the address is lowered as it is compared; the schemes below must therefore be written in lower
// case.
bool isWebAddress(std::string_view url)
{
    auto startsWith = [&](std::string_view scheme) {
        // tolower is undefined for negative values, which a plain char may hold for bytes above
        // 127, hence the cast.
        return url.size() > scheme.size() && std::equal(scheme.begin(), scheme.end(), url.begin(), [](char a, char b) {
                   return std::tolower(static_cast<unsigned char>(a)) == b;
               });
    };
    return startsWith("http://") || startsWith("https://");
}

namespace {

Color colorOf(const litehtml::web_color& color)
{
    return {color.red, color.green, color.blue, color.alpha};
}

} // namespace

bool HtmlPage::load(const std::string& html, const std::string& url)
{
    // Clearing has to come before the new document is created: parsing already calls load_image,
    // which fills asked_ for the new page.
    forget();
    // Set before parsing, since addresses met along the way are resolved against it.
    baseUrl_ = url;
    document_ = litehtml::document::createFromUTF8(html.c_str(), this, &sharedContext());
    return document_ != nullptr;
}

void HtmlPage::forget()
{
    // Destroying the document returns its fonts through delete_font, which empties faces_ without
    // a step of its own here.
    document_.reset();
    pictures_.clear();
    asked_.clear();
    pictureBytes_ = 0;
    runs_.clear();
}

int HtmlPage::layOut(int width)
{
    if (!document_)
        return 0;
    // A view that has no width yet still gets a layout one pixel wide.
    document_->render(std::max(width, 1));
    // The keys of runs_ hold positions, which a new layout may change; old runs would pile up
    // unused.
    runs_.clear();
    return document_->height();
}

void HtmlPage::draw(Canvas& canvas, float height, float top, float shownHeight)
{
    if (!document_)
        return;
    // Valid only until the end of this method. The painting callbacks dereference canvas_
    // unchecked, so the document must not be asked to paint from anywhere else.
    canvas_ = &canvas;
    height_ = height;
    // Kept in page pixels for two uses: litehtml takes it as the clip, and draw_background limits
    // its tiles to it.
    shown_ = {0, static_cast<int>(top), document_->width(), static_cast<int>(std::ceil(shownHeight))};
    document_->draw(reinterpret_cast<litehtml::uint_ptr>(&canvas), 0, 0, &shown_);
    canvas_ = nullptr;
}

void HtmlPage::tap(int x, int y, int clientY)
{
    if (!document_)
        return;
    // litehtml lists here the boxes that need repainting; the list is not used.
    litehtml::position::vector changed;
    // A press and a release at the same point make a click, and a click on a link comes back
    // through on_anchor_click. Page and client share x, as only the vertical offset differs.
    document_->on_lbutton_down(x, y, x, clientY, changed);
    document_->on_lbutton_up(x, y, x, clientY, changed);
}

std::string HtmlPage::text() const
{
    std::string text;
    if (document_ && document_->root())
        document_->root()->get_text(text);
    return text;
}

// The handle given to litehtml is the address of a Face that faces_ owns. Growing the vector moves
// the owning pointers but not the Faces, so handles stay good until delete_font. Weights from 600
// up use the bold font and all others the regular one; the italic style is not used.
litehtml::uint_ptr HtmlPage::create_font(const char*, int size, int weight, litehtml::font_style, unsigned decoration,
                                         litehtml::font_metrics* metrics)
{
    auto face = std::make_unique<Face>();
    face->style.font = weight >= 600 ? kBoldFont : kRegularFont;
    face->style.size = static_cast<float>(std::max(size, 1));
    // Only a starting value: draw_text puts the real colour into each run.
    face->style.color = colors::kWhite;
    face->font = FontCache::getInstance()->get(face->style.font);
    face->decoration = decoration;
    face->extent = face->font->extent(face->style);
    if (metrics) {
        // Both parts are rounded up before they are added, so the line has room for whole glyphs:
        // 17.3 above and 4.6 below give 18 + 5 = 23. draw_text relies on the same rounding to find
        // the baseline.
        metrics->ascent = static_cast<int>(std::ceil(face->extent.above));
        metrics->descent = static_cast<int>(std::ceil(face->extent.below));
        metrics->height = metrics->ascent + metrics->descent;
        // The height of a small x is estimated as 55% of the ascent.
        metrics->x_height = static_cast<int>(std::lround(face->extent.above * 0.55F));
        // With a decoration, spaces are drawn as text too, so that the line runs on between words.
        metrics->draw_spaces = decoration != litehtml::font_decoration_none;
    }
    return reinterpret_cast<litehtml::uint_ptr>(faces_.emplace_back(std::move(face)).get());
}

void HtmlPage::delete_font(litehtml::uint_ptr font)
{
    // Handles are compared as numbers and not dereferenced, so an unknown one removes nothing.
    std::erase_if(faces_, [&](const auto& face) { return reinterpret_cast<litehtml::uint_ptr>(face.get()) == font; });
}

int HtmlPage::text_width(const char* text, litehtml::uint_ptr font)
{
    const Face& face = faceOf(font);
    // Rounded up so that a word is not given less room than it takes: 40.2 becomes 41.
    return static_cast<int>(std::ceil(face.font->width(text, face.style)));
}

void HtmlPage::draw_text(litehtml::uint_ptr, const char* text, litehtml::uint_ptr font, litehtml::web_color color,
                         const litehtml::position& pos)
{
    Face& face = faceOf(font);
    const Color tint = colorOf(color);
    // The descent is added back to the flipped bottom of the box. With a page 1000 tall, a box
    // ending at 130 and a descent of 6.2, the baseline is 1000 - 130 + 7 = 877.
    const float baseline = height_ - static_cast<float>(pos.bottom()) + std::ceil(face.extent.below);
    // The font keeps what it rendered in the run, so a run is kept for as long as the layout stands.
    const std::string key =
        fmt::format("{}|{}|{}|{}|{:08x}", text, font, pos.x, pos.y, tint.r << 24 | tint.g << 16 | tint.b << 8 | tint.a);
    // Colour is part of the key, so the same word in another colour gets its own run. A map keeps
    // references to its entries valid as it grows, so run may be held while others are added.
    auto [found, made] = runs_.try_emplace(key);
    TextRun& run = found->second;
    if (made) {
        run.text = text;
        run.style = face.style;
        run.style.color = tint;
        run.origin = {static_cast<float>(pos.x), baseline};
        run.width = face.font->width(run.text, run.style);
    }
    // The run is measured from descent to ascent around its baseline; text outside the canvas's
    // view stops here, before anything is rendered for it.
    if (!canvas_->shows(
            {{run.origin.x, run.origin.y - face.extent.below}, {run.width, face.extent.above + face.extent.below}}))
        return;
    face.font->draw(*canvas_, run, canvas_->pixelsPerUnit());
    // A sixteenth of the font size, at least one pixel: size 32 gives 2, and an underline from 3
    // to 1 below the baseline.
    const float thickness = std::max(face.style.size / 16, 1.F);
    if (face.decoration & litehtml::font_decoration_underline)
        canvas_->fill({{run.origin.x, baseline - thickness * 1.5F}, {run.width, thickness}}, tint);
    if (face.decoration & litehtml::font_decoration_linethrough)
        canvas_->fill({{run.origin.x, baseline + face.extent.above * 0.3F}, {run.width, thickness}}, tint);
}

int HtmlPage::get_default_font_size() const
{
    return kDefaultFontSize;
}

void HtmlPage::draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker& marker)
{
    if (marker.marker_type == litehtml::list_style_type_none)
        return;
    const litehtml::position& pos = marker.pos;
    // A number ends half the marker box's width short of its right edge: a box from 0 to 10 and a
    // number 14 wide start it at 10 - 14 - 5 = -9. Its foot lies 2 pixels below the box's. Going
    // through draw_text gives it the same run cache as other text.
    if (marker.marker_type == litehtml::list_style_type_decimal && marker.font) {
        const std::string number = std::to_string(marker.index) + ".";
        const int width = text_width(number.c_str(), marker.font);
        const Face& face = faceOf(marker.font);
        const int lineHeight = static_cast<int>(std::ceil(face.extent.above + face.extent.below));
        draw_text(0, number.c_str(), marker.font, marker.color,
                  {pos.right() - width - pos.width / 2, pos.y + pos.height - lineHeight + 2, width, lineHeight});
        return;
    }
    // Any other marker type, and a decimal one without a font, becomes a filled rectangle.
    canvas_->fill(toEngine(pos), colorOf(marker.color));
}

void HtmlPage::load_image(const char* src, const char* baseurl, bool)
{
    const std::string url = resolve(src, baseurl);
    if (url.empty() || asked_.contains(url) || asked_.size() >= kMaxPictures)
        return;
    // Recorded before the outcome is known, so a picture that fails, or finds no room left, is not
    // requested again for this page.
    asked_.insert(url);
    // A picture may take what the page's pictures have left.
    const std::size_t room = WebView::kMaxPictureBytes - std::min(pictureBytes_, WebView::kMaxPictureBytes);
    if (room == 0)
        return;
    // Answers come after the page may have changed. The generation captured now is compared on
    // arrival, so a picture meant for an earlier page is dropped.
    HttpClient::getInstance()->send(
        {.url = url, .maxBytes = room},
        view_.guarded([this, url, generation = view_.generation_](const HttpResponse& response) {
            if (generation != view_.generation_ || !response.ok())
                return;
            // Several requests may have been offered the same room, so the total is checked again
            // once the real size is known. The bytes count even when the picture is then refused
            // or cannot be decoded.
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

void HtmlPage::get_image_size(const char* src, const char* baseurl, litehtml::size& size)
{
    const Picture* picture = pictureAt(src, baseurl);
    // Zero stands for a picture that has not arrived or never will.
    size.width = picture ? static_cast<int>(std::lround(picture->size().width)) : 0;
    size.height = picture ? static_cast<int>(std::lround(picture->size().height)) : 0;
}

void HtmlPage::draw_background(litehtml::uint_ptr, const litehtml::background_paint& paint)
{
    // The colour goes first, so it shows through transparent parts of the picture.
    if (paint.color.alpha > 0)
        canvas_->fill(toEngine(paint.clip_box), colorOf(paint.color));
    // Also guards the divisions by the tile's sides below, and the loops, which would not advance
    // on a zero side.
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
    // The leading 0LL makes the sums long long, so a huge box cannot overflow int.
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
        // Division truncates towards zero, so a negative remainder needs one more step back.
        // Origin 50, edge 0 and side 20 give -2 - 1 = -3 steps and a start at -10, whose tile
        // covers 0; origin 10 and edge 75 give 3 steps and 70.
        const long long steps = (edge - origin) / side - ((edge - origin) % side < 0 ? 1 : 0);
        return origin + steps * side;
    };
    const long long startX = acrossX ? firstTile(paint.position_x, left, tile.width) : paint.position_x;
    const long long startY = acrossY ? firstTile(paint.position_y, top, tile.height) : paint.position_y;
    // Tiles may overhang the box at its edges, so they are cut to it.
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

void HtmlPage::draw_borders(litehtml::uint_ptr, const litehtml::borders& borders, const litehtml::position& box, bool)
{
    // Each visible side is a solid strip inside the box, whatever its line style. A bottom border
    // 2 wide on a box 40 tall starts at 38. Left and right run the full height and are painted
    // last, so they win at the corners.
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

void HtmlPage::set_base_url(const char* url)
{
    // The new base may itself be relative, so it is resolved against the address held so far.
    if (url && *url)
        baseUrl_ = resolve(url, baseUrl_.c_str());
}

void HtmlPage::on_anchor_click(const char* href, const litehtml::element::ptr&)
{
    // Links to a place within the page are ignored.
    if (!href || !*href || *href == '#')
        return;
    // The member resolve is bypassed, so its limit to web addresses does not apply: follow
    // receives whatever scheme the link has.
    const std::string url = litehtml::resolve(litehtml::url(baseUrl_), litehtml::url(href)).string();
    view_.follow(url);
}

void HtmlPage::transform_text(std::string& text, litehtml::text_transform transform)
{
    // Decoded first so that letters are whole code points. Only ASCII ones change case: "lê" in
    // upper case becomes "Lê". Capitalizing touches just the first letter of the text handed in.
    std::u32string letters = text::decodeUtf8(text);
    auto change = [](char32_t c, bool up) -> char32_t {
        if (c < 0x80)
            return static_cast<char32_t>(up ? std::toupper(static_cast<int>(c)) : std::tolower(static_cast<int>(c)));
        return c;
    };
    if (transform == litehtml::text_transform_uppercase || transform == litehtml::text_transform_lowercase)
        for (char32_t& c : letters)
            c = change(c, transform == litehtml::text_transform_uppercase);
    else if (transform == litehtml::text_transform_capitalize && !letters.empty())
        letters[0] = change(letters[0], true);
    text = text::encodeUtf8(letters);
}

void HtmlPage::get_client_rect(litehtml::position& client) const
{
    client = {0, 0, static_cast<int>(view_.size().width), static_cast<int>(view_.size().height)};
}

std::shared_ptr<litehtml::element> HtmlPage::create_element(const char*, const litehtml::string_map&,
                                                            const std::shared_ptr<litehtml::document>&)
{
    // Null tells litehtml to create its own element for the tag.
    return nullptr;
}

void HtmlPage::get_media_features(litehtml::media_features& media) const
{
    media.type = litehtml::media_type_screen;
    // Page and device are both the view's size, so a page's width queries answer to the view and
    // not to the screen. The resolution matches the 96 pixels per inch in pt_to_px.
    media.width = media.device_width = static_cast<int>(view_.size().width);
    media.height = media.device_height = static_cast<int>(view_.size().height);
    media.color = 8;
    media.monochrome = 0;
    media.color_index = 256;
    media.resolution = 96;
}

void HtmlPage::get_language(std::string& language, std::string& culture) const
{
    language = "vi";
    culture = "VN";
}

Rect HtmlPage::toEngine(const litehtml::position& pos) const
{
    // The engine's rectangle starts at its lower edge: on a page 500 tall, a box at 20 that is 30
    // high starts at 500 - 50 = 450. height_ comes from the latest draw.
    return {static_cast<float>(pos.x), height_ - static_cast<float>(pos.bottom()), static_cast<float>(pos.width),
            static_cast<float>(pos.height)};
}

std::string HtmlPage::resolve(const char* src, const char* base) const
{
    if (!src || !*src)
        return {};
    // A base given with the source wins over the page's own.
    const std::string from = base && *base ? std::string(base) : baseUrl_;
    std::string url = litehtml::resolve(litehtml::url(from), litehtml::url(src)).string();
    return isWebAddress(url) ? url : std::string();
}

const Picture* HtmlPage::pictureAt(const char* src, const char* base) const
{
    // Uses the same resolution as load_image, so both arrive at the same key. An unusable address
    // becomes empty, under which nothing is stored. The pointer lasts until forget clears the
    // pictures.
    const auto found = pictures_.find(resolve(src, base));
    return found == pictures_.end() ? nullptr : &found->second;
}

} // namespace engine
