/*
 * Checks how guilds and their members are searched and how a guild is founded. The first test
 * calls the text and number helpers directly; the others go through the server and so see the same
 * matching from outside. Founding needs a picture in the request body, so create() writes that
 * request itself and returns the raw response, in which tests look for a piece of text or cut off
 * the headers to parse the JSON.
 */
#include "SandboxFixture.h"

#include "sandbox/support/Crypto.h"
#include "sandbox/support/SearchValues.h"

namespace sandbox {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class GuildSearch : public SandboxFixture {
protected:
    // Keeps the order of the reply, so ElementsAre checks the ranking as well as the names.
    static std::vector<std::string> names(const JsonDocument& reply)
    {
        std::vector<std::string> found;
        for (const JsonReader& guild : reply["data"]["listass"].elements())
            found.push_back(guild["assname"].asString());
        return found;
    }
    static JsonDocument search(Person& person, const std::string& text, const char* mode, int page = 1)
    {
        return person.call("SearchAssName", fmt::format("search={}&mode={}&page={}&", toBase64(text), mode, page));
    }
    // Member lists sit under another key than guild lists, hence a second reader.
    static std::vector<std::string> members(const JsonDocument& reply)
    {
        std::vector<std::string> found;
        for (const JsonReader& member : reply["data"]["data"].elements())
            found.push_back(member["nick"].asString());
        return found;
    }
    /// Founds a guild as the creation pane does, with the picture in the body.
    std::string create(Person& person, const std::string& name, const std::string& address,
                       const std::string& picture = "\x89PNG emblem")
    {
        // Name and address go as base64, as they hold spaces and letters outside ASCII.
        const std::string query = fmt::format("apiName=CreateAssociation&uid={}&name={}&address={}&version=1.0&did=d",
                                              person.id, toBase64(name), toBase64(address));
        // Only the query is signed; the picture follows in the body and is not part of the
        // signature. The body is laid out as a form in parts, with the picture as base64 after a
        // blank line and a closing boundary at the end.
        return http("/api?" + sign(query, person.token),
                    "\r\n--1\r\nA: b\r\n\r\nContent-Transfer-Encoding: base64\r\n\r\n" + toBase64(picture) +
                        "\r\n--1--\r\n");
    }
};

TEST(SearchValues, FoldMarksAndReadGroupedAmounts)
{
    // Folding drops both case and marks and turns Đ into d; lowering changes the case alone and
    // keeps the marks.
    EXPECT_EQ(folded("Rồng Lửa ĐẠI Bàng"), "rong lua dai bang");
    EXPECT_EQ(lowered("Rồng LỬA ĐẠI"), "rồng lửa đại");
    // One letter must begin the whole name: "S" misses "Hoa Sen Vàng" although a later word starts
    // with it. Longer text may stand anywhere, case and marks aside, and an empty search finds
    // everything.
    const struct {
        const char* name;
        const char* search;
        bool found;
    } searches[] = {
        {"Đại Bàng", "D", true}, // the letter strip has no Đ
        {"Hoa Sen Vàng", "sen vang", true},
        {"Hoa Sen Vàng", "S", false}, // one letter is a first letter
        {"Sói Bắc", "", true},
        {"Sói Bắc", "sói nam", false},
    };
    for (const auto& [name, search, found] : searches)
        EXPECT_EQ(answersSearch(name, search), found) << name << " / " << search;

    // Dots are accepted only between full groups of three digits: "12.50" ends in two and "1.2500"
    // in four, so neither is read. Unreadable text gives an empty optional, which stays distinct
    // from the 0 that "0" gives.
    const struct {
        const char* text;
        std::optional<long long> value;
    } amounts[] = {
        {"1.250.000", 1'250'000}, {"1250000", 1'250'000}, {"-1.234", -1'234}, {"0", 0},          {"12.50", {}},
        {"1.2500", {}},           {".250", {}},           {"", {}},           {"1.250.00a", {}}, {"-", {}},
    };
    for (const auto& [text, value] : amounts)
        EXPECT_EQ(groupedNumber(text), value) << text;
}

TEST_F(GuildSearch, FindsGuildsByFirstLetterOrByAPartOfTheNameAPageAtATime)
{
    Person& an = person("an");
    // The client's two ways of searching: mode 1 sends a letter, mode 2 a part of the name.
    EXPECT_THAT(names(search(an, "R", "1")), ElementsAre("Rồng Lửa"));
    EXPECT_THAT(names(search(an, "hoa sen", "2")), ElementsAre("Hoa Sen Vàng"));
    EXPECT_TRUE(names(search(an, "Q", "1")).empty());
    EXPECT_THAT(names(search(an, "", "2")), ElementsAre("Rồng Lửa", "Hoa Sen Vàng", "Sói Bắc", "Bạn Bè Phố Núi"))
        << "the highest level first";
    // A page past the end is empty, not an error.
    EXPECT_TRUE(names(search(an, "", "2", 2)).empty()) << "one page holds them all";

    // "S" leads to Sói Bắc alone, which is why the first row can be read as that guild.
    const JsonDocument reply = search(an, "S", "1");
    const JsonReader found = reply["data"]["listass"].at(0);
    EXPECT_EQ(found["assOwner"].asString(), "hoangkim55");
    EXPECT_EQ(found["assmember"].asInt(), 2);
    EXPECT_GT(found["assid"].asInt(), 0);
    EXPECT_FALSE(found["assavatar"].asString().empty());
}

TEST_F(GuildSearch, ANewGuildNeedsAFreeNameAnAddressAndAPictureAndMakesItsFounderTheOwner)
{
    Person& an = person("an");
    const auto check = [&](const std::string& name) {
        return an.call("CheckAssociationNameAvailable", fmt::format("name={}&", toBase64(name)));
    };
    // The guild is stored as "Rồng Lửa", so comparing the exact text would call this name free.
    EXPECT_EQ(check("rồng LỬA")["status"].asInt(), 0) << "taken, whatever the case";
    EXPECT_EQ(check("")["status"].asInt(), 0);
    EXPECT_EQ(check("Đại Bàng")["status"].asInt(), 1);

    // Each attempt lacks one thing only: the address, then a real picture, then a free name.
    EXPECT_THAT(create(an, "Đại Bàng", ""), HasSubstr(R"("status":0)"));
    EXPECT_THAT(create(an, "Đại Bàng", "Huế", "<html>"), HasSubstr(R"("status":0)")) << "no picture";
    EXPECT_THAT(create(an, "Hoa Sen Vàng", "Huế"), HasSubstr("đã có người dùng"));
    // None of the failed attempts may leave a guild behind; the first two used the name that is
    // founded next.
    EXPECT_EQ(sandbox->guildOf("an"), "");

    const std::string response = create(an, "Đại Bàng", "Huế");
    // The response still has its headers. The JSON starts after the blank line, four characters
    // past the start of "\r\n\r\n".
    const JsonDocument created(response.substr(response.find("\r\n\r\n") + 4));
    ASSERT_EQ(created["status"].asInt(), 1) << created.toString();
    const int id = created["data"]["assId"].asInt();
    EXPECT_EQ(created["data"]["assname"].asString(), "Đại Bàng");
    EXPECT_EQ(sandbox->guildOf("an"), "Đại Bàng");
    EXPECT_EQ(an.call("userinfo", fmt::format("targetuid={}&", an.id))["data"].at(0)["assid"].asString(),
              std::to_string(id));
    const JsonDocument profile = an.call("GetAssProfile", fmt::format("assid={}&", id));
    EXPECT_TRUE(profile["data"]["isAssOwner"].asBool());
    EXPECT_EQ(profile["data"]["assAddress"].asString(), "Huế");
    // The picture was sent as base64 and has to come back as the original bytes.
    EXPECT_THAT(http("/avatars/" + profile["data"]["avatar"].asString()), HasSubstr("\x89PNG emblem"));
    // The plain letter D finds a name that begins with Đ, because the search folds both.
    EXPECT_THAT(names(search(an, "D", "1")), ElementsAre("Đại Bàng"));

    // The name is new and the address is given, so only the membership can be the reason for the
    // refusal.
    EXPECT_THAT(create(an, "Chim Sẻ", "Huế"), HasSubstr("đã ở trong một bang")) << "one guild at a time";
    // Founding has taken the name, which the same check called free at the start.
    EXPECT_EQ(check("đại bàng")["status"].asInt(), 0);
}

TEST_F(GuildSearch, OnlyAMemberSearchesTheMembersOfItsGuild)
{
    Person &an = person("an"), &binh = person("binh");
    const auto searchMembers = [](Person& person, const std::string& guildId, const std::string& text) {
        return person.call("GetAssociationMember",
                           fmt::format("assid={}&search={}&mode=2&page=1&", guildId, toBase64(text)));
    };
    // Founding makes "an" the owner, which the isAssOwner checks below rely on.
    ASSERT_THAT(create(an, "Đại Bàng", "Huế"), HasSubstr(R"("status":1)"));
    const std::string guildId =
        an.call("userinfo", fmt::format("targetuid={}&", an.id))["data"].at(0)["assid"].asString();
    // Asked before "binh" joins; the same person is answered once they are a member.
    EXPECT_EQ(searchMembers(binh, guildId, "")["status"].asInt(), 0) << "not a member";

    sandbox->joinGuild("binh", "Đại Bàng");
    // Gives the isFriend flag of "binh" a reason to be true when "an" looks at the list.
    sandbox->askFriend("an", "binh", true);
    const JsonDocument asOwner = searchMembers(an, guildId, "");
    // The owner is listed among the members here.
    EXPECT_THAT(members(asOwner), ElementsAre("an", "binh"));
    EXPECT_TRUE(asOwner["data"]["isAssOwner"].asBool());
    EXPECT_TRUE(asOwner["data"]["data"].at(1)["isFriend"].asBool());
    EXPECT_FALSE(asOwner["data"]["data"].at(0)["isFriend"].asBool()) << "nobody is their own friend";

    const JsonDocument asMember = searchMembers(binh, guildId, "B");
    EXPECT_THAT(members(asMember), ElementsAre("binh"));
    EXPECT_FALSE(asMember["data"]["isAssOwner"].asBool());
    // Both nicknames contain an n but neither starts with it, so a single letter finds nobody.
    EXPECT_EQ(searchMembers(binh, guildId, "N")["data"]["data"].size(), 0U) << "a letter is a first letter";
    // Two letters are matched anywhere in the nickname: "in" is found inside "binh" and not in
    // "an".
    EXPECT_EQ(members(searchMembers(binh, guildId, "in")), std::vector<std::string>{"binh"});
}

} // namespace
} // namespace sandbox
