#include "SandboxFixture.h"

#include "sandbox/support/Crypto.h"

namespace sandbox {
namespace {

class FriendList : public SandboxFixture {
protected:
    /// Where the caller's only friend is, as the friend list says it.
    std::string presenceOf(Person& caller) { return caller.call("getListFriend")["data"].at(0)["status"].asString(); }
};

TEST_F(FriendList, SaysWhereEachFriendIs)
{
    sandbox->addAccount("chi", "secret1", 0);
    Person& an = person("an");
    sandbox->askFriend("an", "chi", true);
    EXPECT_EQ(presenceOf(an), "offline") << "never signed in";

    Person& chi = person("chi");
    EXPECT_EQ(presenceOf(an), "Đang ở sảnh");
    elapse(6min);
    EXPECT_EQ(presenceOf(an), "offline") << "nothing heard for longer than five minutes";

    chi.connect();
    chi.signIn(kTienLen);
    chi.await("sys4");
    EXPECT_EQ(presenceOf(an), "Đang ở phòng chờ");
    const Table& table = sandbox->addTable({.bots = 1});
    chi.join(table);
    EXPECT_EQ(presenceOf(an), fmt::format("Đang chơi ở bàn {}", table.id()));
}

TEST_F(FriendList, SearchesNicknamesAndPaysEachInvitationOnce)
{
    for (const char* name : {"HoangVu", "vuhoang", "binh"})
        sandbox->addAccount(name, "secret1", 0);
    Person& an = person("an");
    const auto found = [&](const std::string& text) {
        std::vector<std::string> names;
        const JsonDocument reply = an.call("searchFriend", "search=" + toBase64(text) + "&mode=2&");
        for (const JsonReader& row : reply["data"].elements())
            names.push_back(row["nickname"].asString());
        return names;
    };
    EXPECT_THAT(found("vu"), testing::ElementsAre("vuhoang", "HoangVu")) << "those that start with it first";
    EXPECT_THAT(found("HOANG"), testing::ElementsAre("HoangVu", "vuhoang"));
    sandbox->askFriend("an", "binh", true);
    EXPECT_THAT(found(""), testing::ElementsAre("binh")) << "the friend list";

    const long long gold = sandbox->account("an").gold;
    EXPECT_EQ(an.call("InviteFriend", "friends=s1,s2&")["status"].asInt(), 1);
    EXPECT_EQ(an.call("InviteFriend", "friends=s2,s3&")["message"].asString(),
              "Bạn đã mời 1 người bạn và được thưởng 5.000 vàng.");
    EXPECT_EQ(sandbox->account("an").gold, gold + 15'000);
    EXPECT_EQ(an.call("InviteFriend", "friends=&")["status"].asInt(), 0);
    EXPECT_EQ(an.call("ConfigEventInviteFriend")["data"]["Gold"].asString(), "5000");
}

} // namespace
} // namespace sandbox
