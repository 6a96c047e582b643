/*
 * Plays scripted Tien Len matches against a sandboxed server and checks what the table shows,
 * sounds and sends. A test usually fixes the hands and the leader, moves the bots with botPlays,
 * acts for the player through taps, drags and play, and then compares cards, buttons and effects
 * with plain strings. Where the sandbox would not reach a state by itself, receive hands the
 * client a raw message, which need not agree with the sandbox's own match. A seated player holds
 * the first hand, is number 1 in messages and appears as seat 0 in the effect strings.
 */
#include "journeys/InBothShapes.h"
#include "journeys/SheddingJourney.h"
#include "ui/framework/chat/ListEmotion.h"
#include "ui/framework/dialogs/DialogConnectNetworkLayer.h"
#include "ui/framework/pictures/Z708BaseAvatar.h"
#include "ui/framework/seat/SeatEffects.h"
#include "ui/tables/tienlen/CardSprite.h"
#include "ui/tables/tienlen/SheddingStyle.h"
#include "ui/tables/tienlen/TableEffects.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TienLenJourney : public SheddingJourney {
protected:
    using SheddingJourney::SheddingJourney;
    // The first hand goes to the player and the following ones to bots 2, 3 and 4. The number
    // after the hands says who leads, so {{"3s", "Ks"}, 2} lets bot 2 begin.
    void deal(const sandbox::FixedDeal& hands, const char* rules = "1,0") { sitAtTable({.rules = rules}, hands); }
    // Reads the newest "g" message. At least one must have been sent, because back() on an empty
    // list is undefined; tests that expect silence look at sent("g") itself.
    JsonDocument lastMove() const { return JsonDocument(sent("g").back()); }
    bool vibrated() const { return !host->textsOf(PlatformRequest::Vibrate).empty(); }
};

/// The stages that no play-through reaches, pictured at 16:9 and 4:3.
using TienLenLook = InBothShapes<TienLenJourney>;
INSTANTIATE_IN_BOTH_SHAPES(TienLenLook);

/// A Tien Len table in each shape of a window.
class TienLenShapes : public SheddingJourney, public testing::WithParamInterface<engine::Size> {
protected:
    // GetParam() is static in googletest, so it can be used here although the base that offers it
    // is constructed after SheddingJourney.
    TienLenShapes() : SheddingJourney(GetParam()) {}
};

// The height becomes the suffix of the test name. Googletest wants such names unique and
// alphanumeric, so a shape added here needs a whole height of its own.
INSTANTIATE_TEST_SUITE_P(Shapes, TienLenShapes, testing::Values(Driver::kWide, Driver::kLessWide, Driver::kSquarish),
                         [](const auto& shape) { return fmt::format("At{}", shape.param.height); });

TEST_P(TienLenShapes, TheTitleLiesOnTheTableAndTheStartButtonInTheMiddleOfTheScreen)
{
    sandbox.setBotPace(std::chrono::hours(1));
    join({.bots = 0});
    await("the start button", [this] { return find("start") && find("start")->isShown(); });
    // The table lies a little off the middle: at a height of 720 this gives about 379, while the
    // start button below is expected at 360.
    const Vec2 table{kDesignWidth / 2, screenSize().height / 1.9F};
    EXPECT_EQ(find("table")->position(), table);
    EXPECT_EQ(find("title")->position(), table);
    const Node& start = *find("start");
    EXPECT_EQ(start.position(), Vec2(kDesignWidth, screenSize().height) / 2);
    EXPECT_EQ(start.anchor(), anchors::kCenter);
}

TEST_F(TienLenJourney, TheDealEndsInASortedHandThatOnlyThenTakesTaps)
{
    // An hour between moves keeps the bots still for the whole test, so that nothing but the test
    // itself changes the table.
    sandbox.setBotPace(std::chrono::hours(1));
    sandbox.fixNextDeal({.hands = {"3s 4d 9h Kc 2h"}, .leader = 1});
    join({.bots = 2});
    // The hand is known before the deal has finished on the screen, so the tap that follows falls
    // into the time when taps must be ignored.
    await("the deal", [this] { return shownHand() != ""; });
    tapCards("2h");
    EXPECT_EQ(raisedCards(), "");

    advance(1);
    EXPECT_THAT(cardsOf("pack"), IsEmpty());
    // Three backs stand for an opponent's hand whatever its size: two bots make six, and in later
    // tests a bot with two cards left still shows three.
    EXPECT_EQ(cardsOf("opponents").size(), 6U);
    std::vector<int> fromTheLeft;
    for (const CardSprite* card : cardsOf("hand"))
        fromTheLeft.push_back(card->id());
    // A card's number is four times its rank, counted from 3, plus its suit in the order s, c, d,
    // h. So 3s is 0, 4d is 4 + 2 = 6, Kc is 40 + 1 = 41 and 2h is 48 + 3 = 51.
    EXPECT_THAT(fromTheLeft, ElementsAre(51, 41, 27, 6, 0));
    EXPECT_EQ(cardsOf("hand").back()->picture().name(), "3_bich.png");
    EXPECT_EQ(shownTurn(), 1);
    EXPECT_THAT(shownButtons(), IsEmpty()) << "the leader may not pass";
}

