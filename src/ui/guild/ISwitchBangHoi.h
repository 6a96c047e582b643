#pragma once

#include <string>

/// Switches the older guild dialog to a guild that one of its panes found or founded.
class ISwitchBangHoi {
public:
    virtual void onSwitch(int guildId, const std::string& guildName) = 0;

protected:
    ~ISwitchBangHoi() = default;
};
