/*
 * Checks that avatar downloads are shared by address: the fixture notes each outcome it hears as
 * the user's tag with the bytes or an error, and the tests compare these notes with the requests
 * the server received.
 */
#include "webservice/LoadAvatarManager.h"
#include "webservice/WebServiceTest.h"

namespace Z708::Core {
namespace {

using testing::ElementsAre;

class AvatarLoader : public DeploymentTest, private ILoadAvatarListener {
protected:
    void load(const char* path, long long userId)
    {
        LoadAvatarManager::getInstance()->loadAavatar(server.url(path), userId);
    }

    std::vector<std::string> heard;

private:
    void onLoadAvatarSuccess(const std::string&, const std::string& tag, const std::string& bytes) override
    {
        heard.push_back(tag + ":" + bytes);
    }
    void onLoadAvatarError(const std::string&, const std::string& tag) override { heard.push_back(tag + ":error"); }

    // The base class is built first, so its restart() has already reset the singletons when this
    // subscribes.
    Registration listening_ = LoadAvatarManager::getInstance()->subscribe(this);
};

TEST_F(AvatarLoader, DownloadsEachAddressOnceInOrderAndTellsAllWhoAsked)
{
    server.setHandler([](const TestHttpServer::Request& request) {
        return TestHttpServer::Reply{request.target == "/gone" ? 404 : 200, request.target, {}};
    });
    load("/a", 1);
    load("/gone", 2);
    load("/b", 9000000001);
    load("/a", 4);
    load("/a", 1);
    load("/gone", 5);
    ASSERT_TRUE(server.pumpUntilIdle());
    // Six calls make three requests and five notes: user 1 asked for /a twice but is told once.
    EXPECT_THAT(heard, ElementsAre("1:/a", "4:/a", "2:error", "5:error", "9000000001:/b"));
    EXPECT_EQ(server.requests().size(), 3u);

    // A failure is not remembered, so asking again makes a fourth request.
    load("/gone", 2);
    ASSERT_TRUE(server.pumpUntilIdle());
    EXPECT_EQ(server.requests().size(), 4u);
}

} // namespace
} // namespace Z708::Core
