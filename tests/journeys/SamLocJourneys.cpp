/*
 * Plays Sam Loc at a sandbox table with fixed hands, from the prompt that asks for a Sam to the
 * result. The player sits in seat 1 and the bots follow from seat 2, while shownEffects() counts
 * the seats on screen from 0, so with two players the bot in seat 2 appears as "1". Bots act
 * through the served game and thus under its rules; receive() hands the client a message directly,
 * for moments the game would not produce by itself. Each deal leads to the prompt unless a hand
 * wins at once, so a test has to get the prompt answered before ordinary play can start.
 */
#include "journeys/InBothShapes.h"
#include "journeys/SheddingJourney.h"
#include "sandbox/games/SamLoc.h"
#include "ui/framework/dialogs/DialogBaoSam.h"
#include "ui/framework/seat/SeatEffects.h"
#include "ui/tables/tienlen/CardSprite.h"
#include "ui/tables/tienlen/SamWindow.h"
#include "ui/tables/tienlen/SheddingStyle.h"
#include "ui/tables/tienlen/TableEffects.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The steps these tests share. The number after the hands in a deal is the seat that leads, unless
// somebody declares a Sam and leads instead.
class SamLocJourney : public SheddingJourney {
protected:
    using SheddingJourney::SheddingJourney;
    void deal(const sandbox::FixedDeal& hands) { sitAtTable({.game = GameId::SamLoc, .rules = "0,0"}, hands); }
    // The prompt comes some time after the deal, so it is awaited, and it has to come to rest
    // before its buttons are tapped.
    void answerPrompt(bool declare)
    {
        await("the prompt", [this] { return find<DialogBaoSam>() != nullptr; });
        settle();
        tapText(tr(declare ? "baosam_btn_upper" : "pass_btn_upper"));
        settle();
    }
    // Passes the bot's answer to the game as if its client had sent it, so the game moves on and
    // tells the player about it.
    void botAnswers(int seat, bool declare)
    {
        served->act(*served->userAt(seat), JsonDocument(JsonObject{{"cmd", 11}, {"is", declare}}.toString()));
        settle();
    }
    // Has everybody decline, which is what lets the first turn begin. The bots start at 2 because
    // seat 1 has answered through the prompt; std::ssize gives a signed count to compare with the
    // int.
    void dealWithoutSam(const sandbox::FixedDeal& hands)
    {
        deal(hands);
        answerPrompt(false);
        for (int seat = 2; seat <= std::ssize(hands.hands); ++seat)
            botAnswers(seat, false);
    }
};

/// The prompt's answers and a Sam's ends, pictured at 16:9 and 4:3.
using SamLocLook = InBothShapes<SamLocJourney>;
INSTANTIATE_IN_BOTH_SHAPES(SamLocLook);

// Follows a player who declines: the cards come first, then the prompt, then a count that runs
// until the last answer is in. The bot's refusal here is that last answer, so it removes the count
// and starts the turn of seat 1.
TEST_P(SamLocLook, WhoDeclinesSeesTheCountdownUntilTheFirstTurn)
{
    deal({{"3s 4d", "5s 6d"}, 1});
    EXPECT_FALSE(find<DialogBaoSam>()) << "the player first gets a look at the cards";
    answerPrompt(false);
    picture("samloc/countdown");
    // The game's name on the felt draws nothing beneath the count, whatever the screen's height.
    const Rect count = find<Label>("samCountdown")->worldBounds();
    Node& title = *find("title");
    // Two pictures that differ just in whether the title is visible show where it draws. Each
    // pixel of the count's rectangle that changes between them counts as covered.
    const engine::Image withTitle = screenshot();
    title.setVisible(false);
    const engine::Image withoutTitle = screenshot();
    title.setVisible(true);
    int covered = 0;
    for (int y = static_cast<int>(count.bottom()); y < static_cast<int>(count.top()); ++y)
        for (int x = static_cast<int>(count.left()); x < static_cast<int>(count.right()); ++x) {
            // The scene counts y upwards and the picture counts rows downwards from the top, so y
            // = 0 is the last row, height - 1.
            const int row = withTitle.height - 1 - y;
            covered += withTitle.at(x, row) != withoutTitle.at(x, row);
        }
    EXPECT_EQ(covered, 0) << "pixels of the count where the name also draws";
    EXPECT_FALSE(JsonDocument(sent("g").at(0))["is"].asBool());
    await(
        "the count to go down", [this] { return find<Label>("samCountdown")->text() == "9"; }, 0.5F);
    botAnswers(2, false);
    EXPECT_FALSE(find("samCountdown"));
    EXPECT_FALSE(heard("samloc/BaoSam"));
    EXPECT_EQ(shownTurn(), 1);
}

