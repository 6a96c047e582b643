#pragma once

#include "journeys/HostileJourney.h"

#include <vector>

/// The places at which a dialog is open where the game itself opens it: over a lobby, over a table (the frame's own
/// and those of Tai Xiu, Sam Loc and Chan), and in the hall those that only another dialog or a reply opens.
struct DialogPlaces {
    static void addTo(std::vector<Place>& places);

private:
    static void tapSeat(HostileJourney& journey, bool ofABot);
    static void openSeatProfile(HostileJourney& journey);
    static void openGuildTransfer(HostileJourney& journey);
    static void sendGuildGold(HostileJourney& journey);
};