TEST_P(TienLenLook, TheOwnAvatarOpenedAgainLeavesTheHandUncoveredAndStillTakesTaps)
{
    deal({{"3s 3d 5h 5c 7s 8d 9h 10c Js Qd Kh Ac 2s", "4c 4h"}, 1});
    advance(1);
    tapWhenReady("avatarToggle");
    const Z708Player& own = seats().bottom();
    ASSERT_TRUE(own.findIf<Z708BaseAvatar>([](const Z708BaseAvatar& avatar) { return avatar.isShown(); }));
    // Gathers the visible sprites of the own seat, the opened avatar included, that overlap at
    // least one card of the full hand. The list has to be empty; collecting it first lets the
    // failure name each picture that is in the way.
    const auto covering = findAll<Sprite>([&](const Sprite& part) {
        return part.isShown() && part.isWithin(&own) &&
               std::ranges::any_of(cardsOf("hand"), [&](const CardSprite* card) {
                   return card->worldBounds().intersects(part.worldBounds());
               });
    });
    for (const Sprite* part : covering)
        ADD_FAILURE() << part->picture().name() << " covers the hand";
    expectOwnAvatarOnTheScreen();
    picture("tienlen/own-avatar");
    // The tap has to reach the avatar and not a card: the emotion list opens while the hand stays
    // down.
    tapSeat(0);
    EXPECT_TRUE(find<ListEmotion>());
    EXPECT_EQ(raisedCards(), "");
}

TEST_F(TienLenJourney, TapsAndSweepsRaiseAndLowerCards)
{
    // The highest card lies leftmost, so the row reads Kc Jd 9c 7h 5d 3s, and the drag from Kc to
    // 7h below runs to the right over four cards.
    deal({{"3s 5d 7h 9c Jd Kc", "4s"}, 1});
    tapAt(spotOn("7h") + Vec2(0, 120)); // just above the card
    EXPECT_EQ(raisedCards(), "7h");
    // Raising a card brings up the play button. The skip button stays away, as the player leads
    // and may not pass.
    EXPECT_THAT(shownButtons(), ElementsAre("play"));
    drag(spotOn("7h") - Vec2(15, 0), spotOn("7h") + Vec2(30, 0)); // too short for a sweep
    EXPECT_EQ(raisedCards(), "");
    EXPECT_THAT(shownButtons(), IsEmpty());

    drag(spotOn("Kc"), spotOn("7h"));
    EXPECT_EQ(raisedCards(), "7h 9c Jd Kc");
    // The sweep begins on 5d, which is down, and then meets 7h, which is up. From there it lowers:
    // 7h and 9c go down, 5d is not left raised, and Jd and Kc are never touched.
    drag(spotOn("5d"), spotOn("9c"));
    EXPECT_EQ(raisedCards(), "Jd Kc") << "a sweep that meets a raised card lowers";

    // Pressing and moving in separate steps keeps the sweep open, so that it can be checked before
    // the release. Reaching 3s raises 9c, 7h, 5d and 3s; going back to 7h takes 5d and 3s down
    // again, while Jd and Kc were up before and stay up.
    stage().input().press(spotOn("9c"));
    stage().input().move(spotOn("3s"));
    EXPECT_EQ(raisedCards(), "3s 5d 7h 9c Jd Kc");
    stage().input().move(spotOn("7h"));
    stage().input().release(spotOn("7h"));
    EXPECT_EQ(raisedCards(), "7h 9c Jd Kc") << "pulling back lowers what this sweep raised";
}

// Goes through the 12 pairs of neighbours in both orders, raising and then lowering each, which
// makes 48 attempts of two taps. An attempt starts from the state the previous one left: the
// lowering one works only if exactly that pair is up.
TEST_F(TienLenJourney, EveryQuickTapTogglesTheCardItLandsOn)
{
    // Not the player's turn, so that no smart choice adds cards, and a turn that outlasts the taps.
    sitAtTable({.rules = "1,0", .turnSeconds = 600}, {{"3s 3d 5h 6c 7s 8d 9h 10c Js Qd Kh Ac 2s", "4c"}, 2});
    // Works with the scaled size, since the unscaled one would not match what is seen and could be
    // hit on the screen.
    const auto drawnArea = [](const CardSprite& card) {
        return Rect(card.position(), Size(card.width() * card.scaleX(), card.height() * card.scaleY()));
    };
    // Spots on the part of the card that the cards drawn over it leave in sight, as they stand at the moment.
    const auto spotsOn = [&](int index) {
        // Fetched anew on every call because a card that was raised or lowered bares or hides
        // other parts of its neighbours. Later entries are drawn over earlier ones, so of the
        // twelve candidate spots only those remain that no entry after index contains.
        const std::vector<CardSprite*> hand = cardsOf("hand");
        const Rect area = drawnArea(*hand.at(index));
        std::vector<Vec2> spots;
        for (const float across : {0.05F, 0.3F, 0.55F, 0.95F})
            for (const float up : {0.05F, 0.5F, 0.95F}) {
                const Vec2 spot = area.origin + Vec2(across * area.size.width, up * area.size.height);
                if (std::none_of(hand.begin() + index + 1, hand.end(),
                                 [&](const CardSprite* over) { return drawnArea(*over).contains(spot); }))
                    spots.push_back(spot);
            }
        return spots;
    };
    const std::vector<CardSprite*> hand = cardsOf("hand");
    ASSERT_EQ(hand.size(), 13U);
    const float gaps[] = {0.08F, 0.12F, 0.2F, 0.3F};
    int attempt = 0;
    for (int left = 0; left + 1 < 13; ++left)
        for (const auto& [first, second] : {std::pair(left, left + 1), std::pair(left + 1, left)})
            for (const bool raising : {true, false}) {
                // The running number picks both the gap and the spots, which varies them without
                // chance. Raising attempts have even numbers and use gaps of 0.08 and 0.2 s;
                // lowering ones have odd numbers and use 0.12 and 0.3 s.
                const float gap = gaps[attempt % std::size(gaps)];
                const std::vector<Vec2> firstSpots = spotsOn(first);
                ASSERT_FALSE(firstSpots.empty());
                const Vec2 firstSpot = firstSpots[attempt % firstSpots.size()];
                tapAt(firstSpot);
                advance(gap - kFrameSeconds);
                // Has to come after the first tap and the wait: by then the first card has moved,
                // and spots worked out earlier could lie on the wrong card.
                const std::vector<Vec2> secondSpots = spotsOn(second);
                const Vec2 secondSpot = secondSpots[(attempt + 1) % secondSpots.size()];
                tapAt(secondSpot);
                ++attempt;
                // The hand runs from high to low, so the larger index is the lower card. It is
                // named first to match the rising order of raisedCards.
                const std::string pair =
                    sandbox::cardNames({hand[std::max(first, second)]->id(), hand[std::min(first, second)]->id()});
                EXPECT_EQ(raisedCards(), raising ? pair : "")
                    << "cards " << first << " then " << second << ", " << gap << " s apart, at (" << firstSpot.x << ", "
                    << firstSpot.y << ") and (" << secondSpot.x << ", " << secondSpot.y << ")";
                // A missed tap would leave wrong cards raised for the attempts that follow, and
                // EXPECT_EQ does not end the test, so it stops here at the first failure.
                if (raisedCards() != (raising ? pair : ""))
                    return;
                advance(0.2F);
            }
}