// Two messages end two different things. A Sam (cmd 11) closes the prompt of those who have not
// answered but leaves the count of who has; the turn (cmd 10) ends the count. Seat 3 of three is
// shown at the top, hence "2 sam".
TEST_P(SamLocLook, ASamEndsOnlyThePromptAndTheFirstTurnOnlyTheCountdown)
{
    deal({{"3s Kd", "6s 9d", "7s 10d"}, 1});
    answerPrompt(false);
    receive({{"cmd", 11}, {"pn", 3}});
    EXPECT_TRUE(find("samCountdown")) << "another player's Sam leaves the count of who declined";
    EXPECT_THAT(shownEffects(), ElementsAre("2 sam"));
    picture("samloc/sam-at-the-top");
    // The mark stands right of the top seat, where the seat's backs peek out from behind its avatar.
    const auto* mark =
        find<TableEffects>()->findIf<SkeletalAnimation>([](const Node& node) { return node.name() == "announcement"; });
    ASSERT_TRUE(mark);
    const auto backs = cardsOf("opponents");
    // Without backs at the top seat the loop below would have nothing to compare and would pass
    // regardless.
    ASSERT_EQ(std::ranges::count(backs, kTopSeat, &Node::tag), 3);
    // The mark moves, so its drawn bounds are taken anew every 0.1 s over two seconds rather than
    // once.
    for (float shown = 0; shown < 2; shown += 0.1F) {
        const engine::Rect drawn = mark->transformToWorld().apply(mark->drawnBounds());
        for (const CardSprite* back : backs)
            EXPECT_FALSE(back->tag() == kTopSeat && drawn.intersects(back->worldBounds()))
                << "the mark over the top seat's backs at " << shown << " s";
        advance(0.1F);
    }
    receive({{"cmd", 10}, {"pn", 3}});
    EXPECT_FALSE(find("samCountdown"));
}

// The counterpart for who has not answered yet: a turn message leaves the prompt open, and another
// player's Sam closes it.
TEST_F(SamLocJourney, ATurnBeforeTheAnswerLeavesThePromptOpen)
{
    deal({{"3s Kd", "6s 9d"}, 1});
    await("the prompt", [this] { return find<DialogBaoSam>() != nullptr; });
    receive({{"cmd", 10}, {"pn", 1}});
    EXPECT_TRUE(find<DialogBaoSam>());
    receive({{"cmd", 11}, {"pn", 2}});
    EXPECT_FALSE(find<DialogBaoSam>());
}

// The connection drops while the question is open on both sides. The game must still be waiting
// for seat 1 and the window must still be there, so that the answer given afterwards counts. The
// deal names seat 2 as leader, so a turn of 1 at the end can come only from the declared Sam.
TEST_F(SamLocJourney, APromptUpWhenTheLineBreaksIsStillThereToAnswerOnTheWayBack)
{
    deal({{"3s 4d 5h 2h", "6s 9d"}, 2});
    await("the prompt", [this] {
        const auto* prompt = find<DialogBaoSam>();
        return prompt && prompt->isShown();
    });
    loseConnection();
    const auto& game = dynamic_cast<const sandbox::SamLoc&>(*served->game());
    ASSERT_TRUE(game.awaitsSam(1));
    ASSERT_TRUE(find<DialogBaoSam>()) << "the window is still open";
    tapText(tr("baosam_btn_upper"));
    settle();
    EXPECT_FALSE(game.awaitsSam(1));
    EXPECT_TRUE(heard("samloc/BaoSam"));
    EXPECT_EQ(sandbox.view(kPlayer).turn, 1) << "the declarer leads";
}

