/*
 * Drives the connection manager against a real loopback socket, with client and server taking
 * turns on one thread. A test calls the manager, then runs turns until a condition holds, and
 * reads the results from three records: the frames the server took, the moves the listener heard
 * and the calls the screen received. Time comes from a variable of the fixture, so timeouts pass
 * when a test moves it and not by waiting.
 */
#include "core/Settings.h"
#include "core/events/ExtensionMessageManager.h"
#include "core/events/SystemMessageManager.h"
#include "core/net/Z708ConnectionManager.h"
#include "engine/scene/Stage.h"
#include "fixtures/LogCapture.h"
#include "fixtures/TemporaryHome.h"
#include "recording/RecordingHost.h"
#include "recording/RecordingScreen.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/tcp.h>
#include <unistd.h>

using namespace Z708::Core;
using namespace testing;

namespace {

/// The server's end of a loopback socket. It never blocks, for the client runs on the same thread.
class Server {
public:
    Server() : listener_(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0))
    {
        // The port stays zero, so the system picks a free one, and getsockname reads it back for
        // the tests to use.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(listener_, reinterpret_cast<sockaddr*>(&address), size), 0);
        listen(listener_, 4);
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
    }
    ~Server()
    {
        hangUp();
        close(listener_);
    }

    void poll()
    {
        // A new client replaces the old one. Hanging up first also drops half-received bytes,
        // which would otherwise be taken for the start of the new client's first frame.
        if (const int peer = accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK); peer >= 0) {
            hangUp();
            peer_ = peer;
            const int on = 1;
            // Small pieces must leave at once; held back and merged, they would no longer test
            // split frames.
            setsockopt(peer_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        }
        char chunk[65536];
        const ssize_t count = recv(peer_, chunk, sizeof chunk, 0);
        // Zero means that the client closed its end. With nothing to read, or no client at all,
        // recv returns -1, which counts as no bytes and not as a close.
        clientHasClosed = count == 0;
        bytes_.append(chunk, std::max<ssize_t>(count, 0));
        while (takeFrame()) {
        }
    }
    void send(std::string_view bytes) const
    {
        // The socket does not block, so a send that is cut short fails the test. MSG_NOSIGNAL
        // turns a write to a closed connection into an error instead of a signal that ends the
        // process.
        ASSERT_EQ(::send(peer_, bytes.data(), bytes.size(), MSG_NOSIGNAL), std::ssize(bytes));
    }
    void hangUp()
    {
        if (peer_ >= 0)
            close(std::exchange(peer_, -1));
        bytes_.clear();
    }

    int port = 0;
    /// "controller/request json".
    std::vector<std::string> frames;
    bool clientHasClosed = false;

private:
    bool takeFrame()
    {
        // The length is big-endian and counts the two id bytes and the body, but not itself: 30
        // means 28 characters of body starting at offset 6. With fewer than four bytes buffered,
        // the size test below fails whatever the length reads as, and the bytes wait for more.
        std::uint32_t length = 0;
        bytes_.copy(reinterpret_cast<char*>(&length), 4);
        length = ntohl(length);
        if (bytes_.size() < 4 + length)
            return false;
        Z708Message message;
        message.setDataJSON(bytes_.substr(6, length - 2));
        // The plus signs turn the id bytes into integers, so that they are printed as numbers and
        // not as characters.
        frames.push_back(fmt::format("{}/{} {}", +bytes_[4], +bytes_[5], message.jsonData));
        bytes_.erase(0, 4 + length);
        return true;
    }

    int listener_;
    int peer_ = -1;
    std::string bytes_;
};

std::string frame(int controller, int request, const std::string& json)
{
    // The message starts as a system one and gets its controller id afterwards, so a test can
    // build frames for any controller, even one the client does not know.
    const MessagePtr message = Z708Message::createSystem(request, json);
    message->controllerId = controller;
    return message->toString();
}

std::string move(int number)
{
    return frame(1, 13, fmt::format(R"({{"c":"pm","p":{}}})", number));
}

// Joins the manager, the server and the recorders, and listens for extension events itself.
// Members are built in the order they are declared, so the temporary home exists before the
// manager is first asked for, and the constructor's body runs after all of them.
class Connection : public Test, public IExtensionEventListener {
protected:
    Connection()
    {
        engine::stage().setClock([this] { return now; });
        SystemMessageManager::getInstance()->initMessageHandler();
        ExtensionMessageManager::getInstance()->getEventDispatcher()->addEventListener(this);
    }

