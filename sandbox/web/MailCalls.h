#pragma once

#include "sandbox/server/House.h"
#include "sandbox/web/WebApi.h"

#include <chrono>

namespace sandbox {

/// A moment as the mailbox writes it: day, month, year, hour and minute of the local time, "DDMMYYYYHHMM".
std::string mailDate(std::chrono::sys_seconds time);

/// The house's first letter to a player who has just signed up.
void sendWelcome(House& house, const Account& player);

/// The mailbox: letters between players and from the house, read and deleted by their receiver, and the guild
/// invitations that a player accepts or refuses.
void addMailCalls(WebApi& api, House& house);

} // namespace sandbox
