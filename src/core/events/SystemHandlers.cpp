/*
 * Applies the server's system frames to the client's rooms, users and connection, and publishes an
 * event about each change that listeners should hear of. makeSystemHandlers() maps request ids to
 * handlers; JsonHandler parses the frame and calls the handler's own handle(), which works on the
 * state held by the room manager, the application and the connection manager. publish() then wraps
 * the outcome in a model and sends it through SystemMessageManager. Listeners see the state as it
 * is at that moment, so the order of updating and publishing within a handler matters.
 */
#include "core/events/SystemHandlers.h"

#include "core/GameId.h"
#include "core/Z708Application.h"
#include "core/net/Z708ConnectionManager.h"
#include "core/rooms/Z708RoomManager.h"

#include <algorithm>

// Handlers hold rooms and users by RefPtr: a listener may drop either while it hears the event.
namespace Z708::Core {
namespace {

/// Where a lost user who was at no table is removed from.
constexpr int kEntranceRoomId = 1;

Z708RoomManager& rooms()
{
    return *Z708RoomManager::getInstance();
}

Z708Application& application()
{
    return *Z708Application::getInstance();
}

void publish(const RefPtr<ISystemDataModel>& event)
{
    SystemMessageManager::getInstance()->dispatchEvent(event->typeId, event.get());
}

// Creates the model, fills it and dispatches it. The arguments must fit that model's loadData(),
// which the compiler checks at each use.
template <class Model, class... Data>
void publish(const Data&... data)
{
    const auto event = makeRef<Model>();
    event->loadData(data...);
    // Model cannot be deduced from an argument, so this picks the plain overload above and does
    // not call itself.
    publish(event);
}

/// The room "r" of a notice, which may be the lobby room.
RefPtr<Z708Room> roomOfNotice(const JsonReader& in)
{
    const int id = in["r"].asInt();
    // The lobby room is held apart from the tables, so it is compared first and the lookup by id
    // comes second.
    const RefPtr<Z708Room>& lobby = rooms().lobbyRoom;
    return lobby && lobby->id == id ? lobby : RefPtr<Z708Room>(rooms().getRoomByID(id));
}

/// Null for a short array.
RefPtr<Z708User> admitUser(Z708Room& room, const JsonReader& array)
{
    RefPtr<Z708User> user = Z708User::createWithJSONData(array);
    if (user) {
        room.addZ708User(user);
        // The name is stored by user id in the room manager as well, replacing an earlier one.
        rooms().userNames[user->id] = user->getNickName();
    }
    return user;
}

/// The known room that the array describes, updated, or else a new one that is not stored yet. Null for a short array.
RefPtr<Z708Room> readRoom(const JsonReader& array)
{
    // A known room is updated in place, so that those who already hold it see the new data. If the
    // update fails the result is null, and no second object with the same id is made.
    if (Z708Room* known = rooms().getRoomByID(array.at(0).asInt()))
        return known->setRoomWithDataArray(array) ? known : nullptr;
    return Z708Room::createWithDataArray(array);
}

/// A user who changes seat is in no match until the table says so.
void moveToSeat(Z708User& user, int seat)
{
    user.playerNumber = -1;
    user.seat = seat;
}

/// Logs the frame under its name, and reads it only if it is a JSON object.
class JsonHandler : public IMessageHandler {
public:
    explicit JsonHandler(const char* name) : name_(name) {}

    // Final, so a handler supplies handle() alone. The message is used unchecked and must not be
    // null.
    void handleMessage(const Z708Message* message) final
    {
        logs::debug("{}::handleMessage: {}", name_, message->loggableJson());
        if (const JsonDocument in(message->jsonData); in.isObject())
            handle(in);
    }

private:
    virtual void handle(const JsonReader& in) const = 0;

    const char* name_;
};

struct LoginHandler : JsonHandler {
    LoginHandler() : JsonHandler("LoginHandler") {}

