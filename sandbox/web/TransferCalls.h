#pragma once

#include "sandbox/server/House.h"
#include "sandbox/web/WebApi.h"

namespace sandbox {

/// A phone card that stars buy.
struct StarCard {
    int id = 0;
    /// The operator in lower case and the value in thousands, as "viettel_10".
    const char* name = "";
    const char* operatorName = "";
    long long value = 0;
    long long stars = 0;
};

/// Gold sent between players and out of a guild's fund, the second-level password, and stars exchanged for
/// phone cards and gold.
class TransferCalls {
public:
    /// The most that one person may send to others in a day.
    static constexpr long long kDailyLimit = 50'000'000;
    static constexpr long long kGoldForAStar = 1'000;
    /// The most that a guild's owner may pay out of the fund at once, as a share of it.
    static constexpr int kGuildPayOutPercent = 50;

    TransferCalls(WebApi& api, House& house);

    static const std::vector<StarCard>& catalogue();

private:
    JsonObject maxGold(const WebCall& call);
    JsonObject transferGold(const WebCall& call);
    JsonObject walletInfo(const WebCall& call);
    JsonObject guildMax(const WebCall& call);
    JsonObject transferFromGuild(const WebCall& call);
    JsonObject exchangeCard(const WebCall& call);
    JsonObject exchangeGold(const WebCall& call);
    JsonObject latestExchanges(const WebCall& call);

    /// The player whom the sender names: a person by account name, else a bot by the nickname that the tables show,
    /// the one at the sender's own table first, then one in the sender's lobby. Null when there is none.
    Account* receiverNamed(const Account& sender, const std::string& name) const;
    /// What the caller may still send today.
    long long allowanceToday(const Account& sender);
    /// The second-level password of a protected call: the existing one, or a new one made with its confirmation.
    /// Empty when it passes, else the refusal.
    std::string checkSecondPassword(const WebCall& call);
    void recordExchange(const Account& account, const std::string& prize);
    /// In a populated house the bots have exchanged before anybody came: once, the first time the list is asked for.
    void rememberBotExchanges();

    House& house_;
    struct DaySent {
        long long day = 0;
        long long gold = 0;
    };
    /// By sender, kept for one run.
    std::map<int, DaySent> sentToday_;
    /// Older than any person's, newest first.
    std::vector<JsonObject> botExchanges_;
    bool botsHaveExchanged_ = false;
};

} // namespace sandbox
