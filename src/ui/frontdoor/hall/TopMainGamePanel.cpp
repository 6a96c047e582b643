/*
 * Builds the hall's top bar from its layout: a sliding menu, an alert mark and a message that runs
 * across in a loop. Taps on menu rows go to the listener, while counts come in from outside and
 * pass through setCount() to the matching row. The menu and the mark exist only after setUp(), and
 * the public methods use them without testing for null.
 */
#include "ui/frontdoor/hall/TopMainGamePanel.h"

#include "ui/framework/widgets/SlidingMenu.h"
#include "ui/frontdoor/FrontDoor.h"
#include "ui/frontdoor/hall/HallItem.h"

namespace {

std::vector<SlidingMenu::Row> menuRows()
{
    std::vector<SlidingMenu::Row> rows = {
        {HallItem::SendGold, "title_sendgold", "home/sendcoin.png"},
        {HallItem::Support, "title_support", "home/support.png"},
        {HallItem::Events, "title_events", "home/event.png"},
        {HallItem::Notices, "title_notify", "home/notify_icon.png"},
        {HallItem::Mailbox, "title_mess", "home/mess_icon.png"},
        {HallItem::Friends, "title_friend", "home/friend_icon.png"},
        {HallItem::Guild, "title_group", "home/banhoi.png"},
        {HallItem::TopLists, "title_top_user", "home/topuser.png"},
        {HallItem::Sound, "title_sound", CustomMenu::kSoundIcon},
        {HallItem::SignOut, "title_logout", "home/logout.png"},
    };
    // With events switched off, the gold transfer, events and notices rows are left out of the
    // menu.
    if (gameConfig().getTatEvent() < kFeatureOn)
        std::erase_if(rows, [](const SlidingMenu::Row& row) {
            return row.id == HallItem::SendGold || row.id == HallItem::Events || row.id == HallItem::Notices;
        });
    return rows;
}

} // namespace

void TopMainGamePanel::setUp()
{
    auto* layout = add<Layout>("TopMainGameLayer.csb");
    // addMenu() places the menu by the panel's height, so the size has to be set first.
    setSize(layout->get("Panel_Main")->size());
    alertMark_ = layout->get("Sprite_Status");
    alertMark_->setX(alertMark_->x() + 10);
    addMenu(*layout);

    auto* message = layout->get<Label>("Panel_Main/ScrollView_Title/Text");
    // The text comes first: the visibility below depends on it, and runTitle() measures its width.
    message->setText(gameConfig().getRunMess());
    for (const char* part : {"ScrollView_Title", "Image_TitlePlate"})
        layout->get(part)->setVisible(!message->text().empty());
    if (!message->text().empty())
        runTitle(*message);
}

void TopMainGamePanel::addMenu(Layout& layout)
{
    constexpr bool kStripesLastRow = true;
    menu_ = layout.get("Panel_Main/Panel_Menu")->add<SlidingMenu>(SlidingMenu::Edge::Left, menuRows(), kStripesLastRow);
    // The menu rests to the left: a width of 300 gives x = -299.
    menu_->setPosition(1 - menu_->width(), height() - menu_->height());
    menu_->setTravel(0, menu_->width());

    auto* button = layout.get<Button>("Panel_Main/Panel_Menu/Button");
    button->setTag(5);
    onTap(button, [this] { menu_->open(); });
}

void TopMainGamePanel::runTitle(Label& message)
{
    constexpr float kStartX = 600;
    constexpr float kWidthPerSecond = 60;
    // A text 300 wide travels 900 to the left, from 600 to -300, in 300 / 60 = 5 seconds. The
    // duration follows the text's width alone, so shorter texts move faster.
    const Action pass = moveBy(message.width() / kWidthPerSecond, {-(message.width() + kStartX), 0});
    message.setX(kStartX);
    // The move is relative, so each round has to put the label back at kStartX; otherwise it would
    // drift further left with every pass.
    message.run(forever(sequence(pass, delay(1), call([&message] { message.setX(kStartX); }))));
}

void TopMainGamePanel::setSubMenuClickListener(ISubMenuClickListener* listener)
{
    menu_->setSubMenuClickListener(listener);
}

bool TopMainGamePanel::closeMenu()
{
    return menu_->close();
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
    // A zero is passed on as well, so that the row does not keep an old number.
    menu_->setNumNotify(item, count);
}
