/*
 * Drives the Phom table the way a player does, by tapping cards and buttons of the running scene,
 * and compares what it shows with what the server's table holds. Seat 1 belongs to the player;
 * with a fixed deal the bots act only when a test hands their moves straight to the server, so a
 * hand runs card by card as written. Small helpers tap, draw, throw and swap, and mostly wait on a
 * server or table condition before the screen is read. Further fixtures bring a match to its
 * lay-down turn, repeat tests in two window shapes, or let bots play freely while the layout is
 * checked frame by frame.
 */
#include "fixtures/LogCapture.h"
#include "journeys/InBothShapes.h"
#include "journeys/PlayThroughJourney.h"
#include "journeys/TappedMoves.h"
#include "sandbox/games/PhomRules.h"
#include "ui/framework/dialogs/DialogNotifyLayer.h"
#include "ui/tables/phom/DoiPhomDialog.h"
#include "ui/tables/phom/PhomScene.h"

namespace {

using sandbox::Cards;
namespace phom = sandbox::phom;

// Taps go through the scene and bot moves go into `served`, so both sides meet only on the server.
// A test that changes something on one side has to let time pass, with `settle`, `await` or
// `advance`, before it reads the other.
class PhomJourney : public PhomMoves<PlayThroughJourney> {
protected:
    using PhomMoves::PhomMoves;

    /// Sits down on seat 1, which plays first, opposite one bot for each further hand. The bots move only through
    /// `botMoves`.
    void sitAtTable(const sandbox::FixedDeal& deal, const std::string& rules = {})
    {
        // An hour between bot moves outlasts a test's waits, so no bot acts by itself. The pace
        // and the deal are set before `join`, because joining is what leads to the deal. Two hands
        // in the deal give one bot.
        sandbox.setBotPace(std::chrono::hours(1));
        sandbox.fixNextDeal(deal);
        join({.game = GameId::Phom, .bots = static_cast<int>(deal.hands.size()) - 1, .rules = rules});
        await("the deal", [this] { return served->isPlaying(); });
        // The server counts as playing as soon as it has dealt; the extra time lets the table
        // catch up before a test reads the hand.
        advance(2);
    }
    // The move enters the server's table as if the user on `seat` had sent it, so that seat must
    // be occupied. In the moves used here `cmd` 6 draws, 2 throws `c`, 3 eats `c` with the cards
    // `lc`, 4 lays `lc` down and 7 sends cards to melds. The server still judges the move, so it
    // has to come in that seat's turn and in the right order.
    void botMoves(int seat, const JsonObject& move)
    {
        served->act(*served->userAt(seat), JsonDocument(move.toString()));
        settle();
    }
    // Expects the name of one card: of several names only the lowest card would come back.
    static int id(std::string_view card) { return phom::parse(card).lowest(); }

