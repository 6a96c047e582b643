/*
 * Exercises the web calls around a player's account: personal data, sign-in, password, records,
 * gold history and the first sign-in through a social provider. Each test sends form fields and
 * checks the status, where 1 means done and 0 refused, and then the first entry of the data.
 * Refused requests come before the accepted one, because success changes the account and would
 * alter the reason for later refusals. Some calls go through a Person, which acts as a signed-in
 * player; others build their text by hand and post it.
 */
#include "SandboxFixture.h"

#include "sandbox/server/Catalogue.h"
#include "sandbox/support/Crypto.h"

namespace sandbox {
namespace {

using testing::HasSubstr;
using testing::Not;
using Profile = SandboxFixture;

/// The decimal codes that carry a full name.
std::string codes(std::string_view text)
{
    // "An" becomes "65,110", and an empty text stays empty. The loop goes over bytes, so a letter
    // outside ASCII gives several codes; reading them as unsigned char keeps those codes from
    // turning negative.
    std::string out;
    for (const unsigned char c : text)
        out += (out.empty() ? "" : ",") + std::to_string(c);
    return out;
}

std::string updateFields(std::string_view fullName, std::string_view birth, std::string_view phone)
{
    // The values are pasted in unescaped, which the row with "&x=1" relies on: its phone adds
    // another field to the text. The birth date is day, month and year in eight digits followed by
    // six zeros.
    return fmt::format("fullname={}&reserved1=&birth={}&email=&phone={}&reserved2=&reserved3=&", codes(fullName), birth,
                       phone);
}

TEST_F(Profile, PersonalDataIsCheckedAndTakenOnlyOnce)
{
    Person& an = person("an");
    // Each row spoils one field and keeps the others valid, so a refusal can be traced to that
    // field. All rows must run before the accepted update: once the data is taken, any further
    // update is refused and the rows would prove nothing.
    const struct {
        const char *fullName, *birth, *phone;
    } refused[] = {
        {"Nguyễn An", "05031990000000", "0912345678"}, // not plain letters
        {"", "05031990000000", "0912345678"},
        {"Nguyen An", "31041990000000", "0912345678"}, // April has 30 days
        {"Nguyen An", "29021900000000", "0912345678"}, // 1900 was no leap year
        {"Nguyen An", "0503199000000", "0912345678"},  // one digit short
        {"Nguyen An", "05031899000000", "0912345678"},
        {"Nguyen An", "05031990000000", "091234567"},
        {"Nguyen An", "05031990000000", "0912345678&x=1"},
    };
    for (const auto& [fullName, birth, phone] : refused)
        EXPECT_NE(an.call("updateprofile", updateFields(fullName, birth, phone))["status"].asInt(), 1)
            << fullName << " " << birth << " " << phone;

    // 1996 was a leap year, so 29 February passes here while the same day in 1900 is refused
    // above. The reply gives the date back as dd-mm-yyyy.
    const JsonDocument taken = an.call("updateprofile", updateFields("Nguyen An", "29021996000000", "0912345678"));
    ASSERT_EQ(taken["status"].asInt(), 1) << taken.toString();
    EXPECT_EQ(taken["data"].at(0)["birthday"].asString(), "29-02-1996");
    EXPECT_EQ(taken["data"].at(0)["fullname"].asString(), "Nguyen An");

    // These fields are valid in themselves; the refusal comes from the data already given.
    const JsonDocument again = an.call("updateprofile", updateFields("Tran Binh", "01011990000000", "0987654321"));
    EXPECT_EQ(again["status"].asInt(), 0);

    // The player's own information tells that the data was given, and gives it back; nobody else hears it.
    const JsonDocument own = an.call("userinfo", fmt::format("targetuid={}&", an.id));
    EXPECT_EQ(own["data"].at(0)["isInfoUpdated"].asString(), "1");
    EXPECT_EQ(own["data"].at(0)["birth"].asString(), "29-02-1996");
    EXPECT_EQ(own["data"].at(0)["phone"].asString(), "0912345678");
    EXPECT_EQ(own["data"].at(0)["fullname"].asString(), "Nguyen An");
    // Another player asks for the same user id, so the difference between the two replies depends
    // on who asks. Searching the whole text catches the phone or the year under any key.
    const JsonDocument seen = person("binh").call("userinfo", fmt::format("targetuid={}&", an.id));
    EXPECT_THAT(seen.toString(), Not(HasSubstr("0912345678")));
    EXPECT_THAT(seen.toString(), Not(HasSubstr("1996")));
}

TEST_F(Profile, TheSignInTellsWhenTheSessionBegan)
{
    // MatchesRegex has to match the whole text, so a missing time or anything after the minutes
    // fails as well as an empty field.
    const JsonDocument session = person("an").signInOnWeb();
    EXPECT_THAT(session["data"].at(0)["evt_dangnhap_lientuc_awardtime"].asString(),
                testing::MatchesRegex("[0-9]{2}/[0-9]{2}/[0-9]{4} [0-9]{2}:[0-9]{2}"));
}

TEST_F(Profile, APasswordChangesOnlyWithTheOldOneAndTheGamePasswordStays)
{
    Person& an = person("an");
    // Both passwords travel as Base64 inside the form text, so a password can hold characters that
    // would otherwise split the fields.
    const auto change = [&](std::string_view old, std::string_view next) {
        return an.call("changepass",
                       fmt::format("reserved=&oldpassword={}&newpassword={}&", toBase64(old), toBase64(next)));
    };
    EXPECT_EQ(change("wrong1", "newpass1")["status"].asInt(), 0);
    EXPECT_EQ(change("secret1", "short")["status"].asInt(), 0);

    // This works with secret1 because the two refused tries changed nothing. The password in the
    // reply is the one for the game, which stays as it was, while the new web password must not
    // appear anywhere in the reply.
    const JsonDocument changed = change("secret1", "newpass1");
    ASSERT_EQ(changed["status"].asInt(), 1);
    EXPECT_EQ(changed["data"].at(0)["pass"].asString(), an.gamePass);
    EXPECT_THAT(changed.toString(), Not(HasSubstr("newpass1")));
    // The old password has to fail as well as the new one succeed; otherwise a server that accepts
    // both would pass.
    EXPECT_EQ(an.signInOnWeb("secret1")["status"].asInt(), 0);
    EXPECT_EQ(an.signInOnWeb("newpass1")["status"].asInt(), 1);
}

TEST_F(Profile, MatchesMakeTheRecordsAndTheGoldHistory)
{
    // The first player leads 3c, the second beats it with 4s, and 9s beats that and empties the
    // first hand. The loser is left with 10s, so the match gives one win and one loss.
    const auto players = deal({}, {{"3c 9s", "4s 10s"}, 1});
    run(players, {"1 3c", "2 4s", "1 9s"});
    elapse(10s); // to the result
    Person& winner = *players[0];
    Person& loser = *players[1];

    // This call is signed with the player's id before the game's, unlike the order in which they are sent.
    const auto askRecord = [&](Person& person, int game) {
        return post(fmt::format(
            "apiName=gettopachievementbyspecialgame&gameid={}&uid={}&version=1.0&did=d&sign={}", game, person.id,
            md5Hex(fmt::format("gettopachievementbyspecialgame{}{}1.0d{}", person.id, game, person.token))));
    };
    const auto record = [&](Person& person, int game, const char* key) {
        return askRecord(person, game)["data"].at(0)["list"].at(0)[key].asInt();
    };
    EXPECT_EQ(record(winner, kTienLen, "numwin"), 1);
    EXPECT_EQ(record(winner, kTienLen, "numlose"), 0);
    EXPECT_EQ(record(loser, kTienLen, "numlose"), 1);
    EXPECT_GT(record(loser, kTienLen, "expsocre"), 0);
    // Records are kept for each game apart, so a win in one leaves the other at zero. A known game
    // without matches still gets a record, while an unknown id is refused.
    EXPECT_EQ(record(winner, kSamLoc, "numwin"), 0);
    EXPECT_EQ(askRecord(winner, 9999)["status"].asInt(), 0);

    const JsonDocument link = winner.call("getlinkbytype", "id=&type=LichSuGold&");
    const std::string url = link["data"].at(0)["url"].asString();
    ASSERT_THAT(url, HasSubstr("key="));
    // Cutting by length gives the right path only if the link begins with the configured endpoint;
    // http then asks for the path alone.
    const std::string path = url.substr(sandbox->configEndpoint().size());
    const std::string page = http(path);
    // The page is made for reading: it shows the game's name and the signed amount, with a dot
    // between the thousands.
    EXPECT_THAT(page, HasSubstr("Ván Tiến Lên Miền Nam"));
    EXPECT_THAT(page, HasSubstr("+1.000 G"));
    // Another key, or another player's id with this key, shows nothing.
    EXPECT_THAT(http(path.substr(0, path.size() - 2) + "xx"), HasSubstr("404"));
    // The key is taken as everything after "key=", which requires it to be the last field of the
    // link. It is the winner's valid key, so the 404 must come from the id that does not belong to
    // it.
    EXPECT_THAT(http(fmt::format("/pages/own/gold?uid={}&key={}", loser.id, url.substr(url.find("key=") + 4))),
                HasSubstr("404"));
}

TEST_F(Profile, AFirstSocialSignInChoosesANameOnce)
{
    // The sign-in carries the social identity and its token in Base64, while the choice of a name
    // sends the same two values plain. Both must describe the same identity, or the name would be
    // given to another one.
    const auto socialSignIn = [&] {
        return post(sign(fmt::format("apiName=loginNew&username={}&password={}&openid=1&provider=google&version=1.0"
                                     "&did=d",
                                     toBase64("an@mail.vn"), toBase64("access-token"))));
    };
    const auto chooseName = [&](std::string_view nick, std::string_view phone) {
        return post(sign(fmt::format("apiName=checknick&displayname={}&socialid=an@mail.vn&socialtoken=access-token"
                                     "&phone={}&provider=google&campaign=&extra=&version=1.0&did=d",
                                     toBase64(nick), phone)));
    };
    // Before a name is chosen the sign-in is refused even with a valid identity. The tries below
    // must all leave that state as it is, so that the good name can still be taken.
    EXPECT_EQ(socialSignIn()["status"].asInt(), 0);
    EXPECT_EQ(chooseName("an_99", "0912345678")["status"].asInt(), 0);  // too short
    EXPECT_EQ(chooseName("an 999", "0912345678")["status"].asInt(), 0); // a blank
    EXPECT_EQ(chooseName("an_999", "12345")["status"].asInt(), 0);
    // Creating a player with this name first makes it occupied; the name itself has a valid form,
    // so the refusal is for the duplicate.
    person("taken_1");
    EXPECT_EQ(chooseName("taken_1", "0912345678")["status"].asInt(), 0);

    const JsonDocument chosen = chooseName("an_999", "0912345678");
    ASSERT_EQ(chosen["status"].asInt(), 1) << chosen.toString();
    EXPECT_EQ(chosen["data"].at(0)["nick"].asString(), "an_999");
    EXPECT_EQ(chosen["data"].at(0)["isowner"].asString(), "0");
    // The same request that was refused at the start now succeeds, and the equal user ids show
    // that it opens the account made by the choice of the name and not a second one.
    const JsonDocument signedIn = socialSignIn();
    ASSERT_EQ(signedIn["status"].asInt(), 1);
    EXPECT_EQ(signedIn["data"].at(0)["uid"].asString(), chosen["data"].at(0)["uid"].asString());
}

} // namespace
} // namespace sandbox
