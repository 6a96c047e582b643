/*
 * Carries the game protocol between client connections and the users' sessions. Received bytes
 * pass through the connection's frame reader to dispatch(), which handles system requests itself
 * and gives the rest to runCommand(). Connection and session point at each other while both live,
 * and a session whose link is 0 has no connection. A session at a table outlives its connection
 * for a while, so that a client offering its token can resume it. Frames for users go back through
 * send().
 */
#include "sandbox/server/GameServer.h"

#include "base/Log.h"
#include "sandbox/server/Commands.h"
#include "sandbox/support/Crypto.h"
#include "sandbox/support/Strings.h"

namespace sandbox {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t kLongestRequest = 64 << 10;
constexpr Millis kHeartbeat = 10s; // the client's lobby does not ping, and gives up after 30 s of silence
constexpr Millis kPlaceKept = 120s;
constexpr Millis kPingAwaited = 5s;
constexpr int kGroupCapacity = 1000;

/// Each group with the address of the server that holds it.
JsonArray groupList(const House& house, const GameKind& kind)
{
    JsonArray list;
    for (const Group& group : groups()) {
        const bool tournament = group.type == kTournamentType;
        if (tournament && !kind.hasTournament)
            continue;
        const int port = tournament ? house.tournamentPort : house.gamePort;
        list.add(JsonArray{std::to_string(group.id), group.name, 0, fmt::format("{}:{}", kLoopback, port),
                           kGroupCapacity, group.minGold, fmt::format("{}:0", group.minBet), group.type});
    }
    return list;
}

} // namespace

GameServer::GameServer(Network& network, House& house, const Deployment& deployment, Circuit circuit)
    : house_(house),
      deployment_(deployment),
      circuit_(circuit),
      listener_(network, {.received = [this](LinkId link, std::string_view bytes) { receive(link, bytes); },
                          .lost = [this](LinkId link) { drop(link); }})
{
    // Each new round's clock goes to everybody signed in to the tournament, in its lobby and at its tables.
    if (circuit_ == Circuit::Tournament)
        house_.tournament.onNewRound = [this](const Frame& clock) {
            for (auto& [id, session] : sessions_)
                if (session.user.lobby)
                    session.user.send(clock);
        };
}

void GameServer::open(int port)
{
    // The port is recorded after opening, since a request for port 0 is settled only then.
    listener_.open(port);
    (circuit_ == Circuit::Tournament ? house_.tournamentPort : house_.gamePort) = listener_.port();
}

void GameServer::shutDown()
{
    listener_.shutDown();
    // The listener does not report connections it cuts itself, so they are dropped here. Sessions
    // at a table stay, with their time running.
    while (!connections_.empty())
        drop(connections_.begin()->first);
}

Lobby& GameServer::lobby(const GameKind& kind, const Group& group)
{
    return lobbies_.try_emplace({kind.id, group.id}, house_, kind, group).first->second;
}

Table* GameServer::table(int id) const
{
    for (const auto& [key, lobby] : lobbies_)
        if (Table* found = lobby.table(id))
            return found;
    return nullptr;
}

void GameServer::receive(LinkId link, std::string_view bytes)
{
    // The first bytes of a link create its connection; the listener does not announce new ones.
    FrameReader& reader =
        connections_.try_emplace(link, FrameReader(deployment_.frameKey, kLongestRequest), house_.scheduler)
            .first->second.reader;
    reader.feed(bytes);
    bool sound = true;
    for (auto frame = reader.next(); frame && sound; frame = reader.next())
        sound = dispatch(link, *frame);
    // Frames ahead of the bad one have already been carried out. The drop waits until the loop is
    // over, because the reader belongs to the connection that it removes.
    if (!sound || reader.broken()) {
        logs::info("game: dropped a connection that sent garbage");
        drop(link);
    }
}

