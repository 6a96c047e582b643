/*
 * Shows the guild's web pages, either one article in a dialog or a page that fills a pane. The
 * pane asks for its address by guild and link type, and loads it once a fitting reply arrives.
 */
#include "ui/guild/GuildPages.h"

#include "ui/framework/panes/PageHost.h"
#include "webservice/ApiTags.h"
#include "webservice/models/AccountModels.h"

SuKienbangHoiDialog::SuKienbangHoiDialog(int articleId, Size /*size*/)
    : GuildPageDialog(articleId, {.linkType = "SuKienBangHoi", .layout = "SuKienbangHoi.csb"})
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
    // Made before the link is asked for, because the reply's handler loads into it.
    page_ = PageHost::addPage(*this, PageStyle::Overlay);
    PageHost::askForLink({.id = std::to_string(guildId_), .linkType = linkType_, .guild = true});
}

void GuildPagePane::onWebserviceSuccess(const std::string& api, WebReply* reply)
{
    const auto* link = Api::kLink.match(api, reply);
    if (!link)
        return;
    // Comes before the checks below, so a refusal or another link type also takes the overlay
    // down.
    app().hideLoading();
    if (!acceptReply(*link))
        return;
    // Another screen's page is not this pane's.
    if (link->getGType() != linkType_)
        return;
    url_ = link->getUrl();
    page_->loadURL(url_);
}
