#pragma once

#include "sandbox/net/Http.h"
#include "sandbox/server/House.h"
#include "sandbox/web/WebApi.h"

#include <optional>

namespace sandbox {

/// The player's own profile: personal data (given once), the password, the records of each game, the gold history,
/// and the name chosen at a first sign-in through a social network.
class ProfileCalls {
public:
    /// `openSession` signs an account in, as the sign-in answers it.
    ProfileCalls(WebApi& api, House& house, const Deployment& deployment,
                 std::function<JsonObject(Account&, bool isNew)> openSession);

    /// The caller's own gold history page, for "getlinkbytype"; empty for the other link types.
    std::string personalLink(const std::string& type, const Account& caller);
    /// The page of a personal link; empty when the request is none, or its key is not the account's.
    std::optional<std::string> personalPage(const HttpRequest& request);

private:
    JsonObject updateProfile(const WebCall& call);
    JsonObject changePassword(const WebCall& call);
    JsonObject gameRecord(const WebCall& call);
    JsonObject chooseName(const WebCall& call);
    std::string goldHistoryPage(const Account& account);
    std::string gameName(int gameId) const;

    House& house_;
    std::function<JsonObject(Account&, bool)> openSession_;
    std::map<int, std::string> gameNames_;
    /// By account: the key of its pages, new for each run.
    std::map<int, std::string> pageKeys_;
};

} // namespace sandbox
