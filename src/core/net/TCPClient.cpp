#include "core/net/TCPClient.h"

#include "base/Log.h"
#include "core/Settings.h"
#include "core/net/ConnectionError.h"
#include "core/net/Z708ConnectionManager.h"
#include "core/platform/PlatformHelper.h"
#include "engine/scene/Stage.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>

#include <deque>

namespace Z708::Core {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;

constexpr double kReconnectDelay = 1;
/// How long a frame that has begun may keep silent before the connection is given up, and the slowest pace at which
/// the whole of it must come once its length is known.
constexpr double kFramePatience = 5;
constexpr double kSlowestBytesPerSecond = 32 << 10;
constexpr double kRetryDelay = 3;
constexpr std::size_t kBodyOffset = Z708Message::kLengthBytes + Z708Message::kIdBytes;

Z708ConnectionManager& manager()
{
    return *Z708ConnectionManager::getInstance();
}

tcp::endpoint resolve(asio::io_context& io, const std::string& host, std::uint16_t port,
                      boost::system::error_code& error)
{
    if (const auto address = asio::ip::make_address(host, error); !error)
        return {address, port};
    const auto found = tcp::resolver(io).resolve(host, std::to_string(port), tcp::resolver::address_configured, error);
    return error ? tcp::endpoint() : found.begin()->endpoint();
}

} // namespace

struct TCPClient::Service {
    asio::io_context io{1};
    tcp::endpoint savedEndpoint;
};

/// One socket with all that is half read or not yet written on it. Every attempt gets a new one, and a handler whose
/// link is no longer the client's does nothing, so that nothing of one connection reaches the next.
struct TCPClient::Link {
    explicit Link(asio::io_context& io) : socket(io) {}

    tcp::socket socket;
    std::string readBuffer;
    MessagePtr pendingMessage;
    /// From the first byte of a frame on: when its next byte is due, and when all of it, on the stage's clock.
    std::optional<double> frameDueBy;
    double frameEndsBy = 0;

    /// A piece of the frame came. The first starts the frame's time, so that a length broken off is given up too.
    void heard(double now)
    {
        if (!frameDueBy)
            frameEndsBy = now + kFramePatience;
        frameDueBy = now + kFramePatience;
    }
    /// The front frame is being written.
    std::deque<std::string> sendQueue;
};

TCPClient::TCPClient()
    : service_(std::make_unique<Service>()),
      maxFrameLength_(std::max(Settings::getInstance()->getInt("maxFrameLength"), 0))
{}

TCPClient::~TCPClient() = default;

void TCPClient::connect(const std::string& host, std::uint16_t port)
{
    if (state_ == State::Connecting)
        return;
    isReconnecting = false;
    reconnectCount_ = 0;
    state_ = State::Connecting;

    Error error;
    const tcp::endpoint endpoint = resolve(service_->io, host, port, error);
    if (error) {
        logs::error("[Z708 - CONNECT] Exception: {}", error.message());
        failConnectLater(error);
        return;
    }
    service_->savedEndpoint = endpoint;
    if (link_) // the retry that follows closes this socket and goes to the new endpoint
        failConnectLater(asio::error::already_connected);
    else
        connectEndpoint();
}

void TCPClient::connectEndpoint()
{
    const tcp::endpoint& endpoint = service_->savedEndpoint;
    link_ = std::make_shared<Link>(service_->io);
    link_->socket.async_connect(endpoint, [this, link = link_](const Error& error) {
        if (link == link_)
            onConnectHandler(error);
    });
    logs::info("[Z708 - CONNECT] Connect to IP: {} - PORT: {}", endpoint.address().to_string(), endpoint.port());
}

// Callers of `connect` expect its outcome after they have returned.
void TCPClient::failConnectLater(const Error& error)
{
    asio::post(service_->io, [this, error] {
        if (state_ == State::Connecting)
            onConnectHandler(error);
    });
}

void TCPClient::onConnectHandler(const Error& error)
{
    if (error) {
        state_ = State::Disconnected;
        report(error.value());
        return;
    }
    Error ignored;
    link_->socket.set_option(tcp::no_delay(true), ignored); // a move must not wait for the last ping's acknowledgement
    state_ = State::Connected;
    manager().onConnected();
    readMessage();
}

void TCPClient::update()
{
    runRetryTimer();
    service_->io.restart(); // a service that ran out of work has stopped
    service_->io.poll();

    if (state_ == State::Disconnected && lastError_ != 0 && !retryAt_)
        retryAt_ = engine::stage().now() + kRetryDelay;
    const double now = engine::stage().now();
    if (isConnect() && link_->frameDueBy && (now > *link_->frameDueBy || now > link_->frameEndsBy)) {
        logs::error("[Z708 - ERROR] A frame stopped coming");
        closeConnection();
        state_ = State::Disconnected;
        report(ConnectionError::FrameStalled);
    }
    if (isConnect() && !PlatformHelper::getInstance()->isInternetConnection())
        report(ConnectionError::NoNetwork);
}

void TCPClient::reconnect()
{
    if (retryAt_) // cutting a wait short runs it
        asio::post(service_->io, [this] { sendReconnect(); });
    retryAt_ = engine::stage().now() + kReconnectDelay;
}

void TCPClient::runRetryTimer()
{
    if (!retryAt_ || engine::stage().now() < *retryAt_)
        return;
    retryAt_.reset();
    sendReconnect();
}

