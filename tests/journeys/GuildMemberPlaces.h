#pragma once

#include "journeys/HostileJourney.h"

#include <vector>

/// The guild's panes of join requests, players to invite, absent members and deputies, and the deputy chooser, each
/// in the guild dialog of the hall.
void addGuildMemberPlaces(std::vector<Place>& places);
