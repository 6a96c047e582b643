/*
 * Keeps the users of one room in a map by id, and each user's usersManager_ in step with it. A
 * user may be in several maps but points only to the manager that added it last, so a manager
 * clears the pointer only while it still points to itself.
 */
#include "core/rooms/Z708UserInRoomManager.h"

#include <algorithm>

namespace Z708::Core {

void Z708UserInRoomManager::addZ708User(const RefPtr<Z708User>& user)
{
    if (!user)
        return;
    // For a new id, operator[] makes a null entry, so `replaced` is null. If the same object is
    // added again, its pointer is cleared and then set below, so that order matters.
    const RefPtr<Z708User> replaced = std::exchange(usersById_[user->id], user);
    if (replaced && replaced->usersManager_ == this)
        replaced->usersManager_ = nullptr;
    user->usersManager_ = this;
}

void Z708UserInRoomManager::removeZ708User(const Z708User* user)
{
    if (user)
        removeZ708UserByUserID(user->id);
}

void Z708UserInRoomManager::removeZ708UserByUserID(int id)
{
    // The extracted node keeps the user alive until its pointer is cleared, even if the map held
    // the last reference.
    const auto removed = usersById_.extract(id);
    if (removed && removed.mapped()->usersManager_ == this)
        removed.mapped()->usersManager_ = nullptr;
}

void Z708UserInRoomManager::clearAll()
{
    // Starts from begin() each time, since a removal invalidates the iterator.
    while (!usersById_.empty())
        removeZ708UserByUserID(usersById_.begin()->first);
}

Z708User* Z708UserInRoomManager::getZ708UserByUserID(int id) const
{
    const auto found = usersById_.find(id);
    return found == usersById_.end() ? nullptr : found->second.get();
}

Z708User* Z708UserInRoomManager::getZ708UserByName(std::string_view name) const
{
    for (const auto& [id, user] : usersById_)
        if (user->name == name)
            return user.get();
    return nullptr;
}

int Z708UserInRoomManager::getNumZ708UserInRoom() const
{
    return static_cast<int>(
        std::ranges::count_if(usersById_, [](const auto& entry) { return entry.second->seat >= 0; }));
}

std::vector<Z708User*> Z708UserInRoomManager::getAllSitUser() const
{
    std::vector<Z708User*> users = getAllFreeUser();
    std::erase_if(users, [](const Z708User* user) { return user->seat <= 0; });
    return users;
}

std::vector<Z708User*> Z708UserInRoomManager::getAllFreeUser() const
{
    std::vector<Z708User*> users;
    for (const auto& [id, user] : usersById_)
        users.push_back(user.get());
    return users;
}

int Z708UserInRoomManager::getPlayerNo(int seat) const
{
    // If two users share the seat, the lower id answers.
    for (const auto& [id, user] : usersById_)
        if (user->seat == seat)
            return user->playerNumber;
    return 1;
}

} // namespace Z708::Core