    void handle(const JsonReader& in) const override
    {
        // The key "ep" marks a refusal, here as in a join answer. It is looked for first, because
        // the fields read below belong to a success.
        if (in.has("ep")) {
            publish<LoginDataModel>(LoginDataModel::kRefused, in["ep"].asString(), "", nullptr);
            return;
        }
        // A user 0 would sit at a table whose every event is about somebody else.
        if (!Z708User::isPlausibleId(in["id"])) {
            logs::error("[Z708 - ERROR] A sign-in answer without a user id: {}", in["id"].toString());
            // Goes out as a refusal without a text, so that whoever waits for the sign-in gets an
            // answer.
            publish<LoginDataModel>(LoginDataModel::kRefused, "", "", nullptr);
            return;
        }
        Z708Application& app = application();
        // Has to be set before a join answer with a user list arrives, since addsUp() turns such
        // an answer down while there is no own user.
        app.ownUser = makeRef<Z708User>(in["id"].asInt(), in["un"].asString(), true);
        app.ownUser->number2 = in["pi"].asInt();
        app.zoneName = in["zn"].asString();
        for (const JsonReader& text : in["gl"].elements())
            app.signInTexts.push_back(text.asString());
        publish<LoginDataModel>(LoginDataModel::kSignedIn, "", app.zoneName, app.ownUser.get());
    }
};

class JoinRoomHandler : public JsonHandler {
public:
    explicit JoinRoomHandler(int typeId) : JsonHandler("JoinRoomHandler"), typeId_(typeId) {}

private:
    void handle(const JsonReader& in) const override
    {
        if (in.has("ep")) {
            // Failures go out under the model's default type, JoinRoom, from the rejoin handler
            // too; typeId_ is used for a success.
            publish<JoinRoomModel>(true);
            return;
        }
        if (!addsUp(in)) {
            // An answer with a user list means that the player is being seated, so its failure is
            // published as unreadable. One without a list merely describes a room, and is logged
            // and dropped.
            logs::error("[Z708 - ERROR] A join answer that does not add up");
            if (in.has("ul"))
                publish<JoinRoomModel>(false, true);
            return;
        }
        const RefPtr<Z708Room> room = readRoom(in["r"]);
        if (!room)
            return;
        // A room that readRoom() found among the known ones is up to date by now; a new one still
        // has to be stored.
        if (!rooms().isContainZ708RoomByID(room->id))
            keep(room);
        // Without a user list the player has not entered: the room is kept, but the current room
        // stays as it is and no event goes out.
        if (!in.has("ul"))
            return;

        // The list replaces the users of the room. If they were not cleared, those who have left
        // since the last answer would stay.
        room->clearAll();
        for (const JsonReader& array : in["ul"].elements())
            admitUser(*room, array);
        // Both ids must be set before the event, because JoinRoomModel does not carry the room and
        // listeners look it up by currentRoomId.
        application().currentRoomId = room->id;
        application().roomGroupId = room->groupId;
        publish(makeRef<JoinRoomModel>(typeId_));
    }

    /// The room, and the own user among its users when they are listed.
    static bool addsUp(const JsonReader& in)
    {
        const JsonReader room = in["r"];
        // The room is checked before its capacity is asked for, and the seat limit applies to
        // tables alone.
        if (!Z708Room::addsUp(room) || (Z708Room::isTable(room) && !fitsTheTable(Z708Room::capacityOf(room))))
            return false;
        if (!in.has("ul"))
            return true;
        const RefPtr<Z708User>& me = application().ownUser;
        if (!me || !in["ul"].isArray())
            return false;
        const std::vector<JsonReader> users = in["ul"].elements();
        // The type is tested before the value, so an entry whose id is no number cannot be taken
        // for the own user.
        const auto own = std::ranges::find_if(
            users, [&](const JsonReader& user) { return user.at(0).isInt() && user.at(0).asInt() == me->id; });
        // Just the own entry is checked this strictly. A faulty entry of somebody else does not
        // spoil the join, as admitUser() leaves out a short array.
        return own != users.end() && Z708User::addsUp(*own, Z708Room::capacityOf(room));
    }

    /// A table of the current game may not claim more seats than its screen draws: a player at one of the others
    /// would sit at none. A house bet draws nobody by seat.
    static bool fitsTheTable(int seats)
    {
        const int gameId = rooms().getCurrentGameID();
        // If the screen draws 4 seats, a table that claims 4 passes and one that claims 5 is
        // refused.
        return GameId::isHouseBet(gameId) || seats <= GameId::seatsAt(gameId);
    }

