/*
 * Checks the ledger of a guild's gifts and payments, through the search and history calls and once
 * directly on the Guilds class. The fixture records gifts that are 1, 3 and 50 days old, and the
 * tests choose a range, criterion and search text that let some of them through. Dates are counted
 * back from today and written as the calls take them. The expected totals are sums of the
 * fixture's gifts, so changing a gift means reworking them.
 */
#include "SandboxFixture.h"

#include "sandbox/accounts/Guilds.h"
#include "sandbox/support/Crypto.h"

#include <chrono>

namespace sandbox {
namespace {

using testing::HasSubstr;

/// The day `days` before today, as the client's calendar writes it.
std::string dayBefore(int days)
{
    // Goes back in steps of 24 hours from the present moment; the calendar day is only worked out
    // afterwards, in local time.
    const auto then =
        std::chrono::system_clock::to_time_t(std::chrono::system_clock::now() - std::chrono::hours(24 * days));
    std::tm local{};
    localtime_r(&then, &local);
    // tm_mon counts from 0 and tm_year from 1900: 5 March 2024 is held as 5, 2 and 124 and comes
    // out as 05/03/2024.
    return fmt::format("{:02}/{:02}/{:04}", local.tm_mday, local.tm_mon + 1, local.tm_year + 1900);
}

/// An owner whose guild has a member, with gifts inside and outside the last month.
class GuildLedger : public SandboxFixture {
protected:
    GuildLedger()
    {
        sandbox->addAccount("an", "secret1");
        // Starts without gold, so the balance of 300'000 in a later test is exactly what the
        // transfer paid. The gifts below do not touch it.
        sandbox->addAccount("binh", "secret1", 0);
        // The guild has to exist before anyone joins or gives. Its fund is still 2'000'000 after
        // the gifts, as the search test expects of assCoin.
        sandbox->foundGuild("an", "Rồng Vàng", 2'000'000);
        sandbox->joinGuild("binh", "Rồng Vàng");
        // The last three arguments are gold, points and age in days. Over 30 days "binh" gave
        // 1'500'000, over 60 days 1'750'000; "an" gave 800'000 in both.
        sandbox->contributeToGuild("binh", 1'500'000, 1'500, 3);
        sandbox->contributeToGuild("binh", 250'000, 250, 50);
        sandbox->contributeToGuild("an", 800'000, 800, 1);
    }

    JsonDocument search(Person& person, const std::string& from, const std::string& to, int criterion,
                        const std::string& value)
    {
        // The search value travels as base64, while the dates and the criterion go as plain text.
        return person.call("GetSearchManageAssociation",
                           fmt::format("from={}&to={}&criterion={}&search={}&", from, to, criterion, toBase64(value)));
    }
    // Asks as the owner, for the first page, up to today. By default it searches for nothing and
    // goes back 30 days, which leaves out the oldest gift.
    JsonDocument history(int kind, const std::string& search = "", const std::string& field = "",
                         const std::string& from = dayBefore(30))
    {
        return person("an").call("GetHistoryGoldAssociation",
                                 fmt::format("from={}&to={}&kind={}&search={}&field={}&page=1&", from, dayBefore(0),
                                             kind, toBase64(search), field));
    }
};

TEST_F(GuildLedger, TheRangeAndItsBoundsAreDaysAsTheCalendarWritesThem)
{
    // Asked by a plain member, unlike the bounds below, which the owner asks for.
    const JsonDocument range = person("binh").call("GetHistoryGoldAssociationDistanceDate");
    ASSERT_EQ(range["status"].asInt(), 1);
    EXPECT_EQ(range["data"]["begin"].asString(), dayBefore(30));
    EXPECT_EQ(range["data"]["end"].asString(), dayBefore(0));
    EXPECT_EQ(range["data"]["curent"].asString(), dayBefore(0));
    const JsonDocument bounds = person("an").call("GetMinMaxSearchManageAssociation");
    EXPECT_EQ(bounds["data"]["mindate"].asString(), dayBefore(180));
    EXPECT_EQ(bounds["data"]["maxdate"].asString(), dayBefore(0));
    EXPECT_THAT(bounds["data"]["message"].asString(), HasSubstr(dayBefore(180)));
}

TEST_F(GuildLedger, TheOwnerSearchesWhatEachMemberGaveByFourCriteria)
{
    Person& an = person("an");
    // A least amount of 0 lets both givers through, so only the range decides what is counted.
    const JsonDocument month = search(an, dayBefore(30), dayBefore(0), 1, "0");
    ASSERT_EQ(month["status"].asInt(), 1) << month.toString();
    ASSERT_EQ(month["data"]["data"].size(), 2U);
    const JsonReader first = month["data"]["data"].at(0);
    EXPECT_EQ(first["nick"].asString(), "binh");
    // With the older gift of 250'000 this would be 1'750'000.
    EXPECT_EQ(first["goldCont"].asInt(), 1'500'000) << "the gift of fifty days ago is outside";
    EXPECT_EQ(first["expCont"].asInt(), 1'500);
    EXPECT_EQ(month["data"]["assCoin"].asInt(), 2'000'000);

    // Criterion 3 looks for an account id, which is only known once the account exists.
    const std::string anCode = std::to_string(sandbox->account("an").id);
    // Criteria 1 and 2 set a least sum of gold or points, 3 takes an id and 4 a part of the
    // nickname in either case. Over 60 days "binh" has 1'750 points and "an" 800. The value 1600
    // also shows that gifts are added up, since neither 1'500 nor 250 would reach it alone.
    const struct {
        int criterion;
        std::string value;
        std::vector<std::string> nicks;
    } cases[] = {
        {1, "1.000.000", {"binh"}}, // dotted as the client groups it
        {1, "", {"binh", "an"}},    {2, "1600", {"binh"}}, {2, "100", {"binh", "an"}},
        {3, anCode, {"an"}},        {4, "BIN", {"binh"}},  {4, "zzz", {}},
    };
    for (const auto& [criterion, value, nicks] : cases) {
        const JsonDocument found = search(an, dayBefore(60), dayBefore(0), criterion, value);
        // A search that finds nobody, such as "zzz", still succeeds and has an empty list.
        ASSERT_EQ(found["status"].asInt(), 1) << criterion << " " << value;
        std::vector<std::string> shown;
        for (const JsonReader& row : found["data"]["data"].elements())
            shown.push_back(row["nick"].asString());
        // Comparing whole vectors checks the order too: "binh", who gave more, comes first.
        EXPECT_EQ(shown, nicks) << criterion << " " << value;
    }
    // Each of these spoils one input: an amount that is no number, an unknown criterion, a day
    // that does not exist, and a date in another notation.
    EXPECT_EQ(search(an, dayBefore(60), dayBefore(0), 1, "abc")["status"].asInt(), 0);
    EXPECT_EQ(search(an, dayBefore(60), dayBefore(0), 5, "0")["status"].asInt(), 0);
    EXPECT_EQ(search(an, "31/02/2026", dayBefore(0), 1, "0")["status"].asInt(), 0);
    EXPECT_EQ(search(an, "2026-01-01", dayBefore(0), 1, "0")["status"].asInt(), 0);
    const JsonDocument backwards = search(an, dayBefore(0), dayBefore(5), 1, "0");
    EXPECT_EQ(backwards["status"].asInt(), 0);
    EXPECT_THAT(backwards["message"].asString(), HasSubstr("trước ngày kết thúc"));

    const JsonDocument member = search(person("binh"), dayBefore(30), dayBefore(0), 1, "0");
    EXPECT_EQ(member["status"].asInt(), 0) << "only the owner";
    EXPECT_THAT(member["message"].asString(), HasSubstr("Chỉ bang chủ"));
    // Written out because history() asks as the owner, and here a member has to be refused.
    EXPECT_EQ(person("binh")
                  .call("GetHistoryGoldAssociation", fmt::format("from={}&to={}&kind=3&search=&field=3&page=1&",
                                                                 dayBefore(30), dayBefore(0)))["status"]
                  .asInt(),
              0);
}

TEST_F(GuildLedger, TheSixHistoriesAndTheirTotalsFollowTheLedger)
{
    // The reply is not looked at; the balance asserted next proves that the payment went through.
    // The new password is sent twice, with the present one left empty.
    person("an").call("TransferAssociation",
                      fmt::format("nick={}&amount=300000&note=&password=&newpassword={}&repeatpassword={}&",
                                  toBase64("binh"), toBase64("secret22"), toBase64("secret22")));
    ASSERT_EQ(sandbox->account("binh").gold, 300'000);

    const JsonDocument paid = history(1);
    ASSERT_EQ(paid["status"].asInt(), 1);
    ASSERT_EQ(paid["data"]["data"].size(), 1U);
    EXPECT_EQ(paid["data"]["data"].at(0)["nick"].asString(), "binh");
    EXPECT_EQ(paid["data"]["data"].at(0)["gold"].asInt(), 300'000);
    // Rows are numbered from 1, not from 0.
    EXPECT_EQ(paid["data"]["data"].at(0)["index"].asInt(), 1);
    // Only the first ten characters, the day, are compared.
    EXPECT_EQ(paid["data"]["data"].at(0)["date"].asString().substr(0, 10), dayBefore(0));
    // The field chooses what the text is matched against: 2 the nickname, 1 the account id. The
    // only payment went to "binh", which does not contain "an".
    EXPECT_EQ(history(1, "an", "2")["data"]["data"].size(), 0U) << "by nickname";
    EXPECT_EQ(history(1, std::to_string(sandbox->account("binh").id), "1")["data"]["data"].size(), 1U);
    EXPECT_EQ(history(2)["data"]["data"].size(), 0U) << "the owner gave nothing of their own";

    // Three gifts make two rows, one for each giver. The totals take in all three: 1'500'000 +
    // 250'000 + 800'000 = 2'550'000 gold, and 2'550 points.
    const JsonDocument given = history(3, "", "3", dayBefore(60));
    ASSERT_EQ(given["data"]["data"].size(), 2U);
    EXPECT_EQ(given["data"]["totalGold"].asInt(), 2'550'000);
    EXPECT_EQ(given["data"]["totalExp"].asInt(), 2'550);
    EXPECT_EQ(given["data"]["data"].at(0)["NickName"].asString(), "binh");
    EXPECT_EQ(history(3, "1.000.000", "3", dayBefore(60))["data"]["data"].size(), 1U);
    // Over the default 30 days "binh" has 1'500 points and "an" 800, so a least value of 1000
    // keeps one row. The total covers that row alone, not all 2'300 points.
    const JsonDocument points = history(4, "1000", "3");
    ASSERT_EQ(points["data"]["data"].size(), 1U);
    EXPECT_EQ(points["data"]["totalExp"].asInt(), 1'500);

    // Nothing in the fixture makes entries of kinds 5 and 6, yet both answer with empty results.
    // Kind 7 does not exist and is refused.
    EXPECT_EQ(history(5)["data"]["data"].size(), 0U);
    EXPECT_EQ(history(6)["data"]["totalRevenue"].asInt(), 0);
    EXPECT_EQ(history(7)["status"].asInt(), 0);
}

TEST(GuildLedgerSeed, ANewDatabaseGivesTheResidentsGuildsAHistory)
{
    // Uses a database in memory and no server. The objects are declared in this order because each
    // is handed to the next.
    Database database(":memory:");
    Accounts accounts(database);
    Guilds guilds(database, accounts);
    const std::optional<Guild> guild = guilds.named("Rồng Lửa");
    ASSERT_TRUE(guild);
    // The range is wide enough to take in the whole ledger. Here dates are year-month-day, not the
    // day/month/year of the calls.
    const auto all = [&](LedgerKind kind) { return guilds.ledger(*guild, kind, "2000-01-01", "2200-12-31"); };
    // Four gifts for each of the five members.
    EXPECT_EQ(all(LedgerKind::Contribution).size(), 5U * 4);
    EXPECT_EQ(all(LedgerKind::LevelGift).size(), 5U);
    EXPECT_EQ(all(LedgerKind::Revenue).size(), 60U);
    EXPECT_FALSE(all(LedgerKind::FundTransfer).empty());
    EXPECT_FALSE(all(LedgerKind::OwnerTransfer).empty());
    // The ledger and the members' own sums are kept apart, so whatever fills one has to fill the
    // other with the same gold.
    long long given = 0;
    for (const LedgerLine& line : all(LedgerKind::Contribution))
        given += line.gold;
    long long members = 0;
    for (const GuildMember& member : guilds.members(*guild))
        members += member.contribution;
    EXPECT_EQ(given, members) << "the gifts add up to what the members gave";

    // A second object on the same database must notice that the history is there; seeding again
    // would give 120 lines.
    Guilds again(database, accounts);
    EXPECT_EQ(again.ledger(*guild, LedgerKind::Revenue, "2000-01-01", "2200-12-31").size(), 60U) << "seeded once";
}

} // namespace
} // namespace sandbox
