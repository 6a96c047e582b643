#pragma once

#include "engine/widgets/ScrollView.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace engine {

class HtmlPage;
struct HttpResponse;

/// A page of a web site, laid out and drawn by the engine itself, fetched over http or https. It scrolls by wheel and
/// drag, and a tapped link loads the next page. Its callbacks run on the main thread, always in a later frame than the
/// call that caused them, and never once the view is gone.
///
///     auto* view = panel->add<WebView>({.at = {0, 0}}, panel->size());
///     view->onStartLoading([](WebView&, const std::string&) { return true; });
///     view->loadURL(link.getUrl());
class WebView : public ScrollView {
public:
    /// Whether the address may be loaded. Runs for the first page and for every link followed in it.
    using StartCallback = std::function<bool(WebView& view, const std::string& url)>;
    using PageCallback = std::function<void(WebView& view, const std::string& url)>;

    /// The most that a page may weigh, and the pictures of one page together.
    static constexpr std::size_t kMaxPageBytes = 2 << 20;
    static constexpr std::size_t kMaxPictureBytes = 8 << 20;
    /// Elements within elements, as deep as a page may go: the layout goes down the tree by recursion, and a page
    /// built to go deeper would exhaust the memory or the stack.
    static constexpr int kMaxNesting = 256;
    /// The most elements that a page may have: the layout of each takes memory and time on the main thread.
    static constexpr int kMaxElements = 20'000;
    /// A page that has not come in by then fails.
    static constexpr std::chrono::milliseconds kPatience = std::chrono::seconds(20);

    explicit WebView(Size size = {});
    ~WebView() override;

    /// Starts loading in the next frame; whatever was loading before is forgotten, and its callbacks never come.
    void loadURL(std::string url);
    /// The page being loaded or shown.
    const std::string& url() const { return url_; }
    bool isLoading() const { return step_ != Step::Idle; }
    /// Why the last page could not be shown, as the view tells the player; empty after a page that was shown.
    const std::string& failure() const { return failure_; }

    void onStartLoading(StartCallback callback) { onStart_ = std::move(callback); }
    void onFinishLoading(PageCallback callback) { onFinish_ = std::move(callback); }
    void onFailLoading(PageCallback callback) { onFail_ = std::move(callback); }

    /// The text of the page as it is laid out, for tests and the accessibility of the view.
    std::string shownText() const override;
    /// The height of the laid-out page.
    float pageHeight() const;

protected:
    void setUp() override;
    void onEnter() override;
    void onResized() override;

private:
    friend class HtmlPage;
    enum class Step { Idle, Starting, Fetching };

    void ask();
    void fetch();
    void received(int generation, const HttpResponse& response);
    void fail(std::string reason);
    void show(const std::string& html);
    /// A link in the page was tapped: the address is already whole.
    void follow(std::string url);
    void pictureArrived();
    void layOutPage();

    std::unique_ptr<HtmlPage> page_;
    Node* canvas_ = nullptr;
    std::string url_;
    std::string failure_;
    Step step_ = Step::Idle;
    /// Counts the loads, so that an answer to a superseded one is known and dropped.
    int generation_ = 0;
    StartCallback onStart_;
    PageCallback onFinish_;
    PageCallback onFail_;
};

} // namespace engine
