/*
 * Checks the web calls that move gold, stars and guild funds between accounts, including bots.
 * Each test sets up balances in the sandbox, makes signed calls as a person, and then compares the
 * reply with the account the server holds, so that a refusal is seen to leave the money alone.
 * Star exchanges and guild payments also pass through a second password, which the first
 * successful call creates and later calls must repeat. The amounts depend on the steps before
 * them, so reordering calls within a test changes the expected numbers.
 */
#include "SandboxFixture.h"

#include "sandbox/server/User.h"
#include "sandbox/support/Crypto.h"
#include "sandbox/support/Strings.h"

#include <algorithm>

namespace sandbox {
namespace {

using testing::HasSubstr;

class Transfers : public SandboxFixture {
protected:
    /// The client signs the device id a second time in this call.
    JsonDocument transfer(const Person& from, const std::string& to, const std::string& amount)
    {
        // The signature covers the Base64 form of the nick, exactly as sent, and ends with the
        // sender's token. The amount stays a string so that malformed values such as "12abc" can
        // reach the server with a valid signature.
        const std::string nick = toBase64(to), id = std::to_string(from.id);
        return post(fmt::format("apiName=transfergold&uid={}&nick={}&amount={}&did=d&version=1.0&sign={}", id, nick,
                                amount, md5Hex("transfergold" + id + nick + amount + "d1.0d" + from.token)));
    }

