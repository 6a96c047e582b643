#pragma once

#include "core/scenes/IBaseScene.h"
#include "fixtures/LogCapture.h"
#include "fixtures/TemporaryHome.h"
#include "fixtures/TestHttpServer.h"
#include "webservice/WebServiceManager.h"
#include "webservice/models/WebReply.h"

#include <gmock/gmock.h>

namespace Z708::Core {

/// A fresh client whose deployment is a server of the test's own. Its device is "DEV", described as "Test device".
class DeploymentTest : public testing::Test {
protected:
    DeploymentTest();

    /// A file of assets/config.
    static std::string shipped(const std::string& name);
    /// Restarts the program, keeping its folder.
    void restart();

    TemporaryHome home;
    LogCapture log;
    TestHttpServer server;
};

/// The same, with the shipped templates loaded and player 42 signed in with the token "TOK". It listens to the replies.
class WebServiceTest : public DeploymentTest, private IWebServiceListener {
protected:
    WebServiceTest();

    static WebServiceManager& web() { return *WebServiceManager::getInstance(); }
    static void signIn(int userId, const std::string& token);
    void loadConfiguration(const std::string& templates);

    /// Waits for the next request that the test has not seen, and gives its index.
    std::size_t next();
    /// The same, checking which API it calls.
    std::size_t next(std::string_view apiName);
    const TestHttpServer::Request& request(std::size_t index) const { return server.requests().at(index); }
    void answer(std::size_t index, std::string body);
    void answer(std::size_t index, int status);
    void grantToken(std::size_t index, const std::string& token);
    void dropConnection(std::size_t index) { server.replyRaw(index, ""); }
    /// Whether every request so far has been seen and answered.
    bool quiet() const;
    bool overlayShown() const;

    /// "tag:status" or "tag:error" for everything that the listeners were told.
    std::vector<std::string> heard;
    RefPtr<WebReply> lastReply;

private:
    void onWebserviceError(const std::string& tag) override;
    void onWebserviceSuccess(const std::string& tag, WebReply* reply) override;

    Registration listening_;
    std::size_t seen_ = 0;
};

} // namespace Z708::Core
