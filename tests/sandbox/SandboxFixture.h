#pragma once

#include "sandbox/Sandbox.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <deque>
#include <list>

namespace sandbox {

using namespace std::chrono_literals;

/// A plain connection to a loopback port.
class Socket {
public:
    explicit Socket(int port);
    Socket(const Socket&) = delete;
    ~Socket();

    void write(std::string_view bytes) const;
    /// What has arrived, without waiting.
    std::string read();
    /// Refused, or found closed by `read`.
    bool closed() const { return closed_; }

private:
    int descriptor_;
    bool closed_;
};

class SandboxFixture;

/// A person at the far end of both servers. Messages are named "sys4", "du" or "pm2" (a play event with "cmd" 2).
class Person {
public:
    Person(SandboxFixture& fixture, std::string name);

    JsonDocument signInOnWeb(const std::string& password = "secret1");
    /// Signed with the token; `fields` is such as "targetuid=5&".
    JsonDocument call(const std::string& api, const std::string& fields = {});

    /// Opens a new connection, offering the last token, and says whether it was resumed. Port 0 is the hall's.
    bool connect(int port = 0);
    /// With a group, the tournament's sign-in into that group.
    void signIn(int game, const std::string& tournamentGroup = {});
    void request(System id, const JsonObject& body);
    void send(std::string_view command, const JsonObject& parameters = {});
    void join(const Table& table);
    void play(std::string_view cards);
    void pass() { send("g", {{"cmd", 3}}); }

    /// Lets time pass until such a message comes, and drops those before it.
    JsonDocument await(const std::string& kind);
    /// The names of the unread messages.
    std::vector<std::string> unread();
    bool disconnected();

    std::string name, token, gamePass, resumeToken;
    int id = 0;
    std::optional<Socket> socket;

private:
    void receive();

    SandboxFixture& fixture_;
    std::optional<FrameReader> reader_;
    std::deque<std::pair<std::string, JsonDocument>> inbox_;
};

/// An empty sandbox on a stepped clock.
class SandboxFixture : public testing::Test {
public:
    SandboxFixture() { restart({.populated = false}); }

    void restart(Options options);
    void step(Millis time = 50ms);
    void elapse(Millis time);

    /// The whole response; empty when the connection closed without one.
    std::string http(const std::string& target, const std::string& body = {});
    /// `form` is signed in its order, followed by `token`.
    static std::string sign(const std::string& form, const std::string& token = {});
    JsonDocument post(const std::string& form);

    /// With an account, and signed in on the web.
    Person& person(const std::string& name);
    /// Also in that game's lobby.
    Person& player(const std::string& name, int game = kTienLen);
    /// Seats one person for each hand at a table without bots, and deals. Their names are "p1", "p2"...
    std::vector<Person*> deal(TablePlan plan, const FixedDeal& fixed);
    /// Each move is a seat's digit and its cards, or the digit alone for a pass.
    void run(const std::vector<Person*>& players, const std::vector<std::string>& moves);
    /// What "p1", "p2"... have won since they came, in bets of 1,000.
    std::vector<long long> winnings(std::size_t players);

    Millis now{0};
    std::optional<Sandbox> sandbox;
    std::string frameKey;

private:
    std::list<Person> people_;
};

/// The value of a room's or user's variable.
JsonReader variableOf(const JsonReader& triples, std::string_view name);
std::string namesIn(const JsonReader& ids);

} // namespace sandbox