// Three cards and then the last one go unanswered, so the Sam is made. With one card left a player
// would normally get the "bao" mark, but a declarer keeps "sam". Two opponents lose, so two coins
// fly.
TEST_P(SamLocLook, ASamThatSucceedsIsCelebratedUntilTheNextDeal)
{
    deal({{"3s 4d 5h 2h", "6s 9d", "7s 10d"}, 2});
    answerPrompt(true);
    picture("samloc/declared");
    EXPECT_THAT(shownEffects(), ElementsAre("0 sam"));
    EXPECT_TRUE(heard("samloc/BaoSam"));
    EXPECT_THAT(shownButtons(), IsEmpty());
    play("3s 4d 5h");
    EXPECT_THAT(shownEffects(), ElementsAre("0 sam")) << "a declarer gives no warning of the last card";
    botPlays(2, "");
    botPlays(3, "");
    play("2h");
    awaitResult();
    EXPECT_THAT(shownEffects(), ElementsAre("0 samthanhcong", "1 2 cards", "2 2 cards"));
    EXPECT_TRUE(heard("samloc/sam_thanh_cong"));
    EXPECT_EQ(findAll<FlyCoin>().size(), 2U);
    awaitText("+40.000");
    picture("samloc/sam-made");
}

// The bot's declaration closes the player's unanswered prompt, and the bot leads although the deal
// named seat 1. Kd beats its 6s, which blocks the Sam. The failure is shown on the bot's seat but
// without the sound, which is kept for the player's own failed Sam, as the next test shows.
TEST_P(SamLocLook, AnotherPlayersSamClosesThePromptAndCanBeBlocked)
{
    deal({{"3s Kd", "6s 9d"}, 1});
    await("the prompt", [this] { return find<DialogBaoSam>() != nullptr; });
    botAnswers(2, true);
    EXPECT_FALSE(find<DialogBaoSam>());
    EXPECT_THAT(shownEffects(), ElementsAre("1 sam"));
    botPlays(2, "6s");
    play("Kd");
    awaitResult();
    EXPECT_THAT(shownEffects(), ElementsAre("1 samthatbai"));
    EXPECT_FALSE(heard("samloc/sam_that_bai"));
    picture("samloc/sam-blocked");
    chooseInMenu("key_title_sub_menu_result");
    EXPECT_TRUE(showsText(tr("endmatch_chansam"))) << "the board names who blocked the Sam";
    EXPECT_TRUE(showsText(tr("samthatbai"))) << "and whose Sam failed";
    picture("samloc/sam-blocked-board");
}

TEST_P(SamLocLook, TheOwnSamBlockedFailsOnTheOwnSeat)
{
    deal({{"3s Kd", "6s 9d"}, 1});
    answerPrompt(true);
    play("3s");
    botPlays(2, "6s");
    awaitResult();
    EXPECT_THAT(shownEffects(), ElementsAre("0 samthatbai"));
    EXPECT_TRUE(heard("samloc/sam_that_bai"));
    picture("samloc/own-sam-blocked");
    chooseInMenu("key_title_sub_menu_result");
    EXPECT_TRUE(showsText(tr("samthatbai")));
    picture("samloc/own-sam-blocked-board");
}

