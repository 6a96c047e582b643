/*
 * Starts the client with replies of the web service bent beforehand, and follows the loading
 * screen to the sign-in screen, an update box or a retry. The replies have to be arranged before
 * `launch`, since the loading screen asks for them as it runs. The host records what the client
 * asks of the platform, such as opened pages and the report of the configuration.
 */
#include "journeys/InBothShapes.h"
#include "webservice/ConfigManager.h"

namespace {

using testing::ElementsAre;

class Loading : public Journey {
protected:
    using Journey::Journey;

    // Version 3 is enough for the client to offer an update, where version 2 in the test below is
    // not. With an empty text the box shows the client's own wording, so that is what is awaited.
    void launchWithUpdate(bool forced, const std::string& text)
    {
        const JsonObject config{
            {"VersionPlayStore", 3}, {"ForceUpdate", forced ? 1 : 0}, {"ContentUpdate", text}, {"PlayStore", kStore}};
        sandbox.disturbReply("gameconfig.txt", {.body = config.toString()});
        launch();
        awaitText(text.empty() ? tr("update_available") : text);
        advance(0.2F);
    }

    static constexpr const char* kStore = "https://store.example/z708";
};

/// What a newcomer meets first, as it looks in either shape of window.
using LoadingLook = InBothShapes<Loading>;
INSTANTIATE_IN_BOTH_SHAPES(LoadingLook);

TEST_F(Loading, FillsItsBarThenReportsTheConfigurationAndStopsListening)
{
    sandbox.disturbReply("gameconfig.txt",
                         {.body = R"({"VersionPlayStore": 2, "AppFlyerID": "id", "AppFlyerKey": "key"})"});
    launch();
    awaitText("100%");
    advance(0.4F);
    // The full bar comes first: no web call has been made by then.
    EXPECT_TRUE(sandbox.webCalls().empty());
    awaitScene(SceneId::SignIn);

    // Loads the configuration again after the loading screen is gone. A single "id;key" in the
    // host's record shows that the second load was not reported.
    ConfigManager::getInstance()->loadconfig();
    awaitWebReplies();
    EXPECT_THAT(host->textsOf(PlatformRequest::ConfigurationLoaded), ElementsAre("id;key"));
}

TEST_P(LoadingLook, AnOptionalUpdateIsOfferedUntilItIsDeclined)
{
    launchWithUpdate(false, "");
    picture("frontdoor/update-optional");
    tapText(tr("accept_btn_upper"));
    EXPECT_THAT(host->openedUrls, ElementsAre(kStore));
    advance(2);
    EXPECT_TRUE(showsText(tr("update_available")));
    pressBack();
    advance(2);
    tapText(tr("deny_btn_upper"));
    awaitScene(SceneId::SignIn);
    EXPECT_FALSE(stage().isQuitting());
}

TEST_P(LoadingLook, EitherAnswerToAForcedUpdateEndsTheProgram)
{
    launchWithUpdate(true, "Bản 2.0 đã có");
    picture("frontdoor/update-forced");
    tapText(tr("accept_btn_upper"));
    EXPECT_THAT(host->openedUrls, ElementsAre(kStore));
    EXPECT_TRUE(stage().isQuitting());

    // Launching again ends the first run and installs another host, so the page opened above is
    // not counted here.
    launchWithUpdate(true, "Bản 2.0 đã có");
    tap("close");
    EXPECT_TRUE(host->openedUrls.empty());
    EXPECT_TRUE(stage().isQuitting());
}

TEST_P(LoadingLook, WaitsForAServerThatIsDownAndThenSlow)
{
    sandbox.stopWebService();
    launch();
    awaitText(tr("btn_retry"));
    picture("frontdoor/loading-no-server");
    // Repeated 100 times so that every new attempt meets the slow reply too, and not just the
    // first.
    sandbox.disturbReply("apiconfig.txt", {.delay = sandbox::Millis(3'000), .times = 100});
    sandbox.startWebService();
    awaitScene(SceneId::SignIn);
    EXPECT_EQ(host->textsOf(PlatformRequest::ConfigurationLoaded).size(), 1U);
}

} // namespace
