#pragma once

#include "core/rooms/Z708User.h"

#include <vector>

namespace Z708::Core {

/// The users of one room, by id. Names need not be unique; of two users with one name, the lower id is found.
class Z708UserInRoomManager {
public:
    explicit Z708UserInRoomManager(Z708Room* room = nullptr) : room_(room) {}
    Z708UserInRoomManager(const Z708UserInRoomManager&) = delete;
    Z708UserInRoomManager& operator=(const Z708UserInRoomManager&) = delete;
    ~Z708UserInRoomManager() { clearAll(); }

    /// Replaces a user of the same id.
    void addZ708User(const RefPtr<Z708User>& user);
    void removeZ708User(const Z708User* user);
    void removeZ708UserByUserID(int id);
    void clearAll();

    bool isContainUserID(int id) const { return usersById_.contains(id); }
    bool isContainZ708User(const Z708User* user) const { return user && isContainUserID(user->id); }
    bool isContainUserName(std::string_view name) const { return getZ708UserByName(name) != nullptr; }
    Z708User* getZ708UserByUserID(int id) const;
    Z708User* getZ708UserByName(std::string_view name) const;

    int getNumZ708UserAndSpectator() const { return static_cast<int>(usersById_.size()); }
    /// Those whose seat is 0 or more.
    int getNumZ708UserInRoom() const;
    int getNumZ708SpectatorInRoom() const { return getNumZ708UserAndSpectator() - getNumZ708UserInRoom(); }
    /// Those whose seat is 1 or more, in id order.
    std::vector<Z708User*> getAllSitUser() const;
    /// Everybody, in id order.
    std::vector<Z708User*> getAllFreeUser() const;
    /// The player number of the user at a seat; 1 for an empty seat.
    int getPlayerNo(int seat) const;

    Z708Room* room() const { return room_; }

private:
    Z708Room* room_;
    std::map<int, RefPtr<Z708User>> usersById_;
};

} // namespace Z708::Core
