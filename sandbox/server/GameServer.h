#pragma once

#include "sandbox/net/Network.h"
#include "sandbox/server/Lobby.h"
#include "sandbox/web/Deployment.h"

namespace sandbox {

/// One frame that the game server received.
struct GameRequest {
    /// The account's name; empty before sign-in.
    std::string user;
    /// The id of a system request; 0 for an extension request.
    int system = 0;
    /// The "c" of an extension request.
    std::string command;
    /// A system request's JSON, or an extension request's "p".
    std::string json;
};

/// Given a frame that is about to be sent, says what is sent instead.
using Interceptor = std::function<std::vector<Frame>(const Frame&)>;

/// Which groups a game server holds: the hall's, or the tournament's alone.
enum class Circuit { Hall, Tournament };

/// The game server's door: connections, handshake and sign-in. What follows belongs to lobbies and tables.
class GameServer {
public:
    GameServer(Network& network, House& house, const Deployment& deployment, Circuit circuit = Circuit::Hall);

    void open(int port);
    /// Cuts every connection. Players at tables keep their places, as after any cut.
    void shutDown();

    /// Opened on first use.
    Lobby& lobby(const GameKind& kind, const Group& group);
    /// Whether this server holds the group.
    bool holds(const Group& group) const
    {
        return (group.type == kTournamentType) == (circuit_ == Circuit::Tournament);
    }
    Table* table(int id) const;

    void cut(int userId);
    /// Closes the connection and ends the session at once, as when the place kept for a lost line runs out: the next
    /// connection is a new one, whose sign-in finds the user at no table.
    void endSessionOf(int userId);
    /// Sends the kick notice, closes the connection and gives up the user's place.
    void kick(int userId);
    void sendBytes(int userId, std::string_view bytes);

    /// Nothing is sent while set.
    bool silent = false;
    std::function<void(const GameRequest&)> onRequest;
    Interceptor interceptor;

private:
    /// A signed-in person. It outlives its connection only while the person is at a table.
    struct Session {
        Session(House& house, Account& account) : user(house, account), expiry(house.scheduler) {}

        User user;
        std::string token;
        /// 0 while away.
        LinkId link = 0;
        Timer expiry;
    };
    struct Connection {
        Connection(FrameReader reader, Scheduler& scheduler) : reader(std::move(reader)), heartbeat(scheduler) {}

        FrameReader reader;
        std::string token;
        Session* session = nullptr;
        Timer heartbeat;
    };

    void receive(LinkId link, std::string_view bytes);
    bool dispatch(LinkId link, const Frame& frame);
    void runSystemRequest(LinkId link, System id, const JsonReader& request);
    void handshake(LinkId link, const std::string& offeredToken);
    void answerHandshake(LinkId link, bool resumed);
    void resume(LinkId link, Session& session);
    void signIn(LinkId link, const JsonReader& request);
    void changeGroup(User& user, const std::string& nameOrId);
    void attach(LinkId link, Session& session);
    void beat(LinkId link);
    void send(LinkId link, const Frame& frame);
    void drop(LinkId link);
    void endSession(Session& session);
    Session* sessionOf(int userId);

    House& house_;
    const Deployment& deployment_;
    const Circuit circuit_;
    std::map<std::pair<int, int>, Lobby> lobbies_;
    std::map<int, Session> sessions_;
    std::map<LinkId, Connection> connections_;
    Listener listener_;
};

} // namespace sandbox
