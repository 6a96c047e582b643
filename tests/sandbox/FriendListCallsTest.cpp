/*
 * Calls the web functions behind the friend list and checks both the replies and the gold in the
 * account. The search text travels in Base64, and the names must come back in order of relevance.
 * An invitation pays once for each friend, however often that friend is named.
 */
#include "SandboxFixture.h"

#include "sandbox/support/Crypto.h"

namespace sandbox {
namespace {

using FriendList = SandboxFixture;

TEST_F(FriendList, SearchesNicknamesAndPaysEachInvitationOnce)
{
    for (const char* name : {"XuanVu", "vuxuan", "binh"})
        sandbox->addAccount(name, "secret1", 0);
    Person& an = person("an");
    const auto found = [&](const std::string& text) {
        std::vector<std::string> names;
        const JsonDocument reply = an.call("searchFriend", "search=" + toBase64(text) + "&mode=2&");
        for (const JsonReader& row : reply["data"].elements())
            names.push_back(row["nickname"].asString());
        return names;
    };
    // Case does not count. "XuanVu" was added first but merely contains "vu", so "vuxuan" goes
    // ahead of it; the search for "XUAN" turns the order round.
    EXPECT_THAT(found("vu"), testing::ElementsAre("vuxuan", "XuanVu")) << "those that start with it first";
    EXPECT_THAT(found("XUAN"), testing::ElementsAre("XuanVu", "vuxuan"));
    sandbox->askFriend("an", "binh", true);
    EXPECT_THAT(found(""), testing::ElementsAre("binh")) << "the friend list";

    const long long gold = sandbox->account("an").gold;
    EXPECT_EQ(an.call("InviteFriend", "friends=s1,s2&")["status"].asInt(), 1);
    // "s2" was paid for in the first call, so only "s3" earns 5,000 here; with the earlier 10,000
    // that makes the 15,000 checked next.
    EXPECT_EQ(an.call("InviteFriend", "friends=s2,s3&")["message"].asString(),
              "Bạn đã mời 1 người bạn và được thưởng 5.000 vàng.");
    EXPECT_EQ(sandbox->account("an").gold, gold + 15'000);
    // A call that names no friend fails, with status 0.
    EXPECT_EQ(an.call("InviteFriend", "friends=&")["status"].asInt(), 0);
    EXPECT_EQ(an.call("ConfigEventInviteFriend")["data"]["Gold"].asString(), "5000");
}

} // namespace
} // namespace sandbox
