/*
 * Plays Poker with fixed cards through taps and holds the layout, buttons, bets and gold on the
 * screen against the sandbox server. Most tests start from sitAtTable, directly or through
 * reachTheFlop: it slows the bots so far that a match goes on only by the player's taps and by
 * botMoves or botPlays. Moves have to follow the server's turn order, and the helpers let time
 * pass after them so that the screen can catch up. The watcher's test and the one about a lost
 * seat join by themselves and leave the bots their own pace.
 */
#include "journeys/BettingJourney.h"
#include "journeys/InBothShapes.h"
#include "journeys/TableFrameJourney.h"
#include "ui/framework/dialogs/DialogNotifyLayer.h"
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
        // At a pace of one hour no bot acts within a test, so none can move between a test's step
        // and its check.
        sandbox.setBotPace(std::chrono::hours(1));
        // Has to be set before join, which brings on the deal that uses it.
        sandbox.fixNextDeal({.hands = hands, .board = board});
        // The player takes the first hand, so nine hands ask for 8 bots; an empty list would ask
        // for -1.
        join({.game = GameId::Poker, .bots = static_cast<int>(hands.size()) - 1, .bet = bet, .turnSeconds = 60});
        await("the deal", [this] { return served->isPlaying(); });
        // Id 52 is a card that is not face up, so the wait ends only when both own cards can be
        // read.
        await("the hole cards", [this] { return shownCards(0).size() == 2 && !contains(shownCards(0), 52); });
        advance(1.5F);
    }
    static bool contains(const std::vector<int>& cards, int id) { return std::ranges::count(cards, id) > 0; }

    PokerScene& table() const { return dynamic_cast<PokerScene&>(*screen()); }
    // The index is the place on the screen, not the server's seat: 0 is the player's own.
    std::vector<int> shownCards(int screenSeat) const { return table().cardsOn(seats()[screenSeat]); }
    const Node& ownCardPanel() const
    {
        return *screen()->find("Panel_Main")->find("Node_Player_1")->child("Panel_Card");
    }
    std::string shownBoard() const
    {
        std::vector<int> ids;
        // A card that still has the picture matsau.png is left out, so the text may name fewer
        // cards than communityCards().count() gives.
        for (const Sprite* card : table().communityCards().cards())
            if (card->picture().name() != "matsau.png")
                ids.push_back(card->tag());
        return sandbox::poker::names(ids);
    }
    std::vector<std::string> shownButtons() const { return table().actionBar().shown(); }
    // Asks the server, which may be ahead of the screen, and relies on the player having seat 1.
    bool ownTurn() const { return served->game()->view().turn == 1; }

    void botMoves(int seat)
    {
        // Without a move to suggest, the assertion fails the test but returns only from this
        // helper; the caller runs on.
        const auto move = served->game()->suggestMove(seat);
        ASSERT_TRUE(move) << "seat " << seat << " has no turn";
        served->act(*served->userAt(seat), JsonDocument(move->toString()));
        settle();
    }
    /// The chips that lie on a bet, however it has grown, leave its figure uncovered.
    void expectChipsBesideTheFigures() const
    {
        // Only visible chips at rest are measured, as one with a running action may cross the
        // figure on its way.
        for (const Label* figure : findAll<Label>([](const Label& label) { return label.name() == "labelBid"; }))
            for (const RefPtr<Node>& chip : figure->parent()->children())
                if (chip->name() == "phinh" && chip->isVisible() && chip->actionCount() == 0) {
                    EXPECT_FALSE(chip->worldBounds().intersects(figure->worldBounds()))
                        << "a chip over the bet " << figure->text() << " of " << figure->parent()->name();
                }
    }
    /// The bots move, and the player calls or checks, until the condition holds; the bets are looked at after each
    /// move.
    void playUntil(std::string_view what, const std::function<bool()>& condition)
    {
        // The condition is checked before each step, so nobody moves once it holds. Sixty steps of
        // half a second keep a stuck match from looping for ever; the await at the end then
        // reports what was missing.
        for (int step = 0; step < 60 && !condition(); ++step) {
            // Between matches the turn counts as 0, which fits no branch, so that only time
            // passes.
            const int turn = served->isPlaying() ? served->game()->view().turn : 0;
            // The buttons tell whether to call or to check. Bid, check and fold also appear as
            // toggles ahead of the own turn, so the check asks for the pre-action mode to be off;
            // a tap would otherwise only arm a move.
            if (turn == 1 && shownButtons() == std::vector<std::string>{"bid", "call", "fold"})
                tap("Button_AcceptBid");
            else if (turn == 1 && shownButtons() == std::vector<std::string>{"bid", "check", "fold"} &&
                     !table().actionBar().preActions().inPreActionMode())
                tap("Button_NotBid");
            else if (turn > 1 && seats().getHUDPlayerWithServerPosition(turn) &&
                     seats().getHUDPlayerWithServerPosition(turn)->isTurnTimerRunning())
                botMoves(turn); // once the table has shown the turn, as a bot at its own pace would
            advance(0.5F);
            expectChipsBesideTheFigures();
        }
        await(what, condition, 10);
    }
    /// A move of the bot's own choosing, which the server judges.
    void botPlays(int seat, const JsonObject& move)
    {
        // In the moves of these tests cmd 2 calls, 4 raises with the amount in rac, 5 checks and 6
        // folds. The seat must have the turn for the move to count.
        served->act(*served->userAt(seat), JsonDocument(move.toString()));
        settle();
    }
    void awaitOwnTurn()
    {
        // The server's turn alone is not enough: until the timer runs and the toggles are gone, a
        // tap would arm a move instead of making it.
        await("the own turn", [this] {
            return ownTurn() && seats().bottom().isTurnTimerRunning() &&
                   !table().actionBar().preActions().inPreActionMode();
        });
    }
    void loseConnection()
    {
        sandbox.cutConnection(kPlayer);
        await("a new connection", [this] { return !me().isAway(); });
        settle();
    }
    long long serverPots() const
    {
        // The server counts the bets of the current round in its pots at once, while the screen
        // keeps them before the players until they are collected.
        long long sum = 0;
        for (const long long gold : served->game()->view().pots)
            sum += gold;
        return sum;
    }
    // At least one move must have been sent, since back() on an empty list is undefined.
    JsonDocument lastMove() const { return JsonDocument(sent("g").back()); }
    /// The pot's chips pile below the community cards, not over their lower edge.
    void expectPotClearOfTheBoard() const
    {
        const Node& board = *screen()->find("Panel_Board");
        const auto chips = findAll<Node>([](Node& chip) { return chip.name() == "groupto"; });
        // With no chips the loops below would compare nothing and pass.
        ASSERT_FALSE(chips.empty()) << "the pot holds chips";
        for (const RefPtr<Node>& card : board.children())
            if (card->name() == "bai") {
                for (const Node* chip : chips)
                    EXPECT_FALSE(chip->worldBounds().intersects(card->worldBounds())) << "a pot chip over the board";
            }
    }
    /// The own table gold as the server keeps it.
    double serverTableGold()
    {
        return static_cast<double>(dynamic_cast<const sandbox::BettingGame&>(*served->game()).tableGold(ownId()));
    }
    /// Aces against kings and seven-two: the own call, the next bot's call and the big blind's check bring the flop.
    void reachTheFlop()
    {
        sitAtTable({"Ah Ad", "Kh Kd", "7s 2d"}, "As 7c 9d 3h 4s");
        tapWhenReady("Button_AcceptBid");
        settle();
        // Seat 2 has to pay to stay in and calls; seat 3 has already paid as big blind, so a check
        // is enough and closes the round.
        botPlays(2, {{"cmd", 2}});
        botPlays(3, {{"cmd", 5}});
        await("the flop", [this] { return shownBoard() == "As 7c 9d"; });
    }
};

