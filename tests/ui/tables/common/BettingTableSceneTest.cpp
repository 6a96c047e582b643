/*
 * Tests what the betting tables Xi To and Lieng share, through a small scene that stands in for
 * either game. watchMatch opens it for a watcher, sends a snapshot of three players and sets the
 * match state by hand; the tests then sit, stand or leave and read cards, chips and texts back
 * from the nodes. The records, keyed by user id, are the state from which bets and hands are drawn
 * again when the seats turn. A last group covers the naming of the dealer and the return to a
 * room.
 */
#include "ui/tables/common/BettingTableScene.h"

#include "games/protocol/XiToProtocol.h"
#include "ui/tables/common/Chips.h"
#include "ui/tables/common/TableTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// The seats of Xi To or of Lieng, with as little of a game as they need.
class BettingSeats : public BettingTableScene, public IXiToMessageListener {
public:
    // The game id picks both the card style and the seat style; any id other than Lieng gets those
    // of Xi To.
    explicit BettingSeats(int gameId)
        : BettingTableScene(gameId, gameId == GameId::Lieng ? CardTableStyles::lieng() : CardTableStyles::xiTo(),
                            gameId == GameId::Lieng ? BettingSeatStyle::lieng() : BettingSeatStyle::xiTo())
    {}

    using BettingTableScene::departures;
    using BettingTableScene::getIndexPlayer;
    using BettingTableScene::getUserWithPNo;
    using BettingTableScene::matchEnded;
    using BettingTableScene::nextDealerId;
    using BettingTableScene::playerNumbers;
    using BettingTableScene::playingFlag;
    using BettingTableScene::records;
    using BettingTableScene::seats;

    // The one game message that has an effect here. The other handlers are empty, so a test has to
    // set player numbers, records and flags itself.
    void onUpdateUserInfo(const DealtPlayers& players) override { showSnapshot(players); }
    void onChiaBai(const RefPtr<XTChiaBaiModel>&) override {}
    void onPassPlay(const RefPtr<XTPassPlayModel>&) override {}
    void onNextDealCard(const RefPtr<XTDealCardModel>&) override {}
    void onEndMatch(const RefPtr<XTEndMatchModel>&) override {}
    void onReconnect(const RefPtr<XTReconnectModel>&) override {}
    void onGroupCoin(const std::vector<RefPtr<GroupCoinModel>>&) override {}
    void onReturnGold(const RefPtr<XTReturnGoldModel>&) override {}
    void onChangeGold(const RefPtr<XTChangeGoldModel>&) override {}
    void onUserLeave(const RefPtr<XTUserLeave>&) override {}

private:
    void layOutTable() override
    {
        // The Xi To messages serve both games here, Lieng included.
        listenToBettingGame(XiToMessageManager::getInstance(), this);
        addTablePicture();
        auto* layout = add<Layout>();
        const Vec2 anchors[] = {{300, 90}, {1040, 250}, {1000, 470}, {568, 540}, {136, 470}, {96, 250}};
        const bool six = tableStyle().gameId == GameId::Lieng;
        for (int seat = 0; seat < (six ? 6 : 5); ++seat) {
            // Five seats use the six anchors without the top middle one: seats 0 to 2 keep their
            // index, and seats 3 and 4 take anchors 4 and 5.
            const Vec2 at = anchors[six || seat < 3 ? seat : seat + 1];
            auto* anchor = layout->add<Node>({.at = at, .name = fmt::format("Node_Player_{}", seat + 1)});
            // Cards lie on the side facing the middle of the table: to the left of anchors beyond
            // x 900, to the right of the others.
            anchor->add<Node>({.at = {at.x > 900 ? -200 : 130, 0}, .name = "Panel_Card"});
        }
        layout->add<Button>({.name = "Button_DealCard"})->add<Node>({.name = "Sprite"});
        for (const char* name : {"Button_ChangeGold", "Button_FlipCard"})
            layout->add<Button>({.name = name});
        // Comes last, after the named nodes have been added to the layout.
        useLayout(layout);
    }
    void addControls() override {}
    void ping(float /*elapsed*/) override {}
};

