/*
 * Reads one lobby user from a five-member array, or gives null if members are missing.
 */
#include "core/rooms/Z708UserLobbyInfo.h"

#include "base/Text.h"

namespace Z708::Core {

RefPtr<Z708UserLobbyInfo> Z708UserLobbyInfo::createWithJSONData(const JsonReader& array)
{
    enum Position : std::size_t { Id, Name, Avatar, Gold, Level };
    if (array.size() <= Level)
        return nullptr;
    auto user = makeRef<Z708UserLobbyInfo>();
    user->id = array.at(Id).asInt();
    user->name = array.at(Name).asString();
    user->avatar = array.at(Avatar).asString();
    // Gold is read as a double, which is exact for whole numbers up to 2^53.
    user->gold = text::toInt64(array.at(Gold).asDouble());
    user->level = array.at(Level).asInt();
    return user;
}

} // namespace Z708::Core
