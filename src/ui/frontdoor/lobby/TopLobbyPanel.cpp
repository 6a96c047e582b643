/*
 * Builds the lobby's top bar from a layout and passes taps on to its listeners. setUp() finds the
 * menu panel first, because the chat button and the sliding menu are both placed from its position
 * and width. The title, chat and sub-menu setters reach into children made there, so they may be
 * called only after setUp().
 */
#include "ui/frontdoor/lobby/TopLobbyPanel.h"

#include "ui/framework/widgets/ButtonChatNotify.h"
#include "ui/framework/widgets/SlidingMenu.h"
#include "ui/frontdoor/FrontDoor.h"

namespace {

/// Up to the first tab.
constexpr float kTitleWidth = 226;

} // namespace

void TopLobbyPanel::setUp()
{
    auto* layout = add<Layout>("TopLobbyayer.csb");
    setSize(layout->get("Panel_Main")->size());
    onTap(layout->get<Button>("btn_back"), [] { app().goToScene(SceneId::Hall); });
    title_ = layout->get<Label>("title");

    menuPanel_ = layout->get("Panel_Menu");
    menuPanel_->setZ(10);
    layout->get<Button>("Panel_Menu/Button")->onClick([this] { menu_->open(); });
    addChatButton();
    addMenu();
}

void TopLobbyPanel::addChatButton()
{
    // As a sibling of the menu panel, the button does not travel with it. For a panel 100 wide at
    // x 1200 it sits at 1200 - 200 + 50 = 1050.
    const Vec2 place(menuPanel_->x() - 2 * menuPanel_->width() + 50, center().y);
    chatButton_ = menuPanel_->parent()->add<ButtonChatNotify>(
        {.at = place, .anchor = anchors::kRight, .tag = kChatButton, .name = "chat"});
    chatButton_->setPressZoom();
    chatButton_->onClick([this] {
        notifyChat(0);
        if (itemListener_)
            itemListener_->onItemClick(kChatButton);
    });
    notifyChat(0);
}

void TopLobbyPanel::addMenu()
{
    // Each row carries its enum value as id, so Sound is still reported as 2 when Events is left
    // out.
    std::vector<SlidingMenu::Row> rows = {{Support, "title_support", "home/support.png"}};
    if (gameConfig().getTatEvent() >= kFeatureOn)
        rows.push_back({Events, "title_events", "home/event.png"});
    rows.push_back({Sound, "title_sound", CustomMenu::kSoundIcon});

    menu_ = menuPanel_->add<SlidingMenu>(SlidingMenu::Edge::Right, std::move(rows));
    menu_->setPosition(menuPanel_->width(), height() - menu_->height());
    menu_->setTravel(menuPanel_->x(), menuPanel_->x() - menu_->width());
}

void TopLobbyPanel::setTitleName(const std::string& name)
{
    title_->setText(name);
    // A name 452 wide is halved; one that fits gets 1, which also undoes the shrinking of an
    // earlier long name.
    title_->setScale(title_->width() > kTitleWidth ? kTitleWidth / title_->width() : 1);
}

void TopLobbyPanel::notifyChat(int unread)
{
    chatButton_->setStatus(unread);
}

void TopLobbyPanel::setSubMenuClickListener(ISubMenuClickListener* listener)
{
    menu_->setSubMenuClickListener(listener);
}

bool TopLobbyPanel::closeMenu()
{
    return menu_->close();
}
