#pragma once

#include "base/Property.h"
#include "base/Singleton.h"
#include "core/Z708Message.h"

#include <memory>
#include <string>

namespace Z708::Core {

class TCPClient;

/// The one door to the game server. Everything that arrives is handled inside `update`, on the main thread.
class Z708ConnectionManager : public Singleton<Z708ConnectionManager> {
public:
    Z708_PROPERTY(std::string, CurrentIP)
    Z708_PROPERTY(std::string, CurrentID)
    Z708_PROPERTY(int, CurrentRoomType)
    Z708_PROPERTY(int, CurrentPort)
    /// Silences the lost-connection notice. Not the same flag as `Z708Application::isKicked`.
    Z708_PROPERTY(bool, IsKicked)
    Z708_PROPERTY(std::string, SessionKey)
    /// Outlives a connection, so that the next handshake can ask to resume.
    Z708_PROPERTY(std::string, SessionToken)

    /// To switch servers, `disconnect` first.
    void connectToServer(const std::string& host, int port);
    /// Connects again to the last server.
    void reconnect();
    void disconnect();
    bool isConnect() const;
    bool isReconnect() const;
    /// Call once a frame. Never waits.
    void update();
    /// A null message, or having no connection, counts as losing the connection.
    void sendMessage(MessagePtr message);

    // What the TCP client reports.
    void onConnected();
    void onDisconnected();
    void onError(int code);
    void onException(int code);
    void onMessage(MessagePtr message);

private:
    friend class Singleton<Z708ConnectionManager>;
    Z708ConnectionManager();

    void loseConnection();

    /// Shared with the calls in progress, for a client may be dropped from inside its own handlers.
    std::shared_ptr<TCPClient> client_;
};

} // namespace Z708::Core