class BettingTable : public TableTest {
protected:
    /// Users 1, 2 and 4 are players 1, 2 and 3, of whom the second has folded.
    void watchMatch(int gameId)
    {
        table = open<BettingSeats>(gameId, kWatching, {1, 2, 4});
        // User 4 is player 3, so a mix-up of user id and player number shows in the tests. User
        // 1's hand names card 12 twice, and user 2 has status 1, the folded one.
        ExtensionEventModel snapshot{"gd", ExtensionEvent::UserInfo, R"({"mt": [
            {"uid": 1, "pn": 1, "pos": 1, "pst": 0, "c": 48000, "dc": [12, 52, 12, 30]},
            {"uid": 2, "pn": 2, "pos": 2, "pst": 1, "c": 9000, "dc": [52, 5]},
            {"uid": 4, "pn": 3, "pos": 4, "pst": 0, "c": 500, "dc": [52, 49, 50]}]})"};
        table->onDispatchExtensionEvent(&snapshot);
        // Set after the snapshot, because the empty deal handler of the test scene does not fill
        // them.
        table->playerNumbers = {{1, 1}, {2, 2}, {4, 3}};
        table->playingFlag = true;
    }

    // The user must be seated, as the player found is used at once. The result is the place on the
    // table, not the player's own node.
    Node& anchorOf(int userId) const { return *table->seats().getPlayerWithUserId(userId)->parent(); }

    /// From left to right, with "fold" for the fold mark.
    static std::vector<std::string> cardsOn(const Node& anchor)
    {
        // A sorted copy, so the panel keeps its own order. The key puts the fold mark after the
        // cards whatever its x, and cards at the same x keep the order they were added in.
        std::vector<RefPtr<Node>> nodes = anchor.child("Panel_Card")->children();
        std::ranges::stable_sort(nodes, {},
                                 [](const RefPtr<Node>& node) { return std::pair(node->name() == "text", node->x()); });
        std::vector<std::string> shown;
        for (const RefPtr<Node>& node : nodes)
            shown.push_back(node->name() == "text" ? "fold" : std::to_string(node->tag()));
        return shown;
    }

    BettingSeats* table = nullptr;
};

} // namespace