    void onDispatchExtensionEvent(ExtensionEventModel* event) override
    {
        moves.push_back(event->params);
        // Disconnecting from inside the callback tests that the manager copes with losing its
        // connection while it is still handing out frames.
        if (disconnectOnMove)
            manager.disconnect();
    }

    void turn()
    {
        // The client moves first, so what a test has just sent is read in this turn, while its
        // answer is seen by the poll that follows. The short sleep lets the system carry the bytes
        // across.
        manager.update();
        server.poll();
        usleep(200);
    }
    bool runUntil(const std::function<bool()>& condition)
    {
        // The bound keeps a failing test from hanging: 20000 turns of 200 microseconds give up
        // after some four seconds.
        for (int i = 0; i < 20000 && !condition(); ++i)
            turn();
        return condition();
    }
    bool runUntilLost()
    {
        return runUntil([&] { return !screen->calls.empty() && screen->calls.back() == "lost"; });
    }
    bool runUntilFrames(std::size_t count)
    {
        return runUntil([&] { return server.frames.size() >= count; });
    }
    void connect(const char* host = "127.0.0.1")
    {
        // Old frames are cleared so that the single frame waited for is the handshake of this
        // connection.
        server.frames.clear();
        manager.connectToServer(host, server.port);
        ASSERT_TRUE(runUntilFrames(1));
    }

    double now = 0;
    TemporaryHome home;
    RecordingHost& host = RecordingHost::install();
    RefPtr<RecordingScreen> screen = RecordingScreen::show();
    Z708ConnectionManager& manager = *Z708ConnectionManager::getInstance();
    Server server;
    std::vector<std::string> moves;
    bool disconnectOnMove = false;
};

TEST_F(Connection, SendsTheHandshakeFirstAndThenEveryFrameWholeAndInOrder)
{
    connect();
    // The server takes at most 64 KiB at a time, so this message needs at least sixteen polls to
    // arrive and tests that the rest of a partly written frame follows in order.
    const std::string large = '"' + std::string(1 << 20, 'x') + '"';
    // The empty message sends no frame, so four messages and the handshake make four frames.
    for (const std::string& json : {std::string("1"), large, std::string(), std::string("3")})
        manager.sendMessage(Z708Message::createExtension(json));

    ASSERT_TRUE(runUntilFrames(4));
    // Compared as a plain truth value, since a failing EXPECT_EQ would print the megabyte.
    EXPECT_TRUE(server.frames == std::vector<std::string>({"0/49 {}", "1/0 1", "1/0 " + large, "1/0 3"}));
    EXPECT_THAT(screen->calls, ElementsAre("connected"));
}

TEST_F(Connection, ReadsFramesSplitAtEveryByteOrJoined)
{
    connect();
    // The two frames in the middle carry the same command but ids that lead to no listener. They
    // must be skipped by their exact length, or the second move would be misread.
    const std::string bytes = move(1) + frame(1, 0, R"({"c":"pm"})") + frame(200, 13, R"({"c":"pm"})") + move(2);
    for (std::size_t split = 0; split < bytes.size(); ++split) {
        moves.clear();
        server.send(bytes.substr(0, split));
        turn();
        server.send(bytes.substr(split));
        ASSERT_TRUE(runUntil([&] { return moves.size() >= 2; })) << split;
        ASSERT_THAT(moves, ElementsAre("1", "2")) << split;
    }
}

