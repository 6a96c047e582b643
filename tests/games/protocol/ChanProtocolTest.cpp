/*
 * Checks the Chan protocol three ways: the exact JSON of requests, the listener calls a message
 * causes, and the last card the manager remembers. One message can cause several calls, which an
 * expectation joins with "; " in the order they must arrive, the move before the onNextPlayer that
 * follows it. The last test feeds one manager step by step, so its rows depend on those above
 * them.
 */
#include "games/protocol/ChanTable.h"

namespace Z708::Core {
namespace {

struct Chan : GameTest<ChanMessageManager, ChanTable> {
    // A name given without a value comes back as itself, so an expected string shows which text
    // was looked up.
    Chan() : GameTest("Chan_Dia_U Chan_Tom Chan_Number_Tam Chan_Type_Vann Xuong_Cuoc Chan_Bao Chan_GaNhai Chan_Thoat")
    {}
};

TEST(ChanRequests, AreWrittenExactly)
{
    using Factory = ChanMessageFactory;
    // The first argument of Chiu, Duoi and BoChiu is the player, although the card is written
    // first in the JSON: (3, 17) gives c 17 and pn 3. Several other calls pass just 1, and there
    // the key (pn, c or chg) is what tells them apart.
    expectActions({
        {Factory::getMessageRequestSendBocNoc(1), R"({"pn":1,"cmd":4})"},
        {Factory::getMessageRequestSendDanhBai(1), R"({"c":1,"cmd":2})"},
        {Factory::getMessageRequestSendAnBai(1, 2, 3, 4), R"({"pn":1,"prp":2,"c":3,"ca":4,"cmd":3})"},
        {Factory::getMessageRequestSendU(), R"({"cmd":98})"},
        {Factory::getMessageRequestSendChiu(2, 40, {41, 42, 43}), R"({"c":40,"lc":[41,42,43],"pn":2,"cmd":8})"},
        {Factory::getMessageRequestSendTraCua(1), R"({"c":1,"cmd":6})"},
        {Factory::getMessageRequestSendDuoi(3, 17), R"({"c":17,"pn":3,"cmd":5})"},
        {Factory::getMessageRequestSendBoChiu(3, 17), R"({"c":17,"pn":3,"cmd":95})"},
        {Factory::getMessageRequestSendXemNoc(), R"({"cmd":55})"},
        {Factory::getMessageRequestSendListCuoc(1, {2, 3}), R"({"csl":[2,3],"pn":1,"cmd":96})"},
        {Factory::getMessageRequestSendChonNoc(1), R"({"chg":1,"cmd":97})"},
    });
}

// In the end-match text, '@' parts the player records from the summary. In "2*wrong;4_9;1;10
// diem;101;An" the 2 is the type, "wrong" the rejected text, and 4 and 9 become Chan_Dia_U and
// Chan_Tom, joined to "= 10 diem". The cards [3 7 40] come from the record of 101, the user named
// in the summary. On reconnect, a summary that lacks the final name loses its result lines and
// keeps the coin line.
TEST_F(Chan, EventsReachTheTable)
{
    // The time-out handed to onNextPlayer depends on the command: 2, 4 and 6 pass "to", or 0
    // without it, while 3, 5, 8, 95 and 97 pass -1, even though the cmd 3 payload holds to 7. An
    // "em" text turns cmd 2, 5 and 53 into onErrorMess, but 50 and 97 run as usual. In an "em"
    // message it blanks the result, du included.
    const Roads roads = {
        {"pm",
         R"({"stm":1,"st":"t","dto":2,"cfp":3,"dpn":4,"gc":5.9,"lc":[6],"upi":[{"uid":7,"pn":8,"pos":9}],"pgf":2})",
         "onChiaBai 1 't' 2 3 4 5 [6] [{7 8 9}]; onUserChonNoc 2"},
        {"pm", R"({"cmd":2,"c":5,"pn":2,"np":3,"na":88,"to":20,"rct":12,"gn":true})",
         "onDownCard {5 2 12 true false}; onNextPlayer 3 88 20"},
        {"pm", R"({"cmd":4,"gn":1,"end":true})", "onGetCard {0 0 0 false true}; onNextPlayer 0 0 0"},
        {"pm", R"({"cmd":3,"b":2,"pn":1,"ic":true,"prp":3,"lc":[4],"np":5,"na":6,"to":7})",
         "onBAO 2 1; onAnChan true 2 3 [4]; onNextPlayer 5 6 -1"},
        {"pm", R"({"cmd":5,"c":1,"np":2,"na":3})", "onDuoi 1; onNextPlayer 2 3 -1"},
        {"pm", R"({"cmd":6,"c":1,"crv":2,"end":true,"np":3,"na":4,"to":5})", "onTraCua 1 2 true; onNextPlayer 3 4 5"},
        {"pm", R"({"cmd":8,"c":1,"nbc":2,"ndtc":3,"lc":[4],"np":5})", "onChiu 1 2 3 [4]; onNextPlayer 5 0 -1"},
        {"pm", R"({"cmd":95,"pn":1,"end":true,"np":2})", "onBoChiu 1 true; onNextPlayer 2 0 -1"},
        {"pm", R"({"cmd":2,"em":"no","pn":1})", "onErrorMess 'no' 1"},
        {"pm", R"({"cmd":5,"em":"no","pn":1})", "onErrorMess 'no' 1"},
        {"pm", R"({"cmd":53,"em":"no","pn":1})", "onErrorMess 'no' 1"},
        {"pm", R"({"cmd":13,"msgg":"m","c":2500.9,"tvg":1,"luvg":[{"uid":2,"dng":3,"gc":4}]})",
         "onGaNhai 'm' 2500 1 [{2 3 4}]"},
        {"pm", R"({"cmd":50,"pn":1,"end":true,"em":"x"})", "onUserLeave 1 true"},
        {"pm", R"({"cmd":53,"ty":1,"pn":2,"cbu":[12,40],"csl":[3],"lc":[4]})",
         "onUserU 1 2 ' Chan_Number_Tam Chan_Type_Vann' [3] [4]"},
        {"pm", R"({"cmd":55,"pn":1,"lc":[2]})", "onXemNoc 1 [2]"},
        {"pm", R"({"cmd":97,"chg":1,"cfp":2,"pgf":3,"na":4,"em":"x"})", "onChonCai 1 2; onNextPlayer 3 4 -1"},
        {"pm", R"({"cmd":98})", ""},
        {"pm", R"({"cmd":99,"uid":5000000000,"c":1,"iuct":true,"to":2})", "onUserHaveU 5000000000 1 true 2"},
        {"pm", R"({"cmd":100,"gc":1500.7})", "onTotalCoinGa 1500"},
        {"pm", R"({"cmd":999,"uid":1,"m":"m"})", "onChuaTronBai 1 'm'"},
        {"em",
         R"({"du":1,"suc":true,"rd":[[101,500,0,0,0,"An"],[102,-500,0,0,0,"Ba"]],"rmi":)"
         R"("101,1,3_7_40,5,0,0,6,1,0,1,1|102,2,,0,2,5,0,0,1,0,0|103@2*wrong;4_9;1;10 diem;101;An"})",
         "onEndMath 1 1 2 'wrong' 'Chan_Dia_U - Chan_Tom = 10 diem' 1 101 'An Xuong_Cuoc' [4 9] [3 7 40] "
         "[{101 1 5 6 true true} {102 2 0 0 false false} {103 0 0 0 false false}] ['An' 'Ba'] "
         "[': 500 ' ': -500 Chan_Bao;Chan_GaNhai-3;Chan_Thoat']"},
        {"em", R"({"em":"x","du":1,"rmi":"1"})", "onEndMath 0 0 0 '' '' 0 0 '' [] [] [] [] []"},
        {"em", "{", ""},
        {"recodt",
         R"({"uid":1,"isp":true,"mt":{"husu":true,"gc":2,"st":"t","lcd":3,"tor":4,"rct":5,"c":[6],"cp":7,"na":8,"upi":[
             {"uid":1,"Name":"An","gnt":2,"pst":3,"b":1,"sc":4,"pn":5,"pos":6,"ccl":[[7]],"bct":[8],"csd":[9]}]}})",
         "onReconnect 1 true '' {true 2 't' 3 4 5 [6] [{1 'An' 2 3 true 4 5 6 [[7]] [8] [9]}]}; onNextPlayer 7 8 -1"},
        {"recodt", R"({"DataResult":{"rd":[[101,500,0,0,0,"An"]],"rmi":"101@2*wrong;9;1;4;101;An"}})",
         "onReconnect 0 false 'An Xuong_Cuoc\nChan_Tom = 4\nwrong\nAn: 500 \n' null"},
        {"recodt", R"({"DataResult":{"rd":[[101,500,0,0,0,"An"]],"rmi":"101@2*wrong;9;1;4;101"}})",
         "onReconnect 0 false 'An: 500 \n' null"},
        {"gd", R"({"gc":1,"st":"t","rct":2,"mt":[{"b":true,"csd":[9]}]})",
         "onUpdateUserInfo 1 't' 2 [{0 '' 0 0 true 0 0 0 [] [] []}]"},
    };
    expectProtocol({}, roads);
}