TEST_F(TienLenJourney, TheSmartChoiceHelpsOnceATurn)
{
    deal({{"3s 4d 5h 6c 9s 9h Qs Qd", "7s 7d Ks"}, 1});
    // Two taps are completed to the run 3s 4d 5h 6c.
    tapCards("3s 4d");
    EXPECT_EQ(raisedCards(), "3s 4d 5h 6c");
    // Lowers 6c, 5h and 4d and then raises 4d again. The same two cards are up as when the run was
    // completed, but the help for this turn is spent and nothing is added.
    tapCards("6c 5h 4d 4d");
    EXPECT_EQ(raisedCards(), "3s 4d");

    play("3s");
    botPlays(2, "Ks");
    tap("skip");
    settle();
    botPlays(2, "7s 7d");
    // The bot has laid its last cards, so the next turn has to come from this message. A new turn
    // brings the help back: one queen raises the other, a pair that beats the sevens.
    receive({{"cmd", 10}, {"pn", 1}}); // as if the bot had more to play
    tapCards("Qs");
    EXPECT_EQ(raisedCards(), "Qs Qd");
}

TEST_F(TienLenJourney, APlayIsCheckedSentAndLaidAtOnce)
{
    deal({{"3s 8d 9h", "7s Ks"}, 2});
    botPlays(2, "7s");
    EXPECT_TRUE(heard("chung/ToiLuot"));
    // 3s cannot beat 7s, and the client finds that out by itself: the card goes down again and no
    // message leaves.
    play("3s");
    EXPECT_TRUE(showsText(tr("title_card_incorrect")));
    EXPECT_EQ(raisedCards(), "");
    EXPECT_THAT(sent("g"), IsEmpty());

    // With the sandbox silent no answer arrives, so everything seen after this play is the
    // client's own doing, ahead of any confirmation.
    sandbox.setSilent(true);
    play("8d");
    EXPECT_EQ(shownHand(), "3s 9h");
    EXPECT_EQ(lastPlay(), "8d");
    EXPECT_EQ(namesOf("pile"), "7s 8d");
    EXPECT_THAT(shownButtons(), IsEmpty());
    EXPECT_FALSE(showsText(tr("title_card_incorrect")));
    // 8d is card 22: five ranks above 3 make 5 * 4 = 20, and d adds 2.
    EXPECT_EQ(lastMove()["c"].at(0).asInt(), 22);
    EXPECT_EQ(lastMove()["pn"].asInt(), 1);
    EXPECT_NE(lastMove()["st"].asString(), "");
}

TEST_P(TienLenLook, TheOpeningPlayMustHoldTheLowestCard)
{
    // No leader is given, and the player opens with 3s in hand. The play has to contain that card,
    // so 9h is turned down before anything is sent.
    deal({{"3s 8d 9h", "7s Ks"}});
    play("9h");
    picture("tienlen/first-card");
    EXPECT_TRUE(showsText(tr("title_first_game")));
    // The hint ends half a card left of the required card's middle, 50 above its top edge.
    const CardSprite& lowest = *cardsOf("hand").back();
    const Node& hint = *find("textFirst");
    // The hint and the card may hang under different parents, so the card's position goes through
    // world coordinates into those of the hint's parent before the two are compared.
    const Vec2 cardAt = hint.parent()->toLocal(lowest.parent()->toWorld(lowest.position()));
    EXPECT_EQ(hint.position(), cardAt + Vec2(-lowest.width() / 2, lowest.height() + 50));
    EXPECT_EQ(hint.anchor(), anchors::kRight);
    EXPECT_EQ(dynamic_cast<const Label&>(hint).style(),
              (TextStyle{.font = kBoldFont, .size = 26, .color = colors::kYellow}))
        << "plain yellow, without an outline";
    EXPECT_THAT(sent("g"), IsEmpty());
    tapCards("3s");
    EXPECT_FALSE(showsText(tr("title_first_game")));
    play("3s");
    EXPECT_EQ(sandbox.pileAt(kPlayer), "3s");
}

