#include "ClientBench.h"
#include "ui/framework/panes/FullScreenDialog.h"
#include "ui/framework/panes/PageHost.h"

namespace {

/// The notices as a player reads them: a full-screen dialog over the lobby whose page comes by its link type.
class NoticePage : public FullScreenDialog {
public:
    NoticePage() : FullScreenDialog(DialogTag::Notices, {.title = "Thông báo", .panelInset = 95}) {}

    WebView* page = nullptr;

    void onWebserviceSuccess(const std::string& api, WebReply* reply) override
    {
        if (const auto url = PageHost::acceptedLink(api, reply))
            PageHost::addPage(*area_, PageStyle::Overlay)->loadURL(*url);
        page = area_->child<WebView>(PageHost::kPageTag);
    }

protected:
    void setUp() override
    {
        FullScreenDialog::setUp();
        const Rect panel = frame().panel().bounds();
        area_ = content().add<Node>({.at = panel.origin, .z = 1});
        area_->setSize({panel.size.width, panel.size.height - 95});
        PageHost::askForLink({.linkType = "ThongBaoChung"});
    }

private:
    Node* area_ = nullptr;
};

class WebPageFrames : public ClientBench {};

/// The frames in which a page of the sandbox comes, is laid out and is drawn, and then those of scrolling through it
/// by drags and by the wheel.
TEST_F(WebPageFrames, Notices)
{
    constexpr int kDrags = 12;
    constexpr int kNotches = 40;
    enterLobby();
    settle();
    takeFrames();
    auto* dialog = stage().scene()->add<NoticePage>({.z = ZOrder::Page});
    await("the page", [&] { return dialog->page && !dialog->page->isLoading() && dialog->page->isVisible(); });
    ASSERT_TRUE(dialog->page->failure().empty()) << dialog->page->failure();
    stepFrames(3);
    record("loadLongest", percentile(takeFrames(), &FrameCost::client, 1));

    WebView& page = *dialog->page;
    ASSERT_GT(page.pageHeight(), page.height() * 1.5F) << "too short to scroll";
    Vec2 from = page.toWorld(page.size().at({0.5F, 0.15F}));
    Vec2 to = page.toWorld(page.size().at({0.5F, 0.85F}));
    for (int i = 0; i < kDrags; ++i) {
        drag(from, to, 0.5F);
        settle();
        if (to.y > from.y ? page.scrolled() >= page.maxScrolled() : page.scrolled() <= 0)
            std::swap(from, to);
    }
    for (int i = 0; i < kNotches; ++i) {
        turnWheel(page.toWorld(page.size().center()), i < kNotches / 2 ? -1 : 1);
        stepFrames(2);
    }
    const FrameCosts scrolling = takeFrames();
    record("scrollFrames", static_cast<double>(scrolling.size()));
    for (const auto& [name, share] : {std::pair{"scrollMedian", 0.5}, {"scrollP99", 0.99}, {"scrollLongest", 1.0}}) {
        record(name, percentile(scrolling, &FrameCost::client, share));
        record(std::string(name) + "Whole", percentile(scrolling, &FrameCost::whole, share));
    }
}

} // namespace
