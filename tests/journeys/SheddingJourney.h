#pragma once

#include "journeys/PlayThroughJourney.h"

class CardSprite;

/// A journey at a table of Tien Len or Sam Loc. Cards are named as by the sandbox: "3s 10d Ah", weakest first.
class SheddingJourney : public PlayThroughJourney {
protected:
    using PlayThroughJourney::PlayThroughJourney;
    using Names = std::vector<std::string>;

    /// Sits down on seat 1 opposite one bot for each further hand, and waits until the cards are dealt. The bots move
    /// only through `botPlays`.
    void sitAtTable(sandbox::TablePlan plan, const sandbox::FixedDeal& deal);
    /// No cards is a pass.
    void botPlays(int seat, std::string_view cards);
    /// An event of the game, as if from the server.
    void receive(const JsonObject& event);
    void awaitResult();

    void tapCards(std::string_view cards);
    /// Taps until exactly these are raised, whatever the smart choice adds.
    void select(std::string_view cards);
    void play(std::string_view cards);
    /// A spot on the card that its neighbour leaves free.
    Vec2 spotOn(std::string_view card) const;

    std::string shownHand() const override;
    std::string shownTable() override;
    bool makeMove() override;
    /// At Sam Loc: the deal that opens the Sam prompt is lost on the line once, and the line cut once with the prompt
    /// up, and the prompt is compared on top.
    std::vector<std::string> kindsLost() const override;
    std::optional<std::string> momentToCut() const override;
    std::string describeScreen() override;
    std::string describeTruth() override;
    std::string raisedCards() const;
    /// In the middle of the table, without those pushed aside.
    std::string lastPlay() const;
    /// The cards of "hand", "pile", "remains", "opponents" or "pack", from the left.
    std::vector<CardSprite*> cardsOf(std::string_view part) const;
    std::string namesOf(std::string_view part, const std::function<bool(const CardSprite&)>& matches = {}) const;
    /// Of "play", "skip" and "takeTurn".
    Names shownButtons() const;
    /// Marks, animations and badges as "<screen seat> <name>", sorted.
    Names shownEffects() const;
    static bool heard(std::string_view sound);
};
