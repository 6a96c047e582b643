#pragma once

#include "sandbox/server/House.h"
#include "sandbox/web/Pages.h"
#include "sandbox/web/WebApi.h"

#include <span>

namespace sandbox {

/// A scratch card of a phone network that the sandbox takes, once.
struct PhoneCard {
    /// What the client sends for the network.
    std::string_view provider;
    std::string_view network;
    long long value = 0;
    std::string_view serial;
    std::string_view code;
};

/// Every card there is, by network and value.
std::span<const PhoneCard> phoneCards();
/// The cards as a table, for the help text.
std::string phoneCardList();

/// Top-up by phone card, the store's products, the player's own top-up history page and feedback.
class TopUpCalls {
public:
    static constexpr std::string_view kHistoryPath = "/pages/topups";

    TopUpCalls(WebApi& api, House& house);

    /// The pages whose address names the player who asked for it.
    OwnPages ownPages();
    /// The top-up history of the player whose key `call` carries; empty for any other path.
    std::string pageAt(std::string_view path, const WebCall& call) const;

private:
    JsonObject useCard(const WebCall& call);
    JsonObject feedback(const WebCall& call);

    House& house_;
    /// The key of each player's history page, and the player it names.
    std::map<int, std::string> keys_;
    std::map<std::string, int> owners_;
};

} // namespace sandbox