/// False when the frame is not a request.
bool GameServer::dispatch(LinkId link, const Frame& frame)
{
    const JsonDocument request(frame.json);
    if (!request.isObject() || frame.controller > Frame::kExtension)
        return false;
    Session* session = connections_.at(link).session;
    const std::string name = session ? session->user.account.name : "";
    const std::string command = request["c"].asString();
    const bool isSystem = frame.controller == Frame::kSystem;
    logs::debug("game: {} sent {} {}", name, frame.request, command);
    // Told before the request is handled, and also of requests that are then ignored. The name is
    // empty before sign-in.
    if (onRequest)
        onRequest(isSystem ? GameRequest{name, frame.request, "", frame.json}
                           : GameRequest{name, 0, command, request["p"].toString()});

    if (isSystem) {
        runSystemRequest(link, static_cast<System>(frame.request), request);
    } else if (session) {
        // Any extension request but this one shows that the client is still at its table, and so
        // stops the wait begun in resume(). Without a session, extension requests are ignored, not
        // taken for garbage.
        if (command != "gecr")
            session->expiry.cancel();
        runCommand(session->user, command, request["p"]);
    }
    return true;
}

void GameServer::runSystemRequest(LinkId link, System id, const JsonReader& request)
{
    Session* session = connections_.at(link).session;
    if (id == System::Handshake)
        handshake(link, request["rt"].asString());
    else if (id == System::Login)
        signIn(link, request);
    else if (session && (id == System::JoinLobby || id == System::UserLeft))
        changeGroup(session->user, request["gr"].asString());
    else if (session && id == System::Stand && session->user.table)
        session->user.table->stand(session->user);
}

void GameServer::handshake(LinkId link, const std::string& offeredToken)
{
    if (connections_.at(link).session)
        return;
    // Only a session at a table can be resumed; drop() ends the others at once.
    for (auto& [id, session] : sessions_)
        if (session.user.table && sameSecret(session.token, offeredToken))
            return resume(link, session);
    answerHandshake(link, false);
}

void GameServer::answerHandshake(LinkId link, bool resumed)
{
    Connection& connection = connections_.at(link);
    // signIn() copies this token into the session, where a later handshake can find it.
    if (!resumed)
        connection.token = newSecret();
    send(link, Frame::system(System::Handshake, {{"rs", resumed}, {"st", connection.token}, {"si", newSecret()}}));
}

// The session must be at a table: drop() then starts its expiry instead of ending it, and attach()
// stops that again. The token is copied first so that the answer repeats it, and the table resumes
// last, when the user is connected to the new link.
void GameServer::resume(LinkId link, Session& session)
{
    drop(session.link); // the old connection may be dead without our knowing
    connections_.at(link).token = session.token;
    answerHandshake(link, true);
    attach(link, session);
    session.user.table->resume(session.user);

    // A client that has gone back to the hall meanwhile offers the same token, and then waits to be asked for its
    // sign-in. Only a table pings.
    if (session.user.lobby->kind().pings)
        session.expiry.start(kPingAwaited, [this, link, &session] {
            if (!session.user.table)
                return;
            // Frees the connection without closing it, so the client can sign in over it after the
            // fresh handshake.
            endSession(session);
            answerHandshake(link, false);
        });
}

void GameServer::signIn(LinkId link, const JsonReader& request)
{
    // An unknown account and a wrong password get the same answer. All checks come before any
    // change, so a refused sign-in leaves an existing session alone.
    Account* account = house_.accounts.find(leadingNumber(request["un"].asString()));
    const GameKind* kind = findGameKind(request["ld"]["gid"].asInt());
    const auto refuse = [&](const char* reason) { send(link, Frame::system(System::Login, {{"ep", reason}})); };
    if (!account || !sameSecret(account->gamePass, request["pw"].asString()))
        return refuse("Phiên đăng nhập không còn hiệu lực. Hãy đăng nhập lại.");
    if (!kind || request["zn"].asString() != deployment_.zone)
        return refuse("Máy chủ không có trò chơi này.");
    // The tournament's sign-in names its group; there the player plays with the tournament's chips.
    const Group* group = &groups().front();
    if (circuit_ == Circuit::Tournament) {
        group = findGroup(request["ri"]["rn"].asString());
        if (!group || !holds(*group) || !kind->hasTournament)
            return refuse("Giải đấu này không có trên máy chủ.");
        // From here on the id is that of the tournament entry, under which the session is also
        // kept.
        account = &house_.tournament.entryOf(*account);
    }

    Connection& connection = connections_.at(link);
    // A connection that signs in again gives up its former session but stays open.
    if (connection.session)
        endSession(*connection.session);
    // An account has one session at most. If it were left in place, try_emplace() below would
    // return the old one.
    kick(account->id);

    Session& session = sessions_.try_emplace(account->id, house_, *account).first->second;
    session.token = connection.token;
    attach(link, session);
    send(link, Frame::system(System::Login,
                             {{"id", account->id}, {"un", account->name}, {"pi", 0}, {"zn", deployment_.zone}}));
    send(link, Frame::event("lgi", JsonObject{{"lgd", groupList(house_, *kind)}}));
    lobby(*kind, *group).enter(session.user);
}

