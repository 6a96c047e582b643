#pragma once

#include "webservice/models/WebReply.h"

namespace Z708::Core {

/// One game of the hall, and where its server listens.
class GameInfo : public AllModel {
public:
    Z708_PROPERTY(int, GameID)
    Z708_PROPERTY(std::string, MessFull)
    Z708_PROPERTY(std::string, GameName)
    Z708_PROPERTY(std::string, ServerID)
    Z708_PROPERTY(std::string, ServerIP)
    Z708_PROPERTY(std::string, Port)

    void parse(const JsonReader& in);
};

/// The games of the hall.
class ListGame : public ListReply<GameInfo> {
public:
    ListGame() : ListReply({.logName = "ListGame", .stamped = true, .initialStatus = -1}) {}

    std::vector<GameInfo> getListGame() const { return listData; }
    /// An empty game for an index outside the list.
    GameInfo getGameInfo(int index) const;
};

/// A room of a game.
class RoomGame : public WebReply {
public:
    RoomGame() : WebReply({.logName = "ListNews"}) {}

    Z708_PROPERTY(std::string, RoomID)
    Z708_PROPERTY(std::string, GameID)
    Z708_PROPERTY(std::string, MaxConnection)
    Z708_PROPERTY(std::string, GameServerID)
    Z708_PROPERTY(std::string, Quantity)
    Z708_PROPERTY(std::string, StatusGame)
    Z708_PROPERTY(bool, IsChampion)
    Z708_PROPERTY(bool, IsShow)
    Z708_PROPERTY(std::string, RoomType)
    Z708_PROPERTY(std::string, RoomName)
    Z708_PROPERTY(std::string, ServerID)
    Z708_PROPERTY(std::string, ServerIP)
    Z708_PROPERTY(std::string, Port)

private:
    void readData(const JsonReader& data) override;
};

/// How many players are online.
class TopUserOnline : public WebReply {
public:
    TopUserOnline() : WebReply({.logName = "TopUserOnline"}) {}

    Z708_PROPERTY(long long, Number)

private:
    void readData(const JsonReader& data) override;
};

/// Where one game's guide is.
class LinkGuideGameInfo : public AllModel {
public:
    Z708_PROPERTY(std::string, Gid)
    Z708_PROPERTY(std::string, Gname)
    Z708_PROPERTY(std::string, GnameTitle)
    Z708_PROPERTY(std::string, Glink)

    void parse(const JsonReader& in);
};

/// The game guides.
class ListGuideGame : public ListReply<LinkGuideGameInfo> {
public:
    ListGuideGame() : ListReply({.logName = "ListCard"}) {}
};

} // namespace Z708::Core