TEST_P(TienLenLook, ARefusedPlayReturnsToTheHand)
{
    deal({{"3s 8d 9h", "7s Ks"}, 2});
    botPlays(2, "7s");
    // The client finds 8d over 7s correct and lays it, but the sandbox turns it down. The card has
    // to return to the hand, and 7s becomes the play to beat once more.
    sandbox.refuseNextMove();
    play("8d");
    picture("tienlen/refused");
    EXPECT_TRUE(showsText("Nước đi bị từ chối."));
    EXPECT_EQ(shownHand(), "3s 8d 9h");
    EXPECT_EQ(lastPlay(), "7s");
    back();
    play("8d");
    EXPECT_EQ(sandbox.pileAt(kPlayer), "8d");
}

TEST_F(TienLenJourney, TheServersWordOverrulesAnUnconfirmedPlay)
{
    deal({{"3s 8d 9h", "7s Ks"}, 1});
    // Lays cards for which no answer comes, which leaves the client with a play that it has shown
    // but that nobody has confirmed. The silence covers this one play only.
    const auto playUnheard = [this](const char* cards) {
        sandbox.setSilent(true);
        play(cards);
        sandbox.setSilent(false);
    };
    playUnheard("9h");
    // A message that gives the player the turn means that the server still waits for a move, so 9h
    // cannot have counted and goes back to the hand.
    receive({{"cmd", 10}, {"pn", 1}});
    EXPECT_EQ(shownHand(), "3s 8d 9h");
    EXPECT_EQ(lastPlay(), "");

    playUnheard("8d");
    // The server reports card 0, the 3s, where the client had laid 8d. Its version wins: 8d
    // returns to the hand and 3s lies on the pile instead.
    receive({{"cmd", 2}, {"pn", 1}, {"lc", std::vector{0}}});
    EXPECT_EQ(shownHand(), "8d 9h");
    EXPECT_EQ(namesOf("pile"), "3s");
}

TEST_F(TienLenJourney, PassesAreMarkedUntilTheRoundIsOverAndTheTableCleared)
{
    deal({{"3s 4d", "Qs Ks Ah 5s 6s", "7s 8s"}, 2});
    botPlays(2, "Qs Ks Ah");
    botPlays(3, "");
    // Left raised on purpose, to see that passing lowers it.
    tapCards("4d");
    tap("skip");
    settle();
    EXPECT_EQ(lastMove()["pn"].asInt(), 2) << "the server knows the sender";
    EXPECT_EQ(raisedCards(), "");
    // Effects count seats from 0, so the player's mark is at 0 and that of bot 3 at 2.
    EXPECT_THAT(shownEffects(), ElementsAre("0 boqua", "2 boqua"));
    EXPECT_EQ(lastPlay(), "Qs Ks Ah") << "a play that nothing beats stays on show";
    advance(2);
    EXPECT_THAT(shownEffects(), IsEmpty());

    // A single 5s can be beaten, unlike the run up to the ace, so when everyone else has passed
    // the pile is emptied at once.
    botPlays(2, "5s");
    botPlays(3, "");
    tap("skip");
    settle();
    EXPECT_EQ(namesOf("pile"), "");
}

// Bot 3 leads a pair in both tests that use this deal, and the player passes. They part at bot 2:
// a higher pair keeps the round going, a pass ends it.
const sandbox::FixedDeal kPassThenLead{{"2d Ah Ad Ks Qs 10h 8h 6s 4c 4s 3h", "Jc Jh 7c 7d 5d", "9s 9h Js Jd 5c"}, 3};

TEST_F(TienLenJourney, WhoPassedIsNotAskedAgainInTheRound)
{
    deal(kPassThenLead, "2,0");
    botPlays(3, "9s 9h");
    tap("skip");
    settle();
    botPlays(2, "Jc Jh");
    EXPECT_EQ(namesOf("pile"), "9s 9h Jc Jh");
    // The player would be next after bot 3, but a pass holds for the whole round. With both others
    // out, the turn goes straight to bot 2, who laid the jacks.
    botPlays(3, "");
    EXPECT_EQ(shownTurn(), 2) << "the round is over, and its last player leads";
    EXPECT_THAT(shownButtons(), IsEmpty());
    EXPECT_EQ(namesOf("pile"), "");
}

