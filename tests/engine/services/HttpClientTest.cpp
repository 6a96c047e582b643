/*
 * A local server takes the client's requests, and each test decides what it answers and in which
 * order. Replies are picked by the index of the request's arrival, redirects included. The
 * client's callbacks run while the test pumps or polls, and `record` collects their responses in
 * order of completion. The checks cover the bytes sent, the kind of failure reported and what a
 * download leaves on disk.
 */
#include "engine/services/HttpClient.h"
#include "engine/services/Files.h"
#include "fixtures/TemporaryHome.h"
#include "fixtures/TestHttpServer.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::StartsWith;

namespace {

class HttpClientTest : public testing::Test {
protected:
    static HttpClient& client() { return *HttpClient::getInstance(); }
    // The callback refers to the fixture, so it must not run after the test is over.
    HttpClient::Callback record()
    {
        return [this](const HttpResponse& response) { responses.push_back(response); };
    }

    TemporaryHome home;
    TestHttpServer server;
    std::vector<HttpResponse> responses;
};

TEST_F(HttpClientTest, SendsAddressHeadersAndBodyExactlyAsGiven)
{
    // Seven bytes, one of them zero, then two million: hence the length 2000007 below. The length
    // is given because the zero would otherwise end the text.
    const std::string body = std::string("a=+/=\0&", 7) + std::string(2'000'000, 'x');
    client().send({HttpMethod::Post, server.url("/a/../b?q=+/=%zz"), {"DeviceInfo:Mi / 5", "Empty:"}, body}, record());

    const auto& request = server.waitForRequest(0);
    EXPECT_EQ(request.method, "POST");
    // The path is not simplified and the odd percent sign is not escaped.
    EXPECT_EQ(request.target, "/a/../b?q=+/=%zz");
    // The list is complete: a header without a value is sent too, and the client adds none beyond
    // the host and the length.
    EXPECT_THAT(request.headers,
                ElementsAre(StartsWith("Host:"), "DeviceInfo:Mi / 5", "Empty:", "Content-Length: 2000007"));
    // Compared as a condition, so that a failure does not print two megabytes.
    EXPECT_TRUE(request.body == body);
}

TEST_F(HttpClientTest, RepliesArriveInAnyOrderAndACallbackMaySendAgain)
{
    client().send({.url = server.url("/1"), .tag = "first"}, record());
    // Makes sure that "/1" is request 0 before the next one is sent.
    server.waitForRequest(0);
    client().send({.url = server.url("/2")}, [&](const HttpResponse& response) {
        responses.push_back(response);
        client().send({.url = server.url("/3")}, record());
    });
    // Answering request 1 runs its callback, which sends "/3" as request 2. The redirect then
    // makes the client ask for "/4" as request 3, whose reply ends the chain.
    server.reply(1, {.body = "two"});
    server.reply(2, {.status = 302, .headers = {"Location: /4"}});
    server.reply(3, {.status = 201, .body = "four"});
    server.reply(0, {.status = 404});

    // Three, not four: the redirect is followed without a response of its own.
    ASSERT_EQ(responses.size(), 3U);
    EXPECT_EQ(responses[0].body, "two");
    EXPECT_TRUE(responses[1].ok());
    // The address is the one asked for, not the one redirected to.
    EXPECT_EQ(responses[1].url, server.url("/3"));
    EXPECT_EQ(responses[1].body, "four");
    EXPECT_EQ(responses[2].tag, "first");
    EXPECT_EQ(responses[2].status, 404);
    EXPECT_EQ(responses[2].failure, HttpFailure::Status);
}

TEST_F(HttpClientTest, ABadRequestFailsLaterWithoutTraffic)
{
    // Another scheme, no address, no host, and a header with a line break in it. The last one
    // names the running server, so the final check would see it if it were sent.
    const HttpRequest requests[] = {
        {.url = "file:///etc/passwd"},
        {.url = ""},
        {.url = "http://"},
        {.url = server.url("/"), .headers = {"DeviceInfo:x\r\nInjected: 1"}},
    };
    for (const HttpRequest& request : requests) {
        responses.clear();
        client().send(request, record());
        // `send` itself must not run the callback, so that callers need not expect it before
        // `send` returns.
        EXPECT_TRUE(responses.empty());
        ASSERT_TRUE(server.pumpUntilIdle());
        EXPECT_EQ(responses.at(0).failure, HttpFailure::BadRequest) << request.url;
    }
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(HttpClientTest, BrokenRepliesAreFailures)
{
    // Nothing at all, no HTTP, three bytes where nine were announced, and a redirect to another
    // scheme.
    const char* replies[] = {"", "garbage", "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\ncut",
                             "HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\nConnection: close\r\n\r\n"};
    for (std::size_t i = 0; i < std::size(replies); ++i) {
        client().send({.url = server.url("/")}, record());
        server.replyRaw(i, replies[i]);
        EXPECT_FALSE(responses.at(i).ok()) << replies[i];
        EXPECT_FALSE(responses.at(i).error.empty());
    }
}

TEST_F(HttpClientTest, AReplyHeavierThanTheRequestAllowsIsRefusedAsSoonAsThatIsKnown)
{
    constexpr std::size_t kLimit = 1000;
    // Exactly 1000 bytes pass and 1001 do not. The first two replies announce no length, so their
    // size shows only as the bytes arrive.
    const struct {
        std::string reply;
        HttpFailure expected;
    } cases[] = {
        {"HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + std::string(kLimit, 'x'), HttpFailure::None},
        {"HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + std::string(kLimit + 1, 'x'), HttpFailure::TooLarge},
        // Announced, and cut short: only a refusal on the announcement tells this from a broken reply.
        {"HTTP/1.1 200 OK\r\nContent-Length: 5000000\r\nConnection: close\r\n\r\n" + std::string(100, 'x'),
         HttpFailure::TooLarge},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        client().send({.url = server.url("/"), .maxBytes = kLimit}, record());
        server.replyRaw(i, cases[i].reply);
        ASSERT_EQ(responses.size(), i + 1);
        EXPECT_EQ(responses[i].failure, cases[i].expected) << i;
        // A refused reply must not hand over more than the limit either.
        EXPECT_LE(responses[i].body.size(), kLimit) << i;
    }
}

TEST_F(HttpClientTest, ASilentServerTimesOut)
{
    // The server accepts the request and is given no reply to send, so this limit ends the wait.
    // It counts as a network failure.
    client().setTimeouts({.read = 30ms});
    client().send({.url = server.url("/")}, record());
    ASSERT_TRUE(server.pumpUntilIdle());
    EXPECT_EQ(responses.at(0).failure, HttpFailure::Network);
}

TEST_F(HttpClientTest, ADownloadReportsProgressAndReplacesTheFileOnlyWhenComplete)
{
    const auto file = home.write("pack.zip", "old");
    const std::string bytes(300'000, 'z');
    std::pair<long long, long long> progress;
    const HttpClient::Download download{server.url("/pack.zip"), file, [&](long long received, long long total) {
                                            progress = {received, total};
                                        }};
    // The server's error page must not reach the file, nor count as progress.
    client().download(download, record());
    server.reply(0, {.status = 500, .body = "sorry"});
    EXPECT_EQ(Files::getInstance()->read(file.string()), "old");
    EXPECT_EQ(progress.first, 0);

    // The same download again, now answered in full: the old content is replaced, and the last
    // progress has received equal to total.
    client().download(download, record());
    server.reply(1, {.body = bytes});
    EXPECT_TRUE(responses.at(1).ok());
    EXPECT_TRUE(Files::getInstance()->read(file.string()) == bytes);
    EXPECT_EQ(progress, std::pair(300'000LL, 300'000LL));

    // The target's folder is missing, so this fails without an answer from the server, and one
    // poll is enough to deliver it.
    client().download({server.url("/"), home.path() / "absent/file"}, record());
    client().poll();
    EXPECT_EQ(responses.at(2).failure, HttpFailure::File);
    // "pack.zip" is the one entry, so no partial download is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(home.path()), {}), 1);
}

} // namespace
