/*
 * Plays Poker messages into the real scene and checks blinds, pots, the countdown, chat bubbles,
 * seating and the redrawing of a round. Most tests open a table and call start, which sends the
 * players and blinds that the later messages build on. What the scene keeps of the round is then
 * tested by letting the own user stand up and sit down again: chips and cards must come back
 * without the server telling them anew. Times are driven by advance, so a check sees just the
 * animations that have had time to run.
 */
#include "ui/tables/xito/PokerScene.h"
#include "ui/framework/seat/SeatEffects.h"
#include "ui/tables/common/TableTest.h"
#include "ui/tables/xito/CommunityCards.h"

namespace {

using testing::ElementsAre;

class PokerSceneTest : public TableTest {
protected:
    /// The own user is player 1 on seat 1 with 20,000 on the table; users 2 and 4 are players 2 and 3.
    void openTable()
    {
        table = open<PokerScene>(GameId::Poker, 1, {2, 4});
        advance(0.2F);
    }
    // Hides the base fixture's tell, which takes a room event; a test that needs that one has to
    // write TableTest::tell.
    void tell(int eventId, std::string json)
    {
        ExtensionEventModel event{eventId == ExtensionEvent::Play ? "pm" : "em", eventId, std::move(json)};
        table->onDispatchExtensionEvent(&event);
    }
    void play(const std::string& fields) { tell(ExtensionEvent::Play, "{" + fields + "}"); }
    // Player 2 pays the small blind, and a bigBlindPlayer of 0 means that there is no big blind.
    // Doubled braces are literal ones for the formatter; the three single pairs take the arguments
    // in order.
    void start(int smallBlind, int bigBlindPlayer, int bigBlind)
    {
        play(fmt::format(R"("cmd": 0, "c": 1000, "dp": 1, "upi": [
            {{"uid": 7, "pn": 1, "pos": 1, "pst": 0, "c": 20000}},
            {{"uid": 2, "pn": 2, "pos": 2, "pst": 0, "c": 9000}},
            {{"uid": 4, "pn": 3, "pos": 4, "pst": 0, "c": 9000}}],
            "sbd": {{"pn": 2, "abc": {}}}, "bbd": {{"pn": {}, "abc": {}}}, "dldt": {{"pn": 0, "abc": 0}})",
                         smallBlind, bigBlindPlayer, bigBlind));
        advance(0.5F);
    }
    double betOf(int userId) const
    {
        // This is the gold left at the seat, from which a payment shows as a difference: 8,900 out
        // of 9,000 means that 100 was paid.
        return std::as_const(*table).seats().getPlayerWithUserId(userId)->getUserInfo()->tableGold;
    }

    PokerScene* table = nullptr;
};

TEST_F(PokerSceneTest, TheBlindsAreTakenFromTheSeatsAndTheBidStartsAboveThem)
{
    // In the first case the bid starts at 2 x 200 = 400 and player 3 keeps 9,000 - 200 = 8,800. In
    // the second the 200 belongs to nobody, so the bid is the small blind of 100 and player 3
    // keeps 9,000.
    const struct {
        int bigBlindPlayer;
        int bigBlind;
        long long bid;
        double lastSeatGold;
    } cases[] = {
        {3, 200, 400, 8800}, // twice the big blind
        {0, 200, 100, 9000}, // without a big blind, the small one, and the third player pays nothing
    };
    for (const auto& [bigBlindPlayer, bigBlind, bid, lastSeatGold] : cases) {
        // Each case opens a new table, so payments from the case before do not count.
        openTable();
        start(100, bigBlindPlayer, bigBlind);
        EXPECT_EQ(table->chosenBid(), bid) << bigBlindPlayer;
        EXPECT_EQ(table->find<Button>("Button_Bid")->title(),
                  text::fill(tr("title_to"), formatGold(static_cast<double>(bid))));
        EXPECT_EQ(betOf(2), 8900);
        EXPECT_EQ(betOf(4), lastSeatGold) << bigBlindPlayer;
    }
}

