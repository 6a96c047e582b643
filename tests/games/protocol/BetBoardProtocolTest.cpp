/*
 * Pins the JSON that two betting-board games send, the listener calls that their incoming messages
 * cause, and the records their managers keep. A fixture puts the own user in a room with a known
 * match, and the tests then feed messages to the manager. Lists of roads pair an event and its
 * text with the line the recording table should hear, an empty line meaning silence. The other
 * tests read the manager's bets, matches and history directly, where the order of the messages
 * decides the outcome.
 */
#include "core/Z708Application.h"
#include "core/rooms/Z708RoomManager.h"
#include "games/protocol/BetBoardTables.h"

namespace Z708::Core {
namespace {

/// The own user is 1, "An", in a room whose match is 77.
template <class Manager, class Table>
struct BoardTest : GameTest<Manager, Table> {
    // The one text given here is what the bet names and result names below are compared with.
    BoardTest() : GameTest<Manager, Table>("tx_title1=small")
    {
        const auto own = makeRef<Z708User>(1, "an", true);
        // Differs from the login name "an" in its capital, so the 'An' in the records shows that
        // this variable was read.
        own->stringVariables["nn"] = "An";
        const auto room = makeRef<Z708Room>(5, "room", "group");
        // The records take their match id from here: a finished match shows up in the history as
        // 77.
        room->intVariables["MID"] = 77;
        room->addZ708User(own);
        Z708RoomManager::getInstance()->addZ708Room(room);
        Z708Application::getInstance()->ownUser = own;
        Z708Application::getInstance()->currentRoomId = 5;
    }
};
using TaiXiu = BoardTest<TaiXiuMessageManager, TaiXiuTable>;
using XocDia = BoardTest<XocDiaMessageManager, XocDiaTable>;

// Puts the roads common to both games before the game's own.
Roads withSharedRoads(Roads roads)
{
    // Totals in "rmi" are matched to rows by user: 1 gets 5000000000, 3 has no entry and gets 0,
    // and the entry of 2 is dropped for want of a row. With no "rmi" at all, the total is the win
    // itself, 2500. Values of 5000000000 would not fit in 32 bits.
    const Roads shared = {
        {"pm", R"({"cmd":1997,"wbt":1.5,"MID":5000000000})", "onUpdateTime 1.5 5000000000"},
        {"em", R"({"rd":[[1,2500,70000,0,0,"An"]]})", "onEndMatch [{1 2500 70000 'An' 2500}]"},
        {"em", R"({"rd":[[1,25],[3,25]],"rmi":"2,0,900|1,0,5000000000"})",
         "onEndMatch [{1 25 0 '' 5000000000} {3 25 0 '' 0}]"},
        {"em", "{", ""},
        {"recodt", "{}", ""},
    };
    roads.insert(roads.begin(), shared.begin(), shared.end());
    return roads;
}

TEST(BetBoardRequests, AreWrittenExactly)
{
    using Dice = TaiXiuMessageFactory;
    using Coins = XocDiaMessageFactory;
    // The two games differ in number format and in codes: a stake is written 5000000000 by one and
    // 20000.0 by the other, and the list of users is command 10 in one and 1 in the other.
    expectActions({
        {Dice::getMessageRequestSendCuoc(48, 5000000000), R"({"cmd":0,"cid":48,"bco":5000000000})"},
        {Dice::getMessageRequestGetListCuoc(), R"({"cmd":1})"},
        {Dice::getMessageRequestGetCurrentTime(), R"({"cmd":1997})"},
        {Dice::getMessageRequestGetListUserInBoard(), R"({"cmd":10})"},
        {Coins::getMessageRequestBet(3, 20000), R"({"cmd":0,"cid":3,"bco":20000.0})"},
        {Coins::getMessageRequestReBet(), R"({"cmd":11})"},
        {Coins::getMessageRequestCancelBet(), R"({"cmd":12})"},
        {Coins::getMessageRequestBecomeOwner(), R"({"cmd":14})"},
        {Coins::getMessageRequestLeaveOwner(), R"({"cmd":16})"},
        {Coins::getMessageRequestBetDouble(), R"({"cmd":21})"},
        {Coins::getMessageRequestGetListUserInBoard(), R"({"cmd":1})"},
        {Coins::getMessageRequestBanCua(true, 1000), R"({"cmd":7,"bcc":true,"c":1000.0})"},
        {Coins::getMessageRequestCanHet(), R"({"cmd":10})"},
        {Coins::getMessageRequestBuyBet(1, 2), R"({"cmd":18,"cid":1,"bco":2.0})"},
    });
    expectRequests({
        {Dice::getMessageRequestJoinRoom(1, 2), R"({"c":"jr","p":{"rid":1,"pos":2}})"},
        {Dice::getMessageRequestExitRoomToLobby("g"), R"({"":"g"})"},
    });
}

TEST_F(TaiXiu, EventsReachTheTable)
{
    // A result needs all three dice: "3,5" gives 0 0 0, not two dice and a gap. An empty "gd"
    // still reaches the table, with defaults, while command 99 is not passed on to it.
    const Roads roads = {
        {"pm", R"({"cmd":0,"cid":48,"uid":1,"id":9,"bco":3})", "onBet {48 1 3}"},
        {"pm", R"({"cmd":1,"id":1,"incl":true,"charid":2,"wbt":3,"cif":[{"uid":4,"cif":[{"cid":5,"id":6,"bco":7}]}]})",
         "onGetListBet 1 true 2 3 [{4 [{5 6 7}]}]"},
        {"gd", "{}", "onGetListBet 0 false 0 0 []"},
        {"pm", R"({"cmd":2,"oid":1,"wbt":2,"md5r":"d","charid":3})", "onStart 1 2 'd' 3"},
        {"pm", R"({"cmd":3,"or":"3,5,6","ek":"k"})", "onResult 3 5 6 'k'"},
        {"pm", R"({"cmd":3,"or":"3,5"})", "onResult 0 0 0 ''"},
        {"pm", R"({"cmd":99,"l5brr":["77|1|4|6|x:1500|48:1000"],"l5rr":["x|2,2,5|78"]})", ""},
    };
    expectProtocol({.seated = false}, withSharedRoads(roads));
}

TEST_F(TaiXiu, KeepsTheRecordOfAMatch)
{
    // Another user's bet is listed on the table but opens no match of one's own.
    play(R"({"cmd":0,"uid":2,"cid":7,"bco":10})");
    EXPECT_FALSE(manager.currentMatch);
    // Two bets on the same field are added up: 5000000000 + 50 is one entry of 5000000050.
    play(R"({"cmd":0,"uid":1,"cid":48,"bco":5000000000})");
    play(R"({"cmd":0,"uid":1,"cid":48,"bco":50})");
    EXPECT_EQ(show(manager.tableBets), "[{2 '' [{7 10}]} {1 'An' [{48 5000000050}]}]");
    EXPECT_EQ(manager.currentMatch->listBet.at(0)->getBetName(), "small");

    // A full list replaces the table's bets, user 2's included. The own match keeps its earlier
    // bet, as the history below still shows.
    play(R"({"cmd":1,"cif":[{"uid":1,"cif":[{"cid":3,"bco":4}]}]})");
    EXPECT_EQ(show(manager.tableBets), "[{1 'An' [{3 4}]}]");

    // A record is put together from several messages: the dice and key come from command 3 and the
    // win from the own row of "em", so the 9 of user 2 is left out. Once command 2 has opened the
    // next round, the match is in the history and the bets are gone.
    play(R"({"cmd":3,"or":"2,2,5","ek":"k"})");
    dispatch(manager, "em", R"({"rd":[[2,9],[1,6000000000]]})");
    play(R"({"cmd":2})");
    EXPECT_TRUE(manager.tableBets.empty());
    EXPECT_FALSE(manager.currentMatch);
    EXPECT_EQ(show(manager.history), "[{77 6000000000 'k' [2 2 5] [{48 5000000050}]}]");
    EXPECT_EQ(manager.history.at(0)->listResultName.at(0), "small");

    // Letting the registration go stands for the table closing, which empties the history.
    registration.reset();
    EXPECT_TRUE(manager.history.empty());
}

TEST_F(TaiXiu, RecordsNothingOutsideARoom)
{
    // No room has this id, so there is no match to record under; the table must still hear both
    // messages.
    Z708Application::getInstance()->currentRoomId = -1;
    expect({{"pm", R"({"cmd":0,"uid":1})", "onBet {0 1 0}"}, {"pm", R"({"cmd":3})", "onResult 0 0 0 ''"}});
    EXPECT_EQ(words(manager.currentMatch, manager.history), " null []");
}

TEST_F(TaiXiu, TheRoomsHistoryReplacesTheOwn)
{
    // An "l5brr" entry is the id, three dice, a part whose number is the win, then bets. "odd" has
    // no colon and is skipped, and the second 48 stays separate instead of being added up. An
    // "l5rr" entry has its id last; a lone die leaves the dice empty.
    play(R"({"cmd":99,"l5brr":["77|1|4|6|x:1500|48:1000|odd|22:500|48:7"],"l5rr":["x|2,2,5|78","x|2|79"]})");
    EXPECT_EQ(show(manager.history),
              "[{77 1500 '' [1 4 6] [{48 1000} {22 500} {48 7}]} {78 0 '' [2 2 5] []} {79 0 '' [] []}]");
    EXPECT_EQ(manager.history.at(0)->listBet.at(0)->getBetName(), "small");
    EXPECT_EQ(manager.history.at(1)->listResultName.size(), 7U);

    JsonArray matches;
    // Thirty matches go in and the last 21 stay, so the first kept is 30 - 21 + 1 = 10.
    for (int id = 1; id <= 30; ++id)
        matches.add(fmt::format("x|1,2,3|{}", id));
    play(JsonObject{{"cmd", 99}, {"l5rr", matches}}.toString());
    ASSERT_EQ(manager.history.size(), 21U);
    EXPECT_EQ(manager.history.front()->getID(), 10);
}

TEST_F(TaiXiu, ThePlainHistoryListsDiceAndWinners)
{
    // Without the bar the whole entry is unreadable, so the dice are empty too and not just the
    // winners.
    const auto history = parseModel<TaiXiuListHistoryModel>(R"({"l5rr":["1,2,3|48,52","1,2,3"]})");
    EXPECT_EQ(show(history->getResults()), "[{[1 2 3] [48 52]} {[] []}]");
}

TEST_F(XocDia, EventsReachTheTable)
{
    // In "cif" the bets are parted by @, an empty part is skipped, and 4 without a coin counts as
    // 0. The number in "or" is mapped, not passed on: 0, 1, 2, 3, 4 become 2, 4, -1, 3, 1, with
    // the flag true for the even ones.
    const Roads roads = {
        {"pm", R"({"cmd":0,"uid":1,"mco":2,"cif":"1:5000@@3:2000@4","cid":9})",
         "onBet {0 1 0} 2 [{1 0 5000} {3 0 2000} {4 0 0}]"},
        {"pm", R"({"cmd":11,"lctv":[{"cid":1,"id":2,"bco":3}]})", "onBet {0 0 0} 0 [{1 2 3}]"},
        {"pm", R"({"cmd":21,"cid":2,"bco":1000})", "onBet {0 0 0} 0 [{2 0 1000}]"},
        {"pm", R"({"cmd":12,"uid":1})", "onCleanBet 1"},
        {"pm", R"({"cmd":2,"oid":-1,"mbc":1,"mxbc":2,"ts":3,"rul":"4,5"})", "onStart -1 1 2 3 4 5"},
        {"pm", R"({"cmd":3,"or":0,"md5r":"d","oid":1,"tem":2,"cid":3,"lctv":[{"cid":4}]})",
         "onResult 2 true 'd' 1 2 3 [{4 0 0}]"},
        {"pm", R"({"cmd":3,"or":1})", "onResult 4 false '' 0 0 0 []"},
        {"pm", R"({"cmd":3,"or":2})", "onResult -1 true '' 0 0 0 []"},
        {"pm", R"({"cmd":3,"or":3})", "onResult 3 false '' 0 0 0 []"},
        {"pm", R"({"cmd":3,"or":4})", "onResult 1 true '' 0 0 0 []"},
        {"pm", R"({"cmd":23,"uid":1,"oid":2,"incl":true,"nn":"An"})", "onBecomeOwner 1 2 true 'An'"},
        {"pm", R"({"cmd":-1,"em":"no"})", "onError 'no'"},
        {"pm", R"({"cmd":1})", ""},
        {"pm", R"({"cmd":99})", ""},
        {"gd",
         R"({"sta":2,"il":true,"md5r":"d","cil":3,"wbt":4,"mid":5,"tcub":6,"twtnm":7,"oid":8,"mbc":9,"noid":10,"cs":11,
             "rgi":12,"mcb":13,"obc":true,"incl":true,"lrm":"1,0,1","cif":[{"uid":1,"cif":[{"cid":2,"bco":3}]}]})",
         "onGetListBet 2 1 'd' 3 4 5 6 7 8 9 10 11 12 13 true false true [1 0 1] [{1 [{2 0 3}]}]"},
        {"gd", R"({"lrm":"","isbevxd":true})", "onGetListBet 0 0 '' 0 0 0 0 0 0 0 0 0 0 0 false true false [] []"},
    };
    expectProtocol({.seated = false}, withSharedRoads(roads));
}

