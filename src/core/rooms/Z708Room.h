#pragma once

#include "core/rooms/Z708UserInRoomManager.h"
#include "core/rooms/Z708UserLobbyInfo.h"

#include <optional>

namespace Z708::Core {

/// A table, or the lobby room. A screen that keeps one holds a RefPtr, for the server may drop it at any time.
class Z708Room : public RefCounted, public VariableSet {
public:
    /// One user of the variable "arn", the server's list of who sits where.
    struct Occupant {
        int id = 0;
        std::string name;
        int seat = -1;
    };

    Z708Room(int id, std::string name, std::string groupId);

    /// From [id, name, group, isGame, flag4, flag5, userCount, maxUsers, variables], which for a table goes on with
    /// [spectatorCount, maxSpectators, hostUserId]. Null for a shorter array.
    static RefPtr<Z708Room> createWithDataArray(const JsonReader& array);
    /// From the array under "r"; its user count stands, and its occupants are not seated.
    static RefPtr<Z708Room> createWithJSON(const JsonReader& document);
    /// Whether a room array is whole, each member of its type, with an id above 0 and no count below 0.
    static bool addsUp(const JsonReader& array);
    /// The most users that a room array says may sit; seats are numbered up to it.
    static int capacityOf(const JsonReader& array);
    static bool isTable(const JsonReader& array);
    /// Takes all but id, name and group. False, changing nothing, for a short array.
    bool setRoomWithDataArray(const JsonReader& array);
    void setRoomVariables(const JsonReader& triples);
    void loadListUserLobby(std::string_view json);
    /// Nothing when "arn" is too short to list anybody.
    std::optional<std::vector<Occupant>> occupants() const;
    /// Seats and renames the user of that id, who is added if need be.
    void addOccupant(const Occupant& occupant);

    void addZ708User(const RefPtr<Z708User>& user) { users.addZ708User(user); }
    void removeZ708User(const Z708User* user) { users.removeZ708User(user); }
    bool isContainZ708User(const Z708User* user) const { return users.isContainZ708User(user); }
    Z708User* getZ708UserByName(std::string_view userName) const { return users.getZ708UserByName(userName); }
    Z708User* getZ708UserByUserID(int userId) const { return users.getZ708UserByUserID(userId); }
    void clearAll() { users.clearAll(); }
    int getNumZ708UserInRoom() const { return users.getNumZ708UserInRoom(); }
    int getNumZ708SpectatorInRoom() const { return users.getNumZ708SpectatorInRoom(); }
    int getCapacity() const;

    int getRoomID() const { return getVariableValueInt("rid"); }
    long long getOwnerID() const { return getVariableValueInt("oid"); }
    int getNumView() const { return getVariableValueInt("numView"); }
    int getMaxUser() const { return getVariableValueInt("cmp"); }
    bool isSolo() const { return getVariableValueBool("isolo"); }
    bool isSetup() const { return getVariableValueBool("isSetupFT"); }
    bool isGopGa() const { return getVariableValueBool("isGopGa"); }
    long long getTimeout() const { return getVariableValueLong("to"); }
    long long getGoldBet() const { return getVariableValueLong("bc"); }
    long long getCoinBet() const { return getGoldBet(); }
    std::string getStringRules() const { return getVariableValueString("rules"); }
    std::vector<int> getRules() const;
    bool checkRule(int rule) const;
    /// The names of the room's rules in the current game.
    std::string getRulesDisplay() const;

    int id;
    std::string name;
    std::string groupId;
    /// Stake, time-out, rules or form changed. Only the screens clear it.
    bool isChanged = false;
    bool isGame = false;
    bool flag4 = false;
    bool flag5 = false;
    int maxUsers = 0;
    int maxSpectators = 0;
    int userCount = 0;
    int spectatorCount = 0;
    int hostUserId = -1;
    Z708UserInRoomManager users{this};
    std::vector<RefPtr<Z708UserLobbyInfo>> lobbyUsers;
    bool isLobbyUsersLoaded = false;
    /// A tournament room.
    bool isRtiFive = false;

private:
    static RefPtr<Z708Room> createWithoutUsers(const JsonReader& array);
};

} // namespace Z708::Core
