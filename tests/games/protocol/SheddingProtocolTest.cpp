/*
 * Checks the protocol of two card games, Tien Len and Sam Loc, in both directions: factories must
 * write exact request JSON, and incoming events must reach a recording table as the right calls.
 * Events common to both stand in kSheddingRoads and are run before each game's own. Further tests
 * cover state that the managers keep between events, the lifetime of registrations, and the notes
 * that explain a player's result. The fixtures supply the manager, the table and the language
 * keys.
 */
#include "fixtures/LogCapture.h"
#include "games/protocol/SheddingTables.h"

namespace Z708::Core {
namespace {

// A "pm" without "cmd" counts as command 0, the deal. In "upi", "st" wins over "pst": the first
// player has 9 and 4 and shows 4, while the second has just "pst" and shows 2. Command 1000 is a
// batch whose "lg" entries are handled as messages of their own, in order. "gd" without "mt"
// causes no call.
const Roads kSheddingRoads = {
    {"pm",
     R"({"cmd":0,"pgf":1,"dto":2,"cfp":3,"stm":4,"aw":true,"mbt":5,"st":"t","lc":[6,7],
         "upi":[{"pn":1,"pos":2,"uid":3,"pst":9,"st":4,"c":[5]},{"pst":2}]})",
     "onChiaBai 1 2 3 4 true 5 't' [6 7] [{1 2 3 4 [5]} {0 0 0 2 []}]"},
    {"pm", R"({"pgf":1})", "onChiaBai 1 0 0 0 false 0 '' [] []"},
    {"pm", R"({"cmd":1,"pn":1,"aw":2,"li":[{"pn":3,"awk":4}]})", "onAutoWin 1 2 [{3 4}]"},
    {"pm", R"({"cmd":3,"pn":1,"ier":true})", "onPassPlay 1 true"},
    {"pm", R"({"cmd":4,"pn":1,"iir":true,"np":2})", "onUserLeave 1 false true 2"},
    {"pm", R"({"cmd":7,"lc":[[3,17,51],[]]})", "onRemainCard [{[3 17 51]} {[]}]"},
    {"pm", R"({"cmd":7})", "onRemainCard []"},
    {"pm", R"({"cmd":8,"cuter":1,"cutee":2,"clo":3,"cwi":4.5})", "onEndRound 1 2 3 4.5"},
    {"pm", R"({"cmd":10,"pn":1,"ier":true,"ihno":2,"li":[3]})", "onNextPlayer 1 true false 2 [3]"},
    {"pm", R"({"cmd":100,"pn":1,"iab":true})", "onActiveLayLuot 1 true"},
    {"pm", R"({"cmd":101,"pn":1})", "onLayLuot 1"},
    {"pm", R"({"cmd":999})", ""},
    {"pm", R"({"cmd":1000,"lg":[{"cmd":3,"pn":2},{"cmd":10,"pn":3,"iir":true}]})",
     "onPassPlay 2 false; onNextPlayer 3 false true 0 []"},
    {"gd", R"({"mt":[{"pn":1}]})", "onUpdateUserInfo [{1 0 0 0 []}]"},
    {"gd", "{}", ""},
    {"resg", "{", "onConfirmStart 0 false false 0 []"},
};

Roads withSharedRoads(Roads roads)
{
    // The shared roads go in front, which makes the deal the first road; expectProtocol replays
    // that one at the end to see that the manager still works.
    roads.insert(roads.begin(), kSheddingRoads.begin(), kSheddingRoads.end());
    return roads;
}

// The words are the language keys behind the result notes, and the expected notes below show the
// keys themselves. Adjacent literals are joined, so the blank at the end of a line keeps two keys
// apart.
struct TienLen : GameTest<TLMNMessageManager, TienLenTable> {
    TienLen()
        : GameTest("endmatch_antrang endmatch_thuatrang endmatch_dentrang endmatch_3b endmatch_lose_3b endmatch_hai "
                   "endmatch_thang13la endmatch_3dt endmatch_4q endmatch_4dt")
    {}
};

struct SamLoc : GameTest<SLMessageManager, SamLocTable> {
    SamLoc()
        : GameTest("endmatch_thoat endmatch_thangtrang samthanhcong samthatbai endmatch_thang endmatch_denbao "
                   "endmatch_chansam endmatch_densam endmatch_thoiheo endmatch_anheo endmatch_chatheo "
                   "endmatch_thoitu4 endmatch_chattu4 endmatch_labai")
    {}
};