using PokerLook = InBothShapes<PokerJourney>;
// The TEST_P cases on PokerLook run through this line; the TEST_F cases on PokerJourney do not
// depend on it.
INSTANTIATE_IN_BOTH_SHAPES(PokerLook);

TEST_P(PokerLook, EveryStageOfANineSeatMatch)
{
    sitAtTable({"Ah Ad", "Kh Kd", "7s 2d", "", "", "", "", "", ""}, "As 7c 9d 3h 4s");
    look("poker/nine-dealt");
    // The server may give the turn before the buttons are up, so both are awaited. As playUntil
    // stops before acting, the call is left to the tap further down.
    playUntil("the own turn", [this] { return ownTurn() && !shownButtons().empty(); });
    expectBetsBesideThePlates(*this);
    look("poker/nine-own-turn");
    expectOwnCardsInTheClear(*this, ownCardPanel(), seats().bottom());
    // The call passes the turn on, which changes the buttons into toggles for the next move.
    tap("Button_AcceptBid");
    look("poker/nine-toggles");
    expectOwnCardsInTheClear(*this, ownCardPanel(), seats().bottom());
    for (const char* name : {"Button_GiveUp", "Button_NotBid", "Button_Bid"}) {
        auto& toggle = *screen()->find<Button>(name);
        EXPECT_FALSE(toggle.child("Sprite_OnOff")->worldBounds().intersects(toggle.titleLabel()->worldBounds()))
            << "the title of " << name << " over its mark";
    }
    playUntil("the flop", [this] { return shownBoard().size() > 0; });
    look("poker/nine-flop", 2.5F);
    expectPotClearOfTheBoard();
    playUntil("the result", [this] { return !served->isPlaying(); });
    look("poker/nine-result", 1.5F);
    look("poker/nine-waiting", 5);
}