TEST_F(TienLenJourney, WhoPassedMayAnswerTheNextLead)
{
    deal(kPassThenLead, "2,0");
    botPlays(3, "9s 9h");
    tap("skip");
    settle();
    // Now everyone but bot 3 has passed, so the round ends and bot 3 leads anew. The player's pass
    // belonged to the old round and no longer keeps the turn away.
    botPlays(2, "");
    EXPECT_EQ(namesOf("pile"), "");
    advance(2);
    EXPECT_THAT(shownEffects(), IsEmpty());
    botPlays(3, "Js Jd");
    EXPECT_EQ(shownTurn(), 1);
    EXPECT_THAT(shownButtons(), ElementsAre("skip"));
    EXPECT_EQ(namesOf("pile"), "Js Jd") << "a lead, with nothing pushed aside";
    play("Ah Ad");
    EXPECT_EQ(sandbox.pileAt(kPlayer), "Ad Ah");
    EXPECT_EQ(shownTurn(), 2);
    advance(1);
    const std::vector<CardSprite*> pile = cardsOf("pile");
    ASSERT_EQ(pile.size(), 4U);
    // Entries 2 and 3 of the pile are the answer Ah Ad, so the cards further left than entry 2
    // must be exactly the earlier lead.
    EXPECT_EQ(namesOf("pile", [&](const CardSprite& card) { return card.x() < pile[2]->x(); }), "Js Jd")
        << "the lead of the top seat is pushed to the left";
}

TEST_P(TienLenLook, AChopIsHeardFeltAndPaid)
{
    deal({{"3s 9s 9c 9d 9h", "2h 4s"}, 2});
    botPlays(2, "2h");
    EXPECT_TRUE(heard("tienlen/heone"));
    // One tap is enough, because the choice is completed to all four nines, which can chop the 2h.
    tapCards("9d");
    tap("play");
    settle();
    EXPECT_TRUE(heard("tienlen/chatheone"));
    EXPECT_TRUE(vibrated());
    // The payment is looked for after the bot's pass, which ends the round.
    botPlays(2, "");
    picture("tienlen/chop");
    EXPECT_TRUE(showsText("+2.000") && showsText("-2.000"));
    EXPECT_TRUE(find<FlyCoin>());
}

TEST_P(TienLenLook, FourPairsTakeTheTurnOutOfOrder)
{
    deal({{"3s 5s 5c 6s 6c 7s 7c 8s 8c", "2h 4s", "9s"}, 2});
    // The turn would now be bot 3's. The pairs from 5 to 8 may beat the two out of order, so the
    // button is offered; the turn is the player's only once it has been tapped.
    botPlays(2, "2h");
    picture("tienlen/take-turn");
    EXPECT_THAT(shownButtons(), ElementsAre("takeTurn"));
    tap("takeTurn");
    settle();
    EXPECT_EQ(shownTurn(), 1);
    play("5s 5c 6s 6c 7s 7c 8s 8c");
    EXPECT_EQ(sandbox.handOf(kPlayer), "3s");
}

TEST_F(TienLenJourney, TheOfferToTakeTheTurnIsMadeAgainAfterADroppedLine)
{
    deal({{"3s 5s 5c 6s 6c 7s 7c 8s 8c", "2h 4s", "9s"}, 2});
    sandbox.cutConnection(kPlayer);
    botPlays(2, "2h"); // the offer goes while the player is away
    // Whatever was sent during the absence is lost, so the button can only come from the state
    // that the server sends on the return.
    await("a new connection", [this] { return !me().isAway(); });
    settle();
    EXPECT_THAT(shownButtons(), ElementsAre("takeTurn"));
    tap("takeTurn");
    settle();
    play("5s 5c 6s 6c 7s 7c 8s 8c");
    EXPECT_EQ(sandbox.handOf(kPlayer), "3s");
}

TEST_F(TienLenJourney, WhoLeadsAfterADepartureHasNothingToBeat)
{
    deal({{"3s 4d", "Ks 5s", "7s 8s"}, 2});
    botPlays(2, "Ks");
    // Takes bot 2 out and gives the turn to the player as leader. The three backs that remain are
    // those of bot 3.
    receive({{"cmd", 4}, {"pn", 2}, {"np", 1}, {"ier", true}});
    EXPECT_EQ(cardsOf("opponents").size(), 3U);
    EXPECT_THAT(shownButtons(), IsEmpty());
    EXPECT_EQ(lastPlay(), "Ks") << "the last play stays in sight until the next one pushes it aside";
    // 3s is lower than the Ks still in sight. That it is sent at all shows that the client no
    // longer compares it with that play.
    play("3s");
    EXPECT_EQ(sent("g").size(), 1U);
}

TEST_P(TienLenLook, TheLastRoundsPassMarksStayWithTheRemainingCards)
{
    deal({{"3s 4d", "Qs Ks Ah 5s 6s", "7s 8s"}, 2});
    botPlays(2, "Qs Ks Ah");
    botPlays(3, "");
    tap("skip");
    settle();
    ASSERT_THAT(shownEffects(), testing::IsSupersetOf({"0 boqua", "2 boqua"}));
    // One list for each player in the order of their numbers. The cards are made up: 0 and 4 are
    // 3s and 4s, and no bot has to hold the others.
    receive({{"cmd", 7}, {"lc", JsonArray{std::vector{0, 4}, std::vector{20, 21}, std::vector{30, 31}}}});
    // After an ordinary round the marks are gone within two seconds, so three seconds are enough
    // to show that these are kept.
    advance(3);
    EXPECT_THAT(shownEffects(), testing::IsSupersetOf({"0 boqua", "2 boqua"}));
    EXPECT_EQ(cardsOf("remains").size(), 6U);
    picture("tienlen/marks-with-remains");
}

