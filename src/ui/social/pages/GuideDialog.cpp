/*
 * Lets the player pick a game from a drop-down and read its guide as a web page. Guides already
 * held are shown at once; otherwise they are requested, and the reply leads to the same
 * showGuides, which builds the menu and opens the first page. The address last chosen is
 * remembered, because the page is taken away while the menu is open and built again when it
 * closes.
 */
#include "ui/social/pages/GuideDialog.h"

#include "core/util/CoreUtils.h"
#include "ui/framework/panes/PageHost.h"
#include "webservice/ListHolders.h"
#include "webservice/WebServiceManager.h"

namespace {

constexpr float kRowHeight = 60;
constexpr float kMenuWidth = 400;
/// The guide that shows first when the guides have just come.
constexpr int kFirstGame = GameId::MauBinh;

int gameIdOf(const LinkGuideGameInfo& guide)
{
    return CoreUtils::StringToInt(guide.getGid());
}

} // namespace

GuideDialog::GuideDialog(int tag) : Z708BaseDialog(tag) {}

void GuideDialog::setUp()
{
    Z708BaseDialog::setUp();
    addTouchEventListener();
    auto* layout = content().add<Layout>({}, "GuideDialogTARV.csb");
    layout->setSize(screenSize());
    auto* close = layout->get<Button>("Panel_Main/Button_Close");
    close->setTag(1);
    close->setName("close");
    onTap(close, [this] { removeFromParent(); });
    content_ = layout->get("Panel_Main/Panel_Content");
    title_ = layout->get("Panel_Main/Panel_Title");
    emptyNote_ = content_->add<Label>({.at = content_->size().center(), .z = 1}, tr("guide_empty"), kRegularFont, 28);
    emptyNote_->setVisible(false);

    if (std::vector<LinkGuideGameInfo> held = ListGuideGameManager::getInstance()->getListGuideGame(); !held.empty()) {
        // Read before the list is moved away in the next call. The first guide held opens here,
        // while a fresh reply starts with kFirstGame.
        const int first = gameIdOf(held.front());
        showGuides(std::move(held), first);
    } else {
        app().showLoading();
        WebServiceManager::getInstance()->getGuideGame();
    }
}

void GuideDialog::showGuides(std::vector<LinkGuideGameInfo> guides, int firstGame)
{
    guides_ = std::move(guides);
    // A menu from an earlier list is taken down first, and the pointer cleared, so that menu() is
    // null if the new list is empty.
    if (menu_)
        menu_->removeFromParent();
    menu_ = nullptr;
    // An empty list is said so once; asking again would only bring the same answer.
    emptyNote_->setVisible(guides_.empty());
    if (guides_.empty())
        return;

    std::vector<DropDown::Entry> entries;
    for (const LinkGuideGameInfo& guide : guides_)
        entries.push_back({.id = gameIdOf(guide), .text = guide.getGname()});
    const bool hasFirst = std::ranges::any_of(entries, [&](const auto& entry) { return entry.id == firstGame; });
    // It unrolls down from the title bar, and stops short of the window's bottom edge.
    const Vec2 at{title_->width() / 2 - kMenuWidth / 2, (title_->height() - kRowHeight) / 2};
    // The height of the menu's upper edge above the window's bottom, less 20. If that edge is at
    // 500, the limit is 480: 7 games open to 7 * 60 = 420, while 10 would need 600 and are held to
    // 480.
    const float tallest = title_->toWorld({0, at.y + kRowHeight}).y - 20;
    menu_ = title_->add<DropDown>(
        {.at = at, .z = 5, .name = "MenuListGame"},
        DropDown::Style{.size = {kMenuWidth, kRowHeight},
                        .openHeight = std::min(kRowHeight * static_cast<float>(entries.size()), tallest),
                        .fontSize = 25},
        entries);
    menu_->onChoose([this](const DropDown::Entry& entry) { onItemClicked(entry.id); });
    menu_->onExpand([this](bool opened) { onExpand(opened); });
    // The guide shown is always the one at the top of the drop-down.
    const int shown = hasFirst ? firstGame : entries.front().id;
    // If the wanted game is not in the list, the first entry stands in; there is one, since an
    // empty list has returned above.
    menu_->choose(shown);
    onItemClicked(shown);
}

void GuideDialog::onItemClicked(int gameId)
{
    // The loop runs to the end, so the last guide with this id sets the address. With no match the
    // previous address stays and is opened again.
    for (const LinkGuideGameInfo& guide : guides_)
        if (gameIdOf(guide) == gameId)
            pageAddress_ = guide.getGlink();
    openPage(pageAddress_);
}

void GuideDialog::onExpand(bool opened)
{
    // The page is drawn over everything, and would hide the list.
    if (opened)
        PageHost::removePage(*content_);
    else
        openPage(pageAddress_);
}

void GuideDialog::openPage(const std::string& address)
{
    app().showLoading();
    PageHost::addPage(*content_, PageStyle::Reveal)->loadURL(address);
}

void GuideDialog::onWebserviceSuccess(const std::string& api, WebReply* reply)
{
    // Hidden for whatever reply is heard, also a failed one, so the loading sign does not stay. A
    // failed guide reply leaves the menu and the note as they were.
    app().hideLoading();
    if (const auto* guides = Api::kGuideGame.match(api, reply); guides && guides->succeeded())
        showGuides(guides->listData, kFirstGame);
}
