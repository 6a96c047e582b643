#pragma once

#include "base/Singleton.h"
#include "core/rooms/Z708GroupRoom.h"
#include "core/rooms/Z708Room.h"

namespace Z708::Core {

/// The chosen game, its groups and its rooms. Rooms are told apart by id; names may repeat.
class Z708RoomManager : public Singleton<Z708RoomManager> {
public:
    Z708_PROPERTY(int, CurrentGameID)
    Z708_PROPERTY(std::string, CurrentGameName)

    /// Replaces the rooms by those under "rl".
    void initRoomList(const JsonReader& document);
    /// Replaces the groups by those under "lgd", unless the text is not JSON.
    void initMenuRoomList(std::string_view json);
    void loadListUserLobby(std::string_view json);

    /// A room whose id is known already takes the old one's place.
    void addZ708Room(const RefPtr<Z708Room>& room);
    void removeRoomByIDAndName(int id, std::string_view name);
    void removeRoom(const Z708Room* room);
    void removeRoomByID(int id);
    void removeRoomByName(std::string_view name) { removeRoom(getRoomByName(name)); }
    void clearRoom();
    void clearGroups() { groups_.clear(); }

    Z708Room* getRoomByID(int id) const { return getRoomByIndexMap(getIdxRoomInVector(id)); }
    /// Of several rooms with one name, the one added last.
    Z708Room* getRoomByName(std::string_view name) const;
    bool isContainZ708RoomByID(int id) const { return getRoomByID(id) != nullptr; }
    bool isContainZ708RoomByName(std::string_view name) const { return getRoomByName(name) != nullptr; }
    int getNumRoom() const { return static_cast<int>(rooms_.size()); }
    Z708Room* getRoomByIndexMap(int index) const;
    int getIdxRoomInVector(int roomId) const;
    /// In the order of adding.
    const std::vector<RefPtr<Z708Room>>& rooms() const { return rooms_; }

    Z708GroupRoom* getGroupRoom(std::string_view groupId) const;
    /// The group of the lobby room.
    Z708GroupRoom* getCurrentGroupRoom() const;
    /// A negative type gives every group whose type is not 1, 2 or 3.
    std::vector<RefPtr<Z708GroupRoom>> getListRoomByGroupType(int type) const;
    /// Whether the list has a group of that name and type.
    static bool checkRoomExist(const std::vector<RefPtr<Z708GroupRoom>>& list, const Z708GroupRoom* group);

    void removeUser(const Z708User* user);
    static void changeRoomCapacity(Z708Room* room, int maxUsers, int maxSpectators);

    /// The display name of every user met so far, by id.
    std::map<int, std::string> userNames;
    /// The last room joined that is no table. It is not among `rooms()`.
    RefPtr<Z708Room> lobbyRoom;

private:
    std::vector<RefPtr<Z708Room>> rooms_;
    std::vector<RefPtr<Z708GroupRoom>> groups_;
};

} // namespace Z708::Core
