#include "ui/framework/panes/PageHost.h"

#include "core/platform/PlatformHelper.h"
#include "webservice/WebServiceManager.h"
#include "webservice/models/AccountModels.h"

namespace PageHost {

namespace {

void tellHost(int request)
{
    PlatformHelper::getInstance()->callPlatform(request, "");
}

} // namespace

void askForLink(const LinkRequest& request)
{
    if (request.withLoading)
        app().showLoading();
    WebServiceManager& web = *WebServiceManager::getInstance();
    if (request.guild)
        web.getlinkbytypeGUILD(request.id, request.linkType);
    else
        web.getLink(request.id, request.linkType);
}

std::optional<std::string> acceptedLink(std::string_view api, WebReply* reply, std::string_view ownType)
{
    const Link* link = Api::kLink.match(api, reply);
    if (!link)
        return {};
    const bool accepted = ownType.empty() ? link->succeeded() : link->getGType() == ownType;
    return accepted ? std::optional(link->getUrl()) : std::nullopt;
}

WebView* addPage(Node& area, PageStyle style, AddressCheck check, int tag)
{
    removePage(area, tag);
    auto* view = area.add<WebView>({.anchor = anchors::kBottomLeft, .tag = tag}, area.size());
    view->setVisible(style != PageStyle::Reveal);
    applyStyle(*view, style, std::move(check));
    return view;
}

void applyStyle(WebView& view, PageStyle style, AddressCheck check)
{
    switch (style) {
    case PageStyle::Overlay:
    case PageStyle::Event: {
        const bool event = style == PageStyle::Event;
        view.onStartLoading([event, check = std::move(check)](WebView& page, const std::string& url) {
            app().showLoading();
            page.setVisible(false);
            if (event) {
                logs::info("WebViewBridge OnShouldStartLoading {}", url);
                if (check)
                    check(url);
            } else {
                tellHost(PlatformRequest::WebViewStarted);
            }
            return true;
        });
        const auto ended = [](WebView& page, const std::string&) {
            app().hideLoading();
            page.setVisible(true);
            tellHost(PlatformRequest::WebViewFinished);
        };
        view.onFinishLoading(ended);
        view.onFailLoading(ended);
        break;
    }
    case PageStyle::SignalOnly:
        view.onStartLoading([](WebView&, const std::string&) {
            tellHost(PlatformRequest::WebViewStarted);
            return true;
        });
        view.onFinishLoading([](WebView&, const std::string&) { tellHost(PlatformRequest::WebViewFinished); });
        view.onFailLoading([](WebView&, const std::string&) { tellHost(PlatformRequest::WebViewFinished); });
        break;
    case PageStyle::Reveal:
        view.onStartLoading([](WebView&, const std::string&) {
            app().showLoading();
            tellHost(PlatformRequest::WebViewStarted);
            return true;
        });
        view.onFinishLoading([](WebView& page, const std::string&) {
            page.setVisible(true);
            app().hideLoading();
            tellHost(PlatformRequest::WebViewFinished);
        });
        view.onFailLoading([](WebView&, const std::string&) {
            app().hideLoading();
            tellHost(PlatformRequest::WebViewFinished);
        });
        break;
    }
}

void removePage(Node& area, int tag)
{
    area.removeChildByTag(tag);
}

} // namespace PageHost