TEST_F(PokerSceneTest, OnePanelShowsTheSumOfAtMostEightPots)
{
    openTable();
    start(100, 3, 200);
    play(R"("cmd": 23, "gdt": [{"c": 1000, "gci": 0, "lpn": [1, 2, 3]}, {"c": 2000, "gci": 1, "lpn": [1, 2]},
                               {"c": 300, "gci": 2, "lpn": [1]}])");
    // One panel stands for all pots here: 1,000 + 2,000 + 300.
    EXPECT_EQ(table->shownPots(), 3300);
    EXPECT_EQ(table->find("Panel_GroupCoin_1")->child<Label>("Text")->text(), "3.300");
    std::string nine;
    // Nine pots of 100 would make 900, but only eight are summed. The comma goes before each pot
    // except the first, and players 9 and 12 have no seat at this table.
    for (int pot = 0; pot < 9; ++pot)
        nine += fmt::format(R"({}{{"c": 100, "gci": {}, "lpn": [1, 9, 12]}})", pot ? "," : "", pot);
    play(R"("cmd": 23, "gdt": [)" + nine + "]");
    EXPECT_EQ(table->shownPots(), 800) << "the ninth pot is left off";
}

TEST_F(PokerSceneTest, TheCountdownIsWhatTheServerWaitsLessTheResult)
{
    openTable();
    start(100, 3, 200);
    // The winner takes two pots: three flights, so the table shows the result for 4 s.
    tell(ExtensionEvent::EndMatch,
         R"({"du": 7, "suc": true, "rd": [[7, 1000, 21000, 1, 0, "7"], [2, -1000, 8000, 1, 0, "2"]],
        "rmi": "7,1,21000,5,|2,2,8000,10,#7##pots${\"pn\":1,\"dgw\":[{\"c\":600,\"gci\":0},{\"c\":400,\"gci\":1}]}"})");
    play(R"("cmd": "tosg", "to": 15000)");
    advance(4.2F);
    EXPECT_EQ(table->find<Label>("Text_CountDown")->text(), "9");
    // Twelve more seconds outlast the nine that were left, so the label has had time to pass zero
    // if nothing held it.
    advance(12);
    EXPECT_EQ(table->find<Label>("Text_CountDown")->text(), "0") << "never below";
}

TEST_F(PokerSceneTest, ChatAndEmoticonsShowOverTheSpeakersOwnBubblePlace)
{
    openTable();
    table->removeChildByTag(DialogTag::BuyIn); // to see the table
    ChatModel line;
    line.setUID(2);
    line.setMess("xin chào");
    table->onChat(line);
    table->onEmotion(4, "3.swf");
    // User 2 gets a code without a face, so user 4's emoticon must be the only one found.
    table->onEmotion(2, "no such face");
    advance(0.1F);
    // User 2 sits on the second screen seat and user 4 on the fourth.
    const auto* bubble = find<ChatNotify>();
    ASSERT_TRUE(bubble);
    EXPECT_EQ(bubble->parent()->name(), "Node_Player_2");
    // The name of the place alone would not show that the bubble hangs in the chat panel, so its
    // ancestor is checked too.
    EXPECT_EQ(bubble->parent()->parent()->parent()->name(), "Panel_CHAT");
    EXPECT_EQ(bubble->tag(), 123);
    const auto emoticons = findAll<EmotionNotify2>();
    ASSERT_EQ(emoticons.size(), 1U) << "a code without a face shows nothing";
    EXPECT_EQ(emoticons[0]->parent()->name(), "Node_Player_4");
    screenshot("table/poker-bubbles");
    // 3.2 s in all since the line was said, just past its three seconds.
    advance(3.1F);
    EXPECT_FALSE(find<ChatNotify>()) << "the line stays three seconds";
}