// When another player's Sam takes the prompt away, a tap already on its way to a button would land
// on the cards behind. Taps on the hand are therefore ignored for kShieldSeconds. The same tap is
// made before and after that time, so the wait is the only difference.
TEST_F(SamLocJourney, ATapMeantForAVanishedPromptDoesNotReachTheHand)
{
    deal({{"3s Kd", "6s 9d"}, 1});
    await("the prompt", [this] { return find<DialogBaoSam>() != nullptr; });
    settle();
    botAnswers(2, true);
    ASSERT_FALSE(find<DialogBaoSam>());
    tapCards("Kd");
    EXPECT_EQ(raisedCards(), "");
    advance(SamWindow::kShieldSeconds);
    tapCards("Kd");
    EXPECT_EQ(raisedCards(), "Kd");
}

// Here the player closes the prompt, so no tap can be left over and the hand answers immediately.
TEST_F(SamLocJourney, AnAnsweredPromptLeavesTheHandFreeAtOnce)
{
    deal({{"3s 7h 9d", "4s 6s Ks"}, 2});
    answerPrompt(false);
    tapCards("9d");
    EXPECT_EQ(raisedCards(), "9d");
}

// A single 7 does not beat another 7, whatever the suit, so selecting 7h brings no play button,
// while 9d does. The bot has one card left after its 7s, which is why it gets the "bao" mark.
TEST_F(SamLocJourney, ThePlayButtonShowsOnlyForAPlayThatBeatsTheTable)
{
    dealWithoutSam({{"3s 7h 9d Qs", "7s Ks"}, 2});
    botPlays(2, "7s");
    EXPECT_THAT(shownEffects(), ElementsAre("1 bao"));
    EXPECT_TRUE(heard("samloc/baonha"));
    select("7h");
    EXPECT_THAT(shownButtons(), ElementsAre("skip"));
    select("9d");
    EXPECT_THAT(shownButtons(), ElementsAre("play", "skip"));

    // The refused move must leave all four cards in the hand, and the player can then go on with
    // another card.
    sandbox.refuseNextMove();
    play("9d");
    EXPECT_EQ(shownHand(), "3s 7h 9d Qs");
    back();
    play("Qs");
    botPlays(2, "Ks");
    awaitResult();
    EXPECT_THAT(shownEffects(), ElementsAre("0 3 cards", "1 toi1"));

    await("the next deal", [this] { return served->isPlaying(); });
    settle();
    // The marks of the finished match must not stay on into the new deal.
    EXPECT_FALSE(find<SkeletalAnimation>("place"));
}

// Two hands are dealt, so nobody sits in seat 4. The client must end its own turn on such a
// message all the same, or the skip button would stay.
TEST_F(SamLocJourney, ATurnThatGoesToAnEmptySeatStillEndsTheOwnOne)
{
    dealWithoutSam({{"3s 7h 9d", "4s 6s Ks"}, 2});
    botPlays(2, "4s");
    EXPECT_THAT(shownButtons(), ElementsAre("skip"));
    receive({{"cmd", 10}, {"pn", 4}, {"ier", true}});
    EXPECT_THAT(shownButtons(), IsEmpty());
    EXPECT_EQ(lastPlay(), "");
}

// Three triples and a king win at the deal, so nobody is asked about a Sam. The frame goes round
// the nine cards that form the win and leaves out Ks.
TEST_F(SamLocJourney, AnInstantWinOpensNoWindowAndGlows)
{
    deal({{"3s 3d 3h 8s 8c 8d Js Jd Jh Ks", ""}, 1});
    advance(1.5F);
    EXPECT_FALSE(find<DialogBaoSam>());
    awaitResult();
    EXPECT_THAT(shownEffects(), ElementsAre("0 xamco", "1 10 cards"));
    EXPECT_EQ(namesOf("remains", [](const CardSprite& card) { return card.child("frame") != nullptr; }),
              "3s 3d 3h 8s 8c 8d Js Jd Jh");
}

