/*
 * Pins the JSON that three card games with betting send, and what their managers make of the
 * messages they receive. Roads pair an event with the line that the recording table should hear,
 * or with an empty line for silence. The roads of a test run through one manager, so a start or a
 * list of seats read early shows in later deals. Further tests compare what survives when the
 * table goes, which differs between the games, and how the number of a hand becomes its name.
 */
#include "games/protocol/BettingTables.h"

namespace Z708::Core {
namespace {

// Puts the roads that all three games answer alike before the game's own.
Roads withSharedRoads(Roads roads)
{
    // Commands 4 and 5 reach the same call, which writes the command first so that the table can
    // tell them apart.
    const Roads shared = {
        {"pm", R"({"cmd":23,"gdt":[{"c":1.5,"gci":2,"lpn":[3,4]}]})", "onGroupCoin [{1.5 2 [3 4]}]"},
        {"pm", R"({"cmd":23})", "onGroupCoin []"},
        {"pm", R"({"cmd":24,"c":1,"pn":2})", "onReturnGold 1 2"},
        {"pm", R"({"cmd":28,"cdt":1,"uid":2})", "onChangeGold 1 2"},
        {"pm", R"({"cmd":50,"pn":1,"np":2,"nac":3,"cfl":4,"ier":true})", "onUserLeave 1 2 3 4 true"},
        {"pm", R"({"cmd":4})", "onPassPlay {4 0 0 0 0 0 0 0}"},
        {"pm", R"({"cmd":5})", "onPassPlay {5 0 0 0 0 0 0 0}"},
    };
    roads.insert(roads.begin(), shared.begin(), shared.end());
    return roads;
}

// Keys are parted by blanks and read as themselves, except the one with a pattern: 7 points there
// give "7-points".
constexpr const char* kHandNames = "title_upbo_lower title_mau_thau title_dzach title_thu title_sam_co title_sanh "
                                   "title_thung title_cu title_tu_quy title_thung_pha_sanh title_up_bai title_thoat "
                                   "title_lieng_nut=%d-points title_lieng_anh title_lieng_lieng title_lieng_sap";

template <class Manager, class Table>
struct BettingTest : GameTest<Manager, Table> {
    BettingTest() : GameTest<Manager, Table>(kHandNames) {}
};
using XiTo = BettingTest<XiToMessageManager, XiToTable>;
using Lieng = BettingTest<LiengMessageManager, LiengTable>;
using Poker = BettingTest<PokerMessageManager, PokerTable>;

TEST(BettingRequests, AreWrittenExactly)
{
    // The games do not share codes: a bid is command 3 in the first and 4 in the other two, and
    // giving up is 5 there and 6 in the others. `sendTo(1, 2, "t")` takes the stake first and the
    // seat second.
    expectActions({
        {XiToMessageFactory::getMessageChangeGold(1, 500), R"({"cmd":28,"uid":1,"dtc":500.0})"},
        {XiToMessageFactory::getMessageBid(1, 2), R"({"cmd":3,"mt":1,"st":"","rac":2.0})"},
        {XiToMessageFactory::getMessageNotBid(), R"({"cmd":4})"},
        {XiToMessageFactory::getMessageGiveUp(), R"({"cmd":5})"},
        {XiToMessageFactory::getMessageAcceptBid(), R"({"cmd":1})"},
        {XiToMessageFactory::getMessageFlipCard(), R"({"cmd":29})"},
        {LiengMessageFactory::getMessageChangeGold(1, 500), R"({"cmd":28,"uid":1,"dtc":500})"},
        {LiengMessageFactory::getMessageBid(3, 500), R"({"cmd":4,"pn":3,"st":"","rac":500.0})"},
        {LiengMessageFactory::getMessageNotBid(1), R"({"cmd":5,"pn":1})"},
        {LiengMessageFactory::getMessageGiveUp(1), R"({"cmd":6,"pn":1})"},
        {LiengMessageFactory::getMessageAcceptBid(1, 2.5), R"({"cmd":2,"cc":2.5,"pn":1})"},
        {LiengMessageFactory::getMessageFlipCard(1), R"({"cmd":8,"pn":1})"},
        {PokerMessageFactory::sendDeal(), R"({"cmd":1})"},
        {PokerMessageFactory::sendTo(1, 2, "t"), R"({"cmd":4,"pn":2,"rac":1.0,"st":"t"})"},
        {PokerMessageFactory::sendKhongTo(1), R"({"cmd":5,"pn":1})"},
        {PokerMessageFactory::sendUpBo(1), R"({"cmd":6,"pn":1})"},
        {PokerMessageFactory::sendTheo(1, 2), R"({"cmd":2,"rac":1.0,"pn":2})"},
        {PokerMessageFactory::sendDonTay(1, 2), R"({"cmd":28,"rac":1.0,"uid":2})"},
        {PokerMessageFactory::sendShowHand(), R"({"cmd":8})"},
    });
    expectRequests({
        {XiToMessageFactory::getMessageSendExtCommandRequest(), R"({"c":"gecr","p":{}})"},
        {LiengMessageFactory::getMessageSendKichBackList(), R"({"c":"kam","p":{"scm":2}})"},
    });
}

TEST_F(XiTo, EventsReachTheTable)
{
    // The last two values of a pass are read from "ucc" and "ccn", and the 9 of "cc" is ignored.
    // At the end of a match, entries of "rmi" meet rows by user: 6 has no row and is dropped, 9
    // has no entry and gets zeros, and 8 comes out first though sent second. Without "rmi" no row
    // is reported. A broken reconnect still calls the table with nothing, but one with "iem" false
    // does not.
    const Roads roads = {
        {"pm", R"({"pgf":1,"rfp":2,"lc":[[3,52],[4]],"upi":[{"pn":1,"pos":2,"uid":3,"pst":4,"c":5.5,"dc":[6]}]})",
         "onChiaBai 1 2 [{[3 52]} {[4]}] [{1 2 3 4 5.5 [6]}]"},
        {"pm", R"({"cmd":1,"pn":2,"np":3,"nac":4,"cfl":5,"rac":6,"ucc":7,"cc":9,"ccn":8})",
         "onPassPlay {1 2 3 4 5 6 7 8}"},
        {"pm", R"({"cmd":3})", "onPassPlay {3 0 0 0 0 0 0 0}"},
        {"pm", R"({"cmd":26,"jouhc":true,"rfp":1,"pgf":2,"lc":[3]})", "onNextDealCard true 1 2 [3]"},
        {"pm", R"({"cmd":2})", ""},
        {"pm", R"({"cmd":29})", ""},
        {"em",
         R"({"rd":[[7,-1,9],[8,5,9],[9,-1,9]],
             "rmi":"7,1,50,11,|8,2,5000000000,2,4^5|6,3,1,1,1#8#{\"lpn\":[2,1],\"lc\":[4]}"})",
         "onEndMatch 8 [{8 5000000000 2 2 'title_dzach' [4 5] 4 0 []} {7 50 1 0 'title_upbo_lower' [] -1 0 []} "
         "{9 0 0 0 '' [] -1 0 []}]"},
        {"em", R"({"rd":[[7]]})", "onEndMatch 0 []"},
        {"recodt", R"({"md":{"pst":1,"cfl":2,"cp":3,"nac":4,"dc":[5]},"dau":{"mt":[{"pn":6}],"gdt":[{"c":7}]}})",
         "onReconnect {1 2 3 4 [5]} [{6 0 0 0 0 []}] [{7 0 []}]"},
        {"recodt", "{", "onReconnect null [] []"},
        {"recodt", R"({"iem":false})", ""},
        {"gd", R"({"mt":[{"pn":1}]})", "onUpdateUserInfo [{1 0 0 0 0 []}]"},
        {"gd", "{}", ""},
        {"gd", R"({"mt":5})", "onUpdateUserInfo []"},
    };
    expectProtocol({.jackpot = true}, withSharedRoads(roads));
}

