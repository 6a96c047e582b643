/*
 * Drives the sandbox through real loopback sockets while time stands still between calls. A
 * request is written to the socket, a step moves the clock and polls the sandbox, and the answer
 * is read back into the person's inbox, where awaiting it takes further steps. People first sign
 * in on the web, which yields the id, token and pass that their signed calls and game login need.
 * The table helpers build on this to seat, deal and check moves.
 */
#include "SandboxFixture.h"

#include "sandbox/support/Crypto.h"
#include "sandbox/support/Strings.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace sandbox {

// Measured on the stepped clock, so a missing answer costs some thousands of polls and not minutes
// of waiting.
constexpr Millis kPatience = 200s;

Socket::Socket(int port) : descriptor_(::socket(AF_INET, SOCK_STREAM, 0))
{
    const sockaddr_in address{AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(INADDR_LOOPBACK)}};
    const int on = 1;
    setsockopt(descriptor_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    closed_ = ::connect(descriptor_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0;
}

Socket::~Socket()
{
    ::close(descriptor_);
}

void Socket::write(std::string_view bytes) const
{
    ::send(descriptor_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

std::string Socket::read()
{
    std::string bytes;
    char buffer[8192];
    ssize_t size = 0;
    while ((size = recv(descriptor_, buffer, sizeof buffer, MSG_DONTWAIT)) > 0)
        bytes.append(buffer, static_cast<std::size_t>(size));
    // Zero means that the other end closed. A negative size with EAGAIN means that nothing more
    // has come yet; other errors count as closed, and closed stays closed.
    closed_ = closed_ || size == 0 || errno != EAGAIN;
    return bytes;
}

Person::Person(SandboxFixture& fixture, std::string name) : name(std::move(name)), fixture_(fixture) {}

JsonDocument Person::signInOnWeb(const std::string& password)
{
    const JsonDocument reply = fixture_.post(SandboxFixture::sign(
        fmt::format("apiName=loginNew&username={}&password={}&openid=0&provider=&version=1.0&did=d", toBase64(name),
                    toBase64(password))));
    const JsonReader profile = reply["data"].at(0);
    id = leadingNumber(profile["uid"].asString());
    token = profile["token"].asString();
    gamePass = profile["pass"].asString();
    return reply;
}

JsonDocument Person::call(const std::string& api, const std::string& fields)
{
    // `fields` runs straight into the version, so it must end in '&' or be empty.
    return fixture_.post(
        SandboxFixture::sign(fmt::format("apiName={}&uid={}&{}version=1.0&did=d", api, id, fields), token));
}

bool Person::connect(int port)
{
    // The old socket is closed before the new one opens, and the fresh reader and inbox keep
    // leftovers of the old connection from answering a later await.
    socket.emplace(port ? port : fixture_.sandbox->gamePort());
    reader_.emplace(fixture_.frameKey, 1 << 24);
    inbox_.clear();
    request(System::Handshake, {{"rt", resumeToken}});
    const JsonDocument answer = await("sys49");
    resumeToken = answer["st"].asString();
    return answer["rs"].asBool();
}

void Person::signIn(int game, const std::string& tournamentGroup)
{
    JsonObject body{{"un", std::to_string(id)}, {"pw", gamePass}, {"zn", "Kovra"}, {"ld", JsonObject{{"gid", game}}}};
    if (!tournamentGroup.empty())
        body.add("ri", JsonObject{{"rn", tournamentGroup}});
    request(System::Login, body);
}

void Person::request(System id, const JsonObject& body)
{
    socket->write(Frame::system(id, body).encode(fixture_.frameKey));
    fixture_.step(1ms);
}

void Person::send(std::string_view command, const JsonObject& parameters)
{
    socket->write(Frame{Frame::kExtension, 0, Frame::event(command, parameters).json}.encode(fixture_.frameKey));
    fixture_.step(1ms);
}

void Person::join(const Table& table)
{
    send("jr", {{"rid", table.id()}, {"pos", -1}});
    await("sys4");
}

void Person::play(std::string_view cards)
{
    send("g", {{"cmd", 2}, {"c", Cards::parse(cards).ids()}, {"pn", 2}});
}

void Person::receive()
{
    reader_->feed(socket->read());
    while (const auto frame = reader_->next()) {
        const JsonDocument message(frame->json);
        const std::string command = message["c"].asString();
        // System messages are kept whole. Of an event only the parameters are kept, so a "pm" with
        // cmd 2 is filed as "pm2" and its fields are read directly.
        if (frame->controller == Frame::kSystem)
            inbox_.emplace_back(fmt::format("sys{}", frame->request), message);
        else
            inbox_.emplace_back(command + message["p"]["cmd"].toString(), JsonDocument(message["p"].toString()));
    }
}

JsonDocument Person::await(const std::string& kind)
{
    // The inbox is searched before time moves, so a message already here costs no step. Those
    // behind the match stay for the next call.
    for (const Millis limit = fixture_.now + kPatience; fixture_.now < limit; fixture_.step())
        for (receive(); !inbox_.empty();) {
            const auto message = inbox_.front();
            inbox_.pop_front();
            if (message.first == kind)
                return message.second;
        }
    throw std::runtime_error(name + " never received " + kind);
}

std::vector<std::string> Person::unread()
{
    receive();
    std::vector<std::string> kinds;
    for (const auto& message : inbox_)
        kinds.push_back(message.first);
    return kinds;
}

bool Person::disconnected()
{
    // A close is noticed only by reading, so the sandbox is polled and the socket read before
    // asking.
    fixture_.step();
    receive();
    return socket->closed();
}

void SandboxFixture::restart(Options options)
{
    // Ends the old connections and every Person reference handed out so far. The clock is not set
    // back.
    people_.clear();
    options.clock = [this] { return now; };
    options.assets = std::filesystem::path(Z708_SANDBOX_PROGRAM).parent_path().parent_path() / "assets";
    frameKey = Deployment(options.assets).frameKey;
    sandbox.emplace(options);
}

void SandboxFixture::step(Millis time)
{
    now += time;
    sandbox->poll();
}

void SandboxFixture::elapse(Millis time)
{
    // Small steps let timers that follow from one another fire in turn; a time that is no multiple
    // of 50 ms is rounded up.
    for (const Millis end = now + time; now < end;)
        step();
}

std::string SandboxFixture::http(const std::string& target, const std::string& body)
{
    Socket socket(sandbox->webPort());
    socket.write(fmt::format("{} {} HTTP/1.1\r\nContent-Length: {}\r\n\r\n{}", body.empty() ? "GET" : "POST", target,
                             body.size(), body));
    std::string response;
    // The closing of the connection ends the response; a read that finds the close still returns
    // the bytes before it.
    for (const Millis limit = now + kPatience; !socket.closed() && now < limit; response += socket.read())
        step(10ms);
    return response;
}

std::string SandboxFixture::sign(const std::string& form, const std::string& token)
{
    // For "a=1&b=2" and the token "t" the signed text is "12t". A value starts after the first
    // '=', so base64 padding stays in it.
    std::string values;
    for (const std::string& field : words(form, '&'))
        values += field.substr(field.find('=') + 1);
    return form + "&sign=" + md5Hex(values + token);
}

JsonDocument SandboxFixture::post(const std::string& form)
{
    const std::string response = http("/api", form);
    EXPECT_TRUE(response.starts_with("HTTP/1.1 200")) << response;
    return JsonDocument(response.substr(response.find('{')));
}

Person& SandboxFixture::person(const std::string& name)
{
    sandbox->addAccount(name, "secret1");
    // The list keeps this reference valid while more people are added.
    Person& added = people_.emplace_back(*this, name);
    added.signInOnWeb();
    return added;
}

Person& SandboxFixture::player(const std::string& name, int game)
{
    Person& added = person(name);
    added.connect();
    added.signIn(game);
    added.await("sys15");
    return added;
}

std::vector<Person*> SandboxFixture::deal(TablePlan plan, const FixedDeal& fixed)
{
    plan.bots = 0;
    Table& table = sandbox->addTable(plan);
    std::vector<Person*> players;
    for (std::size_t seat = 1; seat <= fixed.hands.size(); ++seat)
        players.emplace_back(&player(fmt::format("p{}", seat), plan.game))->join(table);
    sandbox->fixNextDeal(fixed);
    players.front()->send("rsg", table.settings().toJson());
    for (Person* other : players)
        other->send("resg", {{"casm", true}});
    // Nothing is awaited after the cards are asked for, so the deal's messages are still unread
    // for the test.
    elapse(100ms);
    return players;
}

void SandboxFixture::run(const std::vector<Person*>& players, const std::vector<std::string>& moves)
{
    for (const std::string& move : moves) {
        Person& mover = *players.at(static_cast<std::size_t>(move[0] - '1'));
        ASSERT_TRUE(sandbox->hasTurn(mover.name)) << move;
        // Comparing the count catches a move that the sandbox turned down, which play itself does
        // not report.
        const int refused = sandbox->view(mover.name).refusedMoves;
        move.size() == 1 ? mover.pass() : mover.play(move.substr(2));
        ASSERT_EQ(sandbox->view(mover.name).refusedMoves, refused) << move;
    }
}

std::vector<long long> SandboxFixture::winnings(std::size_t players)
{
    std::vector<long long> bets;
    // A gain of 22,000 reads as 22; the division drops anything below a whole bet.
    for (std::size_t seat = 1; seat <= players; ++seat)
        bets.push_back((sandbox->account(fmt::format("p{}", seat)).gold - AccountCalls::kStartingGold) / 1'000);
    return bets;
}

JsonReader variableOf(const JsonReader& triples, std::string_view name)
{
    for (const JsonReader& triple : triples.elements())
        if (triple.at(0).asString() == name)
            return triple.at(2);
    return {};
}

std::string namesIn(const JsonReader& ids)
{
    std::vector<int> cards;
    ids.get(cards);
    return cardNames(cards);
}

} // namespace sandbox