    static void keep(const RefPtr<Z708Room>& room)
    {
        if (room->isGame) {
            rooms().addZ708Room(room);
        } else {
            // The lobby room forms a group of its own, named by its id: 7 becomes "7". This
            // happens before handle() copies groupId into roomGroupId.
            room->groupId = std::to_string(room->getRoomID());
            rooms().lobbyRoom = room;
        }
    }

    int typeId_;
};

struct CreateRoomHandler : JsonHandler {
    CreateRoomHandler() : JsonHandler("CreateRoomHandler") {}

    void handle(const JsonReader& in) const override
    {
        if (!in.has("r"))
            return;
        const RefPtr<Z708Room> room = readRoom(in["r"]);
        rooms().addZ708Room(room);
        if (room)
            publish<CreateRoomDataModel>(room.get());
    }
};

struct SetRoomVariablesHandler : JsonHandler {
    SetRoomVariablesHandler() : JsonHandler("SetRoomVariablesHandler") {}

    void handle(const JsonReader& in) const override
    {
        const RefPtr<Z708Room> room = rooms().getRoomByID(in["r"].asInt());
        if (!room)
            return;
        room->setRoomVariables(in["vl"]);
        // Listeners hear this with the new variables in place, but before the user count and the
        // seats follow below.
        publish<SetRoomDataModel>(room.get());
        room->userCount = room->getNumView();
        // Seats are dealt anew when the notice names "arn"; a change to other variables leaves
        // them alone.
        if (VariableSet::namesVariable(in["vl"], "arn"))
            reseat(*room);
    }

    static void reseat(Z708Room& room)
    {
        // Seats are emptied before the occupants are placed, or a user whom the new list leaves
        // out would keep his old one. If users 5 and 6 were seated and the list names just 6, user
        // 5 ends at -1. Without occupant data the room is cleared, except in a house bet, which
        // does not depend on seats.
        if (const auto occupants = room.occupants()) {
            for (Z708User* user : room.users.getAllFreeUser())
                user->seat = -1;
            for (const Z708Room::Occupant& occupant : *occupants)
                room.addOccupant(occupant);
        } else if (!GameId::isHouseBet(rooms().getCurrentGameID())) {
            room.clearAll();
        }
    }
};

struct SetUserVariablesHandler : JsonHandler {
    SetUserVariablesHandler() : JsonHandler("SetUserVariablesHandler") {}

    void handle(const JsonReader& in) const override
    {
        // A missing room id reads as -1. When no room is found the notice is taken to concern the
        // own user, and updateOwnUser() ignores it if the user id differs.
        if (const Z708Room* room = rooms().getRoomByID(in["r"].asInt(-1)))
            updateUserInRoom(*room, in["u"].asInt(), in["vl"]);
        else
            updateOwnUser(in["u"].asInt(), in["vl"]);
    }

    static void updateUserInRoom(const Z708Room& room, int userId, const JsonReader& triples)
    {
        Z708User* user = room.getZ708UserByUserID(userId);
        if (!user)
            return;
        user->setUserVariables(triples);
        // An earlier kick may still be among the user's variables, so this notice must name it
        // too. Otherwise a later change to another variable would unseat him again. A kick is
        // published as a move to the spectators, in place of the event about variables.
        if (room.isGame && VariableSet::namesVariable(triples, "kick") && user->getVariableValueBool("kick")) {
            moveToSeat(*user, -1);
            publish<Player2SpectatorDataModel>(user, room.id);
        } else {
            publish<UserVariblesRoomDataModel>(user);
        }
    }

    static void updateOwnUser(int userId, const JsonReader& triples)
    {
        const RefPtr<Z708User> user = application().ownUser;
        if (!user || user->id != userId)
            return;
        user->setUserVariables(triples);
        publish<UserVariblesRoomDataModel>(user.get());
        // Set after the event, so listeners hear of the changed variables before the connection is
        // marked as kicked.
        if (user->getVariableValueBool("kick"))
            Z708ConnectionManager::getInstance()->setIsKicked(true);
    }
};

struct SubscribeLobbyHandler : JsonHandler {
    SubscribeLobbyHandler() : JsonHandler("SubscribeLobbyHandler") {}

