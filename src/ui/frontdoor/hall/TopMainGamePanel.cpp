#include "ui/frontdoor/hall/TopMainGamePanel.h"

#include "ui/framework/widgets/CustomMenu.h"
#include "ui/frontdoor/FrontDoor.h"
#include "ui/frontdoor/hall/HallItem.h"

namespace {

constexpr float kSlideSeconds = 0.2F;

struct MenuRow {
    int id;
    const char* key;
    const char* icon;
    bool needsEvents = false;
};

constexpr MenuRow kMenuRows[] = {
    {HallItem::SendGold, "title_sendgold", "home/sendcoin.png", true},
    {HallItem::Support, "title_support", "home/support.png"},
    {HallItem::Events, "title_events", "home/event.png", true},
    {HallItem::Notices, "title_notify", "home/notify_icon.png", true},
    {HallItem::Mailbox, "title_mess", "home/mess_icon.png"},
    {HallItem::Friends, "title_friend", "home/friend_icon.png"},
    {HallItem::Guild, "title_group", "home/banhoi.png"},
    {HallItem::TopLists, "title_top_user", "home/topuser.png"},
    {HallItem::Sound, "title_sound", CustomMenu::kSoundIcon},
    {HallItem::SignOut, "title_logout", "home/logout.png"},
};

} // namespace

void TopMainGamePanel::setUp()
{
    auto* layout = add<Layout>("TopMainGameLayer.csb");
    setSize(layout->get("Panel_Main")->size());
    drawer_ = layout->get("Panel_Main/Panel_Menu");

    auto* button = layout->get<Button>("Panel_Main/Panel_Menu/Button");
    button->setTag(5);
    onTap(button, [this] { drawer_->x() > 0 ? onCloseMenu() : openMenu(); });
    alertMark_ = layout->get("Sprite_Status");
    alertMark_->setX(alertMark_->x() + 10);
    addMenu();

    auto* message = layout->get<Label>("Panel_Main/ScrollView_Title/Text");
    message->setText(gameConfig().getRunMess());
    for (const char* part : {"ScrollView_Title", "Image_TitlePlate"})
        layout->get(part)->setVisible(!message->text().empty());
    if (!message->text().empty())
        runTitle(*message);
}

void TopMainGamePanel::addMenu()
{
    const bool hasEvents = gameConfig().getTatEvent() >= kFeatureOn;
    std::vector<MenuRow> rows;
    std::ranges::copy_if(kMenuRows, std::back_inserter(rows),
                         [=](const MenuRow& row) { return hasEvents || !row.needsEvents; });

    menu_ = drawer_->add<CustomMenu>();
    menu_->setSize({menu_->width(), static_cast<float>(rows.size()) * CustomMenu::kRowHeight});
    menu_->setPosition(1 - menu_->width(), height() - menu_->height());
    menu_->setInfoMenu(static_cast<int>(rows.size()) + 1, 0); // one more than there are: the last row is a striped one
    for (const MenuRow& row : rows)
        menu_->addNewItem(row.id, tr(row.key), row.icon);
    menu_->setCloseListener(this);
}

void TopMainGamePanel::runTitle(Label& message)
{
    constexpr float kStartX = 600;
    constexpr float kWidthPerSecond = 60;
    const Action pass = moveBy(message.width() / kWidthPerSecond, {-(message.width() + kStartX), 0});
    message.setX(kStartX);
    message.run(forever(sequence(pass, delay(1), call([&message] { message.setX(kStartX); }))));
}

void TopMainGamePanel::setSubMenuClickListener(ISubMenuClickListener* listener)
{
    menu_->setSubMenuClickListener(listener);
}

bool TopMainGamePanel::isMenuShown() const
{
    return menu_->isVisible();
}

void TopMainGamePanel::openMenu()
{
    drawer_->stopAllActions();
    menu_->show();
    drawer_->run(moveTo(kSlideSeconds, {menu_->width(), height()}));
}

void TopMainGamePanel::onCloseMenu()
{
    drawer_->stopAllActions();
    drawer_->run(sequence(moveTo(kSlideSeconds, {0, height()}), call([this] { menu_->hide(); })));
}

void TopMainGamePanel::setCountMail(int count)
{
    setCount(HallItem::Mailbox, count);
}

void TopMainGamePanel::setCountFriendInvite(int count)
{
    setCount(HallItem::Friends, count);
}

void TopMainGamePanel::setCount(int item, int count)
{
    if (count > 0)
        setIsNote(true);
    menu_->setNumNotify(item, count);
}
