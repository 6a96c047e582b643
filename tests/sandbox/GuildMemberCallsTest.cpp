/*
 * Plays the running of a guild's membership: answering requests, inviting, finding and expelling
 * absentees, and appointing deputies. leader() founds the guild and has to be called before
 * member(), which adds people to it by name. The tests make the same call as owner, deputy, plain
 * member or outsider and compare the status. Where a guild changes hands on a member,
 * sandbox->guildOf confirms it apart from the reply.
 */
#include "SandboxFixture.h"

#include "sandbox/support/Crypto.h"

namespace sandbox {
namespace {

using testing::ElementsAre;

/// A guild of the person "chu", with the members given, each signed in on the web.
class GuildMembers : public SandboxFixture {
protected:
    Person& leader()
    {
        // The account is created first, since the guild is founded in its name.
        Person& chu = person("chu_bang");
        sandbox->foundGuild("chu_bang", "Trúc Xanh", 0);
        return chu;
    }
    // Joins through the sandbox directly, so no request is left waiting in the guild's list.
    Person& member(const std::string& name)
    {
        Person& added = person(name);
        sandbox->joinGuild(name, "Trúc Xanh");
        return added;
    }
    static int guildOf(Person& someone)
    {
        // Reads the id from the person's own profile. It comes as text, and std::stoi throws if
        // that is no number.
        return std::stoi(
            someone.call("userinfo", fmt::format("targetuid={}&", someone.id))["data"].at(0)["assid"].asString());
    }
    // Keeps the order of the rows, so ElementsAre also checks the sorting. The key can be changed
    // because deputies are listed under another one.
    static std::vector<std::string> nicks(const JsonReader& rows, const char* key = "nick")
    {
        std::vector<std::string> names;
        for (const JsonReader& row : rows.elements())
            names.push_back(row[key].asString());
        return names;
    }
};

TEST_F(GuildMembers, TheOwnerOrADeputyAnswersRequestsAndAMemberIsRefused)
{
    Person& chu = leader();
    const int guild = guildOf(chu);
    Person& an = person("an_hn");
    Person& binh = person("binh_sg");
    Person& plain = member("thuong");
    Person& deputy = member("pho_bang");
    // The order of asking matters: the list below is expected to show "an_hn" before "binh_sg".
    for (Person* asker : {&an, &binh})
        ASSERT_EQ(asker->call("sendjoinassociation", fmt::format("assid={}&", guild))["status"].asInt(), 1);

    const JsonDocument list = chu.call("GetNotActiveMember", fmt::format("assid={}&page=1&", guild));
    ASSERT_EQ(list["status"].asInt(), 1) << list.toString();
    EXPECT_THAT(nicks(list["data"]["Data"]), ElementsAre("an_hn", "binh_sg"));
    EXPECT_EQ(list["data"]["isAssOwner"].asInt(), 1);
    // A plain member may read the requests, but the flag tells the client that they are not the
    // owner.
    EXPECT_EQ(plain.call("GetNotActiveMember", fmt::format("assid={}&page=1&", guild))["data"]["isAssOwner"].asInt(),
              0);
    EXPECT_EQ(an.call("GetNotActiveMember", fmt::format("assid={}&page=1&", guild))["status"].asInt(), 0)
        << "an outsider reads no requests";

    const auto answer = [](Person& who, const Person& asker, const char* accept) {
        return who.call("AcceptRemoveMember", fmt::format("targetuid={}&accept={}&", asker.id, accept));
    };
    // Has to run before the request is answered; later it would be refused for that reason and say
    // nothing about rank.
    EXPECT_EQ(answer(plain, an, "1")["status"].asInt(), 0) << "a plain member may not";
    // The refused answer must not have let the asker in.
    EXPECT_EQ(sandbox->guildOf("an_hn"), "");
    // Until now the deputy was a plain member, so the appointment is what makes the next answer
    // succeed.
    ASSERT_EQ(chu.call("UpdateSubOwner", fmt::format("targetuid={}&appoint=1&", deputy.id))["status"].asInt(), 1);
    EXPECT_EQ(answer(deputy, an, "1")["status"].asInt(), 1) << "a deputy may";
    EXPECT_EQ(sandbox->guildOf("an_hn"), "Trúc Xanh");
    EXPECT_EQ(answer(chu, an, "1")["status"].asInt(), 0) << "answered already";
    // Turning someone down is a success for the caller: the status is 1, but the asker stays
    // without a guild.
    EXPECT_EQ(answer(chu, binh, "0")["status"].asInt(), 1);
    EXPECT_EQ(sandbox->guildOf("binh_sg"), "");
    // Both an accepted and a rejected request leave the list.
    EXPECT_TRUE(sandbox->joinRequests("Trúc Xanh").empty());
}

TEST_F(GuildMembers, OnlyTheOwnerInvitesAndOnlyPlayersWithoutAGuild)
{
    Person& chu = leader();
    Person& plain = member("thuong");
    Person& an = person("an_hn");
    const JsonDocument candidates = chu.call("GetTopNewMemberNotJoinAssociation", "count=50&");
    // The match is exact, so another account without a guild in this test would have to be added
    // here.
    EXPECT_THAT(nicks(candidates["data"]["Data"]), ElementsAre("an_hn")) << "members and residents are left out";

    const auto invite = [](Person& who, const Person& to) {
        return who.call("sendmessageinvitejoinassociation", fmt::format("targetuid={}&message=Hi!&", to.id));
    };
    // Each refusal has a single cause: here the target is fit to be invited and only the caller is
    // wrong; below it is the other way round.
    EXPECT_EQ(invite(plain, an)["status"].asInt(), 0);
    EXPECT_EQ(invite(chu, plain)["status"].asInt(), 0) << "in a guild already";
    EXPECT_EQ(invite(chu, an)["status"].asInt(), 1);
    const JsonDocument received = an.call("ListInviteJoinAssociation", "page=1&");
    // A size of one also shows that the refused invitation from the plain member was not
    // delivered.
    ASSERT_EQ(received["data"].size(), 1U);
    EXPECT_EQ(received["data"].at(0)["assname"].asString(), "Trúc Xanh");
    EXPECT_THAT(received["data"].at(0)["message"].asString(), testing::HasSubstr("Hi!"));
}

TEST_F(GuildMembers, AbsenteesAreListedLongestAwayFirstAndExpelledByLeadersOnly)
{
    Person& chu = leader();
    const int guild = guildOf(chu);
    Person& plain = member("thuong");
    member("vang_lau");
    member("vang_it");
    member("moi_vao");
    sandbox->setDaysAway("vang_lau", 40);
    sandbox->setDaysAway("vang_it", 3);
    // The owner is made the longest absent, so they would head the list if owners were not left
    // out.
    sandbox->setDaysAway("chu_bang", 90);

    const JsonDocument absent = chu.call("GetTopNotLogin", fmt::format("assid={}&count=50&", guild));
    ASSERT_EQ(absent["status"].asInt(), 1) << absent.toString();
    // "thuong" and "moi_vao" are missing because neither was set as away.
    EXPECT_THAT(nicks(absent["data"]["Data"]), ElementsAre("vang_lau", "vang_it")) << "never the owner";
    EXPECT_EQ(absent["data"]["Data"].at(0)["day"].asInt(), 40);

    const int away = sandbox->account("vang_lau").id;
    // The refusals come first, while the target is still a member, so they can only be due to who
    // calls or who is named.
    EXPECT_EQ(plain.call("AssociationKickMember", fmt::format("targetuid={}&", away))["status"].asInt(), 0);
    EXPECT_EQ(chu.call("AssociationKickMember", fmt::format("targetuid={}&", chu.id))["status"].asInt(), 0);
    EXPECT_EQ(chu.call("AssociationKickMember", fmt::format("targetuid={}&", away))["status"].asInt(), 1);
    EXPECT_EQ(sandbox->guildOf("vang_lau"), "");
    EXPECT_EQ(chu.call("AssociationKickMember", fmt::format("targetuid={}&", away))["status"].asInt(), 0)
        << "gone already";
}

TEST_F(GuildMembers, TheOwnerAppointsDeputiesWithinTheLimitFromPagesOfTwenty)
{
    Person& chu = leader();
    const int guild = guildOf(chu);
    // Holds pointers because a vector cannot hold references.
    std::vector<Person*> members;
    // Two digits give tv01 to tv23. That is one full page of 20 and a rest of 3, and exactly ten
    // names, tv10 to tv19, contain "tv1".
    for (int i = 1; i <= 23; ++i)
        members.push_back(&member(fmt::format("tv{:02}", i)));

    const auto page = [&](int number, const std::string& search = {}) {
        return chu.call("GetAssociationMemberNotSubOwner",
                        fmt::format("assid={}&search={}&mode=1&page={}&", guild, toBase64(search), number));
    };
    // The 20 and 3 rows add up to the 23 members, so the owner is not offered as a deputy.
    EXPECT_EQ(page(1)["data"]["data"].size(), 20U);
    EXPECT_EQ(page(2)["data"]["data"].size(), 3U);
    EXPECT_EQ(page(3)["data"]["data"].size(), 0U) << "an empty page ends the list";
    EXPECT_THAT(nicks(page(1, "tv1")["data"]["data"]), testing::SizeIs(10));
    EXPECT_TRUE(page(1)["data"]["isAssOwner"].asBool());

    const auto update = [&](Person& who, const Person& target, int appoint) {
        return who.call("UpdateSubOwner", fmt::format("targetuid={}&appoint={}&", target.id, appoint));
    };
    EXPECT_EQ(update(*members[0], *members[1], 1)["status"].asInt(), 0) << "only the owner";
    EXPECT_EQ(update(chu, *members[0], 1)["status"].asInt(), 1);
    EXPECT_EQ(update(chu, *members[1], 1)["status"].asInt(), 1);
    // Two deputies are in place, so the third appointment meets the limit, and the message names
    // it.
    const JsonDocument full = update(chu, *members[2], 1);
    EXPECT_EQ(full["status"].asInt(), 0);
    EXPECT_EQ(full["message"].asString(), "Bang đã đủ 2 bang phó.");

    const JsonDocument deputies = chu.call("GetSubOwnerAssociation", fmt::format("assid={}&search=&", guild));
    EXPECT_THAT(nicks(deputies["data"]["assSubOwner"], "assSubOwnerNick"), ElementsAre("tv01", "tv02"));
    // Two of the 23 are deputies now, which leaves 21: a page of 20 and one more.
    EXPECT_EQ(page(1)["data"]["data"].size(), 20U);
    EXPECT_EQ(page(2)["data"]["data"].size(), 1U) << "deputies leave the chooser";

    // With appoint=0 the call dismisses a deputy. Doing it twice is refused, as there is nothing
    // left to take away.
    EXPECT_EQ(update(chu, *members[0], 0)["status"].asInt(), 1);
    EXPECT_EQ(update(chu, *members[0], 0)["status"].asInt(), 0) << "no deputy any more";
    // A deputy's place is free again after the dismissal, so the limit cannot be the reason for
    // this refusal.
    EXPECT_EQ(update(chu, chu, 1)["status"].asInt(), 0);
}

} // namespace
} // namespace sandbox
