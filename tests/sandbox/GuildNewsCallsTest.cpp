/*
 * Checks the tops, news, honours and pages that a player reads about guilds. The tops and honours
 * are tested on the guilds already there, while the news and the linked pages need "an" to join
 * one first. Ids and links found in a reply are followed to the web page they lead to, which has
 * to name the guild.
 */
#include "SandboxFixture.h"

#include "sandbox/support/Crypto.h"

#include <set>

namespace sandbox {
namespace {

using GuildNews = SandboxFixture;

// These calls answer in the same shape, so one loop can check them all.
constexpr const char* kTops[] = {"LoadTopStrongAssInMonth", "LoadTopDepositAssInMonth", "LoadTopContributedAssInMonth",
                                 "LoadTopPhuBang",          "LoadTopAssHighRewardUser", "LoadTopAssGradeUpLevel"};

TEST_F(GuildNews, TheTopsRankTheGuildsEachByItsFigure)
{
    Person& an = person("an");
    for (const char* top : kTops) {
        // Asks for fewer guilds than there are, so that two rows prove the count is obeyed.
        const JsonDocument reply = an.call(top, "count=2&");
        // An ASSERT ends the whole test, so the tops after a failing one are not tried; the
        // message names the call.
        ASSERT_EQ(reply["status"].asInt(), 1) << top;
        EXPECT_GE(reply["data"]["month"].asInt(), 1) << top;
        ASSERT_EQ(reply["data"]["data"].size(), 2U) << top << ": the count asked for";
        const JsonReader first = reply["data"]["data"].at(0);
        EXPECT_FALSE(first["assname"].asString().empty()) << top;
        EXPECT_FALSE(first["assOwner"].asString().empty()) << top;
        EXPECT_GT(first["assmember"].asInt(), 0) << top;
    }
    const JsonDocument rich = an.call("LoadTopPhuBang", "count=50&");
    const JsonReader guilds = rich["data"]["data"];
    ASSERT_GE(guilds.size(), 3U);
    // Starts at 1 to compare each guild with the one before; equal amounts are allowed. Gold is
    // read as 64 bits.
    for (std::size_t i = 1; i < guilds.size(); ++i)
        EXPECT_GE(guilds.at(i - 1)["assgold"].asInt64(), guilds.at(i)["assgold"].asInt64());
    const JsonDocument rising = an.call("LoadTopAssGradeUpLevel", "count=1&");
    const JsonReader level = rising["data"]["data"].at(0);
    EXPECT_GT(level["assexpNextLevel"].asInt64(), level["assexp"].asInt64()) << "the next level is ahead";
}

TEST_F(GuildNews, TheNewsOfTheOwnGuildComePageByPageUntilAnEmptyOne)
{
    Person& an = person("an");
    // The page is sent but not signed.
    const auto newsPage = [&](int page) {
        // Built by hand because the signature leaves the page out. It is the MD5 of name, id,
        // version, device and token: id 7 and token "t" give "GetListNewsAss71.0dt".
        return post(fmt::format("apiName=GetListNewsAss&uid={}&page={}&version=1.0&did=d&sign={}", an.id, page,
                                md5Hex(fmt::format("GetListNewsAss{}1.0d{}", an.id, an.token))));
    };
    // Has to be asked before joining, while "an" is still without a guild.
    EXPECT_EQ(newsPage(1)["status"].asInt(), 0) << "no guild, no news";
    sandbox->joinGuild("an", "Rồng Lửa");
    std::vector<int> ids;
    int page = 1;
    // Has no end condition of its own: an empty page or a failed assertion ends it.
    for (;; ++page) {
        const JsonDocument reply = newsPage(page);
        ASSERT_EQ(reply["status"].asInt(), 1) << reply.toString();
        const JsonReader articles = reply["data"]["data"];
        if (articles.size() == 0)
            break;
        for (const JsonReader& article : articles.elements()) {
            ids.push_back(article["ArticleID"].asInt());
            EXPECT_EQ(article["AssociationName"].asString(), "Rồng Lửa");
            EXPECT_FALSE(article["NickName"].asString().empty());
            EXPECT_GT(article["UserID"].asInt64(), 0);
        }
    }
    // The break skips the increment, so the number is that of the empty page itself.
    EXPECT_EQ(page, 4) << "three pages, then an empty one";
    EXPECT_EQ(ids.size(), 12U);
    // A set drops repeated ids, so equal sizes mean that no page repeats an article of another.
    EXPECT_EQ(std::set(ids.begin(), ids.end()).size(), ids.size()) << "no article twice";

    // The id from the list must open the article as a page.
    const std::string article = http(fmt::format("/pages/link/SuKienBangHoi?id={}", ids.front()));
    EXPECT_THAT(article, testing::HasSubstr("Rồng Lửa"));
}

TEST_F(GuildNews, TheHonoursListTheMembersByWhatTheyGave)
{
    Person& an = person("an");
    // Takes the guild with the most gold. The nickname expected below belongs to the owner of Rồng
    // Lửa, so the test relies on that guild leading this top.
    const JsonDocument card = an.call("LoadTopPhuBang", "count=1&");
    const int guildId = card["data"]["data"].at(0)["assid"].asInt();
    const JsonDocument honours = an.call("GetTopUserContributeAssociation", fmt::format("assid={}&count=10&", guildId));
    ASSERT_EQ(honours["status"].asInt(), 1);
    const JsonReader members = honours["data"]["Data"];
    ASSERT_GE(members.size(), 2U);
    EXPECT_EQ(members.at(0)["nick"].asString(), "tuanhung79");
    EXPECT_GE(members.at(0)["contribute"].asInt64(), members.at(1)["contribute"].asInt64());
    EXPECT_GT(members.at(0)["curcoin"].asInt64(), 0);
    // An unknown guild is refused, not answered with an empty list.
    EXPECT_EQ(an.call("GetTopUserContributeAssociation", "assid=99999&count=10&")["status"].asInt(), 0);
}

TEST_F(GuildNews, AGuildsPagesAreItsOwnAndEchoTheirType)
{
    Person& an = person("an");
    sandbox->joinGuild("an", "Hoa Sen Vàng");
    // The profile carries the id as text, unlike the tops, where it is a number.
    const int guildId =
        std::stoi(an.call("userinfo", fmt::format("targetuid={}&", an.id))["data"].at(0)["assid"].asString());
    for (const char* type : {"ThaoLuanBangHoi", "TinNhanhBangHoi"}) {
        const JsonDocument link = an.call("getlinkbytype", fmt::format("id={}&type={}&", guildId, type));
        ASSERT_EQ(link["status"].asInt(), 1) << type;
        EXPECT_EQ(link["data"].at(0)["type"].asString(), type);
        const std::string url = link["data"].at(0)["url"].asString();
        // Keeps the path and drops what precedes it, since http() takes a path. If the link had no
        // "/pages/", substr would throw and fail the test.
        const std::string page = http(url.substr(url.find("/pages/")));
        EXPECT_THAT(page, testing::HasSubstr("Hoa Sen Vàng")) << type;
    }
}

} // namespace
} // namespace sandbox
