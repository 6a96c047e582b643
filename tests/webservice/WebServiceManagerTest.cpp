/*
 * Checks web calls from the bytes of the request to the state that the reply changes. The tests
 * make a call through web(), take the request with next(), answer it, and then look at the
 * recorded callbacks, the holders of lists and profile, or the key-value store. Several send a
 * good reply and then a refused one, since what the first left behind must be cleared in some
 * places and kept in others. The last test connects the services to the core and plays the host's
 * callbacks.
 */
#include "core/WebServiceLink.h"
#include "core/Z708Application.h"
#include "core/platform/PlatformHelper.h"
#include "core/rooms/Z708User.h"
#include "engine/services/HttpClient.h"
#include "engine/services/KeyValueStore.h"
#include "webservice/ConfigManager.h"
#include "webservice/CoreLink.h"
#include "webservice/ListHolders.h"
#include "webservice/ProfileManager.h"
#include "webservice/WebServiceTest.h"

namespace Z708::Core {
namespace {

using namespace std::literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using WebClient = WebServiceTest;

ProfileModel* profile()
{
    return ProfileManager::getInstance()->getProfile();
}

TEST_F(WebClient, FormsAndUploadsAreFramedAsTheServerExpects)
{
    web().getListGame();
    // The match covers the order of the headers and each space in them, so a tidied spelling would
    // fail here.
    EXPECT_THAT(request(next()).headers,
                ElementsAre(StartsWith("Host"), "Content-Type: application/x-www-form-urlencoded",
                            "User-Agent:Mozilla / 5.0 (Windows NT 6.1; WOW64) AppleWebKit / 537.36 (KHTML, like Gecko) "
                            "Chrome / 47.0.2526.80 Safari / 537.36",
                            "DeviceInfo:Test device", StartsWith("Content-Length")));
    EXPECT_EQ(engine::HttpClient::getInstance()->timeouts().read, 10s);

    // The sv literal carries its own length, so the zero byte does not end it and four bytes are
    // written: FF D8 00 01. They come back in the body below as /9gAAQ==. The file name sent there
    // is made from the user id 42 and not from photo.jpg.
    web().upAvatar(home.write("photo.jpg", "\xFF\xD8\0\x01"sv).string());
    const auto& upload = request(next());
    EXPECT_THAT(upload.headers, ElementsAre(StartsWith("Host"), "DeviceInfo:Test device",
                                            "Content-Type: application/x-www-form-urlencoded;boundary=123456789",
                                            StartsWith("Content-Length")));
    EXPECT_EQ(upload.body, "\r\n--123456789\r\nContent-Disposition: form-data; name=\"file\"; filename=\"42.png\"\r\n"
                           "Content-Type: application/octet-stream\r\n\r\nContent-Transfer-Encoding: base64\r\n\r\n"
                           "/9gAAQ==\r\n--123456789--\r\n");
    // The form call above left a read timeout of 10 seconds; the upload raises it, and sets the
    // connect timeout to the same 100 seconds.
    EXPECT_EQ(engine::HttpClient::getInstance()->timeouts().connect, 100s);
    EXPECT_EQ(engine::HttpClient::getInstance()->timeouts().read, 100s);
}

TEST_F(WebClient, ADownloadedTemplateIsNoFormat)
{
    // Only the three %s are places to fill, in order: the name, the user id and the version. %n,
    // %d, %20 and {} must pass through unchanged, although a printf or fmt formatter would take
    // them for directives.
    loadConfiguration(R"({"api":[{"key":"listgame","apiname":"games","url":"a=%s&%n%d%20{}&u=%s&v=%s"}]})");
    web().getListGame();
    const auto sent = next();
    EXPECT_EQ(request(sent).body, "a=games&%n%d%20{}&u=42&v=1.0");
    answer(sent, 1);
    EXPECT_THAT(heard, ElementsAre("listgame:1"));
}

TEST_F(WebClient, ACallThatCannotBeBuiltFailsLaterAndEndsTheOverlay)
{
    loadConfiguration("{}");
    // Shown by hand, so that the failures have an overlay to end.
    Z708Application::getInstance()->showLoading("");
    web().getListGame();
    web().upAvatar("/no/such/picture");
    // Nothing may be heard before the calls return: the failures are delivered once the loop runs,
    // so a caller is not called back in the middle of its own call.
    EXPECT_THAT(heard, IsEmpty());

    ASSERT_TRUE(server.pumpUntilIdle());
    EXPECT_THAT(heard, testing::UnorderedElementsAre("listgame:error", "upavatarnew:error"));
    EXPECT_FALSE(overlayShown());
    EXPECT_TRUE(quiet());
}

TEST_F(WebClient, ListenersMayComeAndGoDuringABroadcast)
{
    struct Listener : Core::IWebServiceListener {
        std::function<void()> onReply = [] {};
        int replies = 0;
        void onWebserviceError(const std::string&) override {}
        void onWebserviceSuccess(const std::string& tag, WebReply* reply) override
        {
            // Adds 1 only if the reply matches the API that was called and does not match another
            // one.
            replies += Api::kListGame.match(tag, reply) && !Api::kFriendList.match(tag, reply);
            onReply();
        }
    } leaving, staying, coming;
    // Changes the set of listeners while it is being told. Each must end with 1: the one that
    // leaves has already counted, the one after it is not skipped, and the newcomer still hears
    // the same reply.
    leaving.onReply = [&] {
        web().removeListener(&leaving);
        web().addListener(&coming);
    };
    web().addListener(&leaving);
    web().addListener(&staying);
    web().getListGame();
    answer(next(), 1);
    EXPECT_THAT((std::array{leaving.replies, staying.replies, coming.replies}), testing::Each(1));
}

TEST_F(WebClient, RepliesReplaceTheirHoldersLists)
{
    // Asks the holder again at each use, so the checks see the list as it is at that moment.
    const auto games = [] { return ListGameManager::getInstance()->getListGame(); };
    web().getListGame();
    answer(next(), shipped("listgame_default.json"));
    EXPECT_EQ(games().size(), 12u);
    web().getListGame();
    // A refused reply leaves the list empty instead of keeping the twelve games.
    answer(next(), 5);
    EXPECT_THAT(games(), IsEmpty());

    web().getFriendList();
    answer(next(), R"({"status":1,"data":[{"uid":"1"},{"uid":"2"}]})");
    // The search writes to the same holder as the friend list, so friend 3 replaces friends 1 and
    // 2.
    web().searchFriend("an");
    answer(next(), R"({"status":1,"data":[{"uid":"3"}]})");
    EXPECT_THAT(FriendManager::getInstance()->getListFriend(),
                ElementsAre(testing::Property(&FriendInfo::getUid, "3")));

    // For this game the rows must land in the TLMN holder and leave the SamLoc holder alone.
    web().GetTopUserBySpecialGame("40");
    answer(next(), R"({"status":1,"data":[{"list":[{"nickname":"An"}]}]})");
    lastReply = nullptr; // the rows outlive their reply
    EXPECT_EQ(TopUserTLMNManager::getInstance()->getListTopTLMNUser().at(0)->getNickName(), "An");
    EXPECT_THAT(TopUserSamLocManager::getInstance()->getListTopSamLocUser(), IsEmpty());
}

TEST_F(WebClient, SigningInInstallsTheProfileButRegisteringDoesNot)
{
    // 9000000001 does not fit in 32 bits, so a narrower type on the way would change it.
    const std::string reply = R"({"status":1,"data":[{"uid":"9000000001","token":"T9"}]})";
    web().signup("an", "", "pw", "X7");
    answer(next(), reply);
    EXPECT_EQ(profile()->getUID(), 42);

    web().login("an", "pw", "0", "");
    answer(next(), reply);
    EXPECT_EQ(profile()->getUID(), 9000000001);
    // This call installs its reply as the profile even when it is refused, as the status read from
    // the profile shows.
    web().checkNick("An", "1", "t", "", "google", "1", "");
    answer(next(), 5);
    EXPECT_EQ(profile()->getStatus(), 5);
}

TEST_F(WebClient, ASignInOnItsWayIsNotSentTwice)
{
    // The replies differ in pass, so the profile tells which sign-in it came from.
    const std::string reply = R"({"status":1,"data":[{"uid":"7","pass":"first"}]})";
    web().login("an", "pw", "0", "");
    const std::size_t first = next("loginNew");
    // A second tap, or the saved sign-in, while the first is on its way.
    web().login("an", "pw", "0", "");
    answer(first, reply);
    EXPECT_TRUE(quiet()) << "only one sign-in was sent";
    EXPECT_EQ(profile()->getPass(), "first");

    // Answered, or failed on the way, a sign-in may be asked for again.
    web().login("an", "pw", "0", "");
    // A lost connection must end the sign-in that is under way, or the login after it would be
    // held back and its request never arrive.
    dropConnection(next("loginNew"));
    web().login("an", "pw", "0", "");
    answer(next("loginNew"), R"({"status":1,"data":[{"uid":"7","pass":"second"}]})");
    EXPECT_EQ(profile()->getPass(), "second");
}

TEST_F(WebClient, AnUploadedAvatarReachesTheProfileAndTheUser)
{
    const auto user = makeRef<Z708User>(42, "an", true);
    Z708Application::getInstance()->ownUser = user;
    // Here the picture is an asset found by its bare name, while the framing test passes a full
    // path.
    home.addAsset("photo.jpg", "picture");
    // The second reply is refused and brings no path, so the path from the first must stay in both
    // the profile and the user.
    for (const char* reply : {R"({"status":1,"data":[{"avatarpath":"avatars/42.png"}]})", R"({"status":5})"}) {
        web().upAvatar("photo.jpg");
        answer(next(), reply);
        EXPECT_EQ(profile()->getAvatar(), "avatars/42.png");
        EXPECT_EQ(user->getAvatar(), "avatars/42.png");
    }
}

TEST_F(WebClient, EveryCampaignReplyDecidesTheCampaign)
{
    // The cases build on each other: the refused reply and the unreadable one each follow an
    // accepted Spring, so a campaign left in place would show. The name is the part before the
    // bar: "Spring|42" gives "Spring".
    const struct {
        const char* reply;
        const char* campaign;
    } cases[] = {
        {R"({"status":1,"data":[{"cpi":"Spring|42"}]})", "Spring"},
        {R"({"status":5,"data":[{"cpi":"Autumn|7"}]})", ""},
        {R"({"status":1,"data":[{"cpi":"Spring|42"}]})", "Spring"},
        {"<html>", ""},
    };
    for (const auto& [reply, campaign] : cases) {
        web().AddAdWord("a", "");
        answer(next(), reply);
        EXPECT_EQ(engine::KeyValueStore::getInstance()->getString("cpi"), campaign) << reply;
        EXPECT_EQ(Z708Application::getInstance()->getCampain(), campaign) << reply;
    }
}

TEST_F(WebClient, ServesTheCoreAndTheHostsCallbacks)
{
    linkWebServiceToCore();
    const auto& source = WebServiceLink::getInstance()->signInSource;
    profile()->setPass("pw");
    // In order: the user id, the password set above, the e-mail from signIn(), the zone name from
    // the configuration and the device id from the recording host.
    EXPECT_THAT(source->signInDetails().value(), testing::FieldsAre(42, "pw", "an@example.org", "Kovra", "DEV"));

    // The text is split at the bars, and the last three of its four parts become field1 to field3.
    PlatformHelper::getInstance()->callbackPlatform(60, "w|x|y|z");
    EXPECT_THAT(request(next("depositInAppGoogle")).body, HasSubstr("field1=x&field2=y&field3=z"));
    // The two parts reach the login as Base64: a becomes YQ== and b becomes Yg==.
    PlatformHelper::getInstance()->callbackPlatform(10, "a|b");
    EXPECT_THAT(request(next("loginNew")).body, HasSubstr("username=YQ==&password=Yg==&openid=1&provider=google"));
    EXPECT_EQ(ConfigManager::getInstance()->getDomainOpenId(), "google");

    // This load is left unanswered, so the details are asked for while it is pending. They are
    // still given, whereas without a profile there are none.
    ConfigManager::getInstance()->loadconfig();
    EXPECT_EQ(source->signInDetails()->zoneName, "") << "while no configuration is loaded";
    ProfileManager::getInstance()->setProfile(nullptr);
    EXPECT_FALSE(source->signInDetails());
}

} // namespace
} // namespace Z708::Core