TEST_F(PokerSceneTest, ATableForSixShowsOnlyItsSixPlacesWhereverTheyTurnTo)
{
    table = open<PokerScene>(GameId::Poker, 4, {2, 6});
    room->intVariables["cmp"] = 6;
    // User 6's place turns into a free one, shown as a plus. The nine signs stand for places 4, 5,
    // 6, 7, 8, 9, 1, 2 and 3, so user 2 comes eighth.
    leave(6);
    // Seen from place 4: places 4..9 and then 1..3; the places 7, 8 and 9 are not at this table.
    EXPECT_EQ(seating(), "7++xxx+2+");
}

TEST_F(PokerSceneTest, ComingStandingUpAndSittingDownMidMatchRedrawTheRoundFromTheRecords)
{
    openTable();
    start(100, 3, 200);
    // Reads the chips from the seat's anchor at each call. Standing up and sitting down rebuild
    // them, so pointers from an earlier call should not be kept.
    const auto chipsOf = [this](int userId) {
        std::vector<const Node*> chips;
        for (const RefPtr<Node>& node : std::as_const(*table).seats().getPlayerWithUserId(userId)->parent()->children())
            if (node->name() == "phinh")
                chips.push_back(node.get());
        return chips;
    };
    // The scale tells whether a redrawn card has the size it had after dealing.
    const auto cardScales = [this](int userId) {
        std::vector<float> scales;
        const Node& anchor = *std::as_const(*table).seats().getPlayerWithUserId(userId)->parent();
        for (const RefPtr<Node>& card : anchor.child("Panel_Card")->children())
            if (card->name() == "bai")
                scales.push_back(card->scale());
        return scales;
    };
    play(R"("cmd": 1, "cp": 2, "abc": 100, "lc": [[12, 25], [52, 52], [52, 52]])");
    // Lets the deal finish, so that the redraw starts from cards at rest.
    advance(2);
    // Told again that the own user, still player 1, is at the table: the own cards come back at the dealt size,
    // which keeps them on the screen.
    TableTest::tell<UserEnterRoomDataModel>(room->getZ708UserByUserID(kOwnId));
    EXPECT_THAT(cardScales(kOwnId), ElementsAre(0.7F, 0.7F));
    EXPECT_THAT(cardScales(2), ElementsAre(0.7F, 0.7F));
    screenshot("table/poker-redrawn-own-cards");

    stand(kOwnId);
    EXPECT_TRUE(chipsOf(2).empty()) << "the round's bets are not shown to a watcher";
    // Looked up through the table, which also returns hidden nodes; that is why visibility is
    // asked for separately.
    EXPECT_FALSE(table->find("Button_ChangeGold")->isVisible());

    // No bet is sent again after sitting down, so the chips below can come only from what the
    // scene has kept.
    sit(kOwnId, 1);
    advance(0.2F);
    const auto big = chipsOf(4);
    ASSERT_EQ(big.size(), 2U) << "the big blind is two chips of the smallest";
    EXPECT_EQ(big[0]->position(), big[1]->position()) << "one denomination lies in one pile";
    EXPECT_EQ(chipsOf(2).size(), 1U);
    EXPECT_THAT(cardScales(2), ElementsAre(0.7F, 0.7F));
    screenshot("table/poker-redrawn");
    EXPECT_EQ(std::as_const(*table).seats().getPlayerWithUserId(4)->parent()->child<Label>("labelBid")->text(), "200");
}

TEST_F(PokerSceneTest, ASnapshotWithMoreThanFiveBoardCardsIsNotBelieved)
{
    openTable();
    start(100, 3, 200);
    // The board has six entries where five is the most. Five cards are shown and the reading stops
    // there, so the player list behind it, which would mark user 2 as folded, is not applied.
    tell(ExtensionEvent::UserInfo, R"({"dp": 7, "gc": [1, 2, 3, 4, 5, 6],
        "mt": [{"uid": 2, "pn": 2, "pos": 2, "pst": 1, "c": 8900, "cfl": 100}]})");
    advance(0.2F);
    EXPECT_EQ(table->communityCards().count(), 5);
    const Z708Player* folded = std::as_const(*table).seats().getPlayerWithUserId(2);
    EXPECT_FALSE(folded->parent()->child("text")) << "the entries after the board are skipped";
}

} // namespace
