#pragma once

#include "sandbox/accounts/SocialInvitations.h"
#include "sandbox/server/House.h"
#include "sandbox/web/WebApi.h"

namespace sandbox {

/// The friend list with where each friend is and their gold, the search of players by nickname, and the reward
/// for inviting friends of the social network.
class FriendListCalls {
public:
    /// Gold for each social-network friend invited for the first time.
    static constexpr long long kInvitationReward = 5'000;
    /// How long after a player's last web call the hall still counts them as there.
    static constexpr Millis kHallPresence{5 * 60 * 1000};
    static constexpr std::size_t kMostFound = 50;
    static constexpr std::size_t kMostInvited = 100;
    static constexpr std::string_view kOffline = "offline";

    FriendListCalls(WebApi& api, House& house);

    /// Where the account is, as a friend's row says it: at a table, in a lobby, in the hall, or `kOffline`.
    std::string presenceOf(const Account& account) const;

private:
    JsonArray rows(const std::vector<const Account*>& accounts) const;
    JsonObject search(const WebCall& call);
    JsonObject invite(const WebCall& call);

    WebApi& api_;
    House& house_;
    SocialInvitations invitations_;
};

} // namespace sandbox
