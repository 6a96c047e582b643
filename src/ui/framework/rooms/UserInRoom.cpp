/*
 * Shows the users of the current room as rows ranked by gold, and opens a profile on a tap.
 * updateList rebuilds users_, from which the table fills its rows, and then reloads the table. A
 * tap sends a request to the web service, whose reply comes back through onWebserviceSuccess and
 * opens the profile.
 */
#include "ui/framework/rooms/UserInRoom.h"

#include "ui/framework/DialogRegistry.h"
#include "ui/framework/Money.h"
#include "ui/framework/panes/ProfilePopup.h"
#include "webservice/WebServiceManager.h"
#include "webservice/models/AccountModels.h"

void ItemUser2::setUp()
{
    layout_ = add<Layout>({.at = kSize.center()}, "UserOnlineItem.csb");
    auto* rank = layout_->get<Label>("Panel_Main/Text_Id");
    rank->setZ(100);
    badge_ = layout_->get("Panel_Main")->add<Sprite>({.at = rank->position()});
}

void ItemUser2::setInfo(const Z708User& user)
{
    constexpr int kBadgeColours = 4;
    setUserId(user.id);
    // index() counts from 0, so the richest user is shown as 1.
    layout_->get<Label>("Text_Id")->setText(std::to_string(index() + 1));
    layout_->get<Label>("Text_Name")->setText(user.getNickName());
    layout_->get<Label>("Text_Coin")->setText(formatGoldShort(user.getVariableValueDouble("c")));
    layout_->get<Panel>("Panel_Main")->setPicture(index() % 2 == 0 ? "createroom/header.png" : "");
    // The four badges repeat: index 5 takes circle_1.
    badge_->setPicture(fmt::format("res/taixiu/circle_{}.png", index() % kBadgeColours));
}

void UserInRoom::setUp()
{
    Z708BaseDialog::setUp();
    addTouchEventListener();
    webService_ = WebServiceManager::getInstance()->subscribe(this);
    add<Sprite>({.at = center()}, "spr_tlmn_bg.png")->stretchTo(size());

    auto* layout = add<Layout>("UserOnlineDialog.csb");
    layout->get<Panel>("Panel_Main")->setPicture("spr_lobby_background.png");
    onTap(layout->get<Button>("Panel_Main/Button_Close"), [this] { hide(); });

    Node* place = layout->get("Panel_Main/Panel_ListUser");
    list_ = place->add<TableView>(place->size(), Direction::Vertical, FillOrder::TopDown);
    list_->setRows<ItemUser2>(users_, ItemUser2::kSize,
                              [](ItemUser2& row, const RefPtr<Z708User>& user) { row.setInfo(*user); });
    // The cast relies on setRows having been given ItemUser2 as the row type.
    list_->onCellTap([](TableCell& row) { requestProfile(static_cast<ItemUser2&>(row).getUserId()); });
    updateList();
}

void UserInRoom::show()
{
    updateList();
    addTouchEventListener();
    setVisible(true);
}

void UserInRoom::hide()
{
    removeTouchEventListener();
    setVisible(false);
}

void UserInRoom::updateList()
{
    // Cleared before the room is looked up, so that without a current room the list is empty
    // instead of out of date.
    users_.clear();
    if (const Z708Room* room = currentRoom())
        for (Z708User* user : room->users.getAllFreeUser())
            users_.emplace_back(user);
    // A stable sort keeps users with equal gold in the order in which the room gave them.
    std::ranges::stable_sort(users_, std::greater(), [](const RefPtr<Z708User>& user) { return user->getGold(); });
    list_->reloadInPlace();
}

void UserInRoom::requestProfile(long long userId)
{
    playClick();
    // Nothing is requested while a profile is open or for the player's own row, though the click
    // is still heard.
    if (openedDialog(DialogTag::PlayerProfile) || isOwnUser(userId))
        return;
    ::requestProfile(std::to_string(userId));
}

void UserInRoom::onWebserviceSuccess(const std::string& api, WebReply* reply)
{
    if (const UserInfo* info = Api::kUserInfo.match(api, reply))
        openProfile(*info, ProfilePlace::kTable);
}