TEST(SheddingRequests, AreWrittenExactly)
{
    using Factory = TLMNMessageFactory;
    // Slots of -1 are empty and left out, while 0 is a card and stays, so the request carries
    // [5,17,0].
    const int slots[] = {5, -1, 17, -1, 0};
    expectActions({
        {Factory::getMessageFightCard(slots, "a\"b", 3), R"({"cmd":2,"st":"a\"b","c":[5,17,0],"pn":3})"},
        {SLMessageFactory::getMessageFightCard(std::vector(10, -1), "", 1), R"({"cmd":2,"st":"","c":[],"pn":1})"},
        {Factory::getMessageRequestSkipTurn("t"), R"({"cmd":3,"st":"t","pn":2})"},
        {Factory::getMessageRequestLayLuot(), R"({"cmd":101})"},
        {SLMessageFactory::getMessageRequestSam(true), R"({"cmd":11,"is":true})"},
    });
    // In the start request the fifth argument becomes "isolo" and the sixth "isGopGa", although
    // the JSON writes them the other way round; the differing booleans would expose an exchange.
    // The stake of 5000000000 needs more than 32 bits.
    expectRequests({
        {Factory::getMessageRequestJoinRoom(7, -1), R"({"c":"jr","p":{"rid":7,"pos":-1}})"},
        {Factory::getMessageResponseConfirmStartNewGame(false), R"({"c":"resg","p":{"casm":false}})"},
        {Factory::getMessageStartNewGame(5000000000, 20, "1,2", 4, true, false),
         R"({"c":"rsg","p":{"to":20,"bc":5000000000,"rules":"1,2","cmp":4,"isGopGa":false,"isolo":true}})"},
        {Factory::getMessageRequestExitRoomToLobby("g"), R"({"gr":"g"})"},
    });
    // Controller and request ids are fields of the message beside jsonData, so the text
    // comparisons above do not cover them.
    EXPECT_EQ(Factory::getMessageRequestLayLuot()->controllerId, 1);
    EXPECT_EQ(Factory::getMessageRequestExitRoomToLobby("g")->controllerId, 0);
    EXPECT_EQ(Factory::getMessageRequestExitRoomToLobby("g")->requestId, 45);
}

TEST_F(TienLen, EventsReachTheTable)
{
    // Lists of unequal length are filled up with zeros: one "fr" value for two players gives [5
    // 0]. Command 11, which Sam Loc hears as onSam, is silent here. A result row without "rmi"
    // leaves the list of onEndMatch empty, yet onReconnect shows such a row with zeros. On
    // reconnect "lc" is a comma-separated text, and an empty one means no cards.
    const Roads roads = {
        {"pm", R"({"cmd":2,"pn":1,"lc":[4,5]})", "onDownCards -1 '' 1 [4 5] 3"},
        {"pm", R"({"cmd":2,"pn":1,"lc":[52,53]})", "onDownCards -1 '' 1 [52 53] 0"},
        {"pm", R"({"cmd":2,"ec":3,"em":"no"})", "onDownCards 3 'no' 0 [] 0"},
        {"pm", R"({"cmd":5,"pn":1,"ty":2,"fr":3,"lc":[4]})", "onUserFinish {1 2 3 [4]}"},
        {"pm", R"({"cmd":6,"pn":[1,2],"ty":[3,4],"fr":[5]})", "onListUserFinish [1 2] [3 4] [5 0]"},
        {"pm", R"({"cmd":11,"pn":1})", ""},
        {"em", R"({"du":1,"suc":true,"rmi":"77,x,3:51:20,0,0,1,2,0,0,0,3,1,3","rd":[[77,-5,6,7,0,"An"]]})",
         "onEndMatch 1 true [{77 -5 6 7 'An' 3 0 1 3 [51 20 3] 'endmatch_3b , endmatch_hai2 '}]"},
        {"em", R"({"rd":[[77]]})", "onEndMatch 0 false []"},
        {"recodt",
         R"({"isp":true,"mt":{"cp":1,"pn":2,"tor":3,"iir":true,"lc":"5,9","upi":[{"pn":4}],"rs":[{"pn":6}]},
             "DataResult":{"rd":[[7]]}})",
         "onReconnect true false 1 2 3 false true [5 9] [{4 0 0 0 []}] [{6 0 0 []}] [{7 0 0 0 '' 0 0 0 0 [] ''}]"},
        {"recodt", R"({"dl":true,"mt":{"ier":true,"lc":""}})", "onReconnect false true 0 0 0 true false [] [] [] []"},
    };
    // Tien Len delivers jackpot events as well; the seat and star events keep their default of
    // true.
    expectProtocol({.jackpot = true}, withSharedRoads(roads));
}

