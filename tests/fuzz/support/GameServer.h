#pragma once

#include <utility>

/// A socket's descriptor, closed with it.
class Socket {
public:
    explicit Socket(int descriptor);
    Socket(Socket&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    Socket& operator=(Socket&&) = delete;
    ~Socket();

    operator int() const { return descriptor_; }

private:
    int descriptor_;
};

/// A game server on a free port of the loopback, for the whole run.
struct GameServer {
    GameServer();

    /// Connects the client's game connection to it, and gives the server's end once the client is connected.
    Socket connectClient() const;

    Socket listener;
    int port = 0;
};