void TCPClient::sendReconnect()
{
    if (state_ == State::Connected || state_ == State::Closed)
        return;
    closeConnection();
    lastError_ = 0; // or the next retry would cut a slow attempt short
    isReconnecting = true;
    logs::debug("[Z708 - CONNECT] Attempt {} to reconnect", ++reconnectCount_);
    connectEndpoint();
}

void TCPClient::disconnect()
{
    if (isConnect())
        closeSocket();
    closeConnection();
    service_->io.stop();
    state_ = State::Disconnected;
    lastError_ = 0;
    retryAt_.reset();
}

void TCPClient::closeSocket()
{
    state_ = State::Closed;
    Error ignored;
    link_->socket.shutdown(tcp::socket::shutdown_both, ignored);
    logs::info("closeSocket");
}

void TCPClient::closeConnection()
{
    Error ignored;
    if (const auto link = std::exchange(link_, nullptr))
        link->socket.close(ignored);
}

void TCPClient::report(int code)
{
    lastError_ = code;
    manager().onError(code);
}

void TCPClient::writeMessage(std::string frame)
{
    if (!isConnect()) {
        report(ConnectionError::NotConnected);
        return;
    }
    if (frame.empty())
        return;
    // Never the frame itself: its key is no secret, and it may hold the password.
    logs::debug("writeMessage {} {} bytes", static_cast<int>(state_), frame.size());
    asio::post(service_->io, [this, frame = std::move(frame)]() mutable { writeMessageSocket(std::move(frame)); });
}

void TCPClient::writeMessageSocket(std::string frame)
{
    if (!isConnect())
        return;
    link_->sendQueue.push_back(std::move(frame));
    if (link_->sendQueue.size() == 1)
        writeFront();
}

void TCPClient::writeFront()
{
    asio::async_write(link_->socket, asio::buffer(link_->sendQueue.front()),
                      [this, link = link_](const Error& error, std::size_t) {
                          if (link == link_)
                              onWriteMessageHandler(error);
                      });
}

void TCPClient::onWriteMessageHandler(const Error& error)
{
    if (error) { // the frame blocks the queue; the read side will report the loss
        manager().onException(error.value());
        return;
    }
    link_->sendQueue.pop_front();
    logs::debug("[Z708 - INFO] Send Message Deque Size : {}", link_->sendQueue.size());
    if (!link_->sendQueue.empty())
        writeFront();
}

void TCPClient::readMessage()
{
    if (!isConnect())
        return;
    link_->readBuffer.clear();
    link_->frameDueBy.reset();
    read(Z708Message::kLengthBytes, "onAsyncReadHeaderHandler", &TCPClient::onAsyncReadHeaderHandler);
}

/// Appends exactly `count` bytes to the read buffer, then calls the handler.
void TCPClient::read(std::size_t count, const char* handlerName, ReadHandler handler)
{
    if (!isConnect())
        return;
    std::string& buffer = link_->readBuffer;
    buffer.resize(buffer.size() + count);
    const auto onRead = [this, link = link_, handlerName, handler](const Error& error, std::size_t) {
        if (link != link_)
            return;
        if (!error) {
            link->heard(engine::stage().now());
            (this->*handler)();
            return;
        }
        logs::info("Error! {}! {} - {}", handlerName, error.value(), error.message());
        if (std::exchange(state_, State::Disconnected) != State::Disconnected)
            report(error.value());
    };
    // Hears the pieces of a read that has not ended, a length broken off among them; the piece that ends a read is
    // heard above.
    const auto onProgress = [this, link = link_, count](const Error& error, std::size_t done) -> std::size_t {
        if (link == link_ && done > 0)
            link->heard(engine::stage().now());
        return asio::transfer_exactly(count)(error, done);
    };
    asio::async_read(link_->socket, asio::buffer(&buffer[buffer.size() - count], count), onProgress, onRead);
}

void TCPClient::onAsyncReadHeaderHandler()
{
    std::uint32_t length = 0;
    for (const unsigned char byte : link_->readBuffer)
        length = length << 8 | byte;
    if (length <= Z708Message::kIdBytes || length > maxFrameLength_) {
        logs::error("[Z708 - ERROR] The server announced a frame of {} bytes", length);
        closeConnection();
        state_ = State::Disconnected;
        report(ConnectionError::BadFrameLength);
        return;
    }
    link_->pendingMessage = std::make_unique<Z708Message>();
    link_->pendingMessage->dataLength = static_cast<int>(length) - Z708Message::kIdBytes;
    link_->frameEndsBy += length / kSlowestBytesPerSecond;
    read(1, "onAsyncReadIDControllerHandler", &TCPClient::onAsyncReadIDControllerHandler);
}

void TCPClient::onAsyncReadIDControllerHandler()
{
    link_->pendingMessage->controllerId = static_cast<unsigned char>(link_->readBuffer.back());
    read(1, "onAsyncReadIDRequestHandler", &TCPClient::onAsyncReadIDRequestHandler);
}

void TCPClient::onAsyncReadIDRequestHandler()
{
    link_->pendingMessage->requestId = static_cast<unsigned char>(link_->readBuffer.back());
    read(link_->pendingMessage->dataLength, "onAsyncReadBodyHandler", &TCPClient::onAsyncReadBodyHandler);
}

void TCPClient::onAsyncReadBodyHandler()
{
    link_->pendingMessage->setDataJSON(std::string_view(link_->readBuffer).substr(kBodyOffset));
    manager().onMessage(std::move(link_->pendingMessage));
    readMessage();
}

} // namespace Z708::Core
