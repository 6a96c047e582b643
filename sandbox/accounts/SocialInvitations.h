#pragma once

#include "sandbox/accounts/Accounts.h"

#include <vector>

namespace sandbox {

/// The social-network friends whom each player has invited into the game. A friend is paid for once.
class SocialInvitations {
public:
    explicit SocialInvitations(Database& database);

    /// Notes the ids that the player had not invited before, and returns how many they were.
    int record(const Account& inviter, const std::vector<std::string>& socialIds);
    int countOf(const Account& inviter);

private:
    Database& database_;
};

} // namespace sandbox
