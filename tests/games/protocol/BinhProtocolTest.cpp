/*
 * Checks both directions of the Binh protocol: the JSON that the request factory writes, and the
 * listener calls that incoming messages cause. A road holds a command, a payload and the text
 * BinhTable should record, where an empty text means that no callback may be reached.
 */
#include "games/protocol/BinhTable.h"

namespace Z708::Core {
namespace {

struct MauBinh : GameTest<BinhMessageManager, BinhTable> {
    // The sign of the count picks the title and its size fills the %d: -3 gives 'lost3', 0 gives
    // 'won0'.
    MauBinh() : GameTest("title_win_chi=won%d title_lose_chi=lost%d") {}
};

TEST(MauBinhRequests, AreWrittenExactly)
{
    using Factory = BinhMessageFactory;
    const std::vector<int> arrangement = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    // toWireText reverses the 13 cards and cuts them into groups of three, five and five.
    // toWireOrder drops -1 and reverses, so {1, -1, 3} becomes [3,1].
    expectActions({
        {Factory::getMessageRequestSendListCard(Factory::toWireText(arrangement), 2),
         R"({"c":"12,11,10-9,8,7,6,5-4,3,2,1,0","pn":2,"cmd":8})"},
        {Factory::getMessageRequestSendFinishBinh(Factory::toWireOrder({1, -1, 3}), 2, ""),
         R"({"c":[3,1],"pn":2,"cmd":1,"st":""})"},
        {Factory::getMessageRequestSendAutoWin({-1, 0}, 2, "t"), R"({"c":[0],"pn":2,"cmd":3,"st":"t"})"},
        {Factory::getMessageRequestSendChangeCard(1, "t"), R"({"pn":1,"cmd":2,"st":"t"})"},
    });
}

TEST_F(MauBinh, EventsReachTheTable)
{
    // A player number of -1 and a missing one are both silent. End-match rows come from rmi, so rd
    // alone yields an empty list; 8 is reported ahead of 7 although 7 is sent first, and the
    // single card of 7 is filled up to 13 entries with 53.
    const Roads roads = {
        {"pm", R"({"cmd":0,"mbt":1,"lc":[2]})", "onChiaBai 1 [2]"},
        {"pm", R"({"cmd":1,"pn":1})", "onBinhFinish 1"},
        {"pm", R"({"cmd":2,"pn":1})", "onChangeCardFinish 1"},
        {"pm", R"({"cmd":1,"pn":-1})", ""},
        {"pm", R"({"cmd":2})", ""},
        {"pm", R"({"cmd":3,"pn":1})", ""},
        {"pm", R"({"cmd":4,"rs":[[1,2,3,4,5,6,7,8,9,"An"],[1]],"lc":[[10]],"rul":[true]})",
         "onViewAll [{1 2 3 4 5 6 7 8 9 'An' [10] true} {1 0 0 0 0 0 0 0 0 '' [] false}]"},
        {"em", R"({"du":1,"rd":[[7,-3],[8,10]],"rmi":"#7_9_-3@8_5,6_0_1_2_3_4_0_0_0_B"})",
         "onEndMatch {1 [{8 0 1 2 3 4 true 'won0' [5 6]} "
         "{7 -3 0 0 0 0 false 'lost3' [9 53 53 53 53 53 53 53 53 53 53 53 53]}]}"},
        {"em", R"({"rd":[[7]]})", "onEndMatch {0 []}"},
        {"recodt",
         R"({"Status":"DEALING","RemainTime":1.9,"IsReady":1,"RoomID":2,"MauBinhType":3,"MyCards":[4],
             "PlayerList":{"md":[{"pn":5,"pos":6,"uid":7.0,"st":1}]},"DataResult":{"du":8},"ResultMatch":{"rs":[]}})",
         "onReconnect 'DEALING' 1 true 2 3 [4] [{5 6 7 1 []}] {8 []} {[]}"},
        {"recodt", "{}", "onReconnect '' 0 false 0 0 [] [] null null"},
        {"gd", R"({"md":[{"pn":1}]})", "onUpdateUserInfo [{1 0 0 0 []}]"},
        {"gd", R"({"mt":[]})", ""},
    };
    expectProtocol({.jackpot = true}, roads);
}

} // namespace
} // namespace Z708::Core
