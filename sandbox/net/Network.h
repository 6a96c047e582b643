#pragma once

#include "sandbox/support/Timer.h"

#include <functional>
#include <memory>
#include <string_view>

namespace sandbox {

constexpr const char* kLoopback = "127.0.0.1";

/// The one event loop of both servers. It must outlive its listeners.
class Network {
public:
    Network();
    ~Network();

    /// Handles whatever is ready.
    void poll();
    /// Sleeps until something happens, or for `limit` if there is one.
    void wait(std::optional<Millis> limit);
    /// Calls `handler` from the loop on SIGINT or SIGTERM.
    void onStopSignal(std::function<void()> handler);

private:
    friend class Listener;
    struct Loop;
    std::unique_ptr<Loop> loop_;
};

/// Names a connection; never reused, so a stale id is harmless.
using LinkId = int;

/// A TCP port on the loopback address, and the connections made to it.
class Listener {
public:
    /// Both are called only from the loop.
    struct Handlers {
        std::function<void(LinkId, std::string_view bytes)> received;
        /// The peer went away. Not called for a connection that was closed from this side.
        std::function<void(LinkId)> lost;
    };

    Listener(Network& network, Handlers handlers);
    ~Listener();

    /// Port 0 takes any free one. Throws, naming the port, when it cannot be had.
    void open(int port);
    /// Stops accepting and cuts every connection.
    void shutDown();
    /// The port last opened.
    int port() const;

    void send(LinkId link, std::string_view bytes);
    /// Closes once what was sent has gone out.
    void close(LinkId link);

private:
    class Sockets;
    std::shared_ptr<Sockets> sockets_;
};

} // namespace sandbox
