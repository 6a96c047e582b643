/*
 * Builds the surroundings that the web service tests run in and gives them the means to play the
 * server. The deployment fixture starts from reset singletons, a home folder with settings and a
 * recording host; the web service fixture adds a loaded configuration, a signed-in player and a
 * record of what its listener hears. The counter seen_ ties the steps together: next() hands out
 * request indexes in order of arrival, and quiet() compares the counter with the number received.
 */
#include "webservice/WebServiceTest.h"

#include "core/Z708Application.h"
#include "engine/services/Files.h"
#include "engine/services/HttpClient.h"
#include "recording/RecordingHost.h"
#include "recording/RecordingScreen.h"
#include "webservice/ConfigManager.h"
#include "webservice/ProfileManager.h"

namespace Z708::Core {

DeploymentTest::DeploymentTest()
{
    restart();
}

std::string DeploymentTest::shipped(const std::string& name)
{
    return engine::Files::getInstance()->read(Z708_CONFIG_FOLDER "/" + name).value();
}

void DeploymentTest::restart()
{
    // Must come first, since the asset folder and the host's results below are meant for the new
    // instances.
    resetSingletons();
    engine::Files::getInstance()->setAssetFolder(Z708_CONFIG_FOLDER);
    home.addAsset("lang/language_vi.json", R"({"mess_add_friend":"Kết bạn nhé", "name_tlmn":"Tiến Lên"})");
    home.write(
        "settings.json",
        JsonObject{{"configEndpoint", server.url()}, {"resourceServer", "http://default/"}, {"savedPasswordKey", "Key"}}
            .toString());
    RecordingHost::install().results = {{PlatformResult::DeviceId, "DEV"}, {PlatformResult::DeviceInfo, "Test device"}};
}

WebServiceTest::WebServiceTest() : listening_(web().subscribe(this))
{
    RecordingScreen::show();
    // Takes two requests through next(), so seen_ is already past them when a test begins.
    loadConfiguration(shipped("apiconfig.txt"));
    signIn(42, "TOK");
}

void WebServiceTest::signIn(int userId, const std::string& token)
{
    const auto profile = makeRef<ProfileModel>();
    profile->setUID(userId);
    profile->setToken(token);
    profile->setEmail("an@example.org");
    ProfileManager::getInstance()->setProfile(profile);
}

void WebServiceTest::loadConfiguration(const std::string& templates)
{
    const std::string game = JsonObject{{"API", server.url("/api?")}}.toString();
    ConfigManager::getInstance()->loadconfig();
    // The two files may be asked for in either order, so each request is recognised by its target.
    for (const std::size_t index : {next(), next()})
        answer(index, request(index).target.find("apiconfig") != std::string::npos ? templates : game);
}

std::size_t WebServiceTest::next()
{
    server.waitForRequest(seen_);
    return seen_++;
}

std::size_t WebServiceTest::next(std::string_view apiName)
{
    const std::size_t index = next();
    // The closing & keeps a name from passing for a longer one that begins with it. The target and
    // the body are searched together, so the name may stand in either.
    EXPECT_THAT(request(index).target + request(index).body, testing::HasSubstr(fmt::format("apiName={}&", apiName)));
    return index;
}

void WebServiceTest::answer(std::size_t index, std::string body)
{
    TestHttpServer::Reply reply;
    reply.body = std::move(body);
    server.reply(index, reply);
}

void WebServiceTest::answer(std::size_t index, int status)
{
    answer(index, JsonObject{{"status", status}}.toString());
}

void WebServiceTest::grantToken(std::size_t index, const std::string& token)
{
    answer(index, R"({"status":1,"data":[{"token":")" + token + R"("}]})");
}

bool WebServiceTest::quiet() const
{
    // The first half finds requests that no next() has taken, the second finds work the client has
    // not finished.
    return seen_ == server.requests().size() && !engine::HttpClient::getInstance()->busy();
}

bool WebServiceTest::overlayShown() const
{
    return Z708Application::getInstance()->isHideLoading();
}

void WebServiceTest::onWebserviceError(const std::string& tag)
{
    heard.push_back(tag + ":error");
}

void WebServiceTest::onWebserviceSuccess(const std::string& tag, WebReply* reply)
{
    heard.push_back(fmt::format("{}:{}", tag, reply->getStatus()));
    lastReply = reply;
}

} // namespace Z708::Core
