#include "ui/guild/QuyDinhBangScoll.h"

#include "ui/framework/panes/PageHost.h"
#include "webservice/ApiTags.h"
#include "webservice/models/AccountModels.h"

namespace {

constexpr float kPadding = 10;

} // namespace

GuildPageDialog::GuildPageDialog(int id, Kind kind)
    : FullScreenDialog(0, {.title = tr(kind.titleKey)}), id_(id), linkType_(kind.linkType)
{}

void GuildPageDialog::setUp()
{
    FullScreenDialog::setUp();
    // Each phase of a touch on the close button clicks, and only one that ends on it closes the page.
    Button& close = frame().exitButton();
    close.setTag(0);
    close.onClick(nullptr);
    onRelease(&close, [this] { removeFromParent(); });
    const Rect panel = frame().panel().bounds();
    auto* result = content().add<Node>(
        {.at = panel.origin + Vec2(kPadding, kPadding), .anchor = anchors::kBottomLeft, .name = "PanelResult"});
    result->setSize({panel.size.width - 2 * kPadding, panel.size.height - 2 * kPadding});
    PageHost::askForLink({.id = std::to_string(id_), .linkType = linkType_, .withLoading = false});
    page_ = PageHost::addPage(*result, PageStyle::SignalOnly);
}

void GuildPageDialog::onWebserviceSuccess(const std::string& api, WebReply* reply)
{
    if (!Api::kLink.match(api, reply))
        return;
    app().hideLoading();
    if (const auto url = PageHost::acceptedLink(api, reply, linkType_))
        page_->loadURL(*url);
}
