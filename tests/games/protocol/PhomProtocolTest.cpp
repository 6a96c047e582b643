/*
 * Checks the Phom protocol: exact request JSON, the listener calls each message causes, and the
 * record of piles, eaten cards and phoms that the manager keeps between messages. The record tests
 * play a short sequence and then read the manager directly, so their steps build on one another.
 * The last test parses result records by themselves and compares the win rank and note text drawn
 * from them.
 */
#include "games/protocol/PhomTable.h"

namespace Z708::Core {
namespace {

struct Phom : GameTest<PhomMessageManager, PhomTable> {
    // The names have no values and come back as themselves, which lets the notes be compared as
    // lists of names.
    Phom()
        : GameTest("u_uk u_den u_tron u_thuong u_khan u_denanlao u_donghoathuong u_donghoatrang u_thong u_mom u_quit "
                   "u_anga u_bianga u_anchot u_bianchot u_ank u_biank u_vong u_diem")
    {}

    // The doubled braces are how fmt writes a literal brace, so (4, 1) plays
    // {"cmd":2,"c":4,"pn":1}.
    void discard(int card, int playerNo) { play(fmt::format(R"({{"cmd":2,"c":{},"pn":{}}})", card, playerNo)); }
    // Prints the discard piles in seat order and then the eaten cards, as in "[[4 9] [] [20]
    // []][30]". The piles are copied into a vector so that show prints them as one list.
    std::string piles() const
    {
        return show(std::vector(manager.listDownCard.begin(), manager.listDownCard.end())) + show(manager.listEatCard);
    }
};

TEST(PhomRequests, AreWrittenExactly)
{
    using Factory = PhomMessageFactory;
    // The first entry is filled by hand; the second in the request is left at its defaults and
    // must still be written, as ph 0 with an empty list.
    PhomListCardSendCardModel send;
    send.setPhomID(1);
    send.listCard = {2, 3};
    expectActions({
        {Factory::getMessageDownCard(7), R"({"cmd":2,"c":7})"},
        {Factory::getMessageRequestSendAnPhom(1, 2, "t", {3, 4}), R"({"c":1,"prp":2,"st":"t","lc":[3,4],"cmd":3})"},
        {Factory::getMessageRequestSendDownPhom({1, 2}), R"({"lc":[1,2],"cmd":4})"},
        {Factory::getMessageRequestSendDoiPhom(1, "t", {2}), R"({"id":1,"st":"t","lc":[2],"cmd":5})"},
        {Factory::getMessageRequestSendGetCard(), R"({"cmd":6})"},
        {Factory::getMessageRequestSendCard({send, {}}), R"({"pl":[{"ph":1,"lc":[2,3]},{"ph":0,"lc":[]}],"cmd":7})"},
        {Factory::getMessageRequestSendListPhomSelect({1}, {2}, "t", {3}, {4}),
         R"({"lc":[1],"lpns":[2],"st":"t","sc":[3],"lpa":[4],"cmd":14})"},
        {Factory::getMessageUserRequestU(), R"({"cmd":15})"},
        {Factory::getMessageRequestSkipSendCard(), R"({"cmd":94})"},
    });
}

// A few payloads are reshaped on the way. In cmd 7 the id of a phom is taken from ph when present,
// so id 3 with ph 7 becomes 7. Cmd 55 has three lists to fill, so the third takes whatever
// remains: [3,4] and [5] become [3 4 5]. Cmd 1000 unpacks its list and handles the entries in
// order. In "gd", a phom takes the seat of the player it is listed under, so pn 9 below seat 2
// prints as 2.
TEST_F(Phom, EventsReachTheTable)
{
    // Order matters near the end: the cmd 53 for player 2 must stay before the second "em", which
    // then reports 2 and true instead of 0 and false. The same record "1,0,9,0,0,0,0,0,1" gives
    // rank 8 with u_mom before it, and rank 0 without u_mom after it. A refused cmd 2 still calls
    // back, with zeros in place of its card.
    const Roads roads = {
        {"pm", R"({"dto":1,"pgf":3,"aw":true,"stm":4,"st":"t","lc":[5],"upi":[{"pn":1,"uid":5000000000,"pos":2},7]})",
         "onChiaBai 1 3 true 4 't' false [5] [{1 5000000000 2 0}]; onNextPlayer 3 2"},
        {"pm", R"({"cmd":1,"ty":1,"pn":2,"nu":3,"pl":[[4,5],6]})", "onAutoWin {1 2 3 [{0 0 false 0 [] [4 5]}]}"},
        {"pm", R"({"cmd":2,"c":9,"pn":1,"np":2,"na":90,"vhp":true,"nch":true})",
         "onDownCard 2 9 1; onVongHaPhom; onChotHa 1; onNextPlayer 2 90"},
        {"pm", R"({"cmd":2,"em":"x","c":5})", "onDownCard 0 0 0; onNextPlayer 0 0"},
        {"pm",
         R"({"cmd":3,"ph":{"eac":20,"pn":3,"il":true,"id":4,"ac":[20],"lc":[21,22,23]},"pn":4,"np":4,"na":2,"psk":1,
             "sta":5,"mcd":6,"crv":7,"akv":8,"ag":9,"ich":true,"ak":10})",
         "onAnPhom {20 3 true 4 [20] [21 22 20]} 4 5 6 7 8 9 true 10; onNextPlayer 4 2; onMoveCard 1 3 9"},
        {"pm", R"({"cmd":4,"pn":1,"np":2,"na":3,"end":true,"pl":[{"ph":4,"lc":[5]}],"ph":[{"id":6}]})",
         "onListPhom 1 true [{4 [5]}] [{0 0 false 6 [] []}]; onNextPlayer 2 3"},
        {"pm", R"({"cmd":14})", "onListPhom 0 false [] []; onNextPlayer 0 0"},
        {"pm", R"({"cmd":5,"pn":1,"ph":{"id":2},"phc":{"id":3},"vhp":true,"lpa":[{"id":4}]})",
         "onDoiPhom 1 {0 0 false 2 [] []} {0 0 false 3 [] []} [{0 0 false 4 [] []}]; onVongHaPhom"},
        {"pm", R"({"cmd":6,"c":1,"rct":2,"pn":3,"na":4})", "onGetCard -1 1 2; onNextPlayer 3 4"},
        {"pm", R"({"cmd":6,"ec":0})", ""},
        {"pm", R"({"cmd":7,"pn":1,"np":2,"na":3,"end":true,"pl":[{"id":3,"ph":7,"lc":[9]},{"id":3}]})",
         "onSendCard 1 true [{0 0 false 7 [] [9]} {0 0 false 3 [] []}]; onNextPlayer 2 3"},
        {"pm", R"({"cmd":12,"lc":[{"cr":[1],"pl":[{"id":2}]}]})", "onRemainCard [{[1] [{0 0 false 2 [] []}]}]"},
        {"pm", R"({"cmd":16,"pst":true,"pn":1})", "onUserHaveU true 1"},
        {"pm", R"({"cmd":50,"pn":1,"sta":2,"np":3,"na":4})", "onUserLeave 1 2; onNextPlayer 3 4"},
        {"pm", R"({"cmd":54,"pn":1,"csd":[2,9],"ty":3,"c":4,"prp":5,"idowned":true})", "onReturnCard 1 2 3 4 5 1"},
        {"pm", R"({"cmd":55,"lc":[[1],[2],[3,4],[5]]})", "onListCardDownPhom [1] [2] [3 4 5]"},
        {"pm", R"({"cmd":1000,"lg":[{"cmd":94,"pn":1,"end":true,"np":2,"na":3},{"cmd":16}]})",
         "onSkipSendCard 1 true; onNextPlayer 2 3; onUserHaveU false 0"},
        {"em", R"({"du":5000000000,"suc":true,"rd":[[1,-2.9,3,4,5,"An",6]],"rmi":"1,0,9,0,0,0,0,0,1|2"})",
         "onEndMath 5000000000 1 0 false [{1 -2 3 4 5 'An' 6}] [{1 8 0 'u_mom u_diem9'} {2 0 0 'u_diem0'}]"},
        {"pm", R"({"cmd":53,"pn":2})", "onUserU {0 2 0 []}"},
        {"em", R"({"rmi":"1,0,9,0,0,0,0,0,1|2,,,,,,,,,1"})",
         "onEndMath 0 0 2 true [] [{1 0 0 'u_diem9'} {2 0 0 'u_quit u_diem0'}]"},
        {"gd",
         R"({"nch":1,"rct":2,"ri":3,"upi":[{"pn":2,"uid":4,"pos":5,"ul":true,"csd":[6],
             "pl":[{"eac":10,"pn":9,"lc":[0,11]},{"eac":0,"lc":[1,2]}]},{}]})",
         "onUpdateUserInfo 1 2 3 [{2 4 5 1} {0 0 0 0}] [{[6]} {[]}] [{10 2 false 0 [] [10 11]} {0 2 false 0 [] [1 "
         "2]}]"},
        {"recodt",
         R"({"mt":{"prp":1,"na":2,"cp":3,"rct":4,"nch":5,"lcard":6,"ri":7,"hu":true,"lpgn":[{"ph":8,"lc":[9]}],
             "lpcd":[[10]],"upi":[{"pos":1,"ul":true,"pn":2,"Name":"An","uid":3,"cr":[4],"csd":[5],
             "pl":[{"eac":1,"pn":2,"il":true,"id":3,"ac":[4],"lc":[5]}]}]}})",
         "onReconnect 1 2 3 4 5 6 7 true [{8 [9]}] [{[{[10]}]}] "
         "[{1 true 2 false 'An' 3 [4] [5] [{{1 2 true 3 [4] [5]}}]}] [] []"},
        {"recodt", R"({"DataResult":{"rd":[[11,-200,3000,5,6,"An",7]],"rmi":"11,0,9,0,0,0,0,0,1"}})",
         "onReconnect 0 0 0 0 0 0 0 false [] [] [] [{11 -200 3000 0 0 'An' 0}] [{11 8 0 'u_mom u_diem9'}]"},
    };
    expectProtocol({.jackpot = true}, roads);
}

