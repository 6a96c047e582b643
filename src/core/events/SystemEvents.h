#pragma once

#include "base/Ref.h"
#include "core/Z708Message.h"
#include "core/rooms/Z708Room.h"

#include <string>

namespace Z708::Core {

/// The `typeId` of each system event, with the model that carries it.
namespace SystemEvent {
constexpr int Login = SystemRequest::Login;                         // LoginDataModel
constexpr int JoinRoom = SystemRequest::JoinRoom;                   // JoinRoomModel
constexpr int CreateRoom = SystemRequest::CreateRoom;               // CreateRoomDataModel
constexpr int RoomVariables = SystemRequest::SetRoomVariables;      // SetRoomDataModel
constexpr int UserVariables = SystemRequest::SetUserVariables;      // UserVariblesRoomDataModel
constexpr int RoomLost = 14;                                        // LostRoomDataModel
constexpr int LobbyListing = SystemRequest::SubscribeLobby;         // ISystemDataModel
constexpr int SpectatorToPlayer = SystemRequest::SpectatorToPlayer; // SpecToPlayerModel
constexpr int PlayerToSpectator = SystemRequest::PlayerToSpectator; // Player2SpectatorDataModel
constexpr int UserEnterRoom = SystemRequest::UserEnterRoom;         // UserEnterRoomDataModel
constexpr int UserLost = SystemRequest::UserLost;                   // UserLostRoomDataModel
constexpr int UserExitRoom = SystemRequest::UserExitRoom;           // UserExitRoomDataModel
constexpr int RejoinRoom = SystemRequest::RejoinRoom;               // JoinRoomModel
constexpr int ConnectionResumed = 1111;                             // IReconnectModel
constexpr int ConnectionNew = 2222;                                 // IReconnectModel
} // namespace SystemEvent

/// A system event. A listener that needs it after the dispatch keeps a RefPtr; nobody deletes it.
class ISystemDataModel : public RefCounted {
public:
    explicit ISystemDataModel(int typeId) : typeId(typeId) {}

    /// This event as the model that its `typeId` stands for; null when it is another.
    template <class Model>
    Model* as()
    {
        return dynamic_cast<Model*>(this);
    }

    int typeId;
};

class ISystemEventListener {
public:
    virtual void onDispatchSystemEvent(ISystemDataModel* event) = 0;

protected:
    ~ISystemEventListener() = default;
};

struct LoginDataModel : ISystemDataModel {
    static constexpr int kSignedIn = 0;
    static constexpr int kRefused = -1;

    LoginDataModel() : ISystemDataModel(SystemEvent::Login) {}
    void loadData(int code, std::string message, std::string zone, Z708User* ownUser)
    {
        errorCode = code;
        errorMessage = std::move(message);
        zoneName = std::move(zone);
        user = ownUser;
    }

    int errorCode = kSignedIn;
    std::string errorMessage;
    std::string zoneName;
    RefPtr<Z708User> user;
};

/// The room joined is `Z708Application::currentRoomId`.
struct JoinRoomModel : ISystemDataModel {
    explicit JoinRoomModel(int typeId = SystemEvent::JoinRoom) : ISystemDataModel(typeId) {}
    void loadData(bool refused, bool garbled = false)
    {
        isError = refused || garbled;
        unreadable = garbled;
    }

    bool isError = false;
    /// The answer did not add up, so the server may have seated the player where this client cannot show him.
    bool unreadable = false;
};

struct IReconnectModel : ISystemDataModel {
    IReconnectModel() : ISystemDataModel(SystemEvent::ConnectionNew) {}
    void loadData(bool resumed)
    {
        isResumed = resumed;
        typeId = resumed ? SystemEvent::ConnectionResumed : SystemEvent::ConnectionNew;
    }

    bool isResumed = false;
};

struct UserVariblesRoomDataModel : ISystemDataModel {
    UserVariblesRoomDataModel() : ISystemDataModel(SystemEvent::UserVariables) {}
    void loadData(Z708User* changed) { user = changed; }

    RefPtr<Z708User> user;
};

/// An event about a room.
struct RoomDataModel : ISystemDataModel {
    using ISystemDataModel::ISystemDataModel;
    void loadData(Z708Room* concerned) { room = concerned; }

    RefPtr<Z708Room> room;
};

/// An event about a user in a room.
struct RoomUserDataModel : ISystemDataModel {
    using ISystemDataModel::ISystemDataModel;
    void loadData(Z708User* concerned, int room)
    {
        user = concerned;
        roomId = room;
    }

    RefPtr<Z708User> user;
    int roomId = 0;
};

template <class Payload, int TypeId>
struct TypedDataModel : Payload {
    TypedDataModel() : Payload(TypeId) {}
};

using CreateRoomDataModel = TypedDataModel<RoomDataModel, SystemEvent::CreateRoom>;
using SetRoomDataModel = TypedDataModel<RoomDataModel, SystemEvent::RoomVariables>;
using LostRoomDataModel = TypedDataModel<RoomDataModel, SystemEvent::RoomLost>;
using SpecToPlayerModel = TypedDataModel<RoomUserDataModel, SystemEvent::SpectatorToPlayer>;
using Player2SpectatorDataModel = TypedDataModel<RoomUserDataModel, SystemEvent::PlayerToSpectator>;
using UserEnterRoomDataModel = TypedDataModel<RoomUserDataModel, SystemEvent::UserEnterRoom>;
using UserLostRoomDataModel = TypedDataModel<RoomUserDataModel, SystemEvent::UserLost>;
using UserExitRoomDataModel = TypedDataModel<RoomUserDataModel, SystemEvent::UserExitRoom>;

} // namespace Z708::Core