TEST_F(XiTo, KeepsTheSeatsOfTheDealWhileTheTableStays)
{
    // The seats come from the deal. An update without "mt" leaves both in place, one with it
    // replaces them, and the end of the registration empties the list.
    play(R"({"cmd":0,"upi":[{"pn":1},{"pn":2}]})");
    dispatch(manager, "gd", "{}");
    EXPECT_EQ(manager.listUser.size(), 2U);
    dispatch(manager, "gd", R"({"mt":[{"pn":3}]})");
    EXPECT_EQ(show(manager.listUser), "[{3 0 0 0 0 []}]");
    registration.reset();
    EXPECT_TRUE(manager.listUser.empty());
}

TEST_F(XiTo, ItsOwnConfirmationNamesOneRule)
{
    // Of "3|4" the first rule alone is taken.
    EXPECT_EQ(parseModel<XTConfirmStartModel>(R"({"rules":"3|4"})")->getRules(), std::vector{3});
}

TEST_F(Lieng, EventsReachTheTable)
{
    // A start, with command 0 or none, is kept silently, and the next deal brings its 10 and 11.
    // The match end at command 55 drops a kept start, so the deal after it shows 0 0 but still has
    // seat 13. Here a pass reads "cc" and ignores "ucc", the reverse of the game above. In the
    // "rmi" after the $, the first readable piece with the player's seat, 2, is taken: seat 1,
    // "bad" and the second piece for seat 2 are passed over.
    const Roads roads = {
        {"pm", R"({"c":10,"dp":11,"upi":[{"pn":12}]})", ""},
        {"pm", R"({"cmd":1,"ty":1,"dto":2,"abc":3,"cp":4,"p":5,"nac":6,"stm":7,"fprc":8,"lc":[[9]]})",
         "onChiaBai 1 2 3 4 5 6 7 8 [{[9]}] 10 11 [{12 0 0 0 0 []}]"},
        {"gd", R"({"upi":[{"pn":13}]})", "onUpdateUserInfo [{13 0 0 0 0 []}]"},
        {"pm", R"({"cmd":1})", "onChiaBai 0 0 0 0 0 0 0 0 [] 0 0 [{13 0 0 0 0 []}]"},
        {"pm", R"({"cmd":2,"pn":2,"np":3,"nac":4,"cfl":5,"rac":6,"ucc":9,"cc":7,"ccn":8})",
         "onPassPlay {2 2 3 4 5 6 7 8}"},
        {"pm", R"({"cmd":6})", "onPassPlay {6 0 0 0 0 0 0 0}"},
        {"pm", R"({"cmd":8})", ""},
        {"pm", R"({"cmd":26})", ""},
        {"pm", R"({"cmd":0,"c":10})", ""},
        {"pm", R"({"cmd":55,"rd":[[7]]})", "onEndMatch {0 []}"},
        {"pm", R"({"cmd":1})", "onChiaBai 0 0 0 0 0 0 0 0 [] 0 0 [{13 0 0 0 0 []}]"},
        {"em",
         R"({"rd":[[7]],"rmi":"7,2,30,1,4^^5,7#7##x${\"pn\":1,\"dgw\":[{\"c\":1}]}|)"
         R"({\"pn\":2,\"dgw\":[{\"c\":2}]}|bad|{\"pn\":2,\"dgw\":[{\"c\":3}]}"})",
         "onEndMatch {7 [{7 30 2 1 '7-points' [4 5] -1 7 [{2 0 []}]}]}"},
        {"recodt",
         R"({"uid":5000000000.5,"isp":true,"DataResult":{"rd":[[7]]},"mt":{"ty":1,"dc":true,"cp":2,"p":3,"tr":4,
             "cfl":5,"nac":6,"dp":7,"gdt":[{"c":8}],"upi":[{"pn":9}],"lc":[10]}})",
         "onReconnect {5000000000 true {1 true 2 3 4 5 6 false 7 [{8 0 []}] [{9 0 0 0 0 []}] [10]} "
         "{0 [{7 0 0 0 '' [] -1 0 []}]}}"},
        {"recodt", "{}", "onReconnect {0 false null null}"},
        {"gd", R"({"upi":{}})", "onUpdateUserInfo []"},
        {"pm", R"({"cmd":1})", "onChiaBai 0 0 0 0 0 0 0 0 [] 0 0 []"},
    };
    expectProtocol({.jackpot = true}, withSharedRoads(roads));

    // Unlike the next game, this one forgets both the start and the seats when its table goes.
    play(R"({"cmd":0,"upi":[{}]})");
    play(R"({"cmd":1})");
    registration.reset();
    EXPECT_FALSE(manager.startGameModel);
    EXPECT_TRUE(manager.listUser.empty());
}