TEST_P(TienLenLook, PlacesAreShownAsPlayersGoOutAndTheLeadIsInherited)
{
    deal({{"3s 6d Qs", "4s 9s", "5s Ks", "5d 10s Js"}, 1});
    play("3s");
    botPlays(2, "4s");
    botPlays(3, "5s");
    botPlays(4, "5d");
    play("6d");
    botPlays(2, "9s");
    botPlays(3, "Ks");
    // Bots 2 and 3 have gone out with 9s and Ks. Once bot 4 and the player pass, the winner of the
    // round has no card left to lead with, so the lead falls to bot 4, whose pass mark gives way
    // to another effect.
    botPlays(4, "");
    tap("skip");
    settle();
    picture("tienlen/places");
    EXPECT_THAT(shownEffects(), ElementsAre("0 boqua", "1 toi1", "2 toi2", "3 huongsai"));
    EXPECT_EQ(cardsOf("opponents").size(), 3U);

    botPlays(4, "10s");
    // The player's last card, which gives third place and leaves bot 4 last with Js in hand.
    play("Qs");
    awaitResult();
    EXPECT_THAT(shownEffects(), ElementsAre("0 toi3", "1 toi1", "2 toi2", "3 toi4"));
    EXPECT_EQ(namesOf("remains"), "Js");
    EXPECT_EQ(findAll<FlyCoin>().size(), 2U) << "last pays first, third pays second";
    awaitText("-1.000");
    chooseInMenu("key_title_sub_menu_result");
    EXPECT_TRUE(showsText(served->userAt(2)->account.nick));

    // The next match follows without a tap. Its deal has to remove the places, the remaining cards
    // and the result box opened just before.
    await("the next deal", [this] { return served->isPlaying(); });
    advance(1.2F);
    EXPECT_THAT(shownEffects(), IsEmpty());
    EXPECT_EQ(namesOf("remains") + namesOf("pile"), "");
    EXPECT_FALSE(find<ResultEndGameDialog>());
}

// The left seat never plays, so it is caught with all its cards, bombs and twos among them, and pays the winner a sum
// wide enough to reach the own medal, were it drawn at its full size.
TEST_P(TienLenLook, WhoIsCaughtWithEveryCardPaysTheWinnerWhoseGoldKeepsClearOfItsMedal)
{
    deal({{"3s 4d 2h", "6s 7s", "8s 9s", "10s 10c 10d 10h 2d 2c"}, 1});
    play("3s");
    botPlays(2, "6s");
    botPlays(3, "8s");
    botPlays(4, "");
    play("2h");
    // Nobody beats the 2h, so the player leads again and goes out first with 4d. Bot 4 has still
    // not laid a card when the others finish.
    for (const int seat : {2, 3, 4})
        botPlays(seat, "");
    play("4d");
    botPlays(2, "7s");
    botPlays(3, "9s");
    awaitResult();
    EXPECT_THAT(shownEffects(), ElementsAre("0 toi1", "1 toi2", "2 toi3", "3 cong"));
    EXPECT_TRUE(heard("tienlen/Thang_toi_nhat"));

    await("the own gold", [this] { return seats().bottom().findIf<GoldFly>([](const GoldFly&) { return true; }); });
    const auto& gold = *seats().bottom().findIf<GoldFly>([](const GoldFly&) { return true; });
    const auto& medal = dynamic_cast<const SkeletalAnimation&>(*find<TableEffects>()->findIf<Node>(
        [](const Node& effect) { return effect.tag() == kBottomSeat && effect.name() == "place"; }));
    const float medalLeft = medal.worldBounds().center().x - medal.dataSize().width / 2;
    const auto* figure = gold.findIf<Label>([](const Label&) { return true; });
    ASSERT_TRUE(figure);
    EXPECT_EQ(figure->text(), "+13.000");
    // The gold moves, so it is measured at four moments over 3.3 seconds. Each time the right edge
    // of its plate may touch the left edge of the medal but not pass it.
    for (const float step : {0.F, 1.3F, 1.F, 1.F}) { // waiting, then rising
        advance(step);
        const engine::Rect plate = figure->child("plate")->worldBounds();
        EXPECT_LE(plate.right(), medalLeft) << "the own gold reaches over the medal at " << plate.bottom();
    }
    picture("tienlen/caught");

    // The room left of the medal was the result's: a later change at the seat, such as a jackpot, is drawn whole.
    advance(1.5F);
    // The gold of the result must be gone, or the search below could find its label instead of
    // that of the jackpot.
    ASSERT_FALSE(seats().bottom().findIf<GoldFly>([](const GoldFly&) { return true; }));
    seats().bottom().updateGoldJackpot(2'500'000, seats().bottom().getUserInfo()->seat, true);
    const auto* jackpot = seats().bottom().findIf<Label>(
        [](const Label& text) { return dynamic_cast<const GoldFly*>(text.parent()) != nullptr; });
    ASSERT_TRUE(jackpot);
    // A scale of 1 means that the text was not shrunk to fit beside the medal.
    EXPECT_EQ(jackpot->scaleX(), 1) << jackpot->text();
}

TEST_F(TienLenJourney, CountedCardsGetBadgesAndANoteOnTheBoard)
{
    deal({{"3s Ah", "4s 5s 7d 9d"}, 1}, "2,0");
    EXPECT_EQ(find<Sprite>("title")->picture().name(), "TenGame/txt_TienLenDemLa.png");
    app().isShowEndMatch = true;
    play("3s");
    botPlays(2, "4s");
    play("Ah");
    awaitResult();
    // The bot laid one of four cards, so seat 1 carries two effects: the count of its 3 cards and
    // its second place.
    EXPECT_THAT(shownEffects(), ElementsAre("0 toi1", "1 3 cards", "1 toi2"));
    EXPECT_TRUE(heard("tienlen/Thang_toi_nhat"));
    awaitText(" 3 " + tr("nameCARD"));
}

