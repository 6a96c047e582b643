#pragma once

#include "journeys/TableFrameJourney.h"

/// At the tables of Xi To and Lieng, where the bots bet at the usual pace.
class BettingJourney : public TableFrameJourney {
protected:
    using TableFrameJourney::TableFrameJourney;

    /// Sits at a table of bots, and waits for the first cards.
    void sitAt(int gameId, int bots = 2)
    {
        join({.game = gameId, .bots = bots, .turnSeconds = 20});
        await(
            "the deal", [this] { return served->isPlaying(); }, 30);
        settle();
    }
    Node& cardPanel(int screenSeat) const
    {
        return *screen()->find(fmt::format("Node_Player_{}", screenSeat + 1))->child("Panel_Card");
    }
    /// The card ids on a seat, left to right.
    std::vector<int> shownCards(int screenSeat) const
    {
        std::vector<std::pair<float, int>> cards;
        for (const RefPtr<Node>& card : cardPanel(screenSeat).children())
            if (card->name() == "bai" || card->name() == "secretCard")
                cards.emplace_back(card->x(), card->tag());
        std::ranges::sort(cards);
        std::vector<int> ids;
        for (const auto& [x, id] : cards)
            ids.push_back(id);
        return ids;
    }
    /// Cuts the connection, and waits until the client has made a new one by itself and has been shown the table.
    void loseConnection()
    {
        sandbox.cutConnection(kPlayer);
        await("a new connection", [this] { return !me().isAway(); });
        settle();
    }
    bool ownTurnShows() const { return find("Button_AcceptBid") || find("Button_Bid"); }

    /// Takes the own turns as they come, until the match ends: raises once by half a bet and a bet, then calls and
    /// checks. Each stage is looked at through `look` once.
    void playMatch(const std::function<void(std::string_view stage, float after)>& look = {})
    {
        const auto see = [&](std::string_view stage, float after) {
            if (look)
                look(stage, after);
            else
                advance(after);
        };
        bool raised = false, pots = false;
        const double end = now() + 180;
        while (now() < end && served->isPlaying()) {
            if (!raised && find("Button_Bid")) {
                tap("Button_Bid_3");
                tap("Button_Bid_2");
                see("compose", 0.3F);
                tap("Button_Bid");
                raised = true;
                see("raised", 0.6F);
            } else if (find("Button_AcceptBid")) {
                see("call", 0.2F);
                tap("Button_AcceptBid");
            } else if (find("Button_NotBid")) {
                tap("Button_NotBid");
            }
            if (!pots && find("Panel_GroupCoin_1")) {
                pots = true;
                see("pots", 0.7F);
            }
            advance(0.25F);
        }
        ASSERT_FALSE(served->isPlaying()) << "the match did not end";
    }
};
