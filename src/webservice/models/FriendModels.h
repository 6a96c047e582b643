#pragma once

#include "webservice/models/WebReply.h"

namespace Z708::Core {

/// A friend, and where they are playing.
class FriendInfo : public AllModel {
public:
    Z708_PROPERTY(std::string, StatusMess)
    Z708_PROPERTY(std::string, Uid)
    Z708_PROPERTY(std::string, Puid)
    Z708_PROPERTY(std::string, NickName)
    Z708_PROPERTY(std::string, Gold)
    Z708_PROPERTY(std::string, Avatar)
    Z708_PROPERTY(std::string, GameName)
    Z708_PROPERTY(std::string, ServerName)
    Z708_PROPERTY(std::string, RoomName)

    void parse(const JsonReader& in);
};

/// The friend list, or the result of a player search.
class FriendList : public ListReply<FriendInfo> {
public:
    FriendList() : ListReply({.logName = "mess", .stamped = true}) {}

private:
    void readData(const JsonReader& data) override;
};

/// A friend request.
class AddFriendInfo : public AllModel {
public:
    Z708_PROPERTY(std::string, UID)
    Z708_PROPERTY(std::string, Name)
    Z708_PROPERTY(std::string, PUID)
    Z708_PROPERTY(std::string, AvatarAddFr)
    Z708_PROPERTY(std::string, MessageContent)

    void parse(const JsonReader& in);
};

/// The friend requests that wait for an answer.
class ListAddFriend : public ListReply<RefPtr<AddFriendInfo>> {
public:
    ListAddFriend() : ListReply({.logName = "ListCard"}) {}
};

} // namespace Z708::Core
