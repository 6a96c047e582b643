/*
 * Lists the lobby's users so that the player can invite or befriend them. show asks the server for
 * the users and the web service for the friends, and the answers may come in either order. A timer
 * watches the lobby room for the users, while the friends arrive at onWebserviceSuccess; either
 * one leads to updateList, which rebuilds friendIds_ and users_ together. An invite button passes
 * its row's index to onItemClick, which picks the user and chooses between the table that is set
 * and a new one.
 */
#include "ui/framework/rooms/UserRoom.h"

#include "core/net/SystemMessageFactory.h"
#include "ui/framework/Money.h"
#include "ui/framework/rooms/CreateRoom.h"
#include "ui/framework/rooms/RoomInvitation.h"
#include "ui/framework/seat/Z708Player.h"
#include "ui/framework/widgets/ListLobby.h"
#include "webservice/ListHolders.h"
#include "webservice/WebServiceManager.h"
#include "webservice/models/WebReply.h"

namespace {

constexpr std::string_view kPollTimer = "lobbyUsers";
// Counted in bytes: letters outside ASCII take several in UTF-8, so such names reach the limit
// with fewer letters.
constexpr std::size_t kMaxNameBytes = 12;
constexpr Color kTitleColor{255, 216, 102};

} // namespace

void ItemUser::setUp()
{
    background_ = add<NineSlice>({.at = kSize.center()}, "spr_lobby_item_2.png", kSize);
    seat_ = add<Z708Player>({.at = {20, -15}, .scale = 0.9F, .z = 1}, Z708PlayerType::Badge, Z708PlayerUIType::Seated);
    seat_->removeTouch();
    seat_->toogleVisibleInfo(false);

    const float left = seat_->x() + 135;
    name_ = add<Label>({.at = {left, 60}, .anchor = anchors::kBottomLeft}, "", kBoldFont, 25);
    add<Sprite>({.at = {left, 30}, .anchor = anchors::kBottomLeft}, "home/coin_icon.png");
    gold_ = add<Label>({.at = {left + 30, 28}, .anchor = anchors::kBottomLeft}, "", kBoldFont, 25, colors::kYellow);

    invite_ = addButton(*this, {.at = {1100, 60}, .anchor = anchors::kRight, .name = "invite"}, "btn_yellow.png",
                        [this] { btnInvitePlayClick(); });
    invite_->setTitle(tr("invite_btn_upper"), {kBoldFont, 30, kOnYellow});
    // Needs the width of invite_, which must therefore be made first. If that is 200, this button
    // ends at x 890, which is 10 short of the other's left edge at 900.
    addFriend_ = addButton(*this, {.at = {1090 - invite_->width(), 60}, .anchor = anchors::kRight, .name = "addFriend"},
                           "btn_ketban.png", [this] { btnAddFriendClick(); });
}

void ItemUser::setInfo(const Z708UserLobbyInfo& info, bool isFriend)
{
    userId_ = info.id;
    // Both buttons are set on every call, so a row filled again for another user keeps nothing
    // from the one before.
    invite_->setVisible(!isOwnUser(info.id));
    addFriend_->setVisible(!isOwnUser(info.id) && !isFriend);
    background_->setVisible(index() % 2 == 0);
    // A name of 12 bytes is shown whole; one of 13 is cut and gets three dots.
    name_->setText(info.name.size() > kMaxNameBytes ? std::string(text::cut(info.name, kMaxNameBytes)) + "..."
                                                    : info.name);
    gold_->setText(formatGoldShort(static_cast<double>(info.gold)));

    // The badge takes a Z708User, so one is put together from the lobby's data for display.
    const auto user = makeRef<Z708User>(info.id, info.name, false);
    user->intVariables["lvn"] = info.level;
    user->setAvatar(info.avatar);
    seat_->setUser(user.get());
    seat_->toogleVisibleInfo(false);
}

void ItemUser::btnInvitePlayClick()
{
    if (listener_)
        listener_->onItemClick(index());
}