TEST_F(TienLen, ResultRowsExplainTheOutcome)
{
    // "rmi" packs rows divided by "|" with fields divided by commas, and a row is found by the
    // player id in front: the last case skips the row of 8 and reads that of 7. Counting from 0,
    // fields 7 to 9 hold 1, 2 and 3 there and give 3dt1, 4q2 and 4dt3. Fields that are absent read
    // as zero, as in "7,x,,-2".
    const std::pair<const char*, const char*> cases[] = {
        {"7,x,,1,0,0,0,0,0,0,2,1,0", "2 1 0 0 [] 'endmatch_antrang '"},
        {"7,x,,-1,0,0,0,0,0,0,2,1,0", "2 -1 0 0 [] 'endmatch_thuatrang , '"},
        {"7,x,,-2", "0 -2 0 0 [] 'endmatch_dentrang , '"},
        {"7,x,0,0,1,-1,0,0,0,0,2,3,1", "2 0 3 1 [0] 'endmatch_lose_3b , endmatch_thang13la '"},
        {"7,x,,0,-1,-2", "0 0 0 0 [] 'endmatch_dentrang , endmatch_thuatrang '"},
        {"8,x,9,1|7,x,,0,0,0,0,1,2,3", "0 0 0 0 [] 'endmatch_3dt1 , endmatch_4q2 , endmatch_4dt3 '"},
    };
    for (const auto& [rmi, expected] : cases) {
        ItemEndMatchModel row;
        row.parse(JsonDocument("[7]"), rmi);
        // Doubled braces are literal ones in fmt. The zeros and the empty name come from "[7]",
        // which holds nothing but the id.
        EXPECT_EQ(show(row), fmt::format("{{7 0 0 0 '' {}}}", expected)) << rmi;
    }
}

TEST_F(TienLen, ResultIsOrderedByPlaceAndTiesAreSwapped)
{
    // Field 11, counting from 0, sets the order: 2, 2 and 1 for players 1, 2 and 3. Player 3
    // therefore comes first, and the tied players appear reversed, as 2 and 1. A stable sort by
    // this field alone would give 3, 1, 2 and fail.
    const auto result =
        parseModel<EndMatchModel>(R"({"rd":[[1],[2],[3]],"rmi":"1,,,0,,,,,,,,2|2,,,0,,,,,,,,2|3,,,0,,,,,,,,1"})");
    std::vector<int> ids;
    for (const auto& row : result->getItemMatch())
        ids.push_back(row->getID());
    EXPECT_EQ(ids, (std::vector{3, 2, 1}));
}

// The manager itself keeps the instant winners. The test fills the list twice, to show that a new
// deal and the end of the registration each empty it.
TEST_F(TienLen, InstantWinnersLastUntilTheNextDealOrTheTableGoes)
{
    const char* win = R"({"cmd":1,"li":[{"pn":3,"awk":4}]})";
    play(win);
    EXPECT_EQ(show(manager.listUserAutoWin), "[{3 4}]");
    play(R"({"cmd":0})");
    EXPECT_TRUE(manager.listUserAutoWin.empty());
    play(win);
    registration.reset();
    EXPECT_TRUE(manager.listUserAutoWin.empty());
}

TEST_F(TienLen, AnOldTableThatGoesLeavesItsSuccessorListening)
{
    play(R"({"cmd":1,"li":[{"pn":3}]})");
    TienLenTable successor;
    // Subscribing the second table already clears the winners, before the first registration is
    // given up.
    Registration next = manager.subscribe(&successor);
    EXPECT_TRUE(manager.listUserAutoWin.empty());

    // The old registration must recognise that the manager now listens to another table and leave
    // it in place. The star event proves it, and giving up the newer registration then detaches
    // its own table.
    registration.reset();
    expectCalls(manager, successor, {{"shlr", "null", "onStar"}});
    next.reset();
    EXPECT_EQ(manager.getListener(), nullptr);
}

TEST_F(TienLen, ARegistrationMayOutliveItsManager)
{
    // The fixture's manager reference belongs to the singleton dropped here, so the rest of the
    // test asks getInstance() again. The old registration must not act on the new manager, even
    // though the same table listens there.
    resetSingletons();
    TLMNMessageManager::getInstance()->setListener(&table);
    registration.reset();
    EXPECT_EQ(TLMNMessageManager::getInstance()->getListener(), &table);
}