    void handle(const JsonReader& in) const override
    {
        if (!in.has("rl"))
            return;
        // The event below carries no data, so the room manager must hold the new list before
        // listeners are told to read it.
        rooms().initRoomList(in);
        publish(makeRef<ISystemDataModel>(SystemEvent::LobbyListing));
    }
};

/// Takes the new host from a change of sides, and gives the user concerned, if known.
Z708User* userChangingSides(const JsonReader& in)
{
    const RefPtr<Z708Room> room = roomOfNotice(in);
    if (!room)
        return nullptr;
    // The host is taken over even if the user turns out to be unknown. The pointer returned is
    // borrowed from the room, and the callers use it before a listener has run.
    room->hostUserId = in["ron"].asInt();
    return room->getZ708UserByUserID(in["u"].asInt());
}

struct SpectatorToPlayerHandler : JsonHandler {
    SpectatorToPlayerHandler() : JsonHandler("SpectatorToPlayerHandler") {}

    void handle(const JsonReader& in) const override
    {
        // Tested ahead of userChangingSides(), so that a notice with a zero id does not change the
        // host either.
        if (in["u"].asInt() == 0 || in["r"].asInt() == 0)
            return;
        if (Z708User* user = userChangingSides(in)) {
            moveToSeat(*user, in["p"].asInt());
            publish<SpecToPlayerModel>(user, in["r"].asInt());
        }
    }
};

struct PlayerToSpectatorHandler : JsonHandler {
    PlayerToSpectatorHandler() : JsonHandler("PlayerToSpectatorHandler") {}

    void handle(const JsonReader& in) const override
    {
        if (Z708User* user = userChangingSides(in)) {
            moveToSeat(*user, -1);
            // The copy is made after the move, so listeners find seat -1 in it and not the seat
            // that was left.
            publish<Player2SpectatorDataModel>(user->copy().get(), in["r"].asInt());
        }
    }
};

struct UserEnterRoomHandler : JsonHandler {
    UserEnterRoomHandler() : JsonHandler("UserEnterRoomHandler") {}

    void handle(const JsonReader& in) const override
    {
        const RefPtr<Z708Room> room = roomOfNotice(in);
        if (!room)
            return;
        // Set before the user is read, so the new host counts even when the user's array is too
        // short to admit him.
        room->hostUserId = in["ron"].asInt();
        if (const RefPtr<Z708User> user = admitUser(*room, in["u"]))
            publish<UserEnterRoomDataModel>(user.get(), room->id);
    }
};

struct UserLostHandler : JsonHandler {
    UserLostHandler() : JsonHandler("UserLostHandler") {}

    void handle(const JsonReader& in) const override
    {
        int userId = 0;
        // The id is the first element of "u". If it cannot be read, the notice is ignored.
        if (!in["u"].at(0).get(userId))
            return;
        // "ljr" and "lro" run in parallel: with [12, 15] and [7, 9], room 12 gets host 7 and room
        // 15 gets host 9. An unknown room is skipped without shifting the pairs.
        const JsonReader joined = in["ljr"];
        for (std::size_t i = 0; i < joined.size(); ++i)
            if (const RefPtr<Z708Room> room = rooms().getRoomByID(joined.at(i).asInt()))
                leaveTable(*room, userId, in["lro"].at(i).asInt());
        // With no rooms listed the user is taken out of the entrance room quietly, without an
        // event.
        if (Z708Room* entrance = rooms().getRoomByID(kEntranceRoomId); entrance && joined.size() == 0)
            entrance->users.removeZ708UserByUserID(userId);
    }

    static void leaveTable(Z708Room& room, int userId, int newHostId)
    {
        room.isGame = true;
        room.hostUserId = newHostId;
        if (Z708User* user = room.getZ708UserByUserID(userId)) {
            // Published before the removal, so listeners can still find the user and his seat in
            // the room. The removal goes by id, because a listener may have dropped him meanwhile.
            publish<UserLostRoomDataModel>(user, room.id);
            room.users.removeZ708UserByUserID(userId);
        }
    }
};

struct RoomLostHandler : JsonHandler {
    RoomLostHandler() : JsonHandler("RoomLostHandler") {}

