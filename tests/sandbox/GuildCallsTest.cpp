/*
 * Plays guild and leaderboard calls against a sandbox server and checks both the JSON replies and
 * the state the sandbox keeps. A test looks up a guild's id by its name in the top list, then
 * hands that id to the call it examines. The expected names and counts belong to the guilds and
 * residents a new database starts with, so a change to those changes the numbers here.
 */
#include "SandboxFixture.h"

#include "sandbox/server/Catalogue.h"

namespace sandbox {
namespace {

using Guilds = SandboxFixture;

/// The guild of that name in the top by level, whose rows carry ids as text.
int guildIdOf(Person& person, std::string_view name)
{
    // Reads at most 50 rows, so a guild ranked lower counts as not found.
    const JsonDocument top = person.call("getTopAssociation", "count=50&");
    for (const JsonReader& guild : top["data"].elements())
        if (guild["assname"].asString() == name)
            return std::stoi(guild["assid"].asString());
    // Zero stands for "not found". Callers do not check it, so a renamed guild shows up as a
    // failed expectation further on, not here.
    return 0;
}

TEST_F(Guilds, ANewDatabaseHasGuildsOfResidentsWhoCannotSignIn)
{
    Person& an = person("an");
    const JsonDocument top = an.call("getTopAssociation", "count=50&");
    ASSERT_EQ(top["status"].asInt(), 1);
    // Stops the test when rows are missing, because rows 0 and 1 are read below.
    ASSERT_GE(top["data"].size(), 3U);
    // By level: the first has the most points.
    EXPECT_EQ(top["data"].at(0)["assname"].asString(), "Rồng Lửa");
    EXPECT_EQ(top["data"].at(0)["member"].asString(), "5");
    // Levels arrive as text and are compared as numbers; as strings, "9" would rank above "10".
    EXPECT_GE(std::stoi(top["data"].at(0)["level"].asString()), std::stoi(top["data"].at(1)["level"].asString()));

    const JsonDocument card = an.call("GetAssProfile", fmt::format("assid={}&", guildIdOf(an, "Rồng Lửa")));
    ASSERT_EQ(card["status"].asInt(), 1) << card.toString();
    const JsonReader guild = card["data"];
    EXPECT_EQ(guild["assname"].asString(), "Rồng Lửa");
    EXPECT_EQ(guild["assOwner"].asString(), "tuanhung79");
    // Two similar keys carry different figures: assNumMember matches the "5" of the list row,
    // while assMember must be larger.
    EXPECT_EQ(guild["assNumMember"].asInt(), 5);
    EXPECT_GT(guild["assMember"].asInt(), 5);
    EXPECT_EQ(guild["assSubOwnerTotal"].asInt(), 2);
    EXPECT_EQ(guild["assSubOwners"].at(0)["assSubOwnerNick"].asString(), "ngoclan_sg");
    // Checks the length alone, as in 05/03/2024, so the test does not depend on the day the guild
    // was founded.
    EXPECT_EQ(guild["assCreate"].asString().size(), 10U) << "dd/mm/yyyy";
    EXPECT_FALSE(guild["isAssOwner"].asBool());

    EXPECT_EQ(an.call("GetAssProfile", "assid=99999&")["status"].asInt(), 0);
    // Built directly instead of through person(), so that signing in is a step the test takes
    // itself and can expect to fail.
    Person resident(*this, "tuanhung79");
    EXPECT_EQ(resident.signInOnWeb("")["status"].asInt(), 0);
    EXPECT_EQ(resident.signInOnWeb("secret1")["status"].asInt(), 0);
}

TEST_F(Guilds, ARequestWaitsForTheOwnerOrMakesAMemberAtOnce)
{
    Person& an = person("an");
    const int waiting = guildIdOf(an, "Rồng Lửa");
    const int open = guildIdOf(an, "Hoa Sen Vàng");

    // The status tells the outcomes apart: 1 leaves a request waiting, 10 makes a member at once,
    // 0 refuses.
    const JsonDocument asked = an.call("sendjoinassociation", fmt::format("assid={}&", waiting));
    EXPECT_EQ(asked["status"].asInt(), 1);
    EXPECT_THAT(asked["message"].asString(), testing::HasSubstr("chờ bang chủ duyệt"));
    EXPECT_EQ(sandbox->joinRequests("Rồng Lửa"), std::vector<std::string>{"an"});
    EXPECT_EQ(an.call("sendjoinassociation", fmt::format("assid={}&", waiting))["status"].asInt(), 0)
        << "asked already";
    EXPECT_EQ(an.call("sendjoinassociation", "assid=99999&")["status"].asInt(), 0);

    // Must come while the request to the first guild is still waiting; otherwise the empty list
    // below would not show that joining withdraws it.
    const JsonDocument joined = an.call("sendjoinassociation", fmt::format("assid={}&", open));
    EXPECT_EQ(joined["status"].asInt(), 10);
    EXPECT_EQ(joined["message"].asString(), "Bạn đã gia nhập bang Hoa Sen Vàng.");
    EXPECT_TRUE(sandbox->joinRequests("Rồng Lửa").empty()) << "a member asks no more";
    const JsonDocument info = an.call("userinfo", fmt::format("targetuid={}&", an.id));
    EXPECT_EQ(info["data"].at(0)["assid"].asString(), std::to_string(open));
    EXPECT_EQ(info["data"].at(0)["assname"].asString(), "Hoa Sen Vàng");
    EXPECT_EQ(an.signInOnWeb()["data"].at(0)["assid"].asString(), std::to_string(open));

    // The earlier request is gone by now, so this refusal comes from the membership and not from
    // asking twice.
    EXPECT_EQ(an.call("sendjoinassociation", fmt::format("assid={}&", waiting))["status"].asInt(), 0)
        << "one guild at a time";
    // The count of 4 includes the new member.
    EXPECT_EQ(an.call("GetAssProfile", fmt::format("assid={}&", open))["data"]["assNumMember"].asInt(), 4);
}

TEST_F(Guilds, TheLeaderboardsFollowGoldAndPlay)
{
    Person& an = person("an");
    // Has to exceed the gold of the richest resident for "an" to come first.
    sandbox->setGold("an", 500'000'000);
    const JsonDocument rich = an.call("getTopDaiGia", "count=3&");
    ASSERT_EQ(rich["data"].size(), 3U);
    EXPECT_EQ(rich["data"].at(0)["nickname"].asString(), "an");
    EXPECT_EQ(rich["data"].at(0)["gold"].asString(), "500000000");
    EXPECT_EQ(rich["data"].at(1)["nickname"].asString(), "tuanhung79") << "the residents are rich too";

    const auto bestAt = [&](int game) {
        return an.call("gettopuserbyspecialgame", fmt::format("gameid={}&count=50&", game));
    };
    // Taken before the match as the baseline for the count afterwards.
    const JsonDocument before = bestAt(kTienLen);
    EXPECT_EQ(before["data"].at(0)["gameid"].asInt(), kTienLen);
    const std::size_t ranked = before["data"].at(0)["list"].size();
    EXPECT_GT(ranked, 0U) << "the residents have played";

    // Each hand has two cards: player 1 leads 3c, player 2 answers 4s, and 9s empties the first
    // hand, which ends the match.
    const auto players = deal({}, {{"3c 9s", "4s 10s"}, 1});
    run(players, {"1 3c", "2 4s", "1 9s"});
    elapse(10s);
    const JsonDocument after = bestAt(kTienLen);
    const JsonReader list = after["data"].at(0)["list"];
    // Neither player was ranked before, so the list grows by two: the loser is entered as well as
    // the winner.
    EXPECT_EQ(list.size(), ranked + 2) << "both players of the match";
    // Starts far above the levels in the list, so the first row passes and later rows are held to
    // the one before.
    int lastLevel = 1 << 30;
    for (const JsonReader& player : list.elements()) {
        EXPECT_LE(player["level"].asInt(), lastLevel);
        lastLevel = player["level"].asInt();
    }
    // A game nobody has played still gets its entry, with an empty list.
    EXPECT_EQ(bestAt(9999)["data"].at(0)["list"].size(), 0U);
}

} // namespace
} // namespace sandbox
