#pragma once

#include "ui/framework/rooms/RoomRules.h"

/// Invites a user of the lobby to a table with these terms. `seat` is the server's number, or -1 for any.
void sendInvitation(long long userId, const RoomTerms& terms, int seat = -1);
