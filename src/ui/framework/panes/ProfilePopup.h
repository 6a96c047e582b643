#pragma once

#include <string>

namespace Z708::Core {
class UserInfo;
}

/// Where a player's profile pop-up is opened from, and so how: the rules differ between tables and the hall's lists.
struct ProfilePlace {
    /// Whether a reply about the signed-in player opens the pop-up on the own profile.
    enum class Own {
        /// The guild panes that list requests, candidates, absentees, news and honours show it.
        Shown,
        /// The friends dialog, the top lists and the member search compare with the signed-in account.
        HiddenByAccount,
        /// Tables and the players in the room compare with the id that the game server knows.
        HiddenByGameId,
    };
    /// What an open pop-up does to the next one.
    enum class Open {
        /// Tables close it and open the new one.
        Replacing,
        /// The top lists and the guild panes keep it, and open nothing.
        UnlessOneIsOpen,
        /// The friends dialog does not look.
        Always,
    };

    Own own = Own::HiddenByAccount;
    Open open = Open::UnlessOneIsOpen;
    /// At a table a friend request also goes to the game server; the hall has no connection to one.
    bool viaGameServer = false;

    static const ProfilePlace kTable;
    static const ProfilePlace kFriends;
    static const ProfilePlace kTopLists;
    static const ProfilePlace kMemberSearch;
    static const ProfilePlace kGuildPane;
};

inline constexpr ProfilePlace ProfilePlace::kTable{Own::HiddenByGameId, Open::Replacing, true};
inline constexpr ProfilePlace ProfilePlace::kFriends{Own::HiddenByAccount, Open::Always, false};
inline constexpr ProfilePlace ProfilePlace::kTopLists{Own::HiddenByAccount, Open::UnlessOneIsOpen, false};
inline constexpr ProfilePlace ProfilePlace::kMemberSearch{Own::HiddenByAccount, Open::UnlessOneIsOpen, false};
inline constexpr ProfilePlace ProfilePlace::kGuildPane{Own::Shown, Open::UnlessOneIsOpen, false};

/// Shows the loading overlay and asks for the player's profile; its "userinfo" reply goes to `openProfile`.
void requestProfile(const std::string& userId);

/// Opens the pop-up on the player of a "userinfo" reply, as the place asks, and hides the loading overlay. A refusal
/// opens nothing, and a reply whose token is being renewed waits for the one that follows. True when it opened.
bool openProfile(const Z708::Core::UserInfo& info, const ProfilePlace& place);
