#include "ui/guild/GuildPages.h"

#include "ui/framework/panes/PageHost.h"
#include "webservice/ApiTags.h"
#include "webservice/models/AccountModels.h"

GuildPageDialog::GuildPageDialog(int id, std::string linkType, const std::string& title)
    : FullScreenDialog(0, {.title = title, .panelInset = 95}), id_(id), linkType_(std::move(linkType))
{}

void GuildPageDialog::setUp()
{
    FullScreenDialog::setUp();
    // The way out clicks at every phase of its touch, and closes only on a release over it.
    Button& close = frame().exitButton();
    close.onClick({});
    close.onTouch([this](TouchPhase phase) {
        playClick();
        if (phase == TouchPhase::Ended)
            removeFromParent();
    });
    const Rect panel = frame().panel().bounds();
    auto* holder = content().add<Node>({.at = panel.origin, .anchor = anchors::kBottomLeft, .name = "Panel"});
    holder->setSize(panel.size);
    constexpr float kInset = 8;
    result_ = holder->add<Node>({.at = {kInset, kInset}, .anchor = anchors::kBottomLeft, .name = "PanelResult"});
    result_->setSize({panel.size.width - 2 * kInset, panel.size.height - 2 * kInset});
    page_ = PageHost::addPage(*result_, PageStyle::SignalOnly);
    PageHost::askForLink({.id = std::to_string(id_), .linkType = linkType_, .withLoading = false});
}

void GuildPageDialog::onWebserviceSuccess(const std::string& api, WebReply* reply)
{
    if (!Api::kLink.match(api, reply))
        return;
    app().hideLoading();
    if (const auto url = PageHost::acceptedLink(api, reply, linkType_)) {
        url_ = *url;
        page_->loadURL(url_);
    }
}

QuyDinhBangScoll::QuyDinhBangScoll(int id, Size /*size*/)
    : GuildPageDialog(id, "QuiDinhTaoBang", tr("guild_rules_title"))
{
    setTag(kTag);
    setName(std::string(kName));
}

SuKienbangHoiDialog::SuKienbangHoiDialog(int articleId, Size /*size*/)
    : GuildPageDialog(articleId, "SuKienBangHoi", tr("guild_article_title"))
{
    setName(std::string(kName));
}

GuildPagePane::GuildPagePane(int guildId, Size size, std::string linkType)
    : guildId_(guildId), linkType_(std::move(linkType))
{
    setSize(size);
}

void GuildPagePane::setUp()
{
    page_ = PageHost::addPage(*this, PageStyle::Overlay);
    PageHost::askForLink({.id = std::to_string(guildId_), .linkType = linkType_, .guild = true});
}

void GuildPagePane::onWebserviceSuccess(const std::string& api, WebReply* reply)
{
    const auto* link = Api::kLink.match(api, reply);
    if (!link)
        return;
    app().hideLoading();
    if (!acceptReply(*link))
        return;
    // Another screen's page is not this pane's.
    if (link->getGType() != linkType_)
        return;
    url_ = link->getUrl();
    page_->loadURL(url_);
}