TEST_F(Phom, AnEatTakesTheDiscardAndEvensThePiles)
{
    discard(4, 1);
    discard(9, 1);
    discard(20, 3);
    discard(30, 3);
    // Seat 5 has no pile among the four, so this card must leave no trace.
    discard(40, 5);
    // Card 30 leaves pile 3 for the eaten list. Here psk names that same pile, so no card crosses
    // over.
    play(R"({"cmd":3,"ph":{"eac":30,"pn":3},"psk":3})");
    EXPECT_EQ(piles(), "[[4 9] [] [20] []][30]");
    // A refused eat must change nothing; the next check would show it if it did.
    play(R"({"cmd":3,"em":"refused"})");
    // Card 20 leaves pile 3 empty, and then the last card of pile 1, the 9, moves over to fill the
    // gap.
    play(R"({"cmd":3,"ph":{"eac":20,"pn":3},"psk":1})");
    EXPECT_EQ(piles(), "[[4] [] [9] []][30 20]");
    EXPECT_TRUE(manager.checkEatCard(20));
    // A seat without a pile answers -1 instead of reading outside the piles.
    EXPECT_EQ(manager.getLastDownCard(5), -1);

    // A new deal clears both the piles and the eaten cards.
    play(R"({"cmd":0})");
    EXPECT_EQ(piles(), "[[] [] [] []][]");
}

