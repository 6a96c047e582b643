#include "fuzz/support/GameServer.h"

#include "core/net/Z708ConnectionManager.h"
#include "fuzz/support/FreshClient.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <unistd.h>

using namespace Z708::Core;

Socket::Socket(int descriptor) : descriptor_(descriptor)
{
    require(descriptor >= 0, "a socket opens");
}

Socket::~Socket()
{
    if (descriptor_ >= 0)
        close(descriptor_);
}

GameServer::GameServer() : listener(socket(AF_INET, SOCK_STREAM, 0))
{
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    require(bind(listener, generic, size) == 0 && listen(listener, 8) == 0, "the server listens");
    getsockname(listener, generic, &size);
    port = ntohs(address.sin_port);

    // Connections inherit both: nothing is held back, and a closed one does not keep its port for a minute.
    const int on = 1;
    const linger reset{.l_onoff = 1, .l_linger = 0};
    setsockopt(listener, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    setsockopt(listener, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
}

Socket GameServer::connectClient() const
{
    // A connection that the client opened again in an earlier input, as it reconnects, is let go: the next one taken
    // is this input's.
    pollfd waiting{.fd = listener, .events = POLLIN};
    while (poll(&waiting, 1, 0) > 0)
        close(accept(listener, nullptr, nullptr));
    Z708ConnectionManager& connection = *Z708ConnectionManager::getInstance();
    connection.connectToServer("127.0.0.1", port);
    Socket peer(accept(listener, nullptr, nullptr));
    while (!connection.isConnect())
        connection.update();
    return peer;
}
