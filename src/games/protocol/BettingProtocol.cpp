/*
 * Builds two fixed extension requests that take no arguments and read no table state.
 */
#include "games/protocol/BettingProtocol.h"

using namespace Z708::Core;

MessagePtr BettingMessageFactory::getMessageSendExtCommandRequest()
{
    return extensionRequest("gecr");
}

MessagePtr BettingMessageFactory::getMessageSendKichBackList()
{
    return extensionRequest("kam", {{"scm", 2}});
}