void ItemUser::btnAddFriendClick() const
{
    // The loading display is taken down by UserRoom::onWebserviceSuccess. The friendship is asked
    // for twice, through the web service and by a message to the server.
    app().showLoading();
    WebServiceManager::getInstance()->sendAddFriend(std::to_string(userId_));
    sendToServer(SystemMessageFactory::getMessageRequestMakeFriend(userId_));
}

void UserRoom::setUp()
{
    Z708BaseDialog::setUp();
    webService_ = WebServiceManager::getInstance()->subscribe(this);
    add<Sprite>({.at = center()}, "spr_lobby_background.png")->stretchTo(size());

    // Leaves a strip of 85 above the list for the title and the close button.
    const Size listSize(ItemUser::kSize.width, height() - 85);
    const Vec2 corner(15, 0);
    add<NineSlice>({.at = corner, .anchor = anchors::kBottomLeft}, "spr_lobby_border_roomlist.png", listSize);
    list_ = add<ListLobby>({.at = corner}, listSize);
    list_->setRows<ItemUser>(users_, ItemUser::kSize, [this](ItemUser& row, const RefPtr<Z708UserLobbyInfo>& user) {
        row.setListener(this);
        // friendIds_ holds texts, so the numeric id is converted before the lookup.
        row.setInfo(*user, friendIds_.contains(std::to_string(user->id)));
    });
    addCloseButton(*this, {.at = {width() - 10, height() - 10}, .anchor = anchors::kTopRight}, [this] { hide(); });
    add<Label>({.at = {center().x, height() - 20}, .anchor = anchors::kTop}, tr("title_userroom"), kBoldFont, 35,
               kTitleColor);
    updateList();
}

void UserRoom::show()
{
    WebServiceManager::getInstance()->getFriendList();
    addTouchEventListener();
    setVisible(true);
    sendToServer(SystemMessageFactory::getMessageRequestGetListUserLobby());
    // Looks ten times a second; updateListUserLobby stops the timer once the users are in.
    every(kPollTimer, 0.1F, [this](float) { updateListUserLobby(); });
}

void UserRoom::hide()
{
    removeTouchEventListener();
    setVisible(false);
}

void UserRoom::updateListUserLobby()
{
    Z708Room* lobby = rooms().lobbyRoom.get();
    // The exchange reads the flag and clears it in one step, so one loading is taken in once and
    // the next show waits for a new one. Until then the timer runs on.
    if (!lobby || !std::exchange(lobby->isLobbyUsersLoaded, false))
        return;
    updateList();
    stopTimer(kPollTimer);
}

void UserRoom::updateList()
{
    friendIds_.clear();
    for (const FriendInfo& friendInfo : FriendManager::getInstance()->getListFriend())
        friendIds_.insert(friendInfo.getUid());
    // Without a lobby room the users from before stay listed.
    if (rooms().lobbyRoom)
        users_ = rooms().lobbyRoom->lobbyUsers;
    list_->reloadInPlace();
}

void UserRoom::onItemClick(int index)
{
    // An index outside the list invites nobody, but the dialog closes all the same.
    if (index >= 0 && index < std::ssize(users_)) {
        if (room_)
            inviteToTable(users_[index]->id);
        else
            CreateRoom::openForInvitation(users_[index]->id);
    }
    hide();
}

void UserRoom::inviteToTable(int userId) const
{
    // Needs room_ to be set, which onItemClick checks before it calls.
    const RoomTerms terms{.bet = room_->getGoldBet(),
                          .turnTime = static_cast<int>(room_->getTimeout()),
                          .rules = room_->getStringRules(),
                          .seats = room_->getMaxUser(),
                          .solo = room_->isSolo()};
    // seat_ is -1, meaning any seat, until setSitPosition gives another.
    sendInvitation(userId, terms, seat_);
}

void UserRoom::onWebserviceSuccess(const std::string& api, WebReply* reply)
{
    app().hideLoading();
    if (api == Api::kFriendList)
        updateList(); // it may come after the users, whose rows then offer friendship to friends
    else if (api == Api::kAddFriend && reply && !reply->succeeded() && reply->getStatus() != WebStatus::kTokenExpired)
        showNotice(reply->getMess());
}