TEST_F(TienLen, ATableThatLeavesInTheMiddleOfABatchHearsNoMore)
{
    // The override detaches the table and records nothing. The batch then goes on with command 3,
    // so an empty record shows that no onPassPlay arrived; the manager has to look at its listener
    // again for each entry.
    struct LeavingTable : TienLenTable {
        void onLayLuot(int) override { TLMNMessageManager::getInstance()->setListener(nullptr); }
    } leaving;
    manager.setListener(&leaving);
    expectCalls(manager, leaving, {{"pm", R"({"cmd":1000,"lg":[{"cmd":101},{"cmd":3}]})", ""}});
}

TEST_F(TienLen, ParseErrorsAreLoggedWithTheModelsOwnTexts)
{
    // Must exist before the parsing starts, to catch its lines. The two models differ:
    // ReconnectModel logs a second line with "parse error", AutoWinModel does not.
    LogCapture log;
    parseModel<ReconnectModel>("{x}");
    parseModel<AutoWinModel>("{x}");
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{"parse ReconnectModel json {x}!", "parse error ReconnectModel json {x}!",
                                        "parse AutoWinModel json {x}!"}));

    log.clear();
    // The length 5 keeps the NUL and the text behind it; without a length the string would end at
    // the NUL and be a valid "{}".
    parseModel<ReconnectModel>(std::string("{}\0{}", 5));
    EXPECT_TRUE(log.contains("parse error ReconnectModel json {}")) << "a NUL and more after the root";
}

TEST_F(SamLoc, EventsReachTheTable)
{
    // The order matters, because the sam state carries over from one road to the next. onSam 0 is
    // heard but not stored, so the first two results are ordinary. Then seat 2 calls sam and seat
    // 4 makes an accepted play, so the third result credits user 1, in seat 4, with chansam and
    // gives user 2, in seat 2, samthatbai. On reconnect a missing "iem" counts as true, and "c"
    // and "to" are then ignored.
    const Roads roads = {
        {"pm", R"({"cmd":2,"pn":1,"lc":[48,0,44],"if":true})", "onDownCards -1 1 [48 0 44] 15 false true"},
        {"pm", R"({"cmd":5})", ""},
        {"pm", R"({"cmd":6})", ""},
        {"pm", R"({"cmd":11})", "onSam 0"},
        {"em", R"({"rd":[[1,100],[2,-50],[3,300],[4,100]],"rmi":"1,,4:9,0,0,0,1,3,10|3,,,2,0,0,2,1,0"})",
         "onEndMatch [{3 2 1 2 -1 [] ''} {1 1 3 -4 0 [9 4] '10endmatch_labai '} {4 0 0 0 0 [] ''} {2 0 0 0 0 [] ''}]"},
        // An instant win of kind 3 keeps its own type, which is the number of a loser who never played.
        {"em", R"({"rd":[[1],[3]],"rmi":"1,,,0,0,0,1,3,10|3,,,3,0,0,2,1,0"})",
         "onEndMatch [{1 1 3 -4 0 [] '10endmatch_labai '} {3 2 1 3 -1 [] ''}]"},
        {"pm", R"({"cmd":11,"pn":2})", "onSam 2"},
        {"pm", R"({"cmd":2,"pn":4,"ib":true})", "onDownCards -1 4 [] 0 true false"},
        {"em", R"({"rd":[[1],[2]],"rmi":"1,,,0,0,0,4,1,5|2,,,0,0,0,2,3,1"})",
         "onEndMatch [{1 4 1 8 0 [] 'endmatch_chansam '} {2 2 3 2 0 [] 'samthatbai '}]"},
        {"recodt", R"({"iem":false,"cpn":1,"ppn":2,"to":3,"st":"t","c":[4],"ldc":[5],"mt":[{"pn":6}]})",
         "onReconnect false 1 2 3 't' [4] [5] [{6 0 0 0 []}]"},
        {"recodt", R"({"c":[1,2],"to":20})", "onReconnect true 0 0 0 '' [] [] []"},
    };
    // The default has no jackpot, so those events must cause no call at all.
    expectProtocol({}, withSharedRoads(roads));
}