TEST_F(Phom, TheRecordFollowsPhomsAsTheyChange)
{
    play(R"({"cmd":4,"ph":[{"id":1,"pn":1,"lc":[1,2]},{"id":2,"pn":1,"lc":[5,6]},{"id":7,"pn":2,"lc":[9]}]})");
    // Phom 7 is known, so 12 and 13 are added after its 9. Phom 8 is not, and sending to it must
    // not create it: the lookup returns id -1.
    play(R"({"cmd":7,"pl":[{"ph":7,"lc":[12,13]},{"ph":8,"lc":[14]}]})");
    EXPECT_EQ(manager.getPhom(7).listCard, (std::vector{9, 12, 13}));
    EXPECT_EQ(manager.getPhom(8).getPhomId(), -1);

    // The new phom [2 5] shares the 2 with phom 1 and the 5 with phom 2, so it replaces both, and
    // seat 4 lists it twice while seat 1 has none left. Phom 7 shares no card with [30] but
    // matches by id, so its cards are replaced, not extended.
    play(R"({"cmd":4,"ph":[{"id":3,"pn":4,"lc":[2,5]},{"id":7,"pn":2,"lc":[30]}]})");
    EXPECT_EQ(show(manager.getListphom(4)), "[{0 4 false 3 [] [2 5]} {0 4 false 3 [] [2 5]}]");
    EXPECT_EQ(show(manager.getListphom(2)), "[{0 2 false 7 [] [30]}]");
    EXPECT_TRUE(manager.getListphom(1).empty());
}

