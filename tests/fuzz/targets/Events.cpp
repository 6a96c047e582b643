// The game server's messages as plain JSON, through the system handlers and the extension dispatcher to the twelve
// games. Player.h describes the steps.

#include "core/net/Z708ConnectionManager.h"
#include "fuzz/support/Player.h"

using namespace Z708::Core;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Player player;
    for (const Step& step : readScript(data, size))
        Z708ConnectionManager::getInstance()->onMessage(player.follow(step));
    return 0;
}