// An unknown group, or one that this server does not hold, leads back into the present lobby. With
// 60,000 gold, group "A" at 100,000 is refused the same way, with a message. The present group is
// exempt, so falling below its minimum does not bar a new listing.
void GameServer::changeGroup(User& user, const std::string& nameOrId)
{
    const Group* group = findGroup(nameOrId);
    if (group && !holds(*group))
        group = nullptr;
    const bool tooPoor = group && group != &user.lobby->group() && user.account.gold < group->minGold;
    // The client waits for a listing in every case.
    Lobby& target = group && !tooPoor ? lobby(user.lobby->kind(), *group) : *user.lobby;
    target.enter(user);
    if (tooPoor)
        user.tell("Bạn không đủ vàng để vào phòng này.");
}

void GameServer::attach(LinkId link, Session& session)
{
    connections_.at(link).session = &session;
    session.link = link;
    session.expiry.cancel();
    session.user.connect([this, link](const Frame& frame) { send(link, frame); });
    beat(link);
}

// The timer is started anew at each beat. The first comes from attach(), so a connection without a
// session gets no pings.
void GameServer::beat(LinkId link)
{
    connections_.at(link).heartbeat.start(kHeartbeat, [this, link] {
        send(link, Frame::event("ping", JsonObject{}));
        beat(link);
    });
}

void GameServer::send(LinkId link, const Frame& frame)
{
    if (silent)
        return;
    // The interceptor may turn one frame into several, or into none.
    for (const Frame& sent : interceptor ? interceptor(frame) : std::vector{frame})
        listener_.send(link, sent.encode(deployment_.frameKey));
}

void GameServer::drop(LinkId link)
{
    // Frames already queued still go out. For a link the peer has lost, or for 0, this finds
    // nothing.
    listener_.close(link);
    const auto connection = connections_.extract(link);
    Session* session = connection ? connection.mapped().session : nullptr;
    if (!session)
        return;
    // Must be 0 before endSession(), which would otherwise look up the connection just removed,
    // and at() would throw.
    session->link = 0;
    session->user.disconnect();
    if (session->user.table)
        session->expiry.start(kPlaceKept, [this, session] { endSession(*session); });
    else
        endSession(*session);
}

// Leaves the connection open and merely unbound. The session is destroyed at the end, so a caller
// that also wants to drop the link must save it first.
void GameServer::endSession(Session& session)
{
    if (session.link != 0)
        connections_.at(session.link).session = nullptr;
    session.user.disconnect();
    session.user.lobby->leave(session.user);
    sessions_.erase(session.user.id());
}

GameServer::Session* GameServer::sessionOf(int userId)
{
    const auto found = sessions_.find(userId);
    return found == sessions_.end() ? nullptr : &found->second;
}

// Acts like a lost connection: a place at a table is kept for kPlaceKept.
void GameServer::cut(int userId)
{
    if (const Session* session = sessionOf(userId))
        drop(session->link);
}

void GameServer::endSessionOf(int userId)
{
    Session* session = sessionOf(userId);
    if (!session)
        return;
    const LinkId link = session->link;
    endSession(*session);
    if (link != 0)
        drop(link);
}

void GameServer::kick(int userId)
{
    Session* session = sessionOf(userId);
    if (!session)
        return;
    const LinkId link = session->link;
    // Sent while the user is still connected; the listener lets it out before it closes the link.
    session->user.send(Frame::event("los", JsonObject{}));
    endSession(*session);
    drop(link);
}

// The bytes go out as they are, without encoding and past both `silent` and the interceptor.
void GameServer::sendBytes(int userId, std::string_view bytes)
{
    if (const Session* session = sessionOf(userId))
        listener_.send(session->link, bytes);
}

} // namespace sandbox