TEST_F(TienLenJourney, AnInstantWinGlowsAndOutlastsAChangeOfSeats)
{
    // The four twos win as soon as the cards are dealt. Hands given as empty strings are still
    // dealt in full, so 3 * 13 = 39 cards are shown at the end.
    deal({{"3s 4s 5d 7s 8d 9h Js Qd Kd 2s 2c 2d 2h", "", ""}, 1});
    awaitResult();
    const auto glows = [](const CardSprite& card) { return card.child("frame") != nullptr; };
    EXPECT_THAT(shownEffects(), ElementsAre("0 tuquy2"));
    EXPECT_TRUE(heard("tienlen/toi_trang"));
    EXPECT_EQ(namesOf("remains", glows), "2s 2c 2d 2h");
    EXPECT_EQ(cardsOf("remains").size(), 39U);

    // With one of the losers gone, 13 cards disappear and 26 stay. The winner's effect and the
    // glow must survive the new arrangement of the seats.
    served->stand(*served->userAt(2));
    settle();
    EXPECT_THAT(shownEffects(), ElementsAre("0 tuquy2"));
    EXPECT_EQ(namesOf("remains", glows), "2s 2c 2d 2h");
    EXPECT_EQ(cardsOf("remains").size(), 26U);
}

TEST_F(TienLenJourney, ASnapshotInMidTurnRestoresThePlayToBeatAndTheButtons)
{
    deal({{"3s 8d 9h Qs", "4s 10s Ks"}, 1});
    play("3s");
    // The 10s falls while the line is cut, so the client can know of it only from the snapshot.
    // The earlier 3s does not come back to the pile.
    sandbox.cutConnection(kPlayer);
    botPlays(2, "10s");
    await("a new connection", [this] { return !me().isAway(); });
    settle();
    EXPECT_EQ(namesOf("pile"), "10s");
    EXPECT_EQ(shownHand(), "8d 9h Qs");
    EXPECT_EQ(shownTurn(), 1);
    EXPECT_THAT(shownButtons(), ElementsAre("skip"));
    // That 9h is found incorrect shows that the restored 10s is really the play to beat and not
    // merely drawn on the table.
    play("9h");
    EXPECT_TRUE(showsText(tr("title_card_incorrect")));
    play("Qs");
    EXPECT_EQ(sandbox.pileAt(kPlayer), "Qs");
}

TEST_F(TienLenJourney, ASnapshotOfAFinishedMatchShowsHowItEnded)
{
    deal({{"3s 8d", "4s 10s"}, 1});
    // Number 2 with fr 1 comes out as first place at seat 1. In the match below, "28" is the last
    // play: 7 * 4 + 0, the 10s.
    const JsonObject winner{{"pn", 2}, {"ty", 10}, {"fr", 1}};
    const JsonObject match{{"pn", 2}, {"lc", "28"}, {"cp", 1}, {"tor", 9000}, {"rs", JsonArray().add(winner)}};
    sandbox.sendEvent(kPlayer, "recodt", JsonObject{{"isp", true}, {"dl", true}, {"mt", match}});
    settle();
    EXPECT_EQ(lastPlay(), "10s");
    EXPECT_THAT(shownEffects(), ElementsAre("1 toi1"));
    EXPECT_THAT(cardsOf("opponents"), IsEmpty());
    EXPECT_THAT(shownButtons(), IsEmpty());
    EXPECT_EQ(shownTurn(), 0);
}

TEST_P(TienLenLook, TheNextDealerGetsTheStartButtonAndTheLastPlayStaysUntilTheDeal)
{
    deal({{"3s 5d 6d 7h 9c 9d Jd Qs Kc", "4s", "4d 5s 8c 8d 10h Js Ks"}, 2});
    botPlays(2, "4s");
    awaitResult();
    sandbox.sendEvent(kPlayer, "em", JsonObject{{"du", ownId()}});
    // The button does not follow the event at once: it is still missing after two seconds and
    // there after three, with the last play in sight throughout.
    advance(2);
    EXPECT_FALSE(find("start"));
    EXPECT_EQ(lastPlay(), "4s");
    advance(1);
    picture("tienlen/next-start");
    EXPECT_TRUE(find("start"));
    EXPECT_EQ(lastPlay(), "4s");
}

