/*
 * Checks how the configuration manager fetches its two text files from a local test server, falls
 * back to other values when a text can't be used, and keeps the saved sign-in. The fixture
 * registers itself as the load listener and turns each callback into text in outcomes, so a test
 * can compare their number and order. load() installs a handler that answers by itself and then
 * drains the server, while startLoad() alone leaves a test free to answer request by request. What
 * was parsed is read back from the API model and the game model.
 */
#include "webservice/ConfigManager.h"
#include "engine/services/KeyValueStore.h"
#include "webservice/WebServiceTest.h"

namespace Z708::Core {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::string kApiPath = "/mirovale.z708/apiconfig.txt?v=1";
const std::string kGamePath = "/mirovale.z708/gameconfig.txt?v=1";

class Configuration : public DeploymentTest, private IConfigListener {
protected:
    static ConfigManager& config() { return *ConfigManager::getInstance(); }

    void startLoad()
    {
        // Emptied before the load begins, so a test that starts two loads judges only what is
        // reported after the second start.
        outcomes.clear();
        config().setLoadConfigListener(this);
        config().loadconfig();
    }

    /// Loads from a server that refuses each file so many times before it serves the text.
    void load(int apiFailures, int gameFailures, const std::string& text = "{}")
    {
        attempts.clear();
        // The counts and the text are captured by copy, so the handler does not refer to
        // parameters of a call that has ended; attempts is reached through this and shared with
        // the test.
        server.setHandler([=, this](const TestHttpServer::Request& request) {
            const int failures = request.target == kApiPath ? apiFailures : gameFailures;
            // The count goes up before it is compared: with 2 failures, attempts 1 and 2 get 503,
            // and attempt 3, being greater than 2, gets 200.
            return TestHttpServer::Reply{++attempts[request.target] > failures ? 200 : 503, text, {}};
        });
        startLoad();
        ASSERT_TRUE(server.pumpUntilIdle());
    }

    std::string outcomes;
    std::map<std::string, int> attempts;

private:
    void onLoadConfigError() override { outcomes += "error;"; }
    void onLoadConfigSuccess() override { outcomes += "success;"; }
};

std::vector<std::string> choices(const std::vector<TimeOutModel>& list)
{
    std::vector<std::string> texts;
    for (const TimeOutModel& choice : list)
        texts.push_back(fmt::format("{}={}", choice.getTimeOut(), choice.getName()));
    return texts;
}

TEST_F(Configuration, EachFileIsTriedThreeTimes)
{
    // In {2, 1, 3, 2} the API file is served on its third attempt and the game file on its second,
    // which still makes one success. 9 is more failures than there are attempts, so that file is
    // given up after 3. Each failed file reports its own error, and one is enough to prevent the
    // success.
    const struct {
        int apiFailures, gameFailures, apiAttempts, gameAttempts;
        const char* outcomes;
    } cases[] = {
        {0, 0, 1, 1, "success;"}, {2, 1, 3, 2, "success;"},     {9, 0, 3, 1, "error;"},
        {0, 9, 1, 3, "error;"},   {9, 9, 3, 3, "error;error;"},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(fmt::format("{} and {} failures", expected.apiFailures, expected.gameFailures));
        load(expected.apiFailures, expected.gameFailures);
        EXPECT_EQ(outcomes, expected.outcomes);
        // Comparing the whole map also proves that no other address was requested.
        EXPECT_EQ(attempts,
                  (std::map<std::string, int>{{kApiPath, expected.apiAttempts}, {kGamePath, expected.gameAttempts}}));
    }
}

TEST_F(Configuration, SuccessWaitsForBothFilesOfTheLatestLoad)
{
    startLoad();
    // Requests are numbered from 0: 0 and 1 belong to the first load, 2 and 3 to the second.
    // Waiting for each pair before going on keeps that numbering fixed.
    server.waitForRequest(1);
    startLoad();
    server.waitForRequest(3);
    // Both replies of the superseded load and one of the latest do not add up to a success.
    for (const std::size_t index : {0, 1, 3}) {
        server.reply(index, {200, "{}", {}});
        EXPECT_EQ(outcomes, "");
    }
    server.reply(2, {200, "{}", {}});
    EXPECT_EQ(outcomes, "success;");
}

TEST_F(Configuration, ATextThatIsNotJsonGivesWayToTheShippedCopy)
{
    // The text breaks off inside a string, so it can't be parsed although it came with status 200.
    // The load still reports success.
    load(0, 0, R"({"api":[{"key":"list)");
    EXPECT_EQ(outcomes, "success;");
    EXPECT_EQ(config().getConfigAPIModel()->getTemplate("listgame").apiname, "listgame");
    EXPECT_EQ(config().getConfigGameModel()->getLinkAPI(), "http://127.0.0.1:8708/api?");

    // With the assets broken as well, the models answer with defaults; the root path equals the
    // resourceServer value that restart() writes to settings.json.
    home.addAsset("apiconfig.txt", "broken too");
    home.addAsset("gameconfig.txt", "broken too");
    load(0, 0, "<html>");
    EXPECT_EQ(config().getConfigAPIModel()->getTemplate("listgame").url, "");
    EXPECT_EQ(config().getConfigGameModel()->getRootPath(), "http://default/");
    EXPECT_EQ(config().getConfigGameModel()->getZoneName(), "Kovra");
}

TEST_F(Configuration, TheShippedCopySwitchesEveryFeatureOn)
{
    ConfigGameModel game;
    game.parse(shipped("gameconfig.txt"));
    EXPECT_GE(game.getVersion(), 2) << "the top-up dialog's card, rate and history tabs";
    EXPECT_LT(game.getVerDisableIAP(), 3) << "its store tab";
    EXPECT_GE(game.getTatDoiThuong(), 2) << "the reward exchange";
    EXPECT_GE(game.getTatEvent(), 2) << "events, the fan page and gold transfers";
    EXPECT_LT(game.getVersionUpdate(), 3) << "no update notice";
    EXPECT_GT(game.getTimeToUpdateTimePlay(), 0) << "or a table reports its play time every second";
}

TEST_F(Configuration, ReadsSwitchesTemplatesAndTurnTimes)
{
    // load() serves this one text for both files, and each model picks out its own keys. Of two
    // entries with the same key the first wins, and the 7 between them is passed over.
    load(0, 0, R"({"api":[{"key":"k","apiname":"first","url":"u"},7,{"key":"k","apiname":"second","url":"u"}],
        "ForceUpdate":5, "isCheckLoginGoogle":1, "TatEventAndroid":"2", "TatDoiThuongANDROID":2,
        "TimeOutTextDefault":"10,10 s;20,20 s,x", "TimeOutTextBinh":"", "TimeOutTextTienLen":"30;5,5 s;"})");
    EXPECT_EQ(config().getConfigAPIModel()->getTemplate("k").apiname, "first");
    const ConfigGameModel& game = *config().getConfigGameModel();
    EXPECT_TRUE(game.getForceUpdate());
    EXPECT_FALSE(game.getIsCheckLoginGoogle());
    EXPECT_EQ(game.getTatEvent(), 0);
    EXPECT_EQ(game.getTatDoiThuong(), 2);
    EXPECT_THAT(choices(game.listTimeOutDefault), ElementsAre("10=10 s", "20=20 s"));
    EXPECT_EQ(choices(game.listTimeOutBinh), choices(game.listTimeOutDefault));
    // Semicolons part the choices and a comma parts the number from its name. "30" has no comma
    // and the last semicolon is followed by nothing, so both give 0 without a name.
    EXPECT_THAT(choices(game.listTimeOutTienLen), ElementsAre("0=", "5=5 s", "0="));
    EXPECT_EQ(choices(game.listTimeOutCoUp), choices(game.listTimeOutTienLen));
}

