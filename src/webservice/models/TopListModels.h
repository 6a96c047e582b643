#pragma once

#include "webservice/models/WebReply.h"

namespace Z708::Core {

/// A player in a game's top.
class TopUserInfo : public AllModel {
public:
    Z708_PROPERTY(double, UID)
    Z708_PROPERTY(std::string, NickName)
    Z708_PROPERTY(std::string, Gold)
    Z708_PROPERTY(int, Level)
    Z708_PROPERTY(double, Puid)
    Z708_PROPERTY(std::string, AvatarUrl)

    void parse(const JsonReader& in);
};

/// One game's top.
class ListTopUserInfo : public AllModel {
public:
    Z708_PROPERTY(int, GameID)
    Z708_PROPERTY(std::string, GameName)
    std::vector<RefPtr<TopUserInfo>> listUser;

    void parse(const JsonReader& in);
};

/// The tops of all games at once.
class ListTopUser : public ListReply<RefPtr<ListTopUserInfo>> {
public:
    ListTopUser() : ListReply({.logName = "ListCard"}) {}
};

/// One of the richest players.
class TopDaiGiaInfo : public AllModel {
public:
    Z708_PROPERTY(long long, UID)
    Z708_PROPERTY(std::string, NickName)
    Z708_PROPERTY(long long, Gold)

    void parse(const JsonReader& in);
};

/// The richest players.
class ListTopDaiGia : public ListReply<RefPtr<TopDaiGiaInfo>> {
public:
    ListTopDaiGia() : ListReply({.logName = "ListCard"}) {}
};

/// One of the best players of a game.
class TopUserByGameInfo : public AllModel {
public:
    Z708_PROPERTY(long long, UID)
    Z708_PROPERTY(std::string, NickName)
    Z708_PROPERTY(std::string, Gold)
    Z708_PROPERTY(int, Level)
    Z708_PROPERTY(long long, Puid)
    Z708_PROPERTY(std::string, Avatar)

    void parse(const JsonReader& in);
};

/// The best players of one game.
class TopUserByGame : public ListReply<RefPtr<TopUserByGameInfo>> {
public:
    TopUserByGame() : ListReply({.logName = "ListNews"}) {}

    Z708_PROPERTY(int, GameID)
    Z708_PROPERTY(std::string, GameName)
    Z708_PROPERTY(std::string, GameNameUpper)

private:
    void readData(const JsonReader& data) override;
};

/// One of the players with the most wins.
class TopUserWinGameInfo : public AllModel {
public:
    Z708_PROPERTY(int, UserID)
    Z708_PROPERTY(long long, Gold)
    Z708_PROPERTY(std::string, NickName)
    Z708_PROPERTY(std::string, EmotionPath)
    Z708_PROPERTY(std::string, Email)

    void parse(const JsonReader& in);
};

/// The players with the most wins.
class ListTopUserWinGame : public ListReply<RefPtr<TopUserWinGameInfo>> {
public:
    ListTopUserWinGame() : ListReply({.logName = "ListCard"}) {}

private:
    void readData(const JsonReader& data) override;
};

} // namespace Z708::Core
