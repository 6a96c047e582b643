#include "ui/frontdoor/lobby/TopLobbyPanel.h"

#include "ui/framework/widgets/ButtonChatNotify.h"
#include "ui/framework/widgets/CustomMenu.h"
#include "webservice/ConfigManager.h"

namespace {

constexpr float kSlideSeconds = 0.2F;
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
    menuHomeX_ = menuPanel_->x();
    onTap(layout->get<Button>("Panel_Menu/Button"), [this] { toggleMenu(); });
    addChatButton();
    addMenu();
}

void TopLobbyPanel::addChatButton()
{
    const Vec2 place(menuHomeX_ - 2 * menuPanel_->width() + 50, center().y);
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
    const bool hasEvents = ConfigManager::getInstance()->getConfigGameModel()->getTatEvent() > 1;
    const int rowCount = hasEvents ? 3 : 2;
    menu_ = menuPanel_->add<CustomMenu>();
    menu_->setSize({menu_->width(), CustomMenu::kRowHeight * static_cast<float>(rowCount)});
    menu_->setPosition(menuPanel_->width(), height() - menu_->height());
    menu_->setInfoMenu(rowCount, 1);
    menu_->addNewItem(Support, tr("title_support"), "home/support.png");
    if (hasEvents)
        menu_->addNewItem(Events, tr("title_events"), "home/event.png");
    menu_->addNewItem(Sound, tr("title_sound"), CustomMenu::kSoundIcon);
    menu_->setCloseListener(this);
}

void TopLobbyPanel::setTitleName(const std::string& name)
{
    title_->setText(name);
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

bool TopLobbyPanel::isMenuShown() const
{
    return menu_->isVisible();
}

Action TopLobbyPanel::slideTo(float x) const
{
    return moveTo(kSlideSeconds, {x, menuPanel_->y()});
}

void TopLobbyPanel::toggleMenu()
{
    const bool opens = menuPanel_->x() >= menuHomeX_;
    menuPanel_->stopAllActions();
    menuPanel_->run(slideTo(opens ? menuHomeX_ - menu_->width() : menuHomeX_));
    menu_->setVisible(opens);
}

void TopLobbyPanel::onCloseMenu()
{
    menuPanel_->stopAllActions();
    menuPanel_->run(sequence(slideTo(menuHomeX_), call([this] { menu_->hide(); })));
}
