#pragma once

#include "base/Json.h"
#include "base/Property.h"

#include <string>
#include <string_view>
#include <vector>

// The parameters of the extension events that are no game moves. `parse` sets the fields whose keys are present, and
// none when the text is not JSON.
namespace Z708::Core {

/// An invitation to a table ("iv").
class InvitePlayModel {
public:
    Z708_PROPERTY(long long, UID)
    Z708_PROPERTY(long long, TargetID)
    Z708_PROPERTY(int, LVN)
    Z708_PROPERTY(int, Pos, -1)
    Z708_PROPERTY(int, TimeOut)
    Z708_PROPERTY(std::string, Rules)
    Z708_PROPERTY(std::string, Username)
    Z708_PROPERTY(long long, BetCoin)
    Z708_PROPERTY(bool, IsSolo)
    Z708_PROPERTY(bool, IsGopGa)
    Z708_PROPERTY(int, MaxPlayer, 4)
    Z708_PROPERTY(int, RuleID)

    void parse(std::string_view json);
    std::vector<int> getRulesID() const;
};

/// A chat line ("sc"), in the lobby or at any table.
class ChatModel {
public:
    Z708_PROPERTY(long long, UID)
    Z708_PROPERTY(long long, TargetID)
    Z708_PROPERTY(std::string, Mess)
    Z708_PROPERTY(std::string, Username)

    void parse(std::string_view json);
};

/// The answer to an invitation ("cfi").
class ConFirmInviteModel {
public:
    Z708_PROPERTY(bool, IsConfirm)
    Z708_PROPERTY(std::string, Username)

    void parse(std::string_view json);
};

/// A friend request ("af") from `UserId` to `Rec`.
class AddFriendModel {
public:
    Z708_PROPERTY(long long, UserId)
    Z708_PROPERTY(long long, Rec)
    Z708_PROPERTY(std::string, NickName)

    void parse(std::string_view json);
};

/// A system notice ("stn") of the kind `Nt`.
class SystemNoticeModel {
public:
    static constexpr int kKicked = 0;
    static constexpr int kLevelUp = 1;

    Z708_PROPERTY(int, Nt)
    Z708_PROPERTY(double, Coin)
    Z708_PROPERTY(int, LevelNo)
    Z708_PROPERTY(long long, UserId)

    void parse(std::string_view json);
};

/// A maintenance notice ("mt").
class SystemMaintenance {
public:
    Z708_PROPERTY(int, MaintainTimeRemaing)
    Z708_PROPERTY(int, TimeToMaintain)

    void parse(std::string_view json);
};

} // namespace Z708::Core