TEST_F(Connection, ResumesWithTheTokenAfterACloseInMidFrameAndLogsNoSecret)
{
    const std::string answer = frame(0, 49, R"({"si":"the-key","st":"the-token"})");
    const LogCapture log;
    connect();
    // Nine bytes are the length, the ids and three characters of the body, so the connection will
    // end in the middle of a frame.
    server.send(answer + move(1).substr(0, 9));
    ASSERT_TRUE(runUntilFrames(2));
    EXPECT_EQ(server.frames[1], R"(1/0 {"p":{},"c":"gecr"})");
    EXPECT_EQ(manager.getSessionKey(), "the-key");

    server.hangUp();
    ASSERT_TRUE(runUntilLost());
    // A loss clears the key but not the token, which the next handshake sends back as "rt".
    EXPECT_EQ(manager.getSessionKey(), "");
    manager.reconnect();
    ASSERT_TRUE(runUntilFrames(3));
    EXPECT_EQ(server.frames[2], R"(0/49 {"rt":"the-token"})");
    EXPECT_TRUE(manager.isReconnect());
    // Had the nine bytes survived the loss, they would be joined to this frame and spoil it.
    server.send(move(2));
    ASSERT_TRUE(runUntil([&] { return !moves.empty(); }));
    EXPECT_THAT(moves, ElementsAre("2"));

    // From offset 6 on, a frame is its enciphered body, so the log may hold neither the plain
    // secrets nor the bodies that carry them.
    for (const std::string& secret : {std::string("the-key"), std::string("the-token"), answer.substr(6),
                                      frame(0, 49, R"({"rt":"the-token"})").substr(6)})
        EXPECT_FALSE(log.contains(secret)) << secret;
}

TEST_F(Connection, ARefusalAndAFailedResolutionAreReportedAfterTheCall)
{
    // The temporary server is gone at the end of this statement, which leaves a port number where
    // nobody listens.
    const int closedPort = Server().port;
    for (const char* address : {"127.0.0.1", "no..such..host"}) {
        screen->calls.clear();
        manager.connectToServer(address, closedPort);
        // The loss is reported from a later update, so a caller is never called back from within
        // its own call.
        EXPECT_THAT(screen->calls, IsEmpty());
        EXPECT_TRUE(runUntilLost()) << address;
    }
    connect();
}

TEST_F(Connection, AHostileLengthClosesTheConnection)
{
    Settings::getInstance()->set("maxFrameLength", 1000);
    // Two leaves no room for a body, 1001 is one above the limit, 0x80000002 is negative when read
    // as signed, and 0xFFFFFFFF plus the four length bytes wraps round to 3 in 32 bits.
    for (const std::uint32_t length : {0U, 2U, 1001U, 0x80000002U, 0xFFFFFFFFU}) {
        connect();
        const std::uint32_t header = htonl(length);
        // Nothing follows the length and the clock stands still, so the length alone must cause
        // the close.
        server.send({reinterpret_cast<const char*>(&header), sizeof header});
        EXPECT_TRUE(runUntilLost()) << length;
        EXPECT_TRUE(runUntil([&] { return server.clientHasClosed; })) << length;
    }
}