TEST_F(Poker, EventsReachTheTable)
{
    // A deal repeats the start's 1 and 2 until a match end, after which it shows 0 0 with the
    // seats unchanged. An empty "gd" does clear the seats here, as the later deal shows. In
    // "cards" the hands are parted by a bar and a seat from its cards by a semicolon; 6 has no
    // cards and gets an empty hand. The time to start needs both "tosg" and "to", or nothing is
    // heard.
    const Roads roads = {
        {"pm",
         R"({"cmd":0,"c":1,"dp":2,"sbd":{"abc":3,"pn":4},"bbd":{"abc":5,"pn":6},"dldt":{"abc":7,"pn":8},
             "upi":[{"pn":1,"c":2,"cfl":3,"il":4}]})",
         "onStartGame 1 2 3 4 5 6 7 8 [{1 2 3 4}]"},
        {"pm", R"({"cmd":1,"lc":[[5,6]]})", "onChiaBai [{[5 6]}] 1 2 [{1 2 3 4}]"},
        {"pm", R"({"cmd":2,"cc":7})", "onPassPlay {2 0 0 0 0 0 7 0}"},
        {"pm", R"({"cmd":6})", "onPassPlay {6 0 0 0 0 0 0 0}"},
        {"pm", R"({"cmd":26,"cp":1,"jouhc":true,"lc":[3],"cards":"2;10,11|5;40,41|6"})",
         "onNextDealCard 1 true [3] [{2 [10 11]} {5 [40 41]} {6 []}]"},
        {"pm", R"({"cmd":26,"lc":[3],"cards":"2;10"})", "onNextDealCard 0 false [] []"},
        {"pm", R"({"cmd":30,"lpn":[1],"lc":[2]})", "onOpenCardFake [1] [2]"},
        {"pm", R"({"cmd":"tosg","to":15})", "onTimeOutStart 15"},
        {"pm", R"({"cmd":"tosg"})", ""},
        {"pm", R"({"to":15})", ""},
        {"pm", R"({"cmd":55,"rd":[[7]],"rmi":"7,2,30,9,4^5,3#7##${\"pn\":2,\"dgw\":[{\"c\":2}]}"})",
         "onEndMatch 7 [{7 30 2 9 'title_thung_pha_sanh' [4 5] -1 0 [{2 0 []}]}]"},
        {"pm", R"({"cmd":1})", "onChiaBai [] 0 0 [{1 2 3 4}]"},
        {"em", "{}", "onEndMatch 0 []"},
        {"gd", R"({"dp":1,"mt":[{"pn":2}],"gdt":[{"c":3}],"gc":[4]})", "onUpdateUserInfo 1 [{2 0 0 0}] [{3 0 []}] [4]"},
        {"gd", "{}", "onUpdateUserInfo 0 [] [] []"},
        {"pm", R"({"cmd":1})", "onChiaBai [] 0 0 []"},
        {"recodt", R"({"uid":1})", "onReconnect {1 false null null}"},
    };
    expectProtocol({.star = false}, withSharedRoads(roads));
}