TEST_F(Configuration, TheAttributionKeyIsNotLogged)
{
    // Set here instead of through load(), which could not give the two files different texts.
    server.setHandler([](const TestHttpServer::Request& request) {
        return TestHttpServer::Reply{
            200, request.target == kGamePath ? R"({"AppFlyerKey":"K3Y","runmess":"hello"})" : "{}", {}};
    });
    startLoad();
    ASSERT_TRUE(server.pumpUntilIdle());
    EXPECT_EQ(config().getConfigGameModel()->getAppFlyerKey(), "K3Y");
    // Without this check the next one would also pass if nothing were logged at all.
    EXPECT_TRUE(log.contains("hello"));
    EXPECT_FALSE(log.contains("K3Y"));
}

TEST_F(Configuration, TheSavedSignInSurvivesARestart)
{
    EXPECT_THAT(config().getSavePass(), IsEmpty());
    EXPECT_FALSE(config().getAutoLogin());
    config().saveAutoLogin("an", "Plaintext", 1, "google");
    config().setAutoLogin(true);

    // The singletons are replaced here, so what is read below comes from the store and not from
    // memory.
    restart();
    // The published RC4 vector for "Key" and "Plaintext", BBF316E8D940AF0AD3.
    EXPECT_EQ(engine::KeyValueStore::getInstance()->getString("pass"), "u/MW6NlArwrT");
    // That form only hides the password from a glance: the file must be the owner's alone.
    namespace fs = std::filesystem;
    EXPECT_EQ(fs::status(home.path() / "store.json").permissions() & (fs::perms::group_all | fs::perms::others_all),
              fs::perms::none);
    EXPECT_EQ(config().getSaveUsername(), "an");
    EXPECT_EQ(config().getSavePass(), "Plaintext");
    EXPECT_EQ(config().getOpenId(), "1");
    EXPECT_EQ(config().getDomainOpenId(), "google");
    EXPECT_TRUE(config().getAutoLogin());
}

} // namespace
} // namespace Z708::Core