TEST_P(PokerLook, AWatchersView)
{
    // Nine bots fill every seat. sitAtTable would not do here, as it waits for own hole cards that
    // a watcher never gets.
    join({.game = GameId::Poker, .bots = 9, .turnSeconds = 20});
    await(
        "a match", [this] { return served->isPlaying(); }, 30);
    advance(4);
    ASSERT_FALSE(me().isSeated()) << "the table is full";
    look("poker/watching");
}

TEST_F(PokerJourney, AMatchThroughTapsFromTheBlindsToTheShowDown)
{
    // On this board the player makes three aces against a pair of kings and a pair of sevens, so
    // the winner of a show-down is known beforehand.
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
    // Toggles and slider exclude each other here: the slider is in on the own turn and out while
    // others act.
    EXPECT_TRUE(table().actionBar().preActions().inPreActionMode()) << "the next player is to act";
    EXPECT_FALSE(table().bidSlider().isIn());
    screenshot("poker/toggles");

    playUntil("the flop", [this] { return shownBoard().size() > 0; });
    advance(2.5F);
    EXPECT_EQ(shownBoard(), "As 7c 9d");
    screenshot("poker/flop");
    playUntil("the river", [this] { return table().communityCards().count() == 5; });
    // The fifth card is counted before shownBoard can name it, so it gets time to turn up.
    advance(2);
    EXPECT_EQ(shownBoard(), "As 7c 9d 3h 4s");
    playUntil("the result", [this] { return !served->isPlaying(); });
    advance(1);
    screenshot("poker/result");
    EXPECT_TRUE(screen()->find("Node_Player_1")->child("text")) << "the winner's animation";
    EXPECT_EQ(seats().bottom().getUserInfo()->tableGold, serverTableGold());
}