    void handle(const JsonReader& in) const override
    {
        if (const RefPtr<Z708Room> room = rooms().getRoomByID(in["r"].asInt())) {
            // Listeners should no longer find the room in the manager, so it is removed first; the
            // RefPtr keeps it alive for the event.
            rooms().removeRoom(room.get());
            // This event has a number of its own: the frame arrives as 44 and the event goes out
            // as 14.
            publish<LostRoomDataModel>(room.get());
        }
    }
};

struct UserExitRoomHandler : JsonHandler {
    UserExitRoomHandler() : JsonHandler("UserExitRoomHandler") {}

    void handle(const JsonReader& in) const override
    {
        const RefPtr<Z708Room> room = roomOfNotice(in);
        int userId = 0;
        if (!room || !in["u"].at(0).get(userId))
            return;
        // The host is taken over for tables alone, as the notice may also concern the lobby room.
        if (room->isGame)
            room->hostUserId = in["ron"].asInt();
        if (const RefPtr<Z708User> user = room->getZ708UserByUserID(userId)) {
            // Unlike a lost user, one who exits is gone from the room by the time listeners hear
            // of it. The RefPtr keeps him alive until the copy is made.
            room->removeZ708User(user.get());
            publish<UserExitRoomDataModel>(user->copy().get(), room->id);
        }
    }
};

struct HandShakeHandler : JsonHandler {
    HandShakeHandler() : JsonHandler("HandShakeHandler") {}

    void handle(const JsonReader& in) const override
    {
        // Key and token are stored before the event, so a listener that answers it at once already
        // works with the new session.
        Z708ConnectionManager::getInstance()->setSessionKey(in["si"].asString());
        Z708ConnectionManager::getInstance()->setSessionToken(in["st"].asString());
        // True for "rs" goes out as ConnectionResumed, false as ConnectionNew; the model sets its
        // typeId accordingly.
        publish<IReconnectModel>(in["rs"].asBool());
    }
};

} // namespace

// Gives the caller a fresh set that it owns, keyed by the request id of the incoming frame. The
// handlers keep nothing between frames but their name and, for joins, the event type.
std::map<int, std::unique_ptr<IMessageHandler>> makeSystemHandlers()
{
    std::map<int, std::unique_ptr<IMessageHandler>> handlers;
    handlers[SystemRequest::Login] = std::make_unique<LoginHandler>();
    handlers[SystemRequest::JoinRoom] = std::make_unique<JoinRoomHandler>(SystemEvent::JoinRoom);
    handlers[SystemRequest::SetUserVariables] = std::make_unique<SetUserVariablesHandler>();
    handlers[SystemRequest::SubscribeLobby] = std::make_unique<SubscribeLobbyHandler>();
    handlers[SystemRequest::CreateRoom] = std::make_unique<CreateRoomHandler>();
    handlers[SystemRequest::SetRoomVariables] = std::make_unique<SetRoomVariablesHandler>();
    handlers[SystemRequest::UserExitRoom] = std::make_unique<UserExitRoomHandler>();
    handlers[SystemRequest::PlayerToSpectator] = std::make_unique<PlayerToSpectatorHandler>();
    handlers[SystemRequest::RoomLost] = std::make_unique<RoomLostHandler>();
    handlers[SystemRequest::UserEnterRoom] = std::make_unique<UserEnterRoomHandler>();
    handlers[SystemRequest::SpectatorToPlayer] = std::make_unique<SpectatorToPlayerHandler>();
    handlers[SystemRequest::HandShake] = std::make_unique<HandShakeHandler>();
    // A rejoin answer is read just like a join answer; the type of the success event tells
    // listeners which it was.
    handlers[SystemRequest::RejoinRoom] = std::make_unique<JoinRoomHandler>(SystemEvent::RejoinRoom);
    handlers[SystemRequest::UserLost] = std::make_unique<UserLostHandler>();
    return handlers;
}

} // namespace Z708::Core