TEST(Chips, StandForAnAmount)
{
    // With a unit of 1,000 the first chips stand for 100, the second for 500 and the fourth for
    // 5,000: 2,700 is 2 * 100 + 5 * 500, and 45,000 is 9 * 5,000. A small amount such as 50 still
    // gets one chip, a huge one stops at ten, and zero or less gets none.
    const std::pair<double, ChipCounts> cases[] = {{60'000, {0, 0, 0, 0, 6}},
                                                   {45'000, {0, 0, 0, 9, 0}},
                                                   {50'000, {0, 0, 0, 10, 0}},
                                                   {2'700, {2, 5, 0, 0, 0}},
                                                   {2'000, {10, 0, 0, 0, 0}},
                                                   {50, {1, 0, 0, 0, 0}},
                                                   {1e15, {0, 0, 0, 0, 10}},
                                                   {0, {}},
                                                   {-500, {}}};
    for (const auto& [amount, counts] : cases)
        EXPECT_EQ(calPhinh(amount, 1000), counts) << amount;
    // A unit of 9 gives no chips, even for a positive amount.
    EXPECT_EQ(calPhinh(500, 9), ChipCounts{});
}

TEST_F(BettingTable, SeatsFiveOrSix)
{
    open<BettingSeats>(GameId::XiTo, 4, {1, 2, 3, 5});
    // Seats are read from the own one onwards and wrap round: own seat 4, then 5, 1, 2, 3.
    EXPECT_EQ(seating(), "75123");
    EXPECT_TRUE(find("Button_ChangeGold"));
    open<BettingSeats>(GameId::XiTo, 1, {2}, true);
    EXPECT_EQ(seating(), "7xx2x");

    open<BettingSeats>(GameId::Lieng, kWatching, {});
    EXPECT_EQ(seating(), "oooooo");
    EXPECT_FALSE(find("Button_ChangeGold"));
    // These places were laid out at x 300 and 568, so an equal x shows that the scene moves a seat
    // for a watcher. Once the own user sits, the first place stands at 370.
    EXPECT_EQ(find("Node_Player_1")->x(), find("Node_Player_4")->x());
    sit(kOwnId, 6);
    EXPECT_EQ(find("Node_Player_1")->x(), 370);
    EXPECT_TRUE(find("Button_ChangeGold"));
}

TEST_F(BettingTable, ANewcomerSeesOpenHandsTableGoldAndWhoFolded)
{
    watchMatch(GameId::XiTo);
    // The snapshot lists 12, 52, 12, 30. The repeated 12 is shown once, and the back, 52, is put
    // first.
    EXPECT_THAT(cardsOn(anchorOf(1)), ElementsAre("52", "12", "30"));
    EXPECT_THAT(cardsOn(anchorOf(2)), ElementsAre("52", "5", "fold"));
    EXPECT_TRUE(showsText("48,000"));
    EXPECT_TRUE(showsText(tr("status2_player")));
    // Player 2 has folded and has no index. Players 1 and 3 remain, so 3 has index 1.
    EXPECT_EQ(table->getIndexPlayer(2), -1);
    EXPECT_EQ(table->getIndexPlayer(3), 1);
    EXPECT_EQ(table->getUserWithPNo(3), room->getZ708UserByUserID(4));
    advance(1);
    screenshot("table/betting-open-hands");

    const auto topUp = makeRef<UserVariblesRoomDataModel>();
    topUp->loadData(room->getZ708UserByUserID(1));
    // An amount found nowhere in the snapshot, so the 48,000 still shown must be the table's own.
    topUp->user->numberVariables["c"] = 777'000;
    table->onDispatchSystemEvent(topUp.get());
    EXPECT_TRUE(showsText("48,000")) << "the account's gold is not the table's";
}

TEST_F(BettingTable, SittingDownDrawsEveryBetAndHandAtItsNewSeat)
{
    watchMatch(GameId::XiTo);
    // Written before sitting down, because the turn of the seats draws from the records. The back
    // is second in this list and is still shown first.
    table->records[1] = {.tableBet = 4'700, .cards = {12, 52, 30}};
    table->records[2] = {.cards = {5, 52}, .folded = true};

    sit(kOwnId, 3);
    EXPECT_EQ(seating(), "74+12");
    EXPECT_THAT(cardsOn(anchorOf(1)), ElementsAre("52", "12", "30"));
    EXPECT_THAT(cardsOn(anchorOf(2)), ElementsAre("52", "5", "fold"));
    // No record exists for the newcomer, so his place stays empty.
    EXPECT_THAT(cardsOn(anchorOf(kOwnId)), IsEmpty());
    EXPECT_EQ(anchorOf(1).child<Label>("labelBid")->text(), "4.700");
    // Two chips of one unit and nine of five: all are kept for the sweep, and ten show.
    EXPECT_EQ(table->records[1].chips.size(), 11U);
    EXPECT_EQ(findAll<Node>([](Node& node) { return node.name() == "phinh"; }).size(), 10U);
    advance(1);
    screenshot("table/betting-redrawn");

    // Back in the watcher's view the hands are drawn again, but the chips and the bet label are
    // gone.
    stand(kOwnId);
    EXPECT_THAT(cardsOn(anchorOf(1)), ElementsAre("52", "12", "30"));
    EXPECT_FALSE(find("phinh"));
    EXPECT_FALSE(find("bordertext"));
    EXPECT_FALSE(find("Button_ChangeGold"));
}

TEST_F(BettingTable, ALeaverFoldsAndIsRememberedForThePot)
{
    watchMatch(GameId::XiTo);
    // Taken before he stands up, since the lookup by user needs him seated. The place itself
    // stays, and his cards are checked on it.
    const Node& anchor = anchorOf(4);
    stand(4);
    EXPECT_THAT(cardsOn(anchor), ElementsAre("52", "49", "50", "fold"));
    ASSERT_EQ(table->departures.size(), 1U);
    // Screen places count from 0, so seat 4 seen by a watcher is 3. The player number, also 3,
    // comes from playerNumbers.
    EXPECT_EQ(table->departures[0].screenSeat, 3);
    EXPECT_EQ(table->departures[0].playerNo, 3);
    // The manager is shared through getInstance, so a count of exactly 1 also requires that the
    // list was empty before.
    EXPECT_EQ(XiToMessageManager::getInstance()->listUser.size(), 1U);
}

TEST_F(BettingTable, LiengShowsThreeBacksAPlayerHoweverTheTableTurns)
{
    watchMatch(GameId::Lieng);
    // The snapshot gave four entries to user 1 and two to user 2, yet each shows three backs:
    // Lieng does not take the hand from it.
    EXPECT_THAT(cardsOn(anchorOf(1)), ElementsAre("52", "52", "52"));
    EXPECT_THAT(cardsOn(anchorOf(2)), ElementsAre("52", "52", "52", "fold"));
    advance(1);
    screenshot("table/betting-hidden-hands");

    table->records[1] = {.tableBet = 300, .cards = {52, 52, 52}};
    sit(kOwnId, 3);
    EXPECT_THAT(cardsOn(anchorOf(1)), ElementsAre("52", "52", "52"));
    EXPECT_THAT(cardsOn(anchorOf(kOwnId)), IsEmpty());
    ASSERT_TRUE(find("phinh"));

    // With the match over, the change of seats that follows takes the chips off the table.
    table->playingFlag = false;
    leave(2);
    EXPECT_FALSE(find("phinh"));
}

TEST_F(BettingTable, OnlyLiengSeatsTheRoomAgainAfterARejoin)
{
    // User 3 enters seat 3 after the table was opened. On the rejoin event Lieng draws him, while
    // Xi To still shows seat 3 as free.
    for (const auto& [gameId, expected] : {std::pair(GameId::XiTo, "72+++"), std::pair(GameId::Lieng, "723+++")}) {
        table = open<BettingSeats>(gameId, 1, {2});
        admit(3, 3);
        table->onDispatchSystemEvent(makeRef<JoinRoomModel>(SystemEvent::RejoinRoom).get());
        EXPECT_EQ(seating(), expected);
    }
}

TEST_F(BettingTable, TheDealerNamedRightAfterAMatchIsOnlyRemembered)
{
    table = open<BettingSeats>(GameId::XiTo, 1, {2});
    table->matchEnded = true;
    // The flag is not reset by the test, so this first call has to use it up: it stores the id,
    // and the same call repeated offers the button.
    table->onDealerUser(kOwnId);
    EXPECT_FALSE(find("Button_DealCard"));
    EXPECT_EQ(table->nextDealerId, kOwnId);

    table->onDealerUser(kOwnId);
    EXPECT_TRUE(find("Button_DealCard"));
    // Naming another user takes the offer back.
    table->onDealerUser(2);
    EXPECT_FALSE(find("Button_DealCard"));
}
