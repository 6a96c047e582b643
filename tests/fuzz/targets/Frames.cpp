// The same steps as enciphered frames on a real socket, and two more: "raw" sends its body as it is, and "frame" sends
// it as the ids and the body of a frame of the right length.

#include "core/net/Z708ConnectionManager.h"
#include "core/util/CoreUtils.h"
#include "fuzz/support/Player.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <unistd.h>

using namespace Z708::Core;

namespace {

class Socket {
public:
    explicit Socket(int descriptor) : descriptor_(descriptor) { require(descriptor >= 0, "a socket opens"); }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    ~Socket() { close(descriptor_); }

    operator int() const { return descriptor_; }

private:
    int descriptor_;
};

struct Server {
    Server()
    {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        require(bind(listener, generic, size) == 0 && listen(listener, 1) == 0, "the server listens");
        getsockname(listener, generic, &size);
        port = ntohs(address.sin_port);

        // Connections inherit both: nothing is held back, and a closed one does not keep its port for a minute.
        const int on = 1;
        const linger reset{.l_onoff = 1, .l_linger = 0};
        setsockopt(listener, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        setsockopt(listener, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    }

    Socket listener{socket(AF_INET, SOCK_STREAM, 0)};
    int port = 0;
};

std::string bytesOf(const Step& step, Player& player)
{
    if (step.head == "raw")
        return step.body;
    if (step.head == "frame") {
        const auto length = CoreUtils::intToBytes(static_cast<int>(step.body.size()), true);
        return std::string(length.begin(), length.end()) + step.body;
    }
    const MessagePtr message = player.follow(step);
    return message ? message->toString() : "";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const Server server;
    Player player;
    Z708ConnectionManager& connection = *Z708ConnectionManager::getInstance();
    connection.connectToServer("127.0.0.1", server.port);
    const Socket peer(accept(server.listener, nullptr, nullptr));
    while (!connection.isConnect())
        connection.update();

    for (const Step& step : readScript(data, size)) {
        const std::string bytes = bytesOf(step, player);
        const std::size_t cut = size % (bytes.size() + 1); // a frame may arrive in pieces
        for (const std::string& piece : {bytes.substr(0, cut), bytes.substr(cut)}) {
            send(peer, piece.data(), piece.size(), MSG_NOSIGNAL);
            connection.update();
        }
    }

    // A client that does not notice the end of the stream hangs here, which libFuzzer reports.
    shutdown(peer, SHUT_WR);
    while (connection.isConnect())
        connection.update();
    return 0;
}
