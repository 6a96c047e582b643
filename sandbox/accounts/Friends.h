#pragma once

#include "sandbox/accounts/Accounts.h"

namespace sandbox {

/// Friend requests and friendships. The client makes a request on both servers, so both keep them here.
class Friends {
public:
    Friends(Database& database, Accounts& accounts);

    /// Does nothing when it was asked before. A bot accepts at once.
    void ask(const Account& from, const Account& to);
    /// False when there was no such request.
    bool answer(const Account& asked, int askerId, bool accept);

    bool areFriends(const Account& a, const Account& b);
    std::vector<const Account*> of(const Account& account);
    std::vector<const Account*> waitingFor(const Account& account);

private:
    std::vector<const Account*> accountsIn(const std::vector<Database::Row>& rows);

    Database& database_;
    Accounts& accounts_;
};

} // namespace sandbox
