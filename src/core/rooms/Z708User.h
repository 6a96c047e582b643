#pragma once

#include "base/Ref.h"
#include "core/rooms/VariableSet.h"

namespace Z708::Core {

class Z708Room;
class Z708UserInRoomManager;

/// A user as the game server describes it. Rooms share their users: hold a RefPtr to keep one that may leave.
class Z708User : public RefCounted, public VariableSet {
public:
    Z708User(int id, std::string name, bool isMe) : id(id), name(std::move(name)), isMe(isMe) {}

    /// From [id, name, number2, seat, variables]; null for a shorter array. A user with the id of the application's
    /// own user takes its place.
    static RefPtr<Z708User> createWithJSONData(const JsonReader& array);
    /// Whether a user array has every member with its type, a plausible id, and a seat from -1 to `mostSeats`.
    static bool addsUp(const JsonReader& array, int mostSeats);
    /// What the game server may give as a user's id: an int above 0.
    static bool isPlausibleId(const JsonReader& id);
    /// The same user, in no room.
    RefPtr<Z708User> copy() const;

    void setUserVariables(const JsonReader& triples);

    std::string getAvatar() const { return getVariableValueString("ep"); }
    void setAvatar(std::string avatar) { stringVariables["ep"] = std::move(avatar); }
    std::string getNickName() const { return getVariableValueString("nn"); }
    int getVip() const { return getVariableValueInt("cu"); }
    int getLevel() const { return getVariableValueInt("lvn"); }
    long long getGold() const { return getVariableValueLong("c"); }
    bool isPlayer() const { return playerNumber >= 0; }
    bool isSpectator() const { return playerNumber < 0; }

    /// The room that holds the user, and its users; null once the user is in none.
    Z708Room* room() const;
    Z708UserInRoomManager* usersManager() const { return usersManager_; }

    int id;
    int number2 = 0;
    /// The login name.
    std::string name;
    bool isMe;
    /// The user's number in the running match.
    int playerNumber = -1;
    /// Seats are numbered from 1.
    int seat = -1;
    /// The gold brought to a betting table, kept by that table.
    double tableGold = 0;

private:
    friend class Z708UserInRoomManager;
    Z708UserInRoomManager* usersManager_ = nullptr;
};

} // namespace Z708::Core