    static std::string namesOf(const PhomCardRow& row)
    {
        // Collecting into a set loses the row's own order, so names come out in the order of
        // `phom::names`. Discards thrown as 9h, 10h, Kh, Jc read "9h 10h Jc Kh". A test that cares
        // about order has to look at `ids()` instead.
        Cards cards;
        // Ids that stand for no card are passed over, so a row can be named while it holds
        // something other than known cards.
        for (const int card : row.ids())
            if (isCardId(card))
                cards = cards | Cards::of(card);
        return phom::names(cards);
    }
    // Hand and melds are read as one list, since laying down only moves cards from the one to the
    // other. A watcher, or a player not in the match, has no hand and gives an empty string.
    std::string shownHand() const override
    {
        if (!isPlayerHere())
            return "";
        CardIds cards = table().ownHand().handRow().ids();
        appendCards(cards, table().ownHand().meldCards());
        return sandbox::cardNames(knownCards(cards));
    }
    std::string shownTable() override
    {
        // The own discards lie apart from the four areas, so five rows are gathered. An eaten card
        // leaves its discard row and drops out of this list.
        CardIds cards = table().ownHand().discardRow().ids();
        for (int position = 0; position < 4; ++position)
            appendCards(cards, table().areaAt(position).discardRow().ids());
        return sandbox::cardNames(knownCards(cards));
    }
    bool isPlayerHere() const { return me().inMatch; }
    bool makeMove() override { return tapMove(); }
    /// An eat shows after its flight, and sent cards after theirs.
    float eventSeconds() const override { return 0.5F; }
    std::string ownHandNames() const { return namesOf(table().ownHand().handRow()); }
    // Reads the table's selection, not the height of the sprites. The time-out tests check `y()`
    // besides, because a card could be deselected and still stand raised.
    std::string raisedCards() const
    {
        Cards cards;
        for (const int card : table().ownHand().getSelectList())
            cards = cards | Cards::of(card);
        return phom::names(cards);
    }
    void tapCard(std::string_view card)
    {
        // A missing card throws, where an ASSERT would only return from this helper and let the
        // test tap on in a wrong state. The message names the whole hand to show how far the deal
        // has gone astray.
        const Sprite* sprite = table().ownHand().handRow().first(id(card));
        if (!sprite)
            throw std::runtime_error(fmt::format("No {} in the hand {}", card, ownHandNames()));
        // The point is given in the card's own coordinates, so it follows the card when it is
        // raised or the row is laid out anew.
        tapAt(sprite->toWorld({30, 100}));
        settle();
    }
    // A button serves several moves, told apart by its caption: "B" reads Đánh, Ăn or Hạ, and "B2"
    // reads Bốc or Gửi. Where the move matters, check `shownButton` first; the tap itself does not
    // tell which one it makes.
    void tapButton(std::string_view name)
    {
        tap(&table().ownHand().button(name));
        settle();
    }
    // Needs the turn on seat 1 and no other card raised, since two raised cards offer no discard.
    // The wait looks at the server's turn, which would already differ from 1 if it were another
    // seat's turn.
    void discard(std::string_view card)
    {
        tapCard(card);
        tapButton("B");
        await("the discard", [this] { return sandbox.view(kPlayer).turn != 1; });
        settle();
    }
    /// Draws from the deck, by tapping on seat 1 and by the bot on another.
    void drawFromTheDeck(int seat = 1)
    {
        if (seat != 1)
            return botMoves(seat, {{"cmd", 6}});
        tapButton("B2");
        // Ten is the nine cards held plus the drawn one, so this helper fits a hand that has
        // neither eaten nor laid down. After an eat the hand is smaller, and tests wait for their
        // own number, such as 7.
        await("the draw", [this] { return table().myHand().size() == 10; });
        advance(1);
    }
    /// Laps between the own seat 1 and the bot on seat 2, from `leader` on: in each the leader and then the other draw
    /// and throw the lap's cards, the leader's first, except that the leader throws at once in the first lap.
    void playLaps(int leader, std::initializer_list<std::pair<const char*, const char*>> laps)
    {
        // For `playLaps(1, {{"Kh", "Ks"}, {"3h", "9s"}})` seat 1 throws Kh, seat 2 draws and
        // throws Ks, seat 1 draws and throws 3h, seat 2 draws and throws 9s. `3 - leader` turns 1
        // into 2 and 2 into 1, so it works for these two seats alone. The stock must supply any
        // thrown card that was not dealt.
        bool first = true;
        for (const auto& [leaders, others] : laps)
            for (const auto& [seat, card] : {std::pair(leader, leaders), std::pair(3 - leader, others)}) {
                // `exchange` hands back the old value and clears the flag, so just the very first
                // turn skips its draw: the leader was dealt ten cards and already has one to
                // throw.
                if (!std::exchange(first, false))
                    drawFromTheDeck(seat);
                if (seat == 1)
                    discard(card);
                else
                    botMoves(seat, {{"cmd", 2}, {"c", id(card)}});
            }
    }
    // Takes the newest message the client sent under "g", so at least one must have gone out. Bot
    // moves given through `botMoves` are not among them.
    JsonDocument lastMove() const { return JsonDocument(sent("g").back()); }
    std::string meldNames() const { return sandbox::cardNames(knownCards(table().ownHand().meldCards())); }
    /// Through the swap button and its chooser: the cards given back from the only eaten meld, the hand's cards taken
    /// in their place.
    void swapMeld(std::initializer_list<std::string_view> given, std::initializer_list<std::string_view> taken)
    {
        // A failed ASSERT leaves this helper but not the calling test, which then goes on and
        // fails at its own wait for the swap. Callers do wait, because the helper ends at the tap
        // and not at the server's answer.
        ASSERT_EQ(shownButton("B3"), "Đổi phỏm");
        tapButton("B3");
        auto* chooser = find<DoiPhomDialog>();
        ASSERT_TRUE(chooser);
        // Sprites in both panels are looked up by card id: "p0" has the meld's cards and "p" the
        // hand's. Looking inside the panel matters, as the same ids are used for the cards on the
        // table.
        const auto tapIn = [&](const char* panel, std::string_view card) {
            const Sprite* sprite = chooser->find<Node>(panel)->child<Sprite>(id(card));
            ASSERT_TRUE(sprite) << card;
            tapAt(sprite->toWorld({50, 80}));
            settle();
        };
        // The cards given back go first, since they decide what may come in: with 4c and 4d out of
        // a set of fours, 4s is left and 5s 6s can join it.
        for (const std::string_view card : given)
            tapIn("p0", card);
        for (const std::string_view card : taken)
            tapIn("p", card);
        // Searched within the chooser, because the table has a button called "B" too.
        tap(chooser->find<Button>("B"));
        settle();
    }
};

/// The stages and choosers of a match at 16:9 and 4:3, each picture named with the window's height.
template <class Fixture>
class InPhomShapes : public InBothShapes<Fixture> {
protected:
    /// Every card and button of a chooser lies within the window.
    void expectWhole(const Node& chooser)
    {
        // The union with the window equals the window only if the node sticks out nowhere. In a
        // window 1000 wide, a button reaching to 1010 makes the union 1010 wide and fails.
        const Rect window({}, screenSize());
        const std::function<void(const Node&)> visit = [&](const Node& node) {
            // Returning here skips the children as well, so nothing inside a hidden node is
            // measured.
            if (!node.isShown())
                return;
            // Only buttons and sprites are measured; other nodes are walked through for their
            // children, and may themselves be larger than the window.
            if (dynamic_cast<const Button*>(&node) || dynamic_cast<const Sprite*>(&node)) {
                EXPECT_EQ(window.united(node.worldBounds()), window) << node.name() << " cut by the window's edge";
            }
            for (const RefPtr<Node>& child : node.children())
                visit(*child);
        };
        visit(chooser);
    }
};
using PhomLook = InPhomShapes<PhomJourney>;
// Each TEST_P of this fixture runs once for each shape, while the TEST_F tests on the plain
// fixtures run once.
INSTANTIATE_IN_BOTH_SHAPES(PhomLook);

TEST_P(PhomLook, TheFirstPlayerIsDealtTenAndDiscardsWithTheButton)
{
    // Created before the deal, because the lines counted below are logged while the cards are
    // dealt.
    const LogCapture logged;
    sitAtTable({.hands = {"As Ac Ad 2s 5s 6s 7s Jc Qd Kh", "2c 2d 4h 8c 8d 10s Jd Qh Ks"}, .leader = 1});
    EXPECT_EQ(ownHandNames(), "As Ac Ad 2s 5s 6s 7s Jc Qd Kh");
    // The deck's count: 52 cards less the 10 and 9 dealt leave 33.
    EXPECT_EQ(find<Label>("Label_1")->text(), "33");
    const auto count = [&](std::string_view line) { return std::ranges::count(logged.lines(), line); };
    EXPECT_EQ(count("bai 101-102-103-104"), 1);
    EXPECT_EQ(count("bai 140-141-142-143"), 1) << "a step for each of the four places, ten laps";
    EXPECT_EQ(count("0 000000000000"), 10) << "one line for each card of the own hand";
    EXPECT_EQ(count("1 111") + count("2222") + count("3 333"), 10) << "and for each face-down card of the bot";
    EXPECT_EQ(shownButton("B"), "");

    tapCard("Kh");
    EXPECT_EQ(shownButton("B"), "Đánh");
    picture("phom/dealt");
    // A tap toggles a card. The queen goes up beside the king and takes the discard button away;
    // the second tap lowers her, and the king alone can be thrown.
    tapCard("Qd");
    EXPECT_EQ(shownButton("B"), "") << "two cards are no discard";
    tapCard("Qd");
    tapButton("B");
    await("the discard", [this] { return sandbox.view(kPlayer).hands.at(1).size() == 9; });
    EXPECT_EQ(lastMove()["c"].asInt(), id("Kh"));
    settle();
    EXPECT_EQ(ownHandNames(), "As Ac Ad 2s 5s 6s 7s Jc Qd");
    EXPECT_EQ(namesOf(table().ownHand().discardRow()), "Kh");
    EXPECT_EQ(table().myHand().size(), 9U);
}

TEST_P(PhomLook, TheSuggestedPairEatsAndTheDeckDraws)
{
    // The bot draws 3h and throws 4s, which makes a run with 5s 6s. After the eat it draws 9s, and
    // the own draw brings Kc. The deck drops by these three draws from 33 to 30, as the eat takes
    // nothing from it.
    sitAtTable({.hands = {"As Ac Ad 2s 5s 6s 7s Jc Qd Kh", "2c 2d 4s 8c 8d 10s Jd Qh Ks"},
                .leader = 1,
                .stock = "3h 9s Kc 4c"});
    discard("Kh");
    botMoves(2, {{"cmd", 6}});
    botMoves(2, {{"cmd", 2}, {"c", id("4s")}});
    EXPECT_EQ(raisedCards(), "5s 6s") << "the first pair that makes a meld with the discard";
    EXPECT_EQ(shownButton("B"), "Ăn");
    EXPECT_EQ(shownButton("B2"), "Bốc");
    picture("phom/eat-offered");

    tapButton("B");
    // The turn is already on seat 1 while the eat is offered, so the hand's size is what shows
    // that it happened: nine cards less the 5s and 6s that went into the meld make seven.
    await("the eat", [this] { return sandbox.view(kPlayer).turn == 1 && table().myHand().size() == 7; });
    settle();
    EXPECT_EQ(lastMove()["cmd"].asInt(), 3);
    EXPECT_EQ(namesOf(table().ownHand().discardRow()), "Kh");
    EXPECT_EQ(ownHandNames(), "As Ac Ad 2s 7s Jc Qd");
    discard("Qd");
    // The bot's one throw so far was the 4s. Joining both rows gives an empty string only if each
    // of them is empty.
    EXPECT_EQ(namesOf(table().areaAt(1).discardRow()) + namesOf(table().areaAt(2).discardRow()), "")
        << "the eaten four has left the bot's discards";

    botMoves(2, {{"cmd", 6}});
    botMoves(2, {{"cmd", 2}, {"c", id("Ks")}});
    tapButton("B2");
    // Six cards are held after the eat and a discard, so the draw makes seven, and
    // `drawFromTheDeck`, which waits for ten, does not fit.
    await("the draw", [this] { return table().myHand().size() == 7; });
    advance(1);
    EXPECT_EQ(ownHandNames(), "As Ac Ad 2s 7s Jc Kc");
    EXPECT_EQ(find<Label>("Label_1")->text(), "30");
    picture("phom/drawn");
}

TEST_P(PhomLook, AMatchEndsWithTheMeldsLaidACardSentAndTheMoney)
{
    // The own draws are 9s, 4c and 4s, the bot's 3h, 8h and Ah; the bot eats 2s where it would
    // otherwise draw. The 4s lengthens 5s 6s 7s to four cards, so seven go down with the aces and
    // 4c 9s Jc stay.
    sitAtTable({.hands = {"As Ac Ad 2s 5s 6s 7s Jc Qd Kh", "2c 2d 4h 8c 8d 10s Jd Qh Ks"},
                .leader = 1,
                .stock = "3h 9s 4c 8h 4s Ah"});
    // Plays the moves in the order given, each one settled before the next. A draw or an eat has
    // to come first and the throw last, since the throw passes the turn on.
    const auto botTurn = [this](std::vector<JsonObject> moves) {
        for (const JsonObject& move : moves)
            botMoves(2, move);
    };
    discard("Kh");
    botTurn({{{"cmd", 6}}, {{"cmd", 2}, {"c", id("Ks")}}});
    tapButton("B2");
    discard("2s");
    botTurn({{{"cmd", 3}, {"c", id("2s")}, {"lc", JsonArray{id("2c"), id("2d")}}}, {{"cmd", 2}, {"c", id("Qh")}}});
    EXPECT_EQ(namesOf(table().ownHand().discardRow()), "Kh") << "the eaten two has gone";
    EXPECT_EQ(table().areaAt(1).meldCards().size(), 3U);
    tapButton("B2");
    discard("Qd");
    botTurn({{{"cmd", 6}}, {{"cmd", 2}, {"c", id("Jd")}}});
    advance(1);
    picture("phom/before-laying-down");

    tapButton("B2");
    await("the proposal", [this] { return raisedCards() == "As Ac Ad 4s 5s 6s 7s"; });
    EXPECT_EQ(shownButton("B"), "Hạ");
    for (const char* name : {"B", "B2", "B3", "B4"})
        EXPECT_LT(table().ownHand().button(name).y(), ControlME::kLowered)
            << name << " is no card to raise, whatever its tag";
    picture("phom/proposed");
    tapButton("B");
    await("the lay-down", [this] { return table().ownHand().meldCards().size() == 7; });
    EXPECT_EQ(ownHandNames(), "4c 9s Jc");
    EXPECT_EQ(shownButton("B3"), "") << "no swap after laying down";
    discard("Jc");
    EXPECT_EQ(namesOf(table().ownHand().discardRow()), "Jc Qd Kh") << "the hand beside two meld rows still takes taps";

    botTurn({{{"cmd", 6}}, {{"cmd", 4}, {"lc", JsonArray{id("8c"), id("8d"), id("8h")}}}});
    // A send names its target by the meld's id and not by seat, so the id is read from what the
    // client has stored for seat 1. This counts on the aces being the first meld there.
    const int aces = PhomMessageManager::getInstance()->getListphom(1).front().getPhomId();
    botTurn({{{"cmd", 7}, {"pl", JsonArray{JsonObject{{"ph", aces}, {"lc", JsonArray{id("Ah")}}}}}}});
    advance(1);
    EXPECT_EQ(table().ownHand().meldCards().size(), 8U) << "the sent ace joins the own set";
    botTurn({{{"cmd", 2}, {"c", id("10s")}}});
    await("the result", [this] { return !served->isPlaying(); });
    advance(2);
    EXPECT_FALSE(find<Label>("Label_1")) << "the deck has gone";
    EXPECT_EQ(namesOf(table().areaAt(1).handRow()), "3h 4h") << "the hand left is shown";
    // Left with 4c and 9s against the bot's 3h and 4h, the own player has the higher count and
    // loses, hence the minus.
    EXPECT_EQ(find<Label>("lc0")->text(), "-2.000");
    picture("phom/result");
}

/// The bot leads and lays its eights down first; the own lay-down then offers to send the eight of spades.
class PhomSendJourney : public PhomJourney {
protected:
    using PhomJourney::PhomJourney;

