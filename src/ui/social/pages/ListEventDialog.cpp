/*
 * Shows two kinds of notices as web pages behind two tabs. Choosing a tab only marks it and asks
 * for its link; the address arrives later as a reply, which loads it into the one page that both
 * tabs share.
 */
#include "ui/social/pages/ListEventDialog.h"

#include "ui/framework/panes/PageHost.h"
#include "ui/framework/panes/TabStrip.h"
#include "webservice/WebServiceManager.h"

namespace {

constexpr float kTabHeight = 80;
/// The page starts where the tabs end.
constexpr float kPageInset = 95;

// Any tab other than kPromotions gets the general notices.
const char* linkTypeOf(int tab)
{
    return tab == ListEventDialog::kPromotions ? "KhuyenMai" : "ThongBaoChung";
}

} // namespace

ListEventDialog::ListEventDialog(int tag)
    : FullScreenDialog(tag, {.title = tr("title_notices_up"), .panelInset = kPageInset})
{}

void ListEventDialog::setUp()
{
    FullScreenDialog::setUp();
    const Rect panel = frame().panel().bounds();
    tabs_ = content().add<TabStrip>({.at = {panel.left(), panel.size.height - kTabHeight}, .z = 2}, TabLook::Framed,
                                    Size(panel.size.width / 3, kTabHeight));
    tabs_->addTab(kNotices, tr("title_notify_1"));
    tabs_->addTab(kPromotions, tr("title_event"));
    tabs_->onChoose([this](int tab) { chooseTab(tab); });

    auto* area = content().add<Node>({.at = {panel.left(), panel.bottom()}, .z = 1});
    // The page is 95 shorter than the panel and a tab is 80 high, which leaves 15 between them.
    area->setSize(Size(panel.size.width, panel.size.height - kPageInset));
    page_ = PageHost::addPage(*area, PageStyle::Overlay);
    page_->setName("noticePage");
    // Comes last, since it needs the tabs and its reply needs the page.
    chooseTab(kNotices);
}

void ListEventDialog::chooseTab(int tab)
{
    tabs_->select(tab);
    PageHost::askForLink({.linkType = linkTypeOf(tab)});
}

void ListEventDialog::onExit()
{
    // For the hall's count of unread mail.
    WebServiceManager::getInstance()->getMail("");
    FullScreenDialog::onExit();
}

void ListEventDialog::onWebserviceSuccess(const std::string& api, WebReply* reply)
{
    app().hideLoading();
    // Whichever screen asked for it, and whatever tab is chosen now: the last page to arrive is the one shown.
    if (const auto url = PageHost::acceptedLink(api, reply)) {
        pageAddress_ = *url;
        // The style is applied again before each load, as the same page is reused for every
        // address.
        PageHost::applyStyle(*page_, PageStyle::Overlay);
        page_->loadURL(*url);
    }
}