    // Creating the second password leaves existing empty and gives the new one twice; using it
    // later fills existing alone. The trailing "&" lets further fields follow.
    static std::string passwords(const std::string& existing, const std::string& fresh, const std::string& repeated)
    {
        return fmt::format("password={}&newpassword={}&repeatpassword={}&", toBase64(existing), toBase64(fresh),
                           toBase64(repeated));
    }
};

TEST_F(Transfers, SendsGoldWithinTheBalanceAndTheDailyLimit)
{
    // The balance is above the daily limit of 50,000,000, so the limit and not the balance decides
    // the first maxgold.
    sandbox->addAccount("an", "secret1", 80'000'000);
    sandbox->addAccount("binh", "secret1", 1'000);
    Person &an = person("an"), &binh = person("binh");

    const JsonDocument max = an.call("chuyengold_getmaxgold", "nick=" + toBase64("binh") + "&");
    EXPECT_EQ(max["data"].at(0)["maxgold"].asString(), std::to_string(TransferCalls::kDailyLimit));

    // 80,000,000 - 30,000,000 leaves a balance of 50,000,000, and 50,000,000 - 30,000,000 leaves
    // 20,000,000 of the day's limit.
    const JsonDocument sent = transfer(an, "binh", "30000000");
    ASSERT_EQ(sent["status"].asInt(), 1) << sent["message"].asString();
    EXPECT_EQ(sent["data"].at(0)["currentgold"].asString(), "50000000");
    EXPECT_EQ(sent["data"].at(0)["maxgold"].asString(), "20000000");
    EXPECT_EQ(sandbox->account("binh").gold, 30'001'000);
    // Both players' gold histories tell of it.
    const auto goldHistory = [&](Person& person) {
        // The link is absolute, but http takes a path, so the endpoint is cut off the front.
        const std::string url = person.call("getlinkbytype", "id=&type=LichSuGold&")["data"].at(0)["url"].asString();
        return http(url.substr(sandbox->configEndpoint().size()));
    };
    EXPECT_THAT(goldHistory(an), HasSubstr("Chuyển vàng cho binh"));
    EXPECT_THAT(goldHistory(an), HasSubstr("-30.000.000 G"));
    EXPECT_THAT(goldHistory(binh), HasSubstr("Nhận vàng từ an"));
    EXPECT_THAT(goldHistory(binh), HasSubstr("+30.000.000 G"));

    // The first amount is one more than the 20,000,000 left today, although the balance would
    // cover it. The others are zero, negative, not a number, sent to oneself, and sent to an
    // unknown nick.
    const struct {
        const char *to, *amount;
    } refused[] = {
        {"binh", "20000001"}, // over what is left of the day
        {"binh", "0"},        {"binh", "-5"}, {"binh", "12abc"}, {"an", "10"}, {"nobody", "10"},
    };
    for (const auto& [to, amount] : refused) {
        EXPECT_EQ(transfer(an, to, amount)["status"].asInt(), 0) << to << " " << amount;
        EXPECT_EQ(sandbox->account("an").gold, 50'000'000) << to << " " << amount;
    }
    // One more than binh's 30,001,000 but well under the daily limit, so the balance alone must
    // stop it.
    EXPECT_EQ(transfer(binh, "an", "30001001")["status"].asInt(), 0) << "more than the balance";

    now += std::chrono::hours(24); // the clock jumps to the next day
    // The same amount was refused above; the balance has not changed, so its success shows that
    // the limit starts again with the day.
    EXPECT_EQ(transfer(an, "binh", "20000001")["status"].asInt(), 1) << "a new day";
}

TEST_F(Transfers, ReachBotsThatTheSenderSeesAtTheTable)
{
    Person& an = player("an");
    Table& table = sandbox->addTable({.bots = 2});
    an.join(table);
    const auto bot = std::ranges::find_if(table.members(), &User::isBot);
    ASSERT_NE(bot, table.members().end());
    // A reference to the bot's live account, so gold read after the transfer shows the new
    // balance; before has to be a copy.
    Account& receiver = (*bot)->account;
    const long long before = receiver.gold;

    const JsonDocument max = an.call("chuyengold_getmaxgold", "nick=" + toBase64(receiver.nick) + "&");
    ASSERT_EQ(max["status"].asInt(), 1) << max["message"].asString();
    const JsonDocument sent = transfer(an, receiver.nick, "25000");
    ASSERT_EQ(sent["status"].asInt(), 1) << sent["message"].asString();
    EXPECT_EQ(receiver.gold, before + 25'000);
    EXPECT_EQ(sandbox->account("an").gold, AccountCalls::kStartingGold - 25'000);
}

TEST_F(Transfers, MakesTheSecondPasswordOnceAndChecksItForStars)
{
    sandbox->addAccount("an", "secret1");
    sandbox->setStars("an", 350);
    Person& an = person("an");
    const auto exchangeGold = [&](const std::string& stars, const std::string& secrets) {
        return an.call("FncExchangeGoldChangeStars", "stars=" + stars + "&" + secrets);
    };
    EXPECT_EQ(an.call("checkwalletinfo")["data"]["iscreate"].asInt(), 0);

    // An existing password when none has been made, one that is too short, and two that differ.
    // None of them may create the password, which iscreate confirms afterwards.
    const struct {
        const char *existing, *fresh, *repeated;
    } badFirst[] = {{"secret2", "", ""}, {"", "short", "short"}, {"", "secret22", "secret23"}};
    for (const auto& [existing, fresh, repeated] : badFirst)
        EXPECT_EQ(exchangeGold("50", passwords(existing, fresh, repeated))["status"].asInt(), 0) << fresh;
    EXPECT_EQ(an.call("checkwalletinfo")["data"]["iscreate"].asInt(), 0);

    // One call both creates the password and makes the exchange: 350 - 50 leaves 300 stars, and
    // the gold grows by 50 times the rate.
    const JsonDocument made = exchangeGold("50", passwords("", "secret22", "secret22"));
    ASSERT_EQ(made["status"].asInt(), 1) << made["message"].asString();
    EXPECT_EQ(made["data"]["star"].asInt(), 300);
    EXPECT_EQ(sandbox->account("an").gold, AccountCalls::kStartingGold + 50 * TransferCalls::kGoldForAStar);
    EXPECT_EQ(an.call("checkwalletinfo")["data"]["iscreate"].asInt(), 1);

    // A second creation, a wrong password, and one star more than the 300 held: each must fail and
    // leave the stars as they were.
    EXPECT_EQ(exchangeGold("50", passwords("", "other11", "other11"))["status"].asInt(), 0) << "made only once";
    EXPECT_EQ(exchangeGold("50", passwords("secret23", "", ""))["status"].asInt(), 0);
    EXPECT_EQ(exchangeGold("301", passwords("secret22", "", ""))["status"].asInt(), 0) << "more than the stars";
    EXPECT_EQ(an.call("FncGetStars")["data"]["star"].asInt(), 300);

    const JsonDocument cards = an.call("FncCardChangeStars");
    ASSERT_GT(cards["data"].size(), 0U);
    const JsonReader card = cards["data"].at(0);
    EXPECT_EQ(words(card["Description"].asString(), '_').size(), 4U) << card["Description"].asString();
    const std::string id = fmt::format("id={}&", card["Id"].asInt());
    // The wrong password is tried first on the same card; the star count checked below would show
    // it if that attempt had been charged.
    EXPECT_EQ(an.call("FncExchangeCardChangeStars", id + passwords("nope123", "", ""))["status"].asInt(), 0);
    const JsonDocument bought = an.call("FncExchangeCardChangeStars", id + passwords("secret22", "", ""));
    EXPECT_EQ(bought["status"].asInt(), 1) << bought["message"].asString();
    EXPECT_THAT(bought["message"].asString(), HasSubstr("Số seri"));
    EXPECT_EQ(sandbox->account("an").stars, 300 - card["SaoDoi"].asInt());

    // Newest first: the card, then the gold. Just two entries, so the refused attempts were not
    // recorded.
    const JsonDocument latest = an.call("FncTopNewExchangeCard", "count=50&");
    ASSERT_EQ(latest["data"].size(), 2U);
    EXPECT_EQ(latest["data"].at(0)["nick"].asString(), "an");
    EXPECT_THAT(latest["data"].at(0)["amount"].asString(), HasSubstr("Thẻ"));
    EXPECT_THAT(latest["data"].at(1)["amount"].asString(), HasSubstr("vàng"));
}

TEST_F(Transfers, PaysOutOfAGuildOnlyToItsOwnerBehindThePassword)
{
    sandbox->addAccount("an", "secret1");
    sandbox->addAccount("binh", "secret1", 0);
    EXPECT_EQ(person("an").call("GetMaxTransferGoldAssociation")["status"].asInt(), 0);
    sandbox->foundGuild("an", "Rồng Vàng", 1'000'000);
    Person& an = person("an");
    EXPECT_EQ(an.signInOnWeb()["data"].at(0)["isowner"].asString(), "1");

    const JsonDocument max = an.call("GetMaxTransferGoldAssociation");
    EXPECT_EQ(max["data"]["asscoin"].asInt(), 1'000'000);
    EXPECT_EQ(max["data"]["assmaxgold"].asInt(), 500'000);

    const auto pay = [&](const std::string& amount, const std::string& secrets) {
        return an
            .call("TransferAssociation",
                  fmt::format("nick={}&amount={}&note=&{}", toBase64("binh"), amount, secrets))["status"]
            .asInt();
    };
    // This refusal must not create the password either, or the next call, which creates it again
    // with the same fields, would fail as a second creation.
    EXPECT_EQ(pay("600000", passwords("", "secret22", "secret22")), 0) << "over the guild's limit";
    EXPECT_EQ(pay("400000", passwords("", "secret22", "secret22")), 1);
    EXPECT_EQ(pay("100000", passwords("wrong12", "", "")), 0);
    // Only the 400,000 went out: 1,000,000 - 400,000 leaves 600,000, and binh, who began with
    // nothing, has exactly that sum.
    EXPECT_EQ(sandbox->guildGold("an"), 600'000);
    EXPECT_EQ(sandbox->account("binh").gold, 400'000);
    EXPECT_EQ(person("binh").call("GetMaxTransferGoldAssociation")["status"].asInt(), 0) << "not an owner";
}

TEST_F(Transfers, APopulatedHouseListsItsBotsExchangesAfterThePeoples)
{
    restart({.populated = true});
    Person& an = person("an");
    sandbox->setStars("an", 100);
    an.call("FncExchangeGoldChangeStars", "stars=100&" + passwords("", "secret22", "secret22"));

    const JsonDocument latest = an.call("FncTopNewExchangeCard", "count=50&");
    ASSERT_GT(latest["data"].size(), 1U);
    EXPECT_EQ(latest["data"].at(0)["nick"].asString(), "an");
    // The player's only exchange was for gold, so a card in second place must belong to a bot.
    EXPECT_THAT(latest["data"].at(1)["amount"].asString(), HasSubstr("Thẻ"));
    EXPECT_EQ(an.call("FncTopNewExchangeCard", "count=3&")["data"].size(), 3U);
}

} // namespace
} // namespace sandbox
