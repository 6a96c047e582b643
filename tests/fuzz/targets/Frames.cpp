// The same steps as enciphered frames on a real socket, and two more: "raw" sends its body as it is, and "frame" sends
// it as the ids and the body of a frame of the right length.

#include "core/net/Z708ConnectionManager.h"
#include "core/util/CoreUtils.h"
#include "fuzz/support/GameServer.h"
#include "fuzz/support/Player.h"

#include <sys/socket.h>

using namespace Z708::Core;

namespace {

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
    static const GameServer server;
    Player player;
    const Socket peer = server.connectClient();
    Z708ConnectionManager& connection = *Z708ConnectionManager::getInstance();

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