    void layDownWithASendOffer()
    {
        // Seat 1 draws 9h, 10h and Kh and throws each again, so its dealt nine cards are whole
        // when the lay-down turn comes. The bot draws 2d, 3s and 7d, and the last own draw is 4h.
        // Aces and 4c 5c 6c go down, six cards, leaving 4h 8s Jc Qd.
        sitAtTable({.hands = {"As Ac Ad 4c 5c 6c 8s Jc Qd", "8c 8d 8h 2h 3d 10s Jd Qh Ks Kd"},
                    .leader = 2,
                    .stock = "9h 2d 10h 3s Kh 7d 4h"});
        // The bot throws, the own player draws and throws the card drawn, three times.
        playLaps(2, {{"Ks", "9h"}, {"Kd", "10h"}, {"Qh", "Kh"}});
        // The bot's eights must be on the table before the own lay-down, because the 8s can be
        // offered only to a meld that is already there. The throw comes last to hand the turn to
        // seat 1.
        botMoves(2, {{"cmd", 6}});
        botMoves(2, {{"cmd", 4}, {"lc", JsonArray{id("8c"), id("8d"), id("8h")}}});
        botMoves(2, {{"cmd", 2}, {"c", id("Jd")}});
        tapButton("B2");
        await("the proposal", [this] { return shownButton("B") == "Hạ"; });
        tapButton("B");
        await("the lay-down", [this] { return table().ownHand().meldCards().size() == 6; });
        settle();
        ASSERT_EQ(shownButton("B2"), "Gửi");
        ASSERT_EQ(raisedCards(), "8s");
    }
};

using PhomSendLook = InPhomShapes<PhomSendJourney>;
INSTANTIATE_IN_BOTH_SHAPES(PhomSendLook);

TEST_P(PhomSendLook, TheCardRaisedToSendIsNotOfferedForTheDiscard)
{
    layDownWithASendOffer();
    EXPECT_EQ(shownButton("B"), "") << "the raised eight goes with the send button";
    picture("phom/send-offered");

    tapButton("B2");
    EXPECT_EQ(raisedCards(), "") << "the sent card is on its way at once";
    // Of the four cards left after the lay-down the 8s goes, which leaves three.
    await("the send", [this] { return table().myHand().size() == 3; });
    advance(1);
    EXPECT_EQ(shownButton("B"), "") << "nothing is left selected to throw";
    EXPECT_EQ(ownHandNames(), "4h Jc Qd");
    discard("Jc");
    EXPECT_EQ(namesOf(table().ownHand().discardRow()), "9h 10h Jc Kh");
}

TEST_F(PhomSendJourney, ADiscardInsteadOfTheSendClosesTheOffer)
{
    layDownWithASendOffer();
    // The offered eight starts out raised, so this tap lowers it. Without it two cards would be up
    // and none could be thrown.
    tapCard("8s");
    tapCard("Qd");
    EXPECT_EQ(shownButton("B"), "Đánh") << "a card that was not offered for sending may be thrown";
    tapButton("B");
    await("the discard", [this] { return sandbox.view(kPlayer).turn != 1; });
    settle();
    EXPECT_EQ(shownButton("B2"), "") << "the server takes no send once the turn has gone";
}

/// Seat 1 leads; after three discards each, its fourth draw brings the lay-down turn with a set and a run to lay.
class PhomLayDownJourney : public PhomJourney {
protected:
    void reachTheLayDownTurn()
    {
        // Seat 1 draws 3h and 4c and throws them again, and its next draw is 4s. The hand is then
        // As Ac Ad, 4s 5s 6s 7s and the loose 2s Jc Qd. Changing a card in the stock or the laps
        // changes which melds are proposed.
        sitAtTable({.hands = {"As Ac Ad 2s 5s 6s 7s Jc Qd Kh", "2c 2d 4h 8c 8d 10s Jd Qh Ks"},
                    .leader = 1,
                    .stock = "9s 3h 8h 4c Ah 4s"});
        playLaps(1, {{"Kh", "Ks"}, {"3h", "9s"}, {"4c", "10s"}});
        drawFromTheDeck();
        await("the proposal", [this] { return raisedCards() == "As Ac Ad 4s 5s 6s 7s"; });
        ASSERT_EQ(shownButton("B"), "Hạ");
    }
};

TEST_F(PhomLayDownJourney, AHandLaidDownByTheServerAtTheTimeOutLeavesNoLayDownButton)
{
    reachTheLayDownTurn();
    // The test taps nothing and lets the turn run out, so this wait gets a longer limit than the
    // others.
    await(
        "the time-out", [this] { return table().ownHand().meldCards().size() == 7; }, 30);
    settle();
    EXPECT_EQ(shownButton("B"), "") << "the hand is laid: a second lay-down would be refused";
    EXPECT_EQ(sandbox.view(kPlayer).refusedMoves, 0);
}

TEST_F(PhomLayDownJourney, TheLayDownTurnIsProposedAfreshAfterALostConnection)
{
    reachTheLayDownTurn();
    // The cut comes while the proposal is up, so the table has to be set again from what the
    // server tells after the reconnection: the turn, the raised melds and the spade marker. The
    // lay-down that follows shows that the restored button still works.
    sandbox.cutConnection(kPlayer);
    await("a new connection", [this] { return !me().isAway(); });
    settle();
    await("the proposal again", [this] { return raisedCards() == "As Ac Ad 4s 5s 6s 7s"; });
    EXPECT_TRUE(table().ownHand().showsBich()) << "the first player keeps the spade, as before the cut";
    EXPECT_FALSE(table().areaAt(1).showsBich() || table().areaAt(2).showsBich() || table().areaAt(3).showsBich());
    tapButton("B");
    await("the lay-down", [this] { return table().ownHand().meldCards().size() == 7; });
    EXPECT_EQ(ownHandNames(), "2s Jc Qd");
    EXPECT_EQ(sandbox.view(kPlayer).refusedMoves, 0);
}

TEST_P(PhomLook, TwoMeldsThatShareACardAreLaidThroughTheChooser)
{
    // After three laps the hand is Ad 2c 4s 5s 6s 5c 5d 8c 9d Jh. The 5s belongs both to the run
    // 4s 5s 6s and to the set of fives, so five cards are raised though only three can be laid.
    sitAtTable({.hands = {"4s 5s 6s 5c 5d Kh Qh Jc 9d 2c", "7c 7d 7h 10s 3h 3c Qs Qc Kd"},
                .leader = 1,
                .stock = "Kc Jh Ks 8c 7s Ad"});
    playLaps(1, {{"Kh", "Kc"}, {"Qh", "Ks"}, {"Jc", "Qs"}});
    drawFromTheDeck();
    await("the proposal", [this] { return shownButton("B") == "Hạ"; });
    EXPECT_EQ(raisedCards(), "4s 5s 5c 5d 6s") << "both melds are raised";

    tapButton("B");
    const auto* chooser = find<HaPhomDialog>(HaPhomDialog::kName);
    ASSERT_TRUE(chooser);
    picture("phom/chooser");
    expectWhole(*chooser);
    // Kept to compare with, as the tap on 2c must change the selection. The second tap undoes it,
    // so the chooser is closed with the proposal as it was.
    const std::string raised = raisedCards();
    tapCard("2c");
    EXPECT_NE(raisedCards(), raised) << "the hand beside the chooser still takes taps";
    tapCard("2c");
    tap(find<Button>("Button_Close"));
    settle();
    EXPECT_FALSE(find<HaPhomDialog>(HaPhomDialog::kName));
    EXPECT_EQ(shownButton("B"), "Hạ") << "closing the chooser brings the lay-down button back";
    EXPECT_FALSE(served->game()->view().turn != 1) << "nothing was laid down";

    tapButton("B");
    // The table's own button is named "B" as well, so the filter keeps those with the chooser
    // above them. The two left share a name and differ by tag.
    const std::vector<Button*> alternatives =
        findAll<Button>([](const Button& button) { return button.name() == "B" && button.ancestor<HaPhomDialog>(); });
    ASSERT_EQ(alternatives.size(), 2U);
    // Copied before the tap, since the tap may close the chooser that owns the choice.
    const CardIds second = find<HaPhomDialog>(HaPhomDialog::kName)->choice(2);
    // The button tagged 2 belongs to `choice(2)`. The result is dereferenced directly, so a button
    // with that tag must exist.
    tap(*std::ranges::find(alternatives, 2, &Node::tag));
    await("the lay-down", [this] { return table().ownHand().meldCards().size() == 3; });
    // Comparing the texts checks the order of the cards sent as well as which ones they are.
    EXPECT_EQ(lastMove()["lc"].toString(), JsonValue(second).toString());
}

TEST_P(PhomLook, UIsDeclaredWithItsButtonWhereTheRoomAsksFirst)
{
    // The bot draws Qd, and the own draw is 5h. That completes 5c 5d 5h beside As 2s 3s and 9d 10d
    // Jd, so nine of the ten cards are in melds and only Qc is loose. The "10" is the rule string
    // that makes the table offer the button and wait for a tap.
    sitAtTable(
        {.hands = {"As 2s 3s 5c 5d 9d 10d Jd Qc Kh", "2c 4h 8c 8d 10s Jc Qh Ks Kc"}, .leader = 1, .stock = "Qd 5h"},
        "10");
    discard("Kh");
    botMoves(2, {{"cmd", 6}});
    botMoves(2, {{"cmd", 2}, {"c", id("Kc")}});
    tapButton("B2");
    await("the chance", [this] { return shownButton("B4") == "Ù"; });
    picture("phom/u-offered");
    EXPECT_FALSE(table().ownHand().button("B4").worldBounds().intersects(seats().bottom().worldBounds()))
        << "the button leaves the own name and gold readable";
    tapButton("B4");
    await("the result", [this] { return !served->isPlaying(); });
    advance(2);
    EXPECT_EQ(shownButton("B4"), "");
    EXPECT_TRUE(find<SkeletalAnimation>("u")) << "the mark of U";
    EXPECT_EQ(find<Label>("lc0")->text(), "+5.000");
    picture("phom/u-result");
}

TEST_P(PhomLook, AnEatenMeldTakesOtherCardsThroughTheSwapChooser)
{
    // The 4s can be eaten with 4c 4d or with 5s 6s. The pair of fours is suggested, which leaves
    // 5s 6s in the hand for the swap.
    sitAtTable({.hands = {"4c 4d 2s 5s 6s 7s Jc Qd Kh 9h", "2c 2d 4s 8c 8d 10s Jd Qh Ks"}, .leader = 1, .stock = "3h"});
    discard("Kh");
    botMoves(2, {{"cmd", 6}});
    botMoves(2, {{"cmd", 2}, {"c", id("4s")}});
    EXPECT_EQ(raisedCards(), "4c 4d");
    tapButton("B");
    await("the eat", [this] { return table().ownHand().meldCards().size() == 3; });
    EXPECT_EQ(shownButton("B3"), "Đổi phỏm") << "the run of spades could take the four";

    // Spelled out instead of calling `swapMeld`, because the candidates, the picture and the
    // bounds are checked between the taps and the confirming button.
    tapButton("B3");
    auto* chooser = find<DoiPhomDialog>();
    ASSERT_TRUE(chooser);
    const auto tapIn = [&](const char* panel, std::string_view card) {
        const Sprite* sprite = chooser->find<Node>(panel)->child<Sprite>(id(card));
        ASSERT_TRUE(sprite) << card;
        tapAt(sprite->toWorld({50, 80}));
        settle();
    };
    tapIn("p0", "4c");
    tapIn("p0", "4d");
    EXPECT_EQ(chooser->candidates(), (CardIds{id("5s"), id("6s")}));
    tapIn("p", "5s");
    tapIn("p", "6s");
    picture("phom/swap");
    expectWhole(*chooser);
    tap(chooser->find<Button>("B"));
    // Seeing 4c and 4d back in the hand shows that the swap was taken, not just that the chooser
    // was confirmed.
    await("the swap", [this] { return ownHandNames().find("4c 4d") != std::string::npos; });
    EXPECT_EQ(raisedCards(), "") << "the four given back is no eat to suggest: it is in the meld already";
    EXPECT_EQ(meldNames(), sandbox::cardNames({id("4s"), id("5s"), id("6s")}));
}

TEST_F(PhomJourney, AnEatenMeldIsRebuiltInAnotherPlayersTurnAndBeforeTheDraw)
{
    sitAtTable({.hands = {"4c 4d 2s 5s 6s 7s Jc Qd Kh 9h", "2c 2d 4s 8c 8d 10s Jd Qh Ks"}, .leader = 1, .stock = "3h"});
    discard("Kh");
    botMoves(2, {{"cmd", 6}});
    botMoves(2, {{"cmd", 2}, {"c", id("4s")}});
    tapButton("B");
    await("the eat", [this] { return table().ownHand().meldCards().size() == 3; });
    discard("Qd");

    // Checked so that the swap really falls in the bot's turn; the bot stays still until the test
    // moves it.
    ASSERT_EQ(sandbox.view(kPlayer).turn, 2);
    swapMeld({"4c", "4d"}, {"5s", "6s"});
    await("the swap in the bot's turn", [this] {
        return meldNames() == sandbox::cardNames({id("4s"), id("5s"), id("6s")});
    });
    EXPECT_EQ(ownHandNames(), "2s 4c 4d 7s 9h Jc");
    advance(1);
    // The ids run from high to low in the row. This is read from `ids()`, because the names
    // compared above are sorted and would look right wherever the cards stood.
    EXPECT_TRUE(std::ranges::is_sorted(table().ownHand().handRow().ids(), std::greater<>()))
        << "the cards given back take their places in the hand";

    botMoves(2, {{"cmd", 6}});
    botMoves(2, {{"cmd", 2}, {"c", id("Ks")}});
    ASSERT_EQ(shownButton("B2"), "Bốc");
    // The swap is turned back between the bot's throw and the own draw. The 4s stays in the meld
    // both times, and only its two companions change.
    swapMeld({"5s", "6s"}, {"4c", "4d"});
    await("the swap before the draw", [this] {
        return meldNames() == sandbox::cardNames({id("4c"), id("4d"), id("4s")});
    });
    EXPECT_EQ(shownButton("B2"), "Bốc") << "the draw is still to come";
    EXPECT_EQ(sandbox.view(kPlayer).refusedMoves, 0);
}

TEST_P(PhomLook, ASwapInTheLayDownTurnLeavesTheLayDownButtonWithAFreshProposal)
{
    // The own draws are Kc, thrown again, and 4h. On the lay-down turn the hand holds 2s 4h 5s 6s
    // 7s 9h Jc, so the run is proposed. Swapping 5s 6s for 4c 4d breaks that run but makes a set
    // with 4h, so the old proposal can no longer stand.
    sitAtTable({.hands = {"4c 4d 2s 5s 6s 7s Jc Qd Kh 9h", "2c 2d 4s 8c 8d 10s Jd Qh Ks"},
                .leader = 1,
                .stock = "3h 9c Kc 3d 4h"});
    discard("Kh");
    botMoves(2, {{"cmd", 6}});
    botMoves(2, {{"cmd", 2}, {"c", id("4s")}});
    tapButton("B");
    await("the eat", [this] { return table().ownHand().meldCards().size() == 3; });
    discard("Qd");
    botMoves(2, {{"cmd", 6}});
    botMoves(2, {{"cmd", 2}, {"c", id("Ks")}});
    tapButton("B2");
    await("the draw", [this] { return table().myHand().size() == 7; });
    discard("Kc");
    botMoves(2, {{"cmd", 6}});
    botMoves(2, {{"cmd", 2}, {"c", id("Qh")}});
    tapButton("B2");
    await("the proposal", [this] { return shownButton("B") == "Hạ"; });
    EXPECT_EQ(raisedCards(), "5s 6s 7s");

    swapMeld({"4c", "4d"}, {"5s", "6s"});
    await("the swap", [this] { return meldNames() == sandbox::cardNames({id("4s"), id("5s"), id("6s")}); });
    EXPECT_EQ(shownButton("B"), "Hạ") << "the turn is still to lay down";
    await("the fresh proposal", [this] { return raisedCards() == "4c 4d 4h"; });
    picture("phom/swapped-laying-down");

    tapButton("B");
    // Three cards of the eaten meld and the three fours just laid make six.
    await("the lay-down", [this] { return table().ownHand().meldCards().size() == 6; });
    EXPECT_EQ(ownHandNames(), "2s 7s 9h Jc");
    EXPECT_EQ(sandbox.view(kPlayer).refusedMoves, 0);
}

TEST_F(PhomJourney, ADiscardThatTheServerMakesAfterTheTimeOutIsShown)
{
    sitAtTable({.hands = {"As 2s 3s 5c 5d 6h 9d 10d Jc Kh", "2c 4h 8c 8d 10s Jd Qh Ks Kc"}, .leader = 1});
    // Raised but not thrown, so the time-out finds a selection that differs from the king the
    // server throws.
    tapCard("5c");
    await(
        "the time-out", [this] { return sandbox.view(kPlayer).turn == 2; }, 30);
    settle();
    EXPECT_EQ(namesOf(table().ownHand().discardRow()), "Kh") << "the server threw the king";
    EXPECT_EQ(ownHandNames(), "As 2s 3s 5c 5d 6h 9d 10d Jc");
    EXPECT_EQ(shownButton("B"), "") << "the turn has gone";
    EXPECT_EQ(raisedCards(), "");
    // Each card is checked, not just the five, so a raised height or a border left on a neighbour
    // shows up too.
    for (const Sprite* card : table().ownHand().handRow().cards) {
        EXPECT_EQ(card->y(), ControlME::kLowered) << card->tag();
        EXPECT_FALSE(card->child<Sprite>(PhomCardRow::kBorderTag)->isShown()) << card->tag();
    }
}

TEST_F(PhomJourney, ACardThatTheServerThrowsInsteadIsCorrectedAndTheNextDrawStillShowsItsPlaceholder)
{
    sitAtTable(
        {.hands = {"As 2s 3s 5c 5d 6h 9d 10d Jc Kh", "2c 4h 8c 8d 10s Jd Qh Ks Kc"}, .leader = 1, .stock = "7c 3d"});
    // Set before the discard so that it meets this move. The table shows the five thrown, the
    // server keeps it, and at the time-out throws the king; the table then has to put the five
    // back and take the king out.
    sandbox.refuseNextMove();
    tapCard("5c");
    tapButton("B");
    await(
        "the time-out", [this] { return sandbox.view(kPlayer).turn == 2; }, 30);
    settle();
    EXPECT_EQ(namesOf(table().ownHand().discardRow()), "Kh") << "the server threw the king";
    EXPECT_EQ(ownHandNames(), "As 2s 3s 5c 5d 6h 9d 10d Jc") << "the five came back";

    botMoves(2, {{"cmd", 6}});
    botMoves(2, {{"cmd", 2}, {"c", id("Kc")}});
    // Tapped directly, because `tapButton` settles afterwards and the drawn card could already
    // have replaced the placeholder.
    tap(&table().ownHand().button("B2"));
    const auto placeholder = [this] {
        return std::ranges::any_of(table().ownHand().handRow().cards,
                                   [](const Sprite* card) { return card->name() == "baiii"; });
    };
    // The short limit asks for the placeholder at once after the tap, before the drawn card
    // arrives.
    EXPECT_TRUE(waitUntil(placeholder, 0.1F)) << "a face-down card waits for the drawn one";
    await("the draw", [this] { return table().myHand().size() == 10; });
    advance(1);
    EXPECT_EQ(ownHandNames(), "As 2s 3s 3d 5c 5d 6h 9d 10d Jc");
    for (const Sprite* card : table().ownHand().handRow().cards)
        EXPECT_EQ(card->y(), ControlME::kLowered) << card->tag();
}

TEST_P(PhomLook, ASpectatorAtAnEmptySoloTableSeesItFromSeatOneAndSits)
{
    sandbox.setGold(kPlayer, 10); // too little to be given a seat
    join({.game = GameId::Phom, .bots = 0, .solo = true});
    ASSERT_TRUE(find<DialogNotifyLayer>()) << "the server said why";
    // Closes the notice, which would otherwise lie over the seats that are looked at and tapped
    // next.
    back();
    ASSERT_FALSE(me().isSeated());
    EXPECT_EQ(seats().posClientToPosServer(0), 1) << "nobody sits, so the table is seen from seat 1";
    EXPECT_EQ(seats()[0].uiType(), Z708PlayerUIType::Sit) << "the own seat offers itself";
    EXPECT_FALSE(seats()[1].isVisible()) << "a solo table has no side seats";
    picture("phom/watching-solo");

    // The gold is raised before the tap, because the server turned the player away for having too
    // little. The first seat on the screen is seat 1 here, as the table is seen from there.
    sandbox.setGold(kPlayer, kGold);
    tapSeat(0);
    EXPECT_EQ(me().seat, 1);
    EXPECT_EQ(seats().bottom().getUserInfo()->id, ownId());
}

// Here bots play by themselves and the cards are not fixed, so the checks are about layout rules
// that hold for any deal, not about particular cards.
class PhomMatchLook : public InBothShapes<PhomJourney> {
protected:
    struct Mark {
        Rect bounds;
        /// Beside the own hand.
        bool own;
    };
    /// Where the result marks at the seats are drawn: the animations by their files' size, the pictures by theirs.
    std::vector<Mark> marks() const
    {
        std::vector<Mark> shown;
        const Node* ownPlace = find<Node>("Node_Thang0");
        // A mark counts as the own one if it stands exactly at the position of `Node_Thang0`.
        // Without that node no mark is own, and the checks for the own mark are skipped.
        const auto isOwn = [&](const Node& mark) { return ownPlace && mark.position() == ownPlace->position(); };
        for (const auto* mark : findAll<SkeletalAnimation>(
                 [](const SkeletalAnimation& node) { return node.ancestor<PhomEffect>() && node.isShown(); })) {
            const Size size = mark->dataSize();
            // The size is taken as centred on the node, and both corners are turned into world
            // points so that scaling counts. A size of 200 by 100 has corners at (-100, -50) and
            // (100, 50), and at half scale gives a rectangle of 100 by 50.
            const Vec2 low = mark->toWorld({-size.width / 2, -size.height / 2});
            const Vec2 high = mark->toWorld({size.width / 2, size.height / 2});
            shown.push_back({{low, Size(high.x - low.x, high.y - low.y)}, isOwn(*mark)});
        }
        for (const auto* mark :
             findAll<Sprite>([](const Sprite& node) { return node.name() == "first" && node.isShown(); }))
            shown.push_back({mark->worldBounds(), isOwn(*mark)});
        return shown;
    }