TEST_P(SamLocLook, TheCardsLeftFanOutByTheirCount)
{
    dealWithoutSam({{"3s 4d", "5s 6d", "7s 8d", "9s 10d"}, 1});
    const std::vector<int> own{0, 1, 2, 3};
    const std::vector<int> six{4, 5, 6, 7, 8, 9};
    const std::vector<int> five{10, 11, 12, 13, 14};
    // One list of cards per seat, in the order of the player numbers: 4, 6, 5 and 6 cards. The
    // sizes lie on both sides of the step between five and six, where the reach changes.
    receive({{"cmd", 7}, {"lc", JsonArray{own, six, five, six}}});

    const Size card = CardSprite::cardSize();
    // Up to five cards reach one card width from where they begin, six to ten two.
    const auto expected = [&](const Z708Player& seat, int m, int n) -> Vec2 {
        // At a side or the top, each card lies a quarter of a card's width after the one before.
        // On the right, six cards of width w begin 2.5 w left of the point 100 in from the edge,
        // and the sixth lies 1.25 w left of it. The player's own are centred: four cards get -1.5,
        // -0.5, 0.5 and 1.5 steps of 0.35 w.
        const float reach = n > 5 ? 2 : 1;
        const float along = 0.25F * static_cast<float>(m) * card.width;
        const float middle = static_cast<float>(m) - static_cast<float>(n - 1) / 2;
        switch (seat.seatIndex) {
        case kRightSeat:
            return {kDesignWidth - 100 - reach * card.width - card.width / 2 + along, seat.y() + card.height / 2 + 20};
        case kTopSeat:
            return {seat.x() - 0.5F * reach * card.width + card.width / 2 + along, seat.y() + card.height / 2 - 140};
        case kLeftSeat: return {card.width / 2 + 100 + along, seat.y() + card.height / 2};
        default: return {kDesignWidth / 2 + middle * card.width * 0.35F, 220};
        }
    };
    // Grouped by the tag, which holds the seat on screen. The order within a seat is kept, as the
    // index of a card decides its place.
    std::map<int, std::vector<const CardSprite*>> bySeat;
    for (const CardSprite* shown : cardsOf("remains"))
        bySeat[shown->tag()].push_back(shown);
    ASSERT_EQ(bySeat.size(), 4U);
    for (const auto& [index, cards] : bySeat) {
        const Z708Player& seat = seats()[index];
        EXPECT_EQ(cards.size(), seat.playerNumber == 3 ? 5U : seat.playerNumber == 1 ? 4U : 6U) << "seat " << index;
        for (std::size_t m = 0; m < cards.size(); ++m) {
            const Vec2 want = expected(seat, static_cast<int>(m), static_cast<int>(cards.size()));
            EXPECT_NEAR(cards[m]->x(), want.x, 0.01F) << "seat " << index << ", card " << m;
            EXPECT_NEAR(cards[m]->y(), want.y, 0.01F) << "seat " << index << ", card " << m;
            EXPECT_FLOAT_EQ(cards[m]->scaleX(), 0.7F) << "seat " << index << ", card " << m;
        }
    }
    picture("samloc/cards-left");
}

// The snapshot replaces the dealt hand: cards 4 and 30 appear as 4s and 10d, and card 20 as the 8s
// on the table. 4s cannot beat it, so skip is all that is offered. The move sent next must carry
// the snapshot's "st", not the one from the deal before.
TEST_F(SamLocJourney, ASnapshotOfAMissedDealBringsItsStartTime)
{
    dealWithoutSam({{"3s 7h", "4s Ks"}, 1});
    sandbox.sendEvent(kPlayer, "recodt",
                      JsonObject{{"iem", false},
                                 {"c", std::vector{4, 30}},
                                 {"ldc", std::vector{20}},
                                 {"ppn", 2},
                                 {"cpn", 1},
                                 {"to", 9000},
                                 {"st", "later"}});
    settle();
    EXPECT_EQ(shownHand(), "4s 10d");
    EXPECT_EQ(lastPlay(), "8s");
    select("4s");
    EXPECT_THAT(shownButtons(), ElementsAre("skip"));
    tap("skip");
    settle();
    EXPECT_EQ(JsonDocument(sent("g").back())["st"].asString(), "later");
}

} // namespace
