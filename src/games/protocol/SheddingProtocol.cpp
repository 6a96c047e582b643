/*
 * Builds the play, pass and take-the-lead requests that the shedding games share. The start time
 * is passed through as text, and taking the lead sends nothing but its command.
 */
#include "games/protocol/SheddingProtocol.h"

using namespace Z708::Core;

MessagePtr SheddingMessageFactory::getMessageFightCard(std::span<const int> slots, const std::string& startTime,
                                                       int playerNo)
{
    return playRequest(
        {{"cmd", SheddingCommand::Play}, {"st", startTime}, {"c", filledSlots(slots)}, {"pn", playerNo}});
}

MessagePtr SheddingMessageFactory::getMessageRequestSkipTurn(const std::string& startTime)
{
    constexpr int kWhoeverPasses = 2; // the server knows the sender
    return playRequest({{"cmd", SheddingCommand::Pass}, {"st", startTime}, {"pn", kWhoeverPasses}});
}

MessagePtr SheddingMessageFactory::getMessageRequestLayLuot()
{
    return playRequest({{"cmd", SheddingCommand::TakeLead}});
}