TEST_F(Connection, AFrameThatStopsComingOrComesTooSlowlyClosesTheConnection)
{
    const std::string small = move(7);
    const std::string large = frame(1, 13, fmt::format(R"({{"c":"pm","p":"{}"}})", std::string(20'000, 'x')));
    ASSERT_GT(large.size(), 26'000U) << "which gives it most of a second more than a small one";
    // The clock moves in small steps, so that every piece is read as soon as it has been sent.
    const auto waitUntil = [&](double seconds) {
        while (now < seconds) {
            now = std::min(seconds, now + 0.05);
            turn();
        }
    };
    const auto sendAt = [&](double seconds, const std::string& bytes, std::size_t from, std::size_t to) {
        waitUntil(seconds);
        server.send(std::string_view(bytes).substr(from, to - from));
        turn();
    };
    const auto lost = [&] { return !screen->calls.empty() && screen->calls.back() == "lost"; };

    connect();
    // The small frame is complete after 4.5 seconds, within the five allowed. The large one takes
    // from 5 to 10.5, which is 5.5 seconds and passes because of its size.
    sendAt(0, small, 0, 4);
    sendAt(2, small, 4, 9);
    sendAt(4.5, small, 9, small.size());
    sendAt(5, large, 0, 9'000);
    sendAt(7, large, 9'000, 18'000);
    sendAt(10.5, large, 18'000, large.size());
    ASSERT_TRUE(runUntil([&] { return moves.size() == 2; })) << "both came in time, in pieces";
    EXPECT_EQ(moves[1].size(), 20'002U);

    // The body never comes, or the rest of the length.
    for (const std::size_t cut : {6U, 1U, 3U}) {
        if (lost())
            connect();
        const double start = now + 0.5;
        sendAt(start, small, 0, cut);
        // Checked a tenth of a second before and after the limit of five seconds.
        waitUntil(start + 4.9);
        EXPECT_FALSE(lost()) << cut;
        waitUntil(start + 5.1);
        EXPECT_TRUE(runUntilLost()) << "the frame broke off after " << cut << " bytes";
        EXPECT_TRUE(runUntil([&] { return server.clientHasClosed; })) << cut;
    }

    connect();
    const double start = now;
    std::size_t piece = 0;
    // Piece 0 is the length, and each later one a single byte. Pieces go out at 0, 2 and 4
    // seconds; the wait for piece 3 runs to 6 and passes the limit, so the loop ends with the
    // count at 4.
    for (; piece < 8 && !lost(); ++piece)
        sendAt(start + 2 * static_cast<double>(piece), small, piece == 0 ? 0 : 3 + piece, 4 + piece);
    EXPECT_TRUE(lost()) << "a byte every two seconds is too slow, though never silent for five";
    EXPECT_EQ(piece, 4U) << "it had five seconds and a little more";
}

TEST_F(Connection, ConnectingWhileConnectedMovesOverAfterThreeSecondsWithNothingLeftBehind)
{
    connect();
    server.send(move(1).substr(0, 9));
    turn();
    Server other;
    const auto turnBoth = [&] {
        turn();
        other.poll();
    };
    manager.connectToServer("127.0.0.1", other.port);
    turnBoth();
    now = 2.9;
    for (int i = 0; i < 20; ++i)
        turnBoth();
    EXPECT_THAT(other.frames, IsEmpty());

    now = 3;
    // runUntil polls the first server but not the other one, so the condition itself has to keep
    // the other going.
    ASSERT_TRUE(runUntil([&] { return turnBoth(), !other.frames.empty(); }));
    other.send(move(2));
    ASSERT_TRUE(runUntil([&] { return !moves.empty(); }));
    EXPECT_THAT(moves, ElementsAre("2"));
    // The move from one server to the other must not show as a loss in between.
    EXPECT_THAT(screen->calls, ElementsAre("connected", "connected"));
}

TEST_F(Connection, ReconnectingWhileConnectedChangesNothing)
{
    connect();
    manager.reconnect();
    // Five seconds exceed the three that moving to another server takes, so a reconnect that was
    // merely put off would show by now.
    now = 5;
    server.send(move(1));
    ASSERT_TRUE(runUntil([&] { return !moves.empty(); }));
    EXPECT_THAT(screen->calls, ElementsAre("connected"));
}

TEST_F(Connection, AListenerThatDisconnectsHearsNoMore)
{
    connect();
    disconnectOnMove = true;
    // Both moves go out together, so the second may already be buffered when the first one
    // disconnects. It must be dropped, and a wanted disconnect is not shown as a loss.
    server.send(move(1) + move(2));
    ASSERT_TRUE(runUntil([&] { return !manager.isConnect(); }));
    turn();
    EXPECT_THAT(moves, ElementsAre("1"));
    EXPECT_THAT(screen->calls, ElementsAre("connected"));
}

TEST_F(Connection, EveryOtherLossIsShownUnlessKicked)
{
    const std::function<void()> losses[] = {
        [&] { manager.sendMessage(nullptr); },
        [&] {
            host.results[PlatformResult::NetworkReachable] = "";
            manager.update();
            host.results[PlatformResult::NetworkReachable] = "true";
        },
        [&] {
            // The disconnect itself reports nothing; the loss comes from the send that follows.
            manager.disconnect();
            manager.sendMessage(extensionRequest("ping"));
        },
    };
    for (const auto& lose : losses) {
        for (const bool kicked : {true, false}) {
            connect();
            // The pass before may have set the flag, so this checks that a new connection clears
            // it.
            EXPECT_FALSE(manager.getIsKicked());
            manager.setIsKicked(kicked);
            lose();
            EXPECT_FALSE(manager.isConnect());
            EXPECT_EQ(screen->calls.back(), kicked ? "connected" : "lost");
        }
    }
}

TEST_F(Connection, WritingWhileConnectingDropsTheAttempt)
{
    manager.connectToServer("127.0.0.1", server.port);
    // The handshake has not gone out yet, so the message cannot be sent and the attempt ends in a
    // loss, without ever showing as connected.
    manager.sendMessage(extensionRequest("ping"));
    turn();
    EXPECT_THAT(screen->calls, ElementsAre("lost"));
}

} // namespace
