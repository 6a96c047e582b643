/*
 * Lays a web page over the guild screens, filling it in two steps: setUp() requests the address
 * and adds an empty page, and the matching reply loads it.
 */
#include "ui/guild/QuyDinhBangScoll.h"

#include "ui/framework/panes/PageHost.h"
#include "webservice/ApiTags.h"
#include "webservice/models/AccountModels.h"

GuildPageDialog::GuildPageDialog(int id, Kind kind, Size size) : id_(id), kind_(kind), size_(size) {}

void GuildPageDialog::setUp()
{
    // A width of zero counts as no size given.
    const Size size = size_.width > 0 ? size_ : Size(kDesignWidth, screenSize().height);
    setSize(size);
    auto* layout = add<Layout>({.anchor = anchors::kBottomLeft}, kind_.layout);
    layout->setSize(size);
    blockInput();
    // Each phase of a touch on the close button clicks, and only one that ends on it closes the page.
    auto* close = layout->get<Button>("Panel/buttonClose");
    close->setTag(0);
    onRelease(close, [this] { removeFromParent(); });
    PageHost::askForLink({.id = std::to_string(id_), .linkType = kind_.linkType, .withLoading = false});
    page_ = PageHost::addPage(*layout->get("Panel/PanelResult"), PageStyle::SignalOnly);
}

void GuildPageDialog::onWebserviceSuccess(const std::string& api, WebReply* reply)
{
    if (!Api::kLink.match(api, reply))
        return;
    app().hideLoading();
    // Link replies share one api, so the link type decides whether this one is ours. For another
    // type or a refused link, the page and `url_` stay unchanged.
    if (const auto url = PageHost::acceptedLink(api, reply, kind_.linkType)) {
        url_ = *url;
        page_->loadURL(url_);
    }
}
