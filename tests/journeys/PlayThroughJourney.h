#pragma once

#include "journeys/TableFrameJourney.h"

/// Plays whole matches at any seated table through taps alone, cuts the connection at random moments, and after every
/// event holds the screen against the sandbox. A game says how its cards are read and how a move is made.
class PlayThroughJourney : public TableFrameJourney {
protected:
    using TableFrameJourney::TableFrameJourney;

    /// Cards are named as by the sandbox, weakest first.
    virtual std::string shownHand() const = 0;
    virtual std::string shownTable() = 0;
    /// Does what the screen asks of the player, if anything, and says whether it did.
    virtual bool makeMove() = 0;
    /// How long the table may take to show an event.
    virtual float eventSeconds() const;
    /// What the seat of this user should show as gold: by default the account's.
    virtual std::string trueGold(const sandbox::User& user);
    /// What the table should show: by default the sandbox's pile.
    virtual std::string trueTable();

    struct Tally {
        int events = 0;
        int moves = 0;
        int cuts = 0;
    };
    /// At the table that the player has joined. Throws at the first difference that lasts.
    Tally playThrough(int matches, unsigned seed);

    /// The server's seat whose timer runs; 0 for none.
    int shownTurn() const;
    /// Cuts the connection, and waits until the client has made a new one by itself.
    void loseConnection();

private:
    std::string describeScreen();
    std::string describeTruth();
    bool isUnderWay();
    void awaitAgreement(float seconds);
    void sitDownAgain();
};
