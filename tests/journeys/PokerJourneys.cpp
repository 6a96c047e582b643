#include "journeys/InBothShapes.h"
#include "journeys/TableFrameJourney.h"
#include "ui/tables/xito/CommunityCards.h"
#include "ui/tables/xito/PokerActionBar.h"
#include "ui/tables/xito/PokerBidSlider.h"
#include "ui/tables/xito/PokerScene.h"

#include "sandbox/games/BettingGame.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PokerJourney : public TableFrameJourney {
protected:
    using TableFrameJourney::TableFrameJourney;

    /// Sits on seat 1, the first dealer, opposite one bot for each further hand. The bots move only through `botMoves`.
    void sitAtTable(const std::vector<std::string>& hands, const std::string& board = "", long long bet = 1'000)
    {
        sandbox.setBotPace(std::chrono::hours(1));
        sandbox.fixNextDeal({.hands = hands, .board = board});
        join({.game = GameId::Poker, .bots = static_cast<int>(hands.size()) - 1, .bet = bet, .turnSeconds = 60});
        await("the deal", [this] { return served->isPlaying(); });
        await("the hole cards", [this] { return shownCards(0).size() == 2 && !contains(shownCards(0), 52); });
        advance(1.5F);
    }
    static bool contains(const std::vector<int>& cards, int id) { return std::ranges::count(cards, id) > 0; }

    PokerScene& table() const { return dynamic_cast<PokerScene&>(*screen()); }
    std::vector<int> shownCards(int screenSeat) const { return table().cardsOn(seats()[screenSeat]); }
    std::string shownBoard() const
    {
        std::vector<int> ids;
        for (const Sprite* card : table().communityCards().cards())
            if (card->picture().name() != "matsau.png")
                ids.push_back(card->tag());
        return sandbox::poker::names(ids);
    }
    std::vector<std::string> shownButtons() const { return table().actionBar().shown(); }
    bool ownTurn() const { return served->game()->view().turn == 1; }

    void botMoves(int seat)
    {
        const auto move = served->game()->suggestMove(seat);
        ASSERT_TRUE(move) << "seat " << seat << " has no turn";
        served->act(*served->userAt(seat), JsonDocument(move->toString()));
        settle();
    }
    /// The bots move, and the player calls or checks, until the condition holds.
    void playUntil(std::string_view what, const std::function<bool()>& condition)
    {
        for (int step = 0; step < 60 && !condition(); ++step) {
            const int turn = served->isPlaying() ? served->game()->view().turn : 0;
            if (turn == 1 && shownButtons() == std::vector<std::string>{"bid", "call", "fold"})
                tap("Button_AcceptBid");
            else if (turn == 1 && shownButtons() == std::vector<std::string>{"bid", "check", "fold"} &&
                     !table().actionBar().preActions().inPreActionMode())
                tap("Button_NotBid");
            else if (turn > 1 && seats().getHUDPlayerWithServerPosition(turn) &&
                     seats().getHUDPlayerWithServerPosition(turn)->isTurnTimerRunning())
                botMoves(turn); // once the table has shown the turn, as a bot at its own pace would
            advance(0.5F);
        }
        await(what, condition, 10);
    }
    JsonDocument lastMove() const { return JsonDocument(sent("g").back()); }
};

TEST_F(PokerJourney, AMatchThroughTapsFromTheBlindsToTheShowDown)
{
    sitAtTable({"Ah Ad", "Kh Kd", "7s 2d"}, "As 7c 9d 3h 4s");
    EXPECT_EQ(sandbox::poker::names(shownCards(0)), "Ah Ad");
    EXPECT_THAT(shownCards(1), ElementsAre(52, 52));
    ASSERT_TRUE(ownTurn()) << "the dealer speaks first after the blinds";
    EXPECT_THAT(shownButtons(), ElementsAre("bid", "call", "fold"));
    EXPECT_TRUE(table().bidSlider().isIn());
    screenshot("poker/own-turn");

    tapWhenReady("Button_AcceptBid");
    settle();
    EXPECT_EQ(lastMove()["cmd"].asInt(), 2);
    EXPECT_TRUE(table().actionBar().preActions().inPreActionMode()) << "the next player is to act";
    EXPECT_FALSE(table().bidSlider().isIn());
    screenshot("poker/toggles");

    playUntil("the flop", [this] { return shownBoard().size() > 0; });
    advance(2.5F);
    EXPECT_EQ(shownBoard(), "As 7c 9d");
    screenshot("poker/flop");
    playUntil("the river", [this] { return table().communityCards().count() == 5; });
    advance(2);
    EXPECT_EQ(shownBoard(), "As 7c 9d 3h 4s");
    playUntil("the result", [this] { return !served->isPlaying(); });
    advance(1);
    screenshot("poker/result");
    EXPECT_TRUE(screen()->find("Node_Player_1")->child("text")) << "the winner's animation";
    EXPECT_EQ(seats().bottom().getUserInfo()->tableGold,
              static_cast<double>(dynamic_cast<const sandbox::BettingGame&>(*served->game()).tableGold(ownId())));
}

} // namespace
