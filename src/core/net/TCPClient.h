#pragma once

#include <boost/system/error_code.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Z708::Core {

/// One connection to a game server, which reports to Z708ConnectionManager. It has no thread: all its handlers run
/// inside `update`, and its timer follows the stage's clock. Whoever calls it keeps it alive until the call returns.
class TCPClient {
public:
    TCPClient();
    ~TCPClient();

    /// A host name is resolved at once, blocking. The outcome is reported from a later `update`.
    void connect(const std::string& host, std::uint16_t port);
    /// Connects again to the last endpoint after a second, unless connected by then.
    void reconnect();
    void disconnect();
    bool isConnect() const { return state_ == State::Connected; }

    /// Never waits.
    void update();
    /// Frames go out in order, from the next `update` on.
    void writeMessage(std::string frame);

    bool isReconnecting = false;

private:
    enum class State { Disconnected = 1, Connecting = 2, Connected = 3, Closed = 4 };
    using Error = boost::system::error_code;
    using ReadHandler = void (TCPClient::*)();
    struct Service;
    struct Link;

    void connectEndpoint();
    void failConnectLater(const Error& error);
    void onConnectHandler(const Error& error);
    void runRetryTimer();
    void sendReconnect();
    void closeConnection();
    void closeSocket();
    void report(int code);

    void writeMessageSocket(std::string frame);
    void writeFront();
    void onWriteMessageHandler(const Error& error);

    void readMessage();
    void read(std::size_t count, const char* handlerName, ReadHandler handler);
    void onAsyncReadHeaderHandler();
    void onAsyncReadIDControllerHandler();
    void onAsyncReadIDRequestHandler();
    void onAsyncReadBodyHandler();

    std::unique_ptr<Service> service_;
    std::shared_ptr<Link> link_;
    State state_ = State::Disconnected;
    /// When `sendReconnect` is due, on the stage's clock.
    std::optional<double> retryAt_;
    int reconnectCount_ = 0;
    int lastError_ = 0;
    std::uint32_t maxFrameLength_;
};

} // namespace Z708::Core
