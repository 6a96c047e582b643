#pragma once

#include "base/Property.h"
#include "base/Singleton.h"

#include <string>
#include <string_view>

namespace Z708::Core {

/// The state of the star feature, updated by the event "shlr" before the screens hear of it.
class StarManager : public Singleton<StarManager> {
public:
    // What the last event was about: its `SubKey`.
    static constexpr int kRefused = -1;
    static constexpr int kSwitched = 1;
    static constexpr int kAwarded = 2;

    Z708_PROPERTY(bool, IsTouchButton)
    Z708_PROPERTY(bool, IsActive)
    Z708_PROPERTY(int, SubKey)
    Z708_PROPERTY(bool, IsNext)
    Z708_PROPERTY(double, NumStar)
    Z708_PROPERTY(std::string, ErrorMess)

    void handleMess(std::string_view json);
};

} // namespace Z708::Core
