#include "journeys/InBothShapes.h"
#include "journeys/TableFrameJourney.h"

namespace {

class XiToJourney : public TableFrameJourney {
protected:
    using TableFrameJourney::TableFrameJourney;

    /// Sits at a Xi To table of bots, which bet at the usual pace, and waits for the first cards.
    void sitAtXiTo(int bots = 2)
    {
        join({.game = GameId::XiTo, .bots = bots, .turnSeconds = 20});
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
    /// Plays the own turns with the buttons as they come: calls, checks, or raises by a bet.
    void playOwnTurns(float seconds)
    {
        const double end = now() + seconds;
        while (now() < end && served->isPlaying()) {
            for (const char* button : {"Button_AcceptBid", "Button_NotBid"})
                if (find(button)) {
                    tap(button);
                    break;
                }
            advance(0.25F);
        }
    }
};

TEST_F(XiToJourney, AMatchIsPlayedFromTheDealToTheResult)
{
    sitAtXiTo();
    advance(3);
    screenshot("xito/deal");
    const std::vector<int> own = served->game()->view().hands.at(me().seat);
    EXPECT_EQ(shownCards(0), (std::vector{own[1], own[0]})) << "the first card lies right of the second";
    playOwnTurns(120);
    await(
        "the end of the match", [this] { return !served->isPlaying(); }, 60);
    advance(1.5F);
    screenshot("xito/result");
}

using XiToStages = InBothShapes<XiToJourney>;
INSTANTIATE_IN_BOTH_SHAPES(XiToStages);

TEST_P(XiToStages, EveryStageOfAMatch)
{
    sitAtXiTo(3);
    look("xito/deal", 2);
    bool raised = false, pots = false;
    const double end = now() + 180;
    while (now() < end && served->isPlaying()) {
        if (!raised && find("Button_Bid")) {
            tap("Button_Bid_3");
            tap("Button_Bid_2");
            look("xito/compose", 0.3F);
            tap("Button_Bid");
            raised = true;
            look("xito/raised", 0.6F);
        } else if (find("Button_AcceptBid")) {
            look("xito/call", 0.2F);
            tap("Button_AcceptBid");
        } else if (find("Button_NotBid")) {
            tap("Button_NotBid");
        }
        if (!pots && find("Panel_GroupCoin_1")) {
            pots = true;
            look("xito/pots", 0.7F);
        }
        advance(0.25F);
    }
    look("xito/result", 1.6F);
    look("xito/winnings", 1.6F);
    await(
        "the countdown", [this] { return find("Text_CountDown") != nullptr || served->isPlaying(); }, 10);
    look("xito/waiting", 0.2F);
}

} // namespace