TEST_P(PokerLook, ArmedMovesArePlayedWhenTheTurnComes)
{
    reachTheFlop();
    advance(2);
    // Seat 2 opens after the flop and the dealer speaks last, which leaves the player two bot
    // moves in which to arm something.
    ASSERT_TRUE(table().actionBar().preActions().inPreActionMode()) << "the first after the dealer opens the round";
    EXPECT_THAT(shownButtons(), ElementsAre("bid", "check", "fold"));
    EXPECT_EQ(screen()->find<Button>("Button_Bid")->title(), tr("follow_all_bet"));

    tap("Button_NotBid");
    EXPECT_TRUE(table().actionBar().preActions().isArmed(poker::PreAction::Check));
    picture("poker/check-armed");
    // Remembers how many moves were sent, so that the wait below ends on a new one and not on the
    // call before the flop.
    const std::size_t before = sent("g").size();
    botPlays(2, {{"cmd", 5}});
    EXPECT_EQ(screen()->find<Button>("Button_Bid")->title(), tr("follow_all_bet")) << "whatever the others bet";
    // This check hands the turn to seat 1, and the client sends the armed move by itself.
    botPlays(3, {{"cmd", 5}});
    await("the armed check", [&] { return sent("g").size() > before; });
    EXPECT_EQ(lastMove()["cmd"].asInt(), 5) << "sent without a tap";
    EXPECT_THAT(shownButtons(), IsEmpty());

    await("the turn card", [this] { return table().communityCards().count() == 4; });
    advance(2.5F);
    tap("Button_NotBid");
    // After a raise a check is no longer allowed, so an armed one must be dropped and not sent
    // when the turn comes.
    botPlays(2, {{"cmd", 4}, {"rac", 1000}});
    EXPECT_EQ(table().actionBar().preActions().armed(), poker::PreAction::None) << "the raise cancels the check";
    EXPECT_FALSE(tryTap(screen()->find("Button_NotBid"))) << "and check stays closed";
    // A fold stays possible whatever is bet, so it can be armed after the raise and is played once
    // seat 3 has called.
    tap("Button_GiveUp");
    const std::size_t beforeFold = sent("g").size();
    botPlays(3, {{"cmd", 2}});
    await("the armed fold", [&] { return sent("g").size() > beforeFold; });
    EXPECT_EQ(lastMove()["cmd"].asInt(), 6);
}

TEST_P(PokerLook, AnAllInFromTheSliderShowsTheHandsAndPaysThePot)
{
    sitAtTable({"Ah Ad", "Kh Kd"}, "As 7c 9d 3h 4s");
    awaitOwnTurn();
    const Slider& slider = *screen()->find<Slider>("Slider");
    // The drag goes a fifth of the width past the right end, so that the slider surely stands at
    // its maximum.
    drag(slider.toWorld({0, slider.height() / 2}), slider.toWorld({slider.width() * 1.2F, slider.height() / 2}));
    // Read before the bet is made: it is the amount the bid must carry and, at the end, the mark
    // that the winnings must exceed.
    const double gold = seats().bottom().getUserInfo()->tableGold;
    EXPECT_EQ(table().chosenBid(), static_cast<long long>(gold)) << "all the table gold";
    picture("poker/all-in");
    tap("Button_Bid");
    settle();
    EXPECT_EQ(lastMove()["rac"].asDouble(), gold);
    // The own bet lies just right of the own cards, not out on the table.
    const Node& ownAnchor = *screen()->find("Node_Player_1");
    const Rect bet = ownAnchor.child("bordertext")->worldBounds();
    // Takes the right edge of whichever card reaches farthest. If that is 300, the figure of the
    // bet must begin after 300 and before 340.
    float cardsRight = 0;
    for (const RefPtr<Node>& card : ownAnchor.child("Panel_Card")->children())
        cardsRight = std::max(cardsRight, card->worldBounds().right());
    EXPECT_GT(bet.left(), cardsRight) << "the bet clear of the cards";
    EXPECT_LT(bet.left(), cardsRight + 40) << "and beside them";

    // With the call no more betting is possible, so the hands are opened before the board is
    // complete.
    botPlays(2, {{"cmd", 2}});
    await("the early show-down", [this] { return shownCards(0).size() == 2 && table().communityCards().count() >= 3; });
    EXPECT_EQ(sandbox::poker::names(shownCards(0)), "Ah Ad");
    playUntil("the result", [this] { return !served->isPlaying(); });
    advance(1.5F);
    picture("poker/all-in-result");
    const Node* flying = screen()->find("Panel_Board")->child("temp");
    // Stops the test here if the pot is not in flight, as the next line reads the node.
    ASSERT_NE(flying, nullptr) << "the pot on its way to the winner";
    EXPECT_GT(flying->z(), ownAnchor.z()) << "drawn over the seats, its figure over the winner's ribbon";
    EXPECT_EQ(sandbox::poker::names(shownCards(1)), "Kh Kd") << "the loser's hand is shown too";
    EXPECT_EQ(shownBoard(), "As 7c 9d 3h 4s");
    EXPECT_EQ(seats().bottom().getUserInfo()->tableGold, serverTableGold());
    EXPECT_GT(seats().bottom().getUserInfo()->tableGold, gold);
}

