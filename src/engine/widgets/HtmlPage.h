#pragma once

#include "engine/Geometry.h"
#include "engine/graphics/Picture.h"
#include "engine/text/Font.h"

#include <litehtml/litehtml.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Canvas;
class WebView;

/// An http or https address.
bool isWebAddress(std::string_view url);

/// Lays the document out and draws it with the engine's fonts and pictures. One per view, and a new document for each
/// page; litehtml measures in whole pixels, which are design units here.
class HtmlPage final : public litehtml::document_container {
public:
    explicit HtmlPage(WebView& view) : view_(view) {}
    HtmlPage(const HtmlPage&) = delete;
    HtmlPage& operator=(const HtmlPage&) = delete;
    /// The document gives its fonts back as it goes, so it goes first.
    ~HtmlPage() { document_.reset(); }

    bool load(const std::string& html, const std::string& url);
    void forget();
    bool empty() const { return document_ == nullptr; }

    /// The page's height at that width.
    int layOut(int width);
    /// Draws the part in view, `shownHeight` from `top` down, into a node `height` tall.
    void draw(Canvas& canvas, float height, float top, float shownHeight);
    void tap(int x, int y, int clientY);
    std::string text() const;

    // document_container

    litehtml::uint_ptr create_font(const char*, int size, int weight, litehtml::font_style, unsigned decoration,
                                   litehtml::font_metrics* metrics) override;
    void delete_font(litehtml::uint_ptr font) override;
    int text_width(const char* text, litehtml::uint_ptr font) override;
    void draw_text(litehtml::uint_ptr, const char* text, litehtml::uint_ptr font, litehtml::web_color color,
                   const litehtml::position& pos) override;
    int pt_to_px(int pt) const override { return pt * 96 / 72; }
    int get_default_font_size() const override;
    const char* get_default_font_name() const override { return "sans-serif"; }
    void draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker& marker) override;
    void load_image(const char* src, const char* baseurl, bool) override;
    void get_image_size(const char* src, const char* baseurl, litehtml::size& size) override;
    void draw_background(litehtml::uint_ptr, const litehtml::background_paint& paint) override;
    void draw_borders(litehtml::uint_ptr, const litehtml::borders& borders, const litehtml::position& box,
                      bool) override;
    void set_caption(const char*) override {}
    void set_base_url(const char* url) override;
    void link(const std::shared_ptr<litehtml::document>&, const litehtml::element::ptr&) override {}
    void on_anchor_click(const char* href, const litehtml::element::ptr&) override;
    void set_cursor(const char*) override {}
    void transform_text(std::string& text, litehtml::text_transform transform) override;
    // Style sheets of other addresses are not fetched: a page brings its style with it.
    void import_css(std::string&, const std::string&, std::string&) override {}
    void set_clip(const litehtml::position&, const litehtml::border_radiuses&, bool, bool) override {}
    void del_clip() override {}
    void get_client_rect(litehtml::position& client) const override;
    std::shared_ptr<litehtml::element> create_element(const char*, const litehtml::string_map&,
                                                      const std::shared_ptr<litehtml::document>&) override;
    void get_media_features(litehtml::media_features& media) const override;
    void get_language(std::string& language, std::string& culture) const override;

private:
    struct Face {
        std::shared_ptr<Font> font;
        TextStyle style;
        Font::Extent extent;
        unsigned decoration = 0;
    };

    static Face& faceOf(litehtml::uint_ptr font) { return *reinterpret_cast<Face*>(font); }

    /// From the page's top-down pixels to the node's space, which grows upwards from its foot.
    Rect toEngine(const litehtml::position& pos) const;
    /// A whole http or https address, or nothing.
    std::string resolve(const char* src, const char* base) const;
    const Picture* pictureAt(const char* src, const char* base) const;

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

} // namespace engine