TEST_F(Chan, RemembersTheLastCardPutOnTheTable)
{
    // Commands 2, 4 and 6 set the pair, while 3 and 8 leave it alone although they carry a card. A
    // reconnect replaces it if there is match data, and an empty one keeps 7 and 3. The refused
    // draw at the end must not overwrite 8 and 4.
    const Roads steps = {
        {"pm", R"({"cmd":3,"c":9,"pn":4})", " -1 0"},        {"pm", R"({"cmd":2,"c":5,"pn":1})", " 5 1"},
        {"pm", R"({"cmd":8,"c":9,"pn":4})", " 5 1"},         {"pm", R"({"cmd":4,"c":6,"pn":2})", " 6 2"},
        {"pm", R"({"cmd":6,"c":7,"pn":3})", " 7 3"},         {"recodt", "{}", " 7 3"},
        {"recodt", R"({"mt":{"lcard":8,"prp":4}})", " 8 4"}, {"pm", R"({"cmd":4,"em":"not your turn","pn":1})", " 8 4"},
    };
    // Dropping the registration first means the pair has to be tracked with no table listening.
    registration.reset();
    for (const auto& [command, json, expected] : steps) {
        dispatch(manager, command, json);
        // words puts a space before each value, which is why the expected strings begin with one.
        // The payload is printed on failure to show which step broke.
        EXPECT_EQ(words(manager.lastCard, manager.lastPlayerNo), expected) << json;
    }
}

} // namespace
} // namespace Z708::Core
