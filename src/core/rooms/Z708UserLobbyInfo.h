#pragma once

#include "base/Json.h"
#include "base/Ref.h"

#include <string>

namespace Z708::Core {

/// One entry of the lobby's user list.
class Z708UserLobbyInfo : public RefCounted {
public:
    /// From [id, name, avatar, gold, level]; null for a shorter array.
    static RefPtr<Z708UserLobbyInfo> createWithJSONData(const JsonReader& array);
    RefPtr<Z708UserLobbyInfo> copy() const { return makeRef<Z708UserLobbyInfo>(*this); }

    int id = 0;
    std::string name;
    std::string avatar;
    long long gold = 0;
    int level = 0;
};

} // namespace Z708::Core
