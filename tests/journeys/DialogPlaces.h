#pragma once

#include "journeys/HostileJourney.h"

#include <vector>

/// The places at which a dialog is open where the game itself opens it: over a lobby, over a table (the frame's own
/// and those of Tai Xiu, Sam Loc, Chan, Phom and Xoc Dia), and in the hall those that only another dialog or a reply
/// opens.
struct DialogPlaces {
    static void addTo(std::vector<Place>& places);

private:
    enum class Occupant { Nobody, Bot, Player };
    static void tapSeat(HostileJourney& journey, Occupant occupant);
    static void openSeatProfile(HostileJourney& journey);
    static void openGuildTransfer(HostileJourney& journey);
    static void sendGuildGold(HostileJourney& journey);
    /// At Phom, on seat 1 beside one bot on seat 2 that moves only when told: laps of a draw and a discard each, the
    /// player's first, except that the player leads with a discard alone. The bot keeps its usual pace after.
    static void playPhomLaps(HostileJourney& journey,
                             std::initializer_list<std::pair<std::string_view, std::string_view>> laps);
    static void tapPhomCard(HostileJourney& journey, std::string_view card);
    /// The player's own button of that name, once it shows that caption.
    static void tapPhomButton(HostileJourney& journey, std::string_view name, const std::string& caption);
    /// At Chan, the winner's declaration of what the dealt hand holds.
    static void declareChanWin(HostileJourney& journey);
    /// At Xoc Dia, once betting has opened.
    static void betAtXocDia(HostileJourney& journey);
    static void tapXocDia(HostileJourney& journey, std::string_view path);
    static void tapXocDiaSeat(HostileJourney& journey, bool ofABot);
    /// At Co Tuong or Co Up, with the bot beside the player holding its moves from now on: the player's turn (`own`)
    /// or the bot's, after a move of the other one's if need be.
    static void takeChessTurn(HostileJourney& journey, bool own);
    /// A move of a face-up piece by whoever is on turn, sent as a tap or the bot sends it.
    static void moveFaceUp(HostileJourney& journey);
    static sandbox::User& chessBot(const HostileJourney& journey);
    /// The owner of the table, a bot, raises its bet in the match: the next start asks the player whether to play.
    static void raiseTheBet(HostileJourney& journey);
};