TEST_F(Poker, TheMatchOutlastsTheTable)
{
    // The start and the seats stay readable after the table has gone. The end of the match, which
    // the manager handles without a table, then drops the start but keeps the seat.
    play(R"({"cmd":0,"dp":2,"upi":[{"pn":1}]})");
    play(R"({"cmd":1})");
    registration.reset();
    ASSERT_TRUE(manager.startGameModel);
    EXPECT_EQ(manager.startGameModel->getDealer(), 2);
    EXPECT_EQ(show(manager.listUser), "[{1 0 0 0}]");
    dispatch(manager, "em", "{}");
    EXPECT_FALSE(manager.startGameModel);
    EXPECT_EQ(manager.listUser.size(), 1U);
}

TEST_F(Poker, ItsOwnPotListReadsThePotsEvent)
{
    // The same pot fields as in command 23, read by the game's own model.
    const auto pots = parseModel<PokerListCoinGroupModel>(R"({"gdt":[{"c":1.5,"gci":2,"lpn":[3]}]})");
    EXPECT_EQ(show(pots->listGroupCoin), "[{1.5 2 [3]}]");
}

/// The stored kind and the name of a hand that the server sent as `kind`.
template <class Row>
std::string handOf(int kind, int points = 0)
{
    Row row;
    // The parts are user, seat, gold, kind, an empty list of cards, and points: kind 1 gives
    // "7,1,0,1,,0".
    row.parse(JsonDocument("[7]"), fmt::format("7,1,0,{},,{}", kind, points));
    return fmt::format("{} {}", row.getWinType(), row.getInfo());
}