    /// Plays `matches` matches of the table joined, or watches them, taking pictures named `name` and the match's
    /// number: the deal, the first eat, the melds laid down and each result. Every shown card stays on the screen,
    /// the bottom seat's discards keep off the deck, the side seats' points off their shown hands, and the rising
    /// amounts off the name boxes, the marks and the cards.
    void lookThroughMatches(std::string_view name, int matches)
    {
        const Rect window({}, screenSize());
        const auto areas = [this] {
            // Five areas: the own hand is kept apart from the four table places.
            std::vector<const ControlUI*> all{&table().ownHand()};
            for (int position = 0; position < 4; ++position)
                all.push_back(&table().areaAt(position));
            return all;
        };
        const auto meldCards = [&] {
            std::size_t cards = 0;
            for (const ControlUI* area : areas())
                cards += area->meldCards().size();
            return cards;
        };
        // Cards that are hidden or fully faded out still sit in their rows, so they are left out
        // here; they cover nothing.
        const auto shownCards = [&](std::initializer_list<const PhomCardRow*> rows) {
            std::vector<const Sprite*> shown;
            for (const PhomCardRow* row : rows)
                for (const Sprite* card : row->cards)
                    if (card->isShown() && card->opacity() > 0)
                        shown.push_back(card);
            return shown;
        };
        const auto ownDiscardsKeepOffTheDeck = [&] {
            const Node* deck = find<Node>("getcard");
            if (!deck || !deck->isShown())
                return;
            // A card in flight has running actions and may cross the deck, so only cards at rest
            // are tested.
            for (const Sprite* card : shownCards({&table().ownHand().discardRow()}))
                if (card->actionCount() == 0) { // landed
                    ASSERT_FALSE(card->worldBounds().intersects(deck->worldBounds())) << "own discard " << card->tag();
                }
        };
        const auto resultKeepsApart = [&] {
            for (const int side : {1, 3}) {
                const ControlUI& area = table().areaAt(side);
                if (!area.badge().isShown())
                    continue;
                for (const Sprite* card : shownCards({&area.handRow()})) {
                    EXPECT_FALSE(card->worldBounds().intersects(area.badge().worldBounds()))
                        << "the points of seat " << side << " over card " << card->tag();
                }
            }
            // A side seat's shown hand keeps off its own discards.
            for (const int side : {1, 3}) {
                const ControlUI& area = table().areaAt(side);
                for (const Sprite* card : shownCards({&area.handRow()}))
                    for (const Sprite* thrown : shownCards({&area.discardRow()})) {
                        EXPECT_FALSE(card->worldBounds().intersects(thrown->worldBounds()))
                            << "the hand of seat " << side << " over its discard " << thrown->tag();
                    }
            }
            // The result marks are drawn at their full size, as stamps over the cards beside their seats; the own one
            // keeps off the other marks and the next start button.
            std::vector<Rect> kept;
            // Marks may cover cards, but not the spade marker. All of them go into `kept`, which
            // gathers whatever the rising amounts must stay clear of, so it has to be filled
            // before the amounts are checked.
            const Sprite& spade = table().ownHand().spadeMarker();
            for (const auto& [mark, own] : marks()) {
                kept.push_back(mark);
                EXPECT_FALSE(spade.isShown() && mark.intersects(spade.worldBounds())) << "a mark over the own spade";
                if (!own)
                    continue;
                // `otherOwn` also keeps the own mark from being compared with itself, which would
                // always intersect.
                for (const auto& [other, otherOwn] : marks())
                    EXPECT_TRUE(otherOwn || !mark.intersects(other)) << "the own mark over another";
                if (const auto* start = find<Button>("start"); start && start->isShown()) {
                    EXPECT_FALSE(mark.intersects(start->worldBounds())) << "the own mark over the start";
                }
            }
            for (const Node* plate : findAll<Node>([](const Node& node) { return node.name() == "plate"; }))
                if (plate->isShown())
                    kept.push_back(plate->worldBounds());
            for (const ControlUI* area : areas())
                for (const Sprite* card :
                     shownCards({&area->handRow(), &area->discardRow(), &area->meldRow(0), &area->meldRow(1)}))
                    kept.push_back(card->worldBounds());
            // An amount is tested while it is at all visible. The ASSERT leaves the lambda at the
            // first overlap, so one frame reports one clash instead of a long list.
            for (int i = 0; i < 4; ++i)
                if (const auto* amount = find<Label>(fmt::format("lc{}", i)); amount && amount->opacity() > 0) {
                    for (const Rect& other : kept)
                        ASSERT_FALSE(amount->worldBounds().intersects(other)) << "the amount of place " << i;
                }
        };
        for (int match = 1; match <= matches; ++match) {
            await("the deal", [this] { return served->isPlaying(); });
            advance(2);
            picture(fmt::format("{}{}-dealt", name, match));
            bool eaten = false, laid = false;
            while (served->isPlaying()) {
                // A move is tried in every step, and the short step lets the checks below see the
                // cards between moves.
                makeMove();
                stepFrame(0.05F);
                ownDiscardsKeepOffTheDeck();
                // `exchange` returns the old flag after storing the new one, so the condition
                // holds only in the step where the flag turns true. With no melds it stays false;
                // at the first three cards the old value is false and the new one true, and the
                // picture is taken; from then on the old value is true.
                if (!std::exchange(eaten, eaten || meldCards() > 0) && eaten)
                    picture(fmt::format("{}{}-eaten", name, match));
                // Nine meld cards over all areas together, the same one-time switch as above.
                if (!std::exchange(laid, laid || meldCards() >= 9) && laid)
                    picture(fmt::format("{}{}-laid-down", name, match));
            }
            // Thirty frames of 0.1 follow the amounts as they rise and the marks as they appear,
            // since an overlap may last only part of the way. The picture comes after the last
            // one.
            for (int frame = 0; frame < 30; ++frame) {
                stepFrame(0.1F);
                resultKeepsApart();
            }
            picture(fmt::format("{}{}-result", name, match));
            for (const ControlUI* area : areas())
                for (const PhomCardRow* row : {&area->handRow(), &area->discardRow()})
                    for (const Sprite* card : row->cards) {
                        if (card->isShown()) {
                            EXPECT_EQ(window.united(card->worldBounds()), window) << area->name() << " " << card->tag();
                        }
                    }
            // The melds keep a little off the screen's top edge, and off the star's plate beside the top seat's melds.
            const Rect starPlate = find<Node>("star")->parent()->worldBounds();
            for (const ControlUI* area : areas())
                for (const int row : {0, 1})
                    for (const Sprite* card : area->meldRow(row).cards) {
                        const Rect shown = card->worldBounds();
                        // Heights grow upwards, so 8 is taken off the top edge: in a window 720
                        // high a meld card may reach 712.
                        EXPECT_LE(shown.top(), window.top() - 8) << area->name() << " " << card->tag();
                        EXPECT_FALSE(shown.intersects(starPlate)) << area->name() << " " << card->tag();
                    }
        }
    }
};
INSTANTIATE_IN_BOTH_SHAPES(PhomMatchLook);

TEST_P(PhomMatchLook, MatchesWithThreeBotsStayOnTheScreen)
{
    sandbox.setBotPace(std::chrono::milliseconds(400));
    join({.game = GameId::Phom});
    lookThroughMatches("phom/match", 3);
}

/// A watcher of a full table comes back in the middle of a match, and watches the next one too.
TEST_P(PhomMatchLook, AMatchUnderWayIsWatchedAndTheNextOneToo)
{
    // Four bots fill the table's four places, so the player is left watching.
    sandbox.setBotPace(std::chrono::milliseconds(400));
    join({.game = GameId::Phom, .bots = 4});
    await("the deal", [this] { return served->isPlaying(); });
    advance(10);
    pressBack();
    awaitScene(SceneId::Lobby);
    // Leaving and coming back makes sense only while the match still runs; had it ended in the
    // time passed above, there would be nothing under way to arrive in.
    ASSERT_TRUE(served->isPlaying());
    // Asks for this very table by its id, where `join` is used elsewhere to set up a table.
    sendToServer(TableMessageFactory::getMessageRequestJoinRoom(served->id(), -1));
    awaitScene(SceneId::Phom);
    ASSERT_FALSE(me().isSeated());
    look("phom/watched-arrived", 1);

    // `lookThroughMatches` starts by waiting until the table is playing, which the running match
    // would satisfy at once. Waiting for its end first makes the next deal the one that is
    // followed.
    await("the end of the match", [this] { return !served->isPlaying(); });
    lookThroughMatches("phom/watched", 1);
}

/// With Z708_SCREENS set, pictures of a solo table seen by a watcher, then waiting for its start once sat at.
TEST_P(PhomMatchLook, AWatcherSitsAtASoloTableThatWaitsForItsStart)
{
    sandbox.setGold(kPlayer, 10); // too little to be given a seat
    join({.game = GameId::Phom, .bots = 0, .solo = true});
    // The notice is closed if it is there, but not required; the solo test above checks for it.
    if (find<DialogNotifyLayer>())
        back();
    settle();
    ASSERT_FALSE(me().isSeated());
    picture("phom/solo-watched");

    sandbox.setGold(kPlayer, kGold);
    tapSeat(0);
    ASSERT_EQ(me().seat, 1);
    settle();
    // With nobody else at the table, sitting down does not begin a match.
    EXPECT_FALSE(served->isPlaying());
    picture("phom/solo-waiting");
}

using Sitting = PlayThroughSitting;

// Takes its parameter from a `Sitting` and not from a window shape, so it builds on the plain
// fixture.
class PhomPlayThrough : public PhomJourney, public testing::WithParamInterface<Sitting> {};

TEST_P(PhomPlayThrough, TheScreenAgreesWithTheServerAfterEveryEvent)
{
    playThroughAt(GetParam(), 6, 4);
}

// Three sittings: a player among bots, a player against one bot under the rule string "10" also
// used in the test of U, and a watcher at a table filled by four bots. The names become part of
// the test names, so they have to stay unique.
INSTANTIATE_TEST_SUITE_P(Phom, PhomPlayThrough,
                         testing::Values(Sitting{"ThreeBots", {.game = GameId::Phom}},
                                         Sitting{"OneBotAskingBeforeU",
                                                 {.game = GameId::Phom, .bots = 1, .rules = "10"}},
                                         Sitting{"Watched", {.game = GameId::Phom, .bots = 4}, true}),
                         Sitting::nameOf);

} // namespace
