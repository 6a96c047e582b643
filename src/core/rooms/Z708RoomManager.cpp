/*
 * Holds the rooms and groups of the chosen game in two vectors and finds them by linear search.
 * Room ids stay unique because initRoomList and addZ708Room both put a repeated id in the old
 * one's place, which is why removal needs the id alone. Lookups hand out plain pointers that the
 * vectors own, so a caller that keeps one past a removal or a reload needs a RefPtr.
 */
#include "core/rooms/Z708RoomManager.h"

#include "base/Log.h"

#include <algorithm>
#include <unordered_set>

namespace Z708::Core {

void Z708RoomManager::initRoomList(const JsonReader& document)
{
    // Has to come first: `listed` starts empty and knows nothing of rooms left from before, whose
    // ids would then be added twice.
    clearRoom();
    std::unordered_set<int> listed; // spares a search of all rooms for each one
    for (const JsonReader& array : document["rl"].elements()) {
        const auto room = Z708Room::createWithDataArray(array);
        // insert reports false for an id seen before. Ids 4, 9, 4 give two rooms, with the later 4
        // at index 0. Arrays too short for a room are skipped.
        if (room && listed.insert(room->id).second)
            rooms_.push_back(room);
        else if (room)
            addZ708Room(room);
    }
}

void Z708RoomManager::initMenuRoomList(std::string_view json)
{
    const JsonDocument document(json);
    if (!document.ok()) {
        logs::debug("parse json {}!", json);
        return;
    }
    // Reached only once the text has parsed, so a bad message leaves the old groups in place.
    clearGroups();
    document.read("lgd", groups_);
}

void Z708RoomManager::loadListUserLobby(std::string_view json)
{
    if (lobbyRoom)
        lobbyRoom->loadListUserLobby(json);
}

void Z708RoomManager::addZ708Room(const RefPtr<Z708Room>& room)
{
    if (!room)
        logs::error("[VORN ERROR] Can't add Z708Room to Z708RoomManager!");
    else if (const int index = getIdxRoomInVector(room->id); index >= 0)
        rooms_[index] = room;
    else
        rooms_.push_back(room);
}

void Z708RoomManager::removeRoomByIDAndName(int id, std::string_view /*name*/)
{
    removeRoomByID(id);
}

void Z708RoomManager::removeRoom(const Z708Room* room)
{
    // The id is passed by value, so it outlives the room if the vector held the last reference.
    if (room)
        removeRoomByID(room->id);
}

void Z708RoomManager::removeRoomByID(int id)
{
    std::erase_if(rooms_, [id](const RefPtr<Z708Room>& room) { return room->id == id; });
}

void Z708RoomManager::clearRoom()
{
    // Detaches the users of each table, so their room() no longer points to it even if a screen
    // still holds the table.
    for (const auto& room : rooms_)
        if (room->isGame)
            room->clearAll();
    rooms_.clear();
}

Z708Room* Z708RoomManager::getRoomByName(std::string_view name) const
{
    // Searches from the back, so the later of two equal names wins.
    const auto found =
        std::find_if(rooms_.rbegin(), rooms_.rend(), [name](const auto& room) { return room->name == name; });
    return found == rooms_.rend() ? nullptr : found->get();
}

Z708Room* Z708RoomManager::getRoomByIndexMap(int index) const
{
    // getRoomByID relies on the range check, which turns the -1 of a failed search into null.
    return index >= 0 && index < getNumRoom() ? rooms_[index].get() : nullptr;
}

int Z708RoomManager::getIdxRoomInVector(int roomId) const
{
    const auto found = std::ranges::find_if(rooms_, [roomId](const auto& room) { return room->id == roomId; });
    return found == rooms_.end() ? -1 : static_cast<int>(found - rooms_.begin());
}

Z708GroupRoom* Z708RoomManager::getGroupRoom(std::string_view groupId) const
{
    for (const auto& group : groups_)
        if (group->getGroupID() == groupId)
            return group.get();
    return nullptr;
}

Z708GroupRoom* Z708RoomManager::getCurrentGroupRoom() const
{
    return lobbyRoom ? getGroupRoom(lobbyRoom->groupId) : nullptr;
}

std::vector<RefPtr<Z708GroupRoom>> Z708RoomManager::getListRoomByGroupType(int type) const
{
    std::vector<RefPtr<Z708GroupRoom>> result;
    for (const auto& group : groups_) {
        const int groupType = group->getGroupType();
        const bool isListedByDefault = groupType < 1 || groupType > 3;
        // With -1, types 0, 4 and 5 are listed; with 2, only type 2.
        if (type >= 0 ? groupType == type : isListedByDefault)
            result.push_back(group);
    }
    return result;
}

bool Z708RoomManager::checkRoomExist(const std::vector<RefPtr<Z708GroupRoom>>& list, const Z708GroupRoom* group)
{
    return group && std::ranges::any_of(list, [group](const auto& other) {
               return other->getGroupName() == group->getGroupName() && other->getGroupType() == group->getGroupType();
           });
}

void Z708RoomManager::removeUser(const Z708User* user)
{
    if (!user)
        return;
    const int id = user->id; // a room may be the user's last owner
    for (const auto& room : rooms_)
        room->users.removeZ708UserByUserID(id);
}

void Z708RoomManager::changeRoomCapacity(Z708Room* room, int maxUsers, int maxSpectators)
{
    // Both numbers must be above 0, otherwise neither is changed.
    if (!room || maxUsers <= 0 || maxSpectators <= 0)
        return;
    room->maxUsers = maxUsers;
    room->maxSpectators = maxSpectators;
}

} // namespace Z708::Core