TEST_F(XocDia, OnlyTheOwnCancelForgetsTheLastBets)
{
    // One message places two bets, 5000000000 on 1 and 20 on 3. The result and the new round then
    // make this the last bet match, and the bet on 2 belongs to the next.
    play(R"({"cmd":0,"uid":1,"cif":"1:5000000000@3:20"})");
    EXPECT_EQ(show(manager.tableBets), "[{1 'An' [{1 5000000000} {3 20}]}]");
    play(R"({"cmd":3,"or":3,"ek":"k"})");
    play(R"({"cmd":2})");
    play(R"({"cmd":0,"uid":1,"cif":"2:7"})");

    // Somebody else's cancel must leave both records as they are.
    play(R"({"cmd":12,"uid":2})");
    EXPECT_EQ(show(manager.lastBetMatch), "{77 3 false 'k' [{1 5000000000} {3 20}]}");
    EXPECT_EQ(show(manager.currentMatch->listBet), "[{2 7}]");

    // The own cancel drops the last match altogether but only empties the current one, which
    // stays.
    play(R"({"cmd":12,"uid":1})");
    EXPECT_FALSE(manager.lastBetMatch);
    EXPECT_TRUE(manager.currentMatch->listBet.empty());
}

TEST_F(XocDia, ARoundOpensWithNobodysBetsThoughASnapshotAfterTheLiftBroughtTheLastOnesBack)
{
    // The result already clears the table's bets. The snapshot then fills them again, so the
    // opening of a round has to clear them once more, or the old 7 would count in the new round.
    play(R"({"cmd":0,"uid":1,"cif":"2:7"})");
    play(R"({"cmd":3,"or":3,"ek":"k"})");
    EXPECT_TRUE(manager.tableBets.empty());
    dispatch(manager, "gd", R"({"sta":3,"wbt":0,"cif":[{"uid":1,"cif":[{"cid":2,"id":1,"bco":7}]}]})");
    EXPECT_EQ(show(manager.tableBets), "[{1 'An' [{2 7}]}]");
    play(R"({"cmd":2})");
    EXPECT_TRUE(manager.tableBets.empty());
}