TEST(BettingResults, NameEachGamesHands)
{
    // Has to be in place before a hand is named, since the names are looked up in its language.
    const GameTexts texts(kHandNames);
    // Kinds beyond a game's range are treated differently. The first game folds 11 into 0 with
    // that name, but 12 becomes 0 with no name; the second stores 0 from 8 on; the third keeps 12
    // as it is, nameless. In the second, 3 and 4 share one name.
    const struct {
        int kind;
        const char *xiTo, *lieng, *poker;
    } cases[] = {
        {-1, "-1 ", "-1 ", "-1 "},
        {0, "0 title_upbo_lower", "0 ", "0 "},
        {1, "1 title_mau_thau", "1 0-points", "1 title_mau_thau"},
        {2, "2 title_dzach", "2 title_lieng_anh", "2 title_dzach"},
        {3, "3 title_thu", "3 title_lieng_lieng", "3 title_thu"},
        {4, "4 title_sam_co", "4 title_lieng_lieng", "4 title_sam_co"},
        {5, "5 title_sanh", "5 title_lieng_sap", "5 title_sanh"},
        {6, "6 title_thung", "6 ", "6 title_thung"},
        {7, "7 title_cu", "7 title_upbo_lower", "7 title_cu"},
        {8, "8 title_tu_quy", "0 ", "8 title_tu_quy"},
        {10, "10 ", "0 ", "10 title_up_bai"},
        {11, "0 title_upbo_lower", "0 ", "11 title_thoat"},
        {12, "0 ", "0 ", "12 "},
    };
    for (const auto& [kind, xiTo, lieng, poker] : cases) {
        EXPECT_EQ(handOf<XTItemEndMatchModel>(kind), xiTo) << kind;
        EXPECT_EQ(handOf<LiengItemEndMatchModel>(kind), lieng) << kind;
        EXPECT_EQ(handOf<PokerItemEndMatchModel>(kind), poker) << kind;
    }
    // Negative points leave the hand without a name instead of writing "-1-points", while the kind
    // is still stored.
    EXPECT_EQ(handOf<LiengItemEndMatchModel>(1, -1), "1 ");
}

} // namespace
} // namespace Z708::Core
