#pragma once

#include "sandbox/accounts/SocialInvitations.h"
#include "sandbox/server/House.h"
#include "sandbox/web/WebApi.h"

namespace sandbox {

/// The search of players by nickname, shown as the friend list shows friends, and the reward for inviting friends of
/// the social network.
class FriendListCalls {
public:
    /// Gold for each social-network friend invited for the first time.
    static constexpr long long kInvitationReward = 5'000;
    static constexpr std::size_t kMostFound = 50;
    static constexpr std::size_t kMostInvited = 100;

    FriendListCalls(WebApi& api, House& house, const Deployment& deployment);

private:
    JsonArray rows(const std::vector<const Account*>& accounts) const;
    JsonObject search(const WebCall& call);
    JsonObject invite(const WebCall& call);

    WebApi& api_;
    House& house_;
    std::map<int, std::string> games_;
    SocialInvitations invitations_;
};

} // namespace sandbox
