/*
 * Checks the requests and events of two chess games, CoTuong and CoUp. Their common events are
 * listed once in withSharedRoads and run against both managers, followed by the roads of the game
 * itself. The same command number can lead to different callbacks or arguments in the two games,
 * so such commands stay in the separate lists. An empty expected text means that the message must
 * not reach the table.
 */
#include "games/protocol/ChessTables.h"

namespace Z708::Core {
namespace {

// Takes the list by value, so it can extend its own copy and hand that back.
Roads withSharedRoads(Roads roads)
{
    // Cmd 20 without rpi still reports an empty score list, whereas cmd 12 without pgf, a cmd 2
    // with an ERROR_CODE and an empty reconnect stay silent. A change to one of these results has
    // to hold for both games.
    const Roads shared = {
        {"pm", R"({"cmd":12,"pgf":1})", "onBegin 1"},
        {"pm", R"({"cmd":12})", ""},
        {"pm", R"({"cmd":2,"ERROR_CODE":3})", ""},
        {"pm", R"({"cmd":14,"nnxh":"An","pn":1})", "onXinHoa 'An' 1"},
        {"pm", R"({"cmd":15,"nnxt":"An","pn":1})", "onXinThua 'An' 1"},
        {"pm", R"({"cmd":17,"nncf":"An","pn":1,"iat":true})", "onConfirmXinThua 'An' 1 true"},
        {"pm", R"({"cmd":18})", "onAllowShowDrawLose"},
        {"pm", R"({"cmd":19,"pnbk":1,"pnk":2,"pok":3,"vkl":4,"ivkl":5})", "onKillKing {1 2 3 4 5}"},
        {"pm", R"({"cmd":20,"rpi":[{"mco":1,"mct":2,"pnw":3}]})", "onScore [{1 2 3}]"},
        {"pm", R"({"cmd":20})", "onScore []"},
        {"pm", R"({"cmd":9})", ""},
        {"recodt", "{}", ""},
    };
    // Inserting at the front runs the shared roads before those of the game.
    roads.insert(roads.begin(), shared.begin(), shared.end());
    return roads;
}

using CoTuong = GameTest<CoTuongMessageManager, CoTuongTable>;

struct CoUp : GameTest<CoUpMessageManager, CoUpTable> {
    // These names have no value and come back as themselves, so 'lose_duoidai' in an expectation
    // shows that this text was chosen.
    CoUp() : GameTest("lose_duoidai chess_ma chess_phao chess_xe") {}
};

TEST(ChessRequests, AreWrittenExactly)
{
    using Open = CoTuongMessageFactory;
    using Hidden = CoUpMessageFactory;
    // Offering and cancelling a ChapCo write the same body and differ in cmd alone, 7 against 6.
    // CoTuong sends the player number with an undo, while CoUp sends the bare command.
    expectActions({
        {Open::sendDownChess(1, 2, 3, 4, 5, 6, true, "x", "t"),
         R"({"cmd":2,"pn":1,"st":"t","ido":2,"idn":3,"vlc":4,"clo":5,"cln":6,"ikk":true,"cte":"x"})"},
        {Open::sendUndoChess(1), R"({"cmd":4,"pn":1})"},
        {Open::sendChapCo(1, 2, "t", 3, 4),
         R"({"cmd":7,"pn":1,"st":"t","indexCoChap":2,"valueCoChap":3,"colorCoChap":4})"},
        {Open::sendCancleChapCo(1, 2, "t", 3, 4),
         R"({"cmd":6,"pn":1,"st":"t","indexCoChap":2,"valueCoChap":3,"colorCoChap":4})"},
        {Open::sendStatusChapCo(1, true, false, "t"),
         R"({"cmd":8,"pn":1,"beginCoChap":true,"endCoChap":false,"st":"t"})"},
        {Open::sendCauHoa(1), R"({"cmd":9,"pn":1})"},
        {Open::sendXinThua(1), R"({"cmd":10,"pn":1})"},
        {Open::sendConfirmCauHoa(1, "An", true), R"({"cmd":14,"pn":1,"iah":true,"nncf":"An"})"},
        {Open::sendConfirmXinThua(1, "An", false), R"({"cmd":15,"pn":1,"iat":false,"nncf":"An"})"},
        {Hidden::sendUndoChess(), R"({"cmd":4})"},
        {Hidden::sendRequestMoveAgain(), R"({"cmd":21})"},
        {Hidden::sendResponseMoveAgain(false), R"({"cmd":22,"aon":false})"},
        {Hidden::sendConfirmCauHoa(1, "An", true, false), R"({"cmd":14,"pn":1,"iah":true,"ald":false,"nncf":"An"})"},
        {Hidden::sendStatusChapCo(1, "t"), R"({"cmd":8,"pn":1,"st":"t"})"},
        {Hidden::sedLostFocus(1), R"({"cmd":100,"pn":1})"},
    });
}

TEST_F(CoTuong, EventsReachTheTable)
{
    // ERROR_CODE silences cmd 7 even when it is 0, because its presence counts. In the end-match
    // row {8 9 2 1 1510 'won'} the gold 9 is the third value of the rd row, not the 5 beside the
    // id, and 8 with rank 1 moves ahead of 7. The record of 9 is one field short, so its row keeps
    // the id and is otherwise zero or blank. Empty pieces of the history texts are dropped: "a,,b"
    // gives two moves.
    const Roads roads = {
        {"pm", R"({"cmd":0,"pgf":1,"stm":2,"dto":3,"upi":[{"pn":4}],"tiso":[{"mco":5}]})",
         "onChiaBai {1 2 3 [{4 0 0 0 []}] [{5 0 0}]}"},
        {"pm", R"({"cmd":1})", "onChiaBai {0 0 0 [] []}"},
        {"pm",
         R"({"cmd":2,"pn":1,"np":2,"ido":3,"pnw":4,"ttd":5,"ikc":true,"IsChieuBi":true,"htd":"m","arb":[6],"arc":[7]})",
         "onDownChess {1 2 3 4 5 true false true 'm' [6] [7]}"},
        {"pm", R"({"cmd":2,"IsChieuTuong":true})", "onDownChess {0 0 0 0 0 false true false '' [] []}"},
        {"pm", R"({"cmd":3,"pn":1,"np":2})", "onPassPlay 1 2"},
        {"pm", R"({"cmd":4})", ""},
        {"pm", R"({"cmd":6,"pn":1,"arb":[2],"arc":[3],"acs1":[4],"acs2":[5]})", "onChapCo 1 [2] [3] [4] [5]"},
        {"pm", R"({"cmd":7,"arc":[3]})", "onChapCo 0 [] [3] [] []"},
        {"pm", R"({"cmd":7,"ERROR_CODE":0})", ""},
        {"pm", R"({"cmd":8,"pn":1,"beginCoChap":true})", "onStatusChapCo 1 true false"},
        {"pm", R"({"cmd":8,"endCoChap":true})", "onStatusChapCo 0 false true"},
        {"pm", R"({"cmd":13,"pnw":1,"pnl":2})", "onWin 1 2"},
        {"pm", R"({"cmd":16,"nncf":"An","pn":1,"iah":true})", "onConfirmCauHoa 'An' 1 true"},
        {"pm", R"({"cmd":21})", ""},
        {"em", R"({"du":1,"rd":[[7,-5,9],[8,5,9],[9,-6]],"rmi":"7,x,1,2,1490,lost|8,x,2,1,1510,won|9,x,3,1,1500"})",
         "onEndMatch 1 2 [{8 9 2 1 1510 'won'} {7 9 1 2 1490 'lost'} {9 0 0 0 0 ''}]"},
        {"gd", R"({"upi":[{"pn":1}],"tiso":[{"mct":2}],"arb":[3],"arc":[4],"hta":"a,,b","htap":"1,2,"})",
         "onUpdateInfo {[{1 0 0 0 []}] [{0 2 0}] [3] [4] ['a' 'b'] [1 2]}"},
    };
    expectProtocol({}, withSharedRoads(roads));
}

// Unlike an undo, a cmd 16 with an ERROR_CODE still reaches the table; the code is its first
// value, or -1 when there is none.
TEST_F(CoUp, EventsReachTheTable)
{
    // In "4,0;5;;,#6,2" the '#' parts the two sides. Piece 5 has no count and gets 1, piece 4
    // keeps its 0, and the blank entries are skipped. In the end-match rules, 4:2 and 6:1 become
    // "2 chess_ma" and "1 chess_xe"; 5:0 and 1:3 add no text but stay in the rule list.
    const Roads roads = {
        {"pm", R"({"cmd":0,"pgf":1,"dto":3,"stm":4,"bue":[2]})", "onChiaBai 1 3 4 [2]"},
        {"pm", R"({"cmd":2,"pnw":1,"tRTP":2,"bue":[3]})", "onDownChess 1 2 [3]"},
        {"pm", R"({"cmd":3,"np":1,"bue":[2]})", "onPassPlay 1 [2]"},
        {"pm", R"({"cmd":4,"pn":1,"np":2,"adu":true,"cou":3,"hta":"a","htap":"4","arb":[5],"arc":[6]})",
         "onUndoChess 1 2 false true 3 ['a'] [4] [5] [6]"},
        {"pm", R"({"cmd":4,"ERROR_CODE":1})", ""},
        {"pm", R"({"cmd":7})", ""},
        {"pm", R"({"cmd":13,"pnw":1,"lt":true,"dd":1})", "onWin 1 true 1 'lose_duoidai'"},
        {"pm", R"({"cmd":13,"dd":2})", "onWin 0 false 2 ''"},
        {"pm", R"({"cmd":16,"ERROR_CODE":1,"adx":true,"pn":2,"cou":3,"nncf":"An"})",
         "onConfirmCauHoa 1 false true 2 3 'An'"},
        {"pm", R"({"cmd":16,"iah":true})", "onConfirmCauHoa -1 true false 0 0 ''"},
        {"pm", R"({"cmd":21,"nn":"An","pn":1})", "onXinDiLai 'An' 1"},
        {"pm", R"({"cmd":22,"aon":true})", "onConfirmXinDiLai true false"},
        {"pm", R"({"cmd":22,"adu":true})", "onConfirmXinDiLai false true"},
        {"pm", R"({"cmd":23,"ce":"4,0;5;;,#6,2"})", "onChessEat [4 5] [0 1] [6] [2]"},
        {"em", R"({"rd":[[7,-5],[8,5]],"rmi":"7,x,1,2,1490,a|8,x,2,1,1510,b#4:2,5:0,6:1,1:3"})",
         "onEndMatch 2 true '2 chess_ma  1 chess_xe  ' [{4 2} {5 0} {6 1} {1 3}] [{8 0 2 1 1510 ''} {7 0 1 2 1490 "
         "''}]"},
        {"em", R"({"rmi":""})", "onEndMatch 0 false '' [] []"},
        {"gd", R"({"arb":[1],"acs":2,"tRTV":"3,4,5","bue":[6]})", "onUpdateInfo [1] 2 '3,4,5' [6]"},
    };
    expectProtocol({}, withSharedRoads(roads));
}

} // namespace
} // namespace Z708::Core
