/*
 * Exercises the sandbox's web service over HTTP: configuration and linked pages, registration,
 * tokens, stored accounts, avatars, friends and mail, phone cards, and faults produced on request.
 * Raw http calls return the whole response with its headers, whereas post and Person::call give
 * the JSON reply, whose status tells whether the request was accepted. Signed calls hash their
 * fields in a fixed order, and those made for a player add that player's token. Several tests rely
 * on state that one call leaves for the next, such as a spent captcha, a renewed token or a used
 * card.
 */
#include "SandboxFixture.h"

#include "base/Text.h"
#include "fixtures/TemporaryHome.h"
#include "sandbox/support/Crypto.h"
#include "sandbox/support/Strings.h"
#include "sandbox/web/TopUpCalls.h"

#include <set>

namespace sandbox {
namespace {

using testing::HasSubstr;
using testing::Not;

class WebService : public SandboxFixture {
protected:
    JsonDocument captcha() { return post(sign("apiName=FncGetCapcha&version=1.0&did=d")); }

    /// The device id is sent early but signed late.
    JsonDocument signUp(const std::string& name, const std::string& password, const std::string& digits)
    {
        // In the signed text "0123" is openid 0, campaign 1, channel 2 and subchannel 3 run
        // together. The captcha digits follow, then version 1.0 and the device id d. A field that
        // moves in this order breaks the signature even if the query is unchanged.
        const std::string encoded = toBase64(password);
        return post(
            fmt::format("apiName=register_v3&reserved=&username={}&password={}&did=d&openid=0&provider=&campaign=1"
                        "&channel=2&subchannel=3&captcha={}&version=1.0&authen=&sign={}",
                        name, encoded, digits, md5Hex("register_v3" + name + encoded + "0123" + digits + "1.0d")));
    }
};

TEST_F(WebService, PointsTheClientAtItsRealPorts)
{
    // The config must carry the endpoint the service really listens on, not a fixed port, or
    // clients would call the wrong place.
    const std::string config = http("/mirovale.z708/gameconfig.txt?v=1");
    EXPECT_THAT(config, HasSubstr(R"("API":")" + sandbox->configEndpoint() + "/api?"));
    EXPECT_THAT(config, Not(HasSubstr(":8708")));
    EXPECT_THAT(http("/mirovale.z708/apiconfig.txt?v=1"), HasSubstr("loginNew"));

    const JsonDocument games = person("an").call("listgame");
    EXPECT_EQ(games["data"].size(), gameKinds().size());
    for (const JsonReader& game : games["data"].elements()) {
        EXPECT_TRUE(findGameKind(game["gameid"].asInt()));
        EXPECT_EQ(game["port"].asString(), std::to_string(sandbox->gamePort()));
    }
}

TEST_F(WebService, AnswersEveryLinkOfItsConfiguration)
{
    const std::string response = http("/mirovale.z708/gameconfig.txt");
    // The response begins with its HTTP headers, so parsing starts at the first brace, where the
    // JSON body opens.
    const JsonDocument config(response.substr(response.find('{')));
    const struct {
        const char *key, *file, *type;
    } links[] = {
        {"FanPage", "", "text/html"},           {"PlayStore", "", "text/html"},
        {"AppLinkFacebook", "", "text/html"},   {"ImageUrlAppFacebook", "", "image/png"},
        {"AvatarPath", "12.png", "image/png"},  {"AvatarPath", "matna.jpg", "image/"},
        {"AvatarPath", "matna5.jpg", "image/"},
    };
    for (const auto& [key, file, type] : links) {
        // A page link is complete in itself, while AvatarPath is a folder that needs a file name
        // after it. The endpoint is cut off because http takes a path.
        const std::string path = config[key].asString().substr(sandbox->configEndpoint().size()) + file;
        // Comparing only the beginning lets "image/" stand for whichever image format is served.
        EXPECT_TRUE(http(path).starts_with(fmt::format("HTTP/1.1 200 OK\r\nContent-Type: {}", type))) << path;
    }
    // An unknown page, an empty file name and paths that climb out of their folder must all be not
    // found, so that settings.json cannot be fetched this way.
    for (const char* path : {"/pages/nowhere", "/avatars/", "/avatars/../settings.json", "/images/../settings.json"})
        EXPECT_TRUE(http(path).starts_with("HTTP/1.1 404")) << path;
}

TEST_F(WebService, LinksEveryPageTypeToAPageOfItsOwn)
{
    // Collects the headings: ten types must give ten different ones, so two types that shared a
    // page would make the set smaller.
    std::set<std::string> titles;
    for (const char* type : {"ThongBaoChung", "KhuyenMai", "TyGia", "LichSuNapGold", "LichSuGold", "HuongDanDoiThuong",
                             "QuiDinhTaoBang", "SuKienBangHoi", "ThaoLuanBangHoi", "TinNhanhBangHoi"}) {
        SCOPED_TRACE(type);
        const JsonDocument link = person("an").call("getlinkbytype", fmt::format("id=7&type={}&", type));
        ASSERT_EQ(link["status"].asInt(), 1);
        EXPECT_EQ(link["data"].at(0)["type"].asString(), type);
        const std::string url = link["data"].at(0)["url"].asString();
        ASSERT_TRUE(url.starts_with(sandbox->configEndpoint())) << url;
        const std::string page = http(url.substr(sandbox->configEndpoint().size()));
        EXPECT_TRUE(page.starts_with("HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8"));
        const auto title = page.find("<h1>");
        ASSERT_NE(title, std::string::npos);
        titles.insert(page.substr(title, page.find("</h1>") - title));
    }
    EXPECT_EQ(titles.size(), 10U);

    // A type that is not in the list is refused. An id with a stray character is merely dropped,
    // so the link ends with the type.
    EXPECT_EQ(person("an").call("getlinkbytype", "id=1&type=../settings.json&")["status"].asInt(), 0);
    const JsonDocument odd = person("an").call("getlinkbytype", "id=1#x&type=TyGia&");
    EXPECT_THAT(odd["data"].at(0)["url"].asString(), testing::EndsWith("/pages/link/TyGia"));
}

TEST_F(WebService, RegistersOncePerCaptchaAndName)
{
    const JsonDocument picture = captcha();
    const JsonReader bytes = picture["data"].at(0)["base64ImageCapcha"];
    // A PNG file starts with the byte 0x89 followed by the letters PNG, so index 1 must be 'P'.
    EXPECT_EQ(bytes.at(1).asInt(), 'P');
    EXPECT_LE(bytes.size(), 4096U);
    // Any attempt uses up the captcha: after the wrong guess, even the right answer to the same
    // picture is refused.
    EXPECT_EQ(signUp("newcomer", "secret1", "0")["status"].asInt(), 0);
    EXPECT_EQ(signUp("newcomer", "secret1", sandbox->captchaAnswer())["status"].asInt(), 0)
        << "spent by the wrong guess";

    const std::string password = "ab>cd?>>>"; // "+" and "/" in Base64
    // The password encodes to YWI+Y2Q/Pj4+, and the sign-in below works only if it survived the
    // trip unchanged. Among the names, NewComer fails because newcomer was taken just before it,
    // so case makes no difference; the order of these two matters.
    const struct {
        const char* name;
        int status;
    } cases[] = {{"newcomer", 1}, {"NewComer", 0}, {"short", 0}, {"x');DROP", 0}};
    for (const auto& [name, status] : cases) {
        // Each attempt needs a captcha of its own, or the later names would be refused for a spent
        // one and prove nothing.
        captcha();
        EXPECT_EQ(signUp(name, password, sandbox->captchaAnswer())["status"].asInt(), status) << name;
    }
    Person newcomer(*this, "newcomer");
    EXPECT_EQ(newcomer.signInOnWeb("wrong")["status"].asInt(), 0);
    EXPECT_EQ(newcomer.signInOnWeb(password)["data"].at(0)["coin"].asString(), "1.000.000")
        << "the profile's gold is written as the player reads it";
}

TEST_F(WebService, ChecksSignaturesAndTokens)
{
    Person& an = person("an");
    // Calls with any pairing of id and token and returns the status: 1 is accepted, 2 a missing
    // token or another player's, 1002 an expired one, and 1006 one that has been replaced.
    const auto with = [&](int id, const std::string& token) {
        Person caller(*this, "");
        caller.id = id;
        caller.token = token;
        return caller.call("gettoponline")["status"].asInt();
    };
    // The old token travels as a field here and takes no part in the signature, so an expired one
    // can still be exchanged for a new one.
    const auto renew = [&](const std::string& token) {
        return post(sign(fmt::format("apiName=renewtoken&uid={}&token={}&version=1.0&did=d", an.id, token)));
    };
    EXPECT_EQ(with(an.id, an.token), 1);
    EXPECT_EQ(with(an.id, ""), 2);
    EXPECT_EQ(with(person("binh").id, an.token), 2);
    EXPECT_EQ(post("apiName=FncGetCapcha&version=1.0&did=d&sign=0")["status"].asInt(), 2);
    // The fallback of -1 keeps a reply without a status from passing for 0.
    EXPECT_EQ(an.call("noSuchCall")["status"].asInt(-1), 0);

    sandbox->expireToken("an");
    EXPECT_EQ(with(an.id, an.token), 1002);
    EXPECT_EQ(renew("guess")["status"].asInt(), 1006);
    const std::string renewed = renew(an.token)["data"].at(0)["token"].asString();
    EXPECT_EQ(with(an.id, renewed), 1);

    // A new sign-in replaces the token, so the renewed one, valid a moment ago, now gets 1006.
    an.signInOnWeb();
    EXPECT_EQ(with(an.id, renewed), 1006) << "signed in elsewhere";
}

TEST_F(WebService, KeepsAccountsAcrossARestartWithoutTheirPasswords)
{
    const TemporaryHome home;
    restart({.dataFolder = home.path(), .populated = false});
    // A won match lifts the balance above the starting gold. Without that, an account created
    // afresh after the restart would show the same number and hide a loss of data.
    run(deal({}, {{"3s", "4s"}, 1}), {"1 3s"});
    const long long gold = sandbox->account("p1").gold;
    ASSERT_GT(gold, AccountCalls::kStartingGold);

    restart({.dataFolder = home.path()});
    // Both servers use the same folder, so the second knows this balance only from what the first
    // one stored.
    EXPECT_EQ(Person(*this, "p1").signInOnWeb()["data"].at(0)["coin"].asString(), text::groupDigits(gold, '.'));
    EXPECT_THAT(readFile(home.path() / "sandbox.db"), Not(HasSubstr("secret1")));
}

TEST_F(WebService, ServesStockAndUploadedAvatars)
{
    Person& an = person("an");
    EXPECT_THAT(http("/avatars/" + sandbox->account("an").avatar), HasSubstr("\x89PNG"));

    // The query is signed with the player's token, while the picture goes in the body as Base64
    // between multipart boundaries. The declared name ends in .png whatever the bytes are.
    const auto upload = [&](const std::string& file) {
        const std::string query =
            fmt::format("apiName=upavatarnew&uid={0}&originalname={0}.png&version=1.0&did=d", an.id);
        return http("/api?" + sign(query, an.token),
                    "\r\n--1\r\nA: b\r\n\r\nContent-Transfer-Encoding: base64\r\n\r\n" + toBase64(file) +
                        "\r\n--1--\r\n");
    };
    // The content decides, not the name: HTML is refused, and bytes that start with GIF89a are
    // accepted and later served as image/gif in spite of the .png name.
    EXPECT_THAT(upload("<html>"), HasSubstr(R"("status":0)"));
    EXPECT_THAT(upload("GIF89a mine"), HasSubstr(R"("status":1)"));
    const JsonDocument info = an.call("userinfo", fmt::format("targetuid={}&", an.id));
    const std::string served = http("/avatars/" + info["data"].at(0)["avatar"].asString());
    EXPECT_THAT(served, HasSubstr("image/gif"));
    EXPECT_TRUE(served.ends_with("GIF89a mine"));
}

TEST_F(WebService, CarriesFriendRequestsAndMail)
{
    Person &an = person("an"), &binh = person("binh");
    const std::string toAn = fmt::format("targetuid={}&", an.id), toBinh = fmt::format("targetuid={}&", binh.id);
    an.call("sendaddfriend", toBinh + "message=Kết bạn nhé&");
    // The sender tries to accept the request on binh's behalf; it has to stay open for binh to
    // answer below.
    EXPECT_EQ(an.call("answeraddfriendmessage", toBinh + "accept=1&")["status"].asInt(), 0)
        << "only the one asked answers";
    EXPECT_EQ(binh.call("getlistaddfriendmessage")["data"].at(0)["nickname"].asString(), "an");
    binh.call("answeraddfriendmessage", toAn + "accept=1&");
    EXPECT_EQ(an.call("getListFriend")["data"].at(0)["nickname"].asString(), "binh");

    // Mail text is sent as Base64 and read back decoded. It shows up in the receiver's list and
    // not in the sender's.
    an.call("sendofflinemessagetouser", toBinh + "message=" + toBase64("Chào bạn") + "&");
    EXPECT_EQ(binh.call("messages")["data"].at(0)["t"].asString(), "Chào bạn");
    EXPECT_EQ(an.call("messages")["data"].size(), 0U);
}

TEST_F(WebService, TellsWhereEachFriendIsAndRefusesARequestBetweenFriends)
{
    Person& an = person("an");
    // Three kinds of presence: binh has entered a game, chi is signed in without one, and dung has
    // an account but never connects.
    player("binh");
    person("chi");
    sandbox->addAccount("dung", "hoasen77");
    for (const char* name : {"binh", "chi", "dung"}) {
        sandbox->askFriend(name, "an");
        an.call("answeraddfriendmessage", fmt::format("targetuid={}&accept=1&", sandbox->account(name).id));
    }
    std::map<std::string, std::string> where;
    const JsonDocument friends = an.call("getListFriend");
    // Status and game are joined with a space, so a friend outside any game gives "online " with
    // the space at the end.
    for (const JsonReader& friendOf : friends["data"].elements())
        where[friendOf["nickname"].asString()] = friendOf["status"].asString() + " " + friendOf["gamename"].asString();
    EXPECT_EQ(where["binh"], "online Tiến Lên") << "in a game's lobby";
    EXPECT_EQ(where["chi"], "online ") << "in the hall";
    EXPECT_EQ(where["dung"], "offline ");

    const JsonDocument again = an.call("sendaddfriend", fmt::format("targetuid={}&", sandbox->account("chi").id));
    EXPECT_EQ(again["status"].asInt(), 0);
    // The three accepted requests have left the list as well.
    EXPECT_EQ(an.call("getlistaddfriendmessage")["data"].size(), 0U);
}

TEST_F(WebService, TakesEachPhoneCardOnceAndListsItInItsOwnersHistory)
{
    const PhoneCard& card = phoneCards()[2];
    const std::string fields = fmt::format("serial={}&code={}&provider={}&", card.serial, card.code, card.provider);
    Person &an = person("an"), &binh = person("binh");
    // Read before the card is used, since the reply gives the new total and not the amount added.
    const long long before = sandbox->account("an").gold;
    const JsonDocument done = an.call("useCard", fields);
    ASSERT_EQ(done["status"].asInt(), 1);
    EXPECT_EQ(done["data"].at(0)["gold"].asString(), std::to_string(before + card.value));
    // A card is spent for everyone, not just for the player who used it, and the refusal adds no
    // gold.
    EXPECT_EQ(binh.call("useCard", fields)["message"].asString(), "Thẻ này đã được sử dụng.");
    EXPECT_EQ(sandbox->account("binh").gold, AccountCalls::kStartingGold);

    const auto history = [&](Person& person) {
        const JsonDocument link = person.call("getlinkbytype", "id=&type=LichSuNapGold&");
        return http(link["data"].at(0)["url"].asString().substr(sandbox->configEndpoint().size()));
    };
    EXPECT_THAT(history(an), HasSubstr(card.network));
    EXPECT_THAT(history(binh), Not(HasSubstr(card.network)));

    // Feedback is taken without a uid or token, but it needs a title.
    EXPECT_EQ(post(sign("apiName=feedbackad&title=" + toBase64("Hay") + "&content=" + toBase64("Rất vui") +
                        "&version=1.0&did=d"))["status"]
                  .asInt(),
              1);
    EXPECT_EQ(post(sign("apiName=feedbackad&title=&content=" + toBase64("x") + "&version=1.0&did=d"))["status"].asInt(),
              0);
}

// An escape counts only with two hex digits after the percent sign, in either case: "%4" is too
// short and "%zz1" is not hex, so both stay as they are. "+" is not turned into a space, which
// Base64 values in a query depend on.
TEST(SandboxStrings, DecodesOnlyWholePercentEscapes)
{
    const struct {
        const char *encoded, *decoded;
    } cases[] = {
        {"1%26provider%3D4", "1&provider=4"},
        {"%e1%BB%87", "ệ"},
        {"100%", "100%"},
        {"%4", "%4"},
        {"%zz1", "%zz1"},
        {"a+b", "a+b"},
    };
    for (const auto& [encoded, decoded] : cases)
        EXPECT_EQ(percentDecoded(encoded), decoded) << encoded;
}

TEST_F(WebService, FailsAndDelaysOnRequest)
{
    const std::string file = "/mirovale.z708/gameconfig.txt";
    // The fault covers two replies, so the third request succeeds again. The status code is read
    // at offset 9, just after "HTTP/1.1 ".
    sandbox->disturbReply("gameconfig.txt", {.httpStatus = 500, .times = 2});
    for (const char* status : {"500", "500", "200"})
        EXPECT_EQ(http(file).substr(9, 3), status);
    sandbox->disturbReply("gameconfig.txt", {.cut = true});
    EXPECT_EQ(http(file), "");

    sandbox->disturbReply("gameconfig.txt", {.delay = 3s, .body = "{oops"});
    // Measured on the test's own clock, which the delayed request has to move forward by at least
    // three seconds.
    const Millis asked = now;
    EXPECT_TRUE(http(file).ends_with("{oops"));
    EXPECT_GE(now - asked, 3s);
    // Three requests for the status codes, one cut off and one delayed make five: disturbed calls
    // are counted too.
    EXPECT_EQ(sandbox->webCalls("gameconfig.txt").size(), 5U);

    sandbox->stopWebService();
    EXPECT_TRUE(Socket(sandbox->webPort()).closed());
    sandbox->startWebService();
    EXPECT_THAT(http(file), HasSubstr("200 OK"));
}

} // namespace
} // namespace sandbox
