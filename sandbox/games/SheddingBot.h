#pragma once

#include "sandbox/games/SheddingRules.h"

/// How bots play the games in which one sheds cards. They see only their own hand.
namespace sandbox::bot {

/// In how many leads the hand could go out, shedding greedily from its lowest card.
int leadsToGoOut(Cards hand, PlayCheck mayPlay);

/// One of `plays`, or no cards for a pass. `urgent` says that somebody is about to win.
Cards choosePlay(const std::vector<Cards>& plays, Cards hand, bool leading, bool urgent, PlayCheck mayPlay);

} // namespace sandbox::bot