TEST_F(SamLoc, SamStateFollowsAcceptedPlaysUntilTheNextDeal)
{
    // The words are isSam, its seat, isChanSam, its seat, and isBao. A call from seat 0, a play by
    // the caller and a play with an error code or text change nothing. An accepted play by another
    // seat is noted, and seat 2 replaces seat 1 while isBao stays set. Unlike the instant winners
    // of Tien Len, this state outlasts the table.
    const std::pair<const char*, const char*> steps[] = {
        {R"({"cmd":2,"pn":1})", " false 0 false 0 false"},
        {R"({"cmd":11,"pn":0})", " false 0 false 0 false"},
        {R"({"cmd":11,"pn":3})", " true 3 false 0 false"},
        {R"({"cmd":2,"pn":3})", " true 3 false 0 false"},
        {R"({"cmd":2,"pn":1,"ib":true,"ec":5})", " true 3 false 0 false"},
        {R"({"cmd":2,"em":"refused"})", " true 3 false 0 false"},
        {R"({"cmd":2,"pn":1,"ib":true})", " true 3 true 1 true"},
        {R"({"cmd":2,"pn":2})", " true 3 true 2 true"},
        {"table goes", " true 3 true 2 true"},
        {R"({"cmd":0})", " false 0 false 0 false"},
    };
    for (const auto& [event, expected] : steps) {
        // "table goes" is a marker, not JSON. The string_view makes this a comparison of text; two
        // char pointers would be compared by address. The deal that follows is played with no
        // table listening and must still clear the state.
        if (event == std::string_view("table goes"))
            registration.reset();
        else
            play(event);
        const SamState& sam = manager.sam;
        EXPECT_EQ(words(sam.isSam, sam.samPlayerNo, sam.isChanSam, sam.chanSamPlayerNo, sam.isBao), expected) << event;
    }
}

TEST_F(SamLoc, ResultRowsExplainTheOutcome)
{
    // The rows below put the player in seat 2 (field 6, counting from 0), so ownSam makes that
    // player the caller and otherSam someone else.
    const SamState ownSam{.isSam = true, .samPlayerNo = 2};
    const SamState otherSam{.isSam = true, .samPlayerNo = 3};
    // The same row reads differently by state: with 10 in field 8, a loser gets 10endmatch_labai
    // in a plain round and no note when another seat called sam. Likewise the 7 in field 3 gives
    // endmatch_thangtrang, but samthanhcong for the caller. Card lists come out with the higher
    // number first, 39:41 as [41 39].
    const struct {
        SamState sam;
        const char* rmi;
        const char* expected;
    } cases[] = {
        {{}, "7,,,0,0,0,2,1,0", "1 9 0 [] 'endmatch_thang '"},
        {{}, "7,,,0,0,0,2,3,10", "3 3 0 [] '10endmatch_labai '"},
        {{.isBao = true}, "7,,,0,0,0,2,3,10", "3 0 0 [] '10endmatch_labai '"},
        {{.isBao = true}, "7,,,0,0,0,2,3,0,-1", "3 -1 0 [] 'endmatch_denbao '"},
        {{},
         "7,,,0,-2,-1,2,3,0,0,4,5",
         "3 0 0 [] 'endmatch_thoiheo-2 , endmatch_chatheo4 , endmatch_thoitu4-1 , "
         "endmatch_chattu45 '"},
        {{}, "7,,,0,1,0,2,3,0,0,0,0,,,true", "3 0 0 [] 'endmatch_thoat , endmatch_anheo1 '"},
        {{}, "7,,,7,0,0,2,1", "1 9 0 [] 'endmatch_thangtrang '"},
        {{}, "7,,39:41,1,0,0,2,1", "1 1 4 [41 39] ''"},
        {{}, "7,,40,1,0,0,2,1", "1 1 5 [40] ''"},
        {{}, "7,,6:9,4,0,0,2,1", "1 4 2 [9 6] ''"},
        {{}, "7,,,4,0,0,2,1", "1 4 -1 [] ''"},
        {ownSam, "7,,,7,0,0,2,1", "1 1 0 [] 'samthanhcong '"},
        {ownSam, "7,,,0,-1,0,2,1", "1 1 0 [] 'samthanhcong '"},
        {ownSam, "7,,,0,-1,0,2,3,4,0,0,0,,,true", "3 2 0 [] 'endmatch_thoat , samthatbai - endmatch_thoiheo-1 '"},
        {otherSam, "7,,,0,0,0,2,3,10,-1", "3 -2 0 [] 'endmatch_densam '"},
        {otherSam, "7,,,0,0,0,2,3,10", "3 0 0 [] ''"},
    };
    for (const auto& [sam, rmi, expected] : cases) {
        // The row takes the sam state at construction, before parse, which needs it to choose the
        // note.
        SLItemEndMatchModel row(sam);
        row.parse(JsonDocument("[7]"), rmi);
        EXPECT_EQ(show(row), fmt::format("{{7 2 {}}}", expected)) << rmi;
    }
}

} // namespace
} // namespace Z708::Core
