/*
 * Keeps at most one TCPClient and routes what it reports to the application and the message
 * managers. The client's handlers run inside update and call back into onConnected, onError or
 * onMessage here. A send without a client, or an error that is not transient, ends in
 * loseConnection, which drops the client before it notifies the application. The address and
 * SessionToken_ outlast the client, so reconnect can build a new one.
 */
#include "core/net/Z708ConnectionManager.h"

#include "base/Log.h"
#include "core/Settings.h"
#include "core/Z708Application.h"
#include "core/events/ExtensionMessageManager.h"
#include "core/events/SystemMessageManager.h"
#include "core/net/ConnectionError.h"
#include "core/net/SystemMessageFactory.h"
#include "core/net/TCPClient.h"
#include "engine/scene/Stage.h"

namespace Z708::Core {

Z708ConnectionManager::Z708ConnectionManager()
    : CurrentIP_(Settings::getInstance()->getString("gameServerHost")),
      CurrentPort_(Settings::getInstance()->getInt("gameServerPort"))
{}

void Z708ConnectionManager::connectToServer(const std::string& host, int port)
{
    if (!client_)
        client_ = std::make_shared<TCPClient>();
    logs::debug("connectToServer");
    client_->connect(host, static_cast<std::uint16_t>(port));
    CurrentIP_ = host;
    CurrentPort_ = port;
    IsKicked_ = false;
}

void Z708ConnectionManager::reconnect()
{
    // A client that still exists retries its own last endpoint after a delay; after disconnect
    // there is none, so a new one connects at once to the remembered address.
    if (client_) {
        client_->reconnect();
    } else {
        client_ = std::make_shared<TCPClient>();
        client_->connect(CurrentIP_, static_cast<std::uint16_t>(CurrentPort_));
    }
    client_->isReconnecting = true;
}

void Z708ConnectionManager::disconnect()
{
    SessionKey_.clear();
    // client_ is emptied before the client hears of it, so a call that re-enters here finds none,
    // and the local pointer keeps the object alive until its disconnect returns.
    if (const auto client = std::exchange(client_, nullptr))
        client->disconnect();
}

bool Z708ConnectionManager::isConnect() const
{
    return client_ && client_->isConnect();
}

bool Z708ConnectionManager::isReconnect() const
{
    return client_ && client_->isReconnecting;
}

void Z708ConnectionManager::update()
{
    // The copy holds the client for the whole call, because a handler run by it may reach
    // disconnect and empty client_.
    if (const auto client = client_)
        client->update();
}

void Z708ConnectionManager::sendMessage(MessagePtr message)
{
    logs::debug("sendMessage");
    if (const auto client = client_; client && message) {
        client->writeMessage(message->toString());
        return;
    }
    logs::info("[Z708 - EXCEPTION] Can't send message!");
    loseConnection();
}

void Z708ConnectionManager::onConnected()
{
    logs::info("[Z708 - INFO] Connected server!");
    // Queued before the application hears of the connection, so that the handshake precedes
    // whatever onConnectSuccess sends.
    sendMessage(SystemMessageFactory::getMessageRequestHandShake(SessionToken_));
    Z708Application::getInstance()->onConnectSuccess();
}

void Z708ConnectionManager::onDisconnected()
{
    logs::info("[Z708 - INFO] Disconnected server!");
    Z708Application::getInstance()->onDisConnectSuccess();
}

void Z708ConnectionManager::onError(int code)
{
    if (ConnectionError::isTransient(code))
        logs::info("Z708ConnectionManager::onError {}", code);
    else
        loseConnection();
}

void Z708ConnectionManager::onException(int code)
{
    logs::info("[Z708 - INFO] onException! - Error Code: {}", code);
    if (code == ConnectionError::WindowsNetworkUnreachable)
        logs::info("Khong co ket noi mang! Chua mo? wifi!");
}

void Z708ConnectionManager::onMessage(MessagePtr message)
{
    if (!message)
        return;
    logs::debug("[logloglog] IDController: {} - IDRequest: {} - JSON: {}", message->controllerId, message->requestId,
                message->loggableJson());
    if (message->controllerId == Controller::System) {
        SystemMessageManager::getInstance()->handleMessage(message.get());
    } else if (message->controllerId != Controller::Extension) {
        logs::error("[Z708 - ERROR] Can't find Message Handler!");
    } else if (message->requestId == ExtensionRequest::FromServer) {
        logs::debug("[Z708 - MESSAGE RECEIVED] Extension - JSON: {}", message->jsonData);
        ExtensionMessageManager::getInstance()->handleMessage(message.get());
    }
    // What this message closed must be gone, and off its listener lists, before the next one of the same poll.
    engine::stage().releaseRemovedNodes();
}

void Z708ConnectionManager::loseConnection()
{
    // Dropped first, so a reconnect made from within onDisconnected creates a fresh client that
    // nothing here then removes.
    disconnect();
    if (!IsKicked_)
        onDisconnected();
}

} // namespace Z708::Core