TEST_F(Phom, ASnapshotReplacesTheRecordAndLeavingWipesIt)
{
    discard(1, 1);
    play(R"({"cmd":53,"pn":2})");
    // The discard from seat 1 must vanish, as the snapshot replaces the piles. Seat 9 has no pile,
    // so its 5 is dropped. An eac of -1 adds no eaten card, leaving just the 7, yet that phom
    // still counts among the two kept.
    dispatch(manager, "recodt",
             R"({"mt":{"upi":[{"pn":4,"csd":[3,8],"pl":[{"eac":-1,"id":1},{"eac":7,"id":2}]},{"pn":9,"csd":[5]}]}})");
    EXPECT_EQ(piles(), "[[] [] [] [3 8]][7]");
    EXPECT_EQ(manager.listPhom.size(), 2U);
    // Set by the earlier cmd 53; the snapshot doesn't touch it.
    EXPECT_EQ(manager.playerNoU, 2);

    // Ending the registration clears the whole record, including the player number that outlived
    // the snapshot.
    registration.reset();
    EXPECT_EQ(piles() + words(manager.listPhom, manager.playerNoU), "[[] [] [] []][] [] 0");
}

TEST_F(Phom, ResultNotesAndEffects)
{
    // The second field picks the main note, and later fields add more. A 1 in the eighth turns
    // "7,2,15" from rank 1 into rank 9 with u_thong, but leaves the rank of "7,4" at 3. Zero
    // counts add no note. In "0:1:1" the place is the round, so rounds 2 and 3 are named and round
    // 1 is skipped.
    const std::pair<const char*, const char*> cases[] = {
        {"7,2,15", "{7 1 0 'u_thuong u_diem15'}"},
        {"7,2,15,0,0,0,0,1", "{7 9 0 'u_thong u_diem15'}"},
        {"7,4,0,0,0,0,0,1", "{7 3 0 'u_khan u_thong u_diem0'}"},
        {"7,1,0,0,1,1", "{7 2 6 'u_uk u_tron u_donghoathuong u_diem0'}"},
        {"7,-1,0,1,0,0,1", "{7 5 7 'u_den u_denanlao u_donghoatrang u_diem0'}"},
        {"7,3,0,0,0,0,0,0,0,0,,,1,2,3,4", "{7 3 0 'u_anga:1 u_bianga:2 u_anchot:3 u_bianchot:4 u_diem0'}"},
        {"7,0,0,0,0,0,0,0,0,0,0:1:1,1", "{7 0 0 'u_ank u_vong 2 u_ank u_vong 3 u_biank u_vong 1 u_diem0'}"},
    };
    for (const auto& [text, expected] : cases) {
        // A fresh record for each case keeps notes from one text out of the next.
        ItemResultMoreInfoEndMatchModel record;
        record.parse(text, 0);
        EXPECT_EQ(show(record), expected) << text;
    }

    ItemResultMoreInfoEndMatchModel m;
    // The id and both coin values exceed 32 bits, so a narrower type anywhere on the way would
    // change them. The second note text leaves out the points, which is why it ends after
    // 'u_thuong '.
    m.parse("5000000001,2,15,0,0,0,0,0,0,0,,,0,0,0,0,1,-6000000000,2,3,9000000000,An", 0);
    EXPECT_EQ(words(m.getuserId(), m.getwinRank(), m.getcoinWin(), m.getuser_position(), m.getuser_playerNo(),
                    m.getuser_coin(), m.getuser_nik(), m.getStrNote2()),
              " 5000000001 1 -6000000000 2 3 9000000000 'An' 'u_thuong '");
}

} // namespace
} // namespace Z708::Core