TEST_F(XocDia, ATableThatGoesTakesTheRecordsAlong)
{
    // A finished match and a fresh bet, so that both records are set before the table goes.
    play(R"({"cmd":0,"uid":1,"cif":"2:7"})");
    play(R"({"cmd":3,"ek":"k"})");
    play(R"({"cmd":0,"uid":1,"cif":"2:7"})");
    ASSERT_TRUE(manager.lastBetMatch);
    registration.reset();
    EXPECT_EQ(words(manager.lastBetMatch, manager.currentMatch, manager.tableBets, manager.history),
              " null null [] []");
}

TEST_F(XocDia, KeepsTheLastTwentyMatches)
{
    // The own user bets in the first round alone, yet the later rounds are recorded too.
    play(R"({"cmd":0,"uid":1,"cif":"2:7"})");
    for (int match = 1; match <= 21; ++match) {
        // Doubled braces are literal ones for fmt; round 1 sends {"cmd":3,"ek":"1"}.
        play(fmt::format(R"({{"cmd":3,"ek":"{}"}})", match));
        play(R"({"cmd":2})");
    }
    // Of 21 matches the oldest falls out, so the front is the one with key "2".
    ASSERT_EQ(manager.history.size(), 20U);
    EXPECT_EQ(manager.history.front()->getStrResult(), "2");
    // The rounds since the first had no own bet, so no match is left to bet again from.
    EXPECT_FALSE(manager.lastBetMatch);
}

} // namespace
} // namespace Z708::Core