TEST_P(PokerLook, AReturnerFindsTheRoundAsItStands)
{
    reachTheFlop();
    advance(3);
    // Leaves the round half done, with a raise on the table and seat 3 to act, so that the
    // returning client has to rebuild more than the cards.
    botPlays(2, {{"cmd", 4}, {"rac", 1000}});

    loseConnection();
    advance(1);
    picture("poker/returned");
    EXPECT_EQ(sandbox::poker::names(shownCards(0)), "Ah Ad");
    EXPECT_THAT(shownCards(1), ElementsAre(52, 52));
    // The raise of 1000 lies before seat 2 and not yet in the shown pots: if those held 3000, the
    // server would say 4000.
    EXPECT_EQ(table().shownPots() + 1000, serverPots()) << "the pots, and the bet of the round before its player";
    botPlays(3, {{"cmd", 2}});
    awaitOwnTurn();
    EXPECT_THAT(shownButtons(), ElementsAre("bid", "call", "fold"));
    // The own call is the last one owed in this round, so the turn card must follow; it shows that
    // the client plays on after its return.
    tap("Button_AcceptBid");
    settle();

    await("the turn card", [this] { return table().communityCards().count() == 4; });
}

/// After a match, put off the seat for never answering whether to start (the question lost on the line), the player is
/// cut off right after the notice, comes back, and sits down again while the bots play on: the seat brings no table
/// gold until the next deal tops it up, on the screen as on the server.
TEST_F(PokerJourney, PutOffTheSeatThePlayerTakesTheTableGoldAway)
{
    join({.game = GameId::Poker, .bots = 2, .turnSeconds = 5});
    await("the deal", [this] { return me().inMatch; });
    bool putOff = false;
    // Frames with the command resg are swallowed until the first stn. The flag is set before the
    // frame is judged, so the stn itself and all later frames pass.
    sandbox.interceptFrames([&putOff](const sandbox::Frame& frame) {
        const std::string command = JsonDocument(frame.json)["c"].asString();
        putOff = putOff || command == "stn";
        return command == "resg" && !putOff ? std::vector<sandbox::Frame>() : std::vector{frame};
    });
    await(
        "the put-off notice", [&putOff] { return putOff; }, 60);
    loseConnection();
    ASSERT_FALSE(me().isSeated());
    const auto* notice = find<DialogNotifyLayer>();
    ASSERT_TRUE(notice) << "the notice of the put-off";
    tap(notice->find<Button>("close"));
    settle();

    const auto& betting = dynamic_cast<const sandbox::BettingGame&>(*served->game());
    // Looks for a seat by what the screen offers, a shown one in the Sit state, because the player
    // is to come back by a tap.
    const auto free = std::ranges::find_if(
        seats(), [](const Z708Player* seat) { return seat->isShown() && seat->uiType() == Z708PlayerUIType::Sit; });
    ASSERT_NE(free, seats().end());
    tap(*free);
    await("the seat taken again", [this] { return me().isSeated(); });
    settle();
    // The zero gold below holds only in this gap, after sitting down and before the next deal.
    ASSERT_TRUE(served->isPlaying() && !me().inMatch) << "the bots play on without the player";
    const Z708Player& own = seats().bottom();
    ASSERT_TRUE(own.getUserInfo() && own.getUserInfo()->isMe);
    EXPECT_EQ(betting.tableGold(ownId()), 0);
    EXPECT_EQ(own.child<Label>("gold")->text(), "0");

    await(
        "the next deal", [this] { return me().inMatch; }, 60);
    settle();
    // The label shows a shortened figure, so the server's amount is put through the same format
    // before the texts are compared.
    EXPECT_EQ(own.child<Label>("gold")->text(),
              formatGoldShort(static_cast<double>(served->game()->view().tableGold.at(me().seat))));
    sandbox.interceptFrames({});
}

} // namespace
