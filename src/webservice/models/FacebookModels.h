#pragma once

#include "webservice/models/WebReply.h"

namespace Z708::Core {

/// A friend on the social network.
class FriendFacebookInfo : public AllModel {
public:
    Z708_PROPERTY(std::string, ID)
    Z708_PROPERTY(std::string, Name)
    Z708_PROPERTY(bool, IsSilhouette) // the picture is the blank default
    Z708_PROPERTY(std::string, AvatarFB)
    Z708_PROPERTY(bool, IsSelected) // ticked by the player

    void parse(const JsonReader& in);
};

/// One page of the social network's friend list, less the friends already invited. It comes in the network's own
/// layout, without status or message.
class ListFriendFacebook : public ListReply<RefPtr<FriendFacebookInfo>> {
public:
    ListFriendFacebook() : ListReply({.logName = "ListFriendFacebook", .secret = true}) {}

    Z708_PROPERTY(std::string, CursorsBefore)
    Z708_PROPERTY(std::string, CursorsAfter)
    Z708_PROPERTY(std::string, Next)

    static bool checkExist(const std::vector<std::string>& ids, const std::string& id);

private:
    void readReply(const JsonReader& reply) override;
};

/// The event that rewards inviting friends.
class ConfigEventInviteFB : public WebReply {
public:
    ConfigEventInviteFB() : WebReply({.logName = "ConfigEventInviteFB"}) {}

    Z708_PROPERTY(std::string, DateBegin)
    Z708_PROPERTY(std::string, DateEnd)
    Z708_PROPERTY(bool, StatusFB) // the event is running
    Z708_PROPERTY(std::string, Name)
    Z708_PROPERTY(std::string, Gold)

private:
    void readData(const JsonReader& data) override;
};

/// A player who registered through the social network.
class RandomUserRegFacebookInfo : public AllModel {
public:
    Z708_PROPERTY(long long, Uid)
    Z708_PROPERTY(long long, Puid)
    Z708_PROPERTY(std::string, Nick)
    Z708_PROPERTY(std::string, AvatarUrl)
    Z708_PROPERTY(std::string, Email)
    Z708_PROPERTY(std::string, FbId)

    void parse(const JsonReader& in);
};

/// Players proposed as friends.
class RandomUserRegFacebook : public ListReply<RefPtr<RandomUserRegFacebookInfo>> {
public:
    RandomUserRegFacebook() : ListReply({.logName = "RandomUserRegFacebook"}) {}
};

} // namespace Z708::Core
