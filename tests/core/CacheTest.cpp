/*
 * Tests the avatar store and the download queue against a local HTTP server. The fixture registers
 * itself as the download listener and records each notice and percentage, so a test queues
 * downloads, lets the server answer, and then compares the records with the files on disk.
 */
#include "core/GCSetting.h"
#include "core/cache/GCFileCacheManager.h"
#include "engine/services/Files.h"
#include "fixtures/TemporaryHome.h"
#include "fixtures/TestHttpServer.h"
#include "recording/RecordingHost.h"

#include <gmock/gmock.h>

using namespace testing;
namespace fs = std::filesystem;

namespace {

class Cache : public Test, public MessageDownloadListener {
protected:
    // callback is declared further down but already constructed here, since members are
    // initialised before the constructor body runs.
    Cache() { cache.registerCallback(callback.get()); }

    void onFinishDownload(const MessageDownload& download) override { notices.push_back("done " + download.name); }
    void onFailDownload(const MessageDownload& download) override { notices.push_back("failed " + download.name); }
    void onProcess(int percent, const MessageDownload&) override { percents.push_back(percent); }

    void download(const std::string& name)
    {
        cache.downloadResource({.url = server.url("/" + name), .name = name, .storagePath = root + "Resources"});
    }

    // Comes first so that the root path below is worked out with the temporary home in place.
    TemporaryHome home;
    RecordingHost& host = RecordingHost::install();
    GCFileCacheManager& cache = *GCFileCacheManager::getInstance();
    std::string root = GCFileCacheManager::getPathRoot();
    engine::Files& files = *engine::Files::getInstance();
    TestHttpServer server;
    RefPtr<callbackMessageDownload> callback = callbackMessageDownload::create(this);
    std::vector<std::string> notices;
    std::vector<int> percents;
};

TEST_F(Cache, AnAvatarCannotShadowAnAssetOrLeaveItsPrivateFolder)
{
    // With both folders searched, an avatar stored in either as card.plist would be found in place
    // of the asset. It must be readable by its full path only.
    files.setSearchPaths({root, root + "Resources"});
    const std::string url = "http://host/a/card.plist";
    ASSERT_TRUE(GCFileCacheManager::writeAvatarToFile("avatar", url));
    const fs::path path = GCFileCacheManager::getAvatarPath(url);
    EXPECT_EQ(files.read(path.string()), "avatar");
    EXPECT_NE(files.read("card.plist"), "avatar");
    EXPECT_EQ(fs::status(path.parent_path()).permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::status(home.path() / ".vorn").permissions(), fs::perms::owner_all);

    // Such addresses end in the same word for different users, so the file is named after the id
    // before it.
    EXPECT_THAT(GCFileCacheManager::getAvatarPath("https://graph.facebook.com/42/picture"), EndsWith("/42.png"));
    // None of these ends in a usable file name: the last part is empty, or is a dot name that
    // stands for a folder.
    for (const char* refused : {"", "http://host/", "http://host/.", "http://host/.."}) {
        EXPECT_EQ(GCFileCacheManager::getAvatarPath(refused), "") << refused;
        EXPECT_FALSE(GCFileCacheManager::writeAvatarToFile("x", refused)) << refused;
    }
}

TEST_F(Cache, DownloadsRunOneAtATimeAndOnlySuccessIsAnnouncedAsSuch)
{
    // "dropped" is queued again while the first is unfinished, and the single notice expected for
    // it below shows that the two count as one.
    for (const char* name : {"dropped", "absent", "dropped", "..", "good"})
        download(name);
    std::size_t request = 0;
    // An empty reply breaks off the request, which is then repeated up to kMaxAttempts times. That
    // each request is still for /dropped shows that the next download waits.
    for (; request < DownloadControler::kMaxAttempts; ++request) {
        EXPECT_EQ(server.waitForRequest(request).target, "/dropped");
        server.replyRaw(request, "");
    }
    // Set only now, because the requests before this had to be answered by hand.
    server.setHandler([](const TestHttpServer::Request& asked) {
        return TestHttpServer::Reply{.status = asked.target == "/absent" ? 404 : 200, .body = "bytes"};
    });
    ASSERT_TRUE(server.pumpUntilIdle());

    EXPECT_THAT(notices, ElementsAre("failed dropped", "failed absent", "failed ..", "done good"));
    EXPECT_EQ(files.read(root + "Resources/good"), "bytes");
    EXPECT_FALSE(files.exists(root + "Resources/absent"));
    EXPECT_EQ(percents.back(), 100);
}

TEST_F(Cache, AnUnknownTotalIsZeroPerCent)
{
    download("stream");
    server.waitForRequest(0);
    // Without a Content-Length the size is unknown until the connection closes, so progress stays
    // at 0 although the download succeeds.
    server.replyRaw(0, "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\nbytes");
    EXPECT_THAT(notices, ElementsAre("done stream"));
    EXPECT_THAT(percents, AllOf(Not(IsEmpty()), Each(0)));
}

TEST_F(Cache, TheArchiveSuitsTheScreen)
{
    GCSetting::getInstance()->setScreenMode(2);
    // In screen mode 2 the archive's name carries _hd, while the call below builds a picture name
    // from its second argument, 5.
    EXPECT_EQ(cache.getURLDownload(1, 0, 1), "http://127.0.0.1:8708/resources/Resources_hd.zip");
    EXPECT_EQ(cache.getURLDownload(2, 5, 2), "5.png");
}

} // namespace