TEST_F(TienLenJourney, TheCardsLeftFanOutByTheirCount)
{
    deal({{"3s 4d", "5s 6d"}, 1});
    const std::vector<int> full{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    const std::vector<int> six{20, 21, 22, 23, 24, 25};
    // The first list belongs to the player, the second to number 2, who sits on the right at a
    // table of two.
    receive({{"cmd", 7}, {"lc", JsonArray{full, six}}});

    const Size card = CardSprite::cardSize();
    const std::vector<CardSprite*> shown = cardsOf("remains");
    ASSERT_EQ(shown.size(), 19U);
    const Z708Player& right = seats()[kRightSeat];
    ASSERT_EQ(right.playerNumber, 2);
    int own = 0;
    int side = 0;
    for (const CardSprite* left : shown) {
        if (left->tag() == kBottomSeat) {
            // Narrower than the hand was: its width less 100, in 9.4 steps, at 0.7 of the card.
            const float step = static_cast<float>(static_cast<int>(kDesignWidth - 100)) / 9.4F * 0.7F;
            // Index 6 is the middle one of thirteen, so that card lies in the middle of the screen
            // and the first one six steps to its left.
            EXPECT_NEAR(left->x(), kDesignWidth / 2 + static_cast<float>(own++ - 6) * step, 0.01F);
            EXPECT_NEAR(left->y(), 220, 0.01F);
            EXPECT_FLOAT_EQ(left->scaleX(), 0.7F);
        } else {
            // Six cards reach two card widths from where they begin.
            const float x =
                kDesignWidth - 100 - 2 * card.width - card.width / 2 + 0.25F * static_cast<float>(side++) * card.width;
            EXPECT_NEAR(left->x(), x, 0.01F);
            EXPECT_NEAR(left->y(), right.y() + card.height / 2, 0.01F);
            EXPECT_FLOAT_EQ(left->scaleX(), 0.5F);
        }
    }
    EXPECT_EQ(own, 13);
    EXPECT_EQ(side, 6);
}

TEST_F(TienLenJourney, TheBacksOfOtherHandsPeekFromBehindTheAvatarsOnTheSideOfTheTable)
{
    sandbox.setBotPace(std::chrono::hours(1));
    // Four bots fill the table, so the player only watches and every seat shows its three backs,
    // twelve in all.
    joinMatch({.bots = 4});
    advance(1.2F);
    const std::vector<CardSprite*> backs = cardsOf("opponents");
    ASSERT_EQ(backs.size(), 12U);
    for (const CardSprite* back : backs) {
        const Z708Player& seat = seats()[back->tag()];
        const Vec2 avatar = seat.toWorld(seat.avatarPosition());
        const Vec2 middle = back->worldBounds().center();
        const bool atSide = back->tag() == kRightSeat || back->tag() == kLeftSeat;
        EXPECT_EQ(back->rotation(), atSide ? 90 : 0) << "seat " << back->tag();
        EXPECT_LT(std::abs(middle.y - avatar.y), 30) << "seat " << back->tag();
        // Towards the middle of the table, half behind the avatar.
        const float outwards = back->tag() == kRightSeat ? avatar.x - middle.x : middle.x - avatar.x;
        // For every seat but the right one the distance counts to the right, so the top and bottom
        // backs have to peek out on that side too.
        EXPECT_GT(outwards, 20) << "seat " << back->tag();
        EXPECT_LT(outwards, 90) << "seat " << back->tag();
    }
}

TEST_F(TienLenJourney, ASpectatorSeesThePlaysButNoHandAndNoButtons)
{
    sandbox.setBotPace(std::chrono::hours(1));
    joinMatch({.bots = 4});
    // Number 1 is a bot here. Its turn and its play must not be taken for the viewer's own, which
    // would bring up buttons or a hand.
    receive({{"cmd", 10}, {"pn", 1}, {"ier", true}});
    receive({{"cmd", 2}, {"pn", 1}, {"lc", std::vector{0}}});
    receive({{"cmd", 10}, {"pn", 1}});
    tapAt({300, 150});
    EXPECT_EQ(lastPlay(), "3s");
    EXPECT_EQ(shownHand(), "");
    EXPECT_EQ(cardsOf("opponents").size(), 12U);
    EXPECT_THAT(shownButtons(), IsEmpty());
}

TEST_F(TienLenJourney, ADealLeavesTheLostConnectionBoxAloneAndDropsImpossibleCards)
{
    deal({{"3s 4d", "Ks 5s"}, 2});
    screen()->showDlgDisconnectNetwork(Retry::WebService);
    // A weak pointer becomes empty when its node is destroyed, so it tells later whether the deal
    // has swept the box away.
    const WeakPtr<Node> box = stage().scene()->find(DialogTag::LostConnection);
    // Real cards run from 0 to 51. The list holds 34 entries and begins with numbers outside that
    // range, yet the hand must stop at thirteen.
    std::vector<int> cards{-7, 53, 52, 9999};
    for (int id = 0; id < 30; ++id)
        cards.push_back(id);
    receive({{"cmd", 0}, {"lc", cards}});
    advance(1);
    EXPECT_TRUE(box);
    ASSERT_EQ(cardsOf("hand").size(), 13U);
    EXPECT_EQ(cardsOf("hand").front()->picture().name(), "matsau.png");

    // Of these three only 40 is a card, the Ks, so it alone counts as the play.
    receive({{"cmd", 2}, {"pn", 2}, {"lc", std::vector{-1, 40, 300}}});
    EXPECT_EQ(lastPlay(), "Ks");
    // The lists differ in length: three players, one type and no places. Only the first player has
    // a type, so a single effect appears and the rest is passed over.
    receive({{"cmd", 6}, {"pn", std::vector{1, 2, 9}}, {"ty", std::vector{-4}}, {"fr", JsonArray()}});
    EXPECT_THAT(shownEffects(), ElementsAre("0 den"));
    EXPECT_TRUE(vibrated());
    // Six lists arrive for two players. Two are used, each cut to thirteen cards, which makes 26.
    receive({{"cmd", 7}, {"lc", JsonArray{cards, cards, cards, cards, cards, cards}}});
    EXPECT_EQ(cardsOf("remains").size(), 26U);
}

} // namespace
