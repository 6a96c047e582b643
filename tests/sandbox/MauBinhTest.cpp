/*
 * Covers Mau Binh from the ranking of single hands up to whole matches. The first tests call the
 * hand functions directly: strength, special hands, the automatic arranger and the settlement
 * between seats. The table tests then deal fixed cards, send layouts over the connections and read
 * the answers through the client's own models, so that both sides must agree on the format. Two of
 * them watch the clock, for a player who does not finish and for the pause before the next deal. A
 * layout holds the front's three cards, then five in the middle and five at the back.
 */
#include "SandboxFixture.h"

#include "fixtures/TemporaryHome.h"
#include "games/models/BinhModels.h"
#include "sandbox/games/BinhHands.h"
#include "sandbox/games/MauBinh.h"

#include <fmt/ranges.h>

namespace sandbox {
namespace {

using namespace binh;

/// "front | middle | back".
Layout layout(std::string_view names)
{
    // The bars only help the reader and are removed before parsing.
    std::string cards(names);
    std::erase(cards, '|');
    const std::vector<int> ids = parseCards(cards);
    Layout layout{};
    // The copy checks no bounds, so the names must give exactly thirteen cards. More would run
    // past the end, and fewer would leave zeros, which are a valid card too.
    std::ranges::copy(ids, layout.begin());
    return layout;
}

std::vector<int> ids(const Layout& layout)
{
    return {layout.begin(), layout.end()};
}

TEST(MauBinhHands, RankLikePokerWithTheWheelSecond)
{
    // Each is stronger than the next.
    const char* fromStrongest[] = {
        "10h Jh Qh Kh Ah", "Ah 2h 3h 4h 5h", "9s 10s Js Qs Ks", "7s 7c 7d 7h 2s", "7s 7c 7d 2h 2s", "2d 4d 6d 8d 10d",
        "10s Jc Qd Kh As", "As 2c 3d 4h 5s", "9c 10s Jc Qd Kh", "6s 7c 7d 7h 2s", "3s 3c 3d Ks Qs", "3s 3c 3d",
        "Ks Kc 5s 5c 2s",  "Ks Kc 3s 3c 4s", "Ac Ad 9s 8c 2s",  "Ac Ad 9s",       "Ac Ad 8s",       "As Kc Qd Js 9h",
        "As Kc Qd",        "Qs Kc Jd",       "2s 3c 4d"};
    // Comparing neighbours is enough, since each hand then also beats all those further down.
    for (std::size_t i = 0; i + 1 < std::size(fromStrongest); ++i)
        EXPECT_GT(strengthOf(parseCards(fromStrongest[i])), strengthOf(parseCards(fromStrongest[i + 1])))
            << fromStrongest[i] << " over " << fromStrongest[i + 1];
    EXPECT_EQ(strengthOf(parseCards("Qs Kc Ad")).kind, Kind::HighCard) << "three cards make no straight";
    EXPECT_EQ(strengthOf(parseCards("2h 5h 9h")).kind, Kind::HighCard) << "three cards make no flush";
}

TEST(MauBinhHands, FindSpecialHands)
{
    // Several rows differ from another by a single card to mark a limit. Twelve hearts with 2d are
    // thirteen red, but with 2c just twelve; five spades, five clubs and three diamonds are three
    // flushes until 2d becomes 2h. In the three straights Q-K-A counts in front, although
    // strengthOf sees only a high card there.
    const struct {
        const char* cards;
        int special;
    } cases[] = {
        {"2h 3h 4h 5h 6h 7h 8h 9h 10h Jh Qh Kh Ah", kSuitedDragon},
        {"2s 3h 4h 5h 6h 7h 8h 9h 10h Jh Qh Kh Ah", kDragon},
        {"2h 3h 4h 5h 6h 7h 8h 9h 10h Jh Qh Kh 2d", kThirteenRed},
        {"2s 3s 4s 5s 6s 7s 8s 9s 10s Js Qs Ks 2c", kThirteenBlack},
        {"2h 3h 4h 5h 6h 7h 8h 9h 10h Jh Qh Kh 2c", kTwelveRed},
        {"2s 2c 4s 4c 6s 6c 8d 8s 10s 10c Qs Qc Kd", kSixPairs},
        {"2s 2c 2d 4s 4c 6s 6c 8d 8s 10s 10c Qh Qd", kSixPairs}, // five pairs and three of a kind
        {"2s 5s 7s 9s Js 3c 6c 8c 10c Qc 4d Kd 2d", kThreeFlushes},
        {"As 2c 3d 4h 5s 9c 10s Jc Qd Kh Qs Kc Ad", kThreeStraights},
        {"2s 5s 7s 9s Js 3c 6c 8c 10c Qc 4d Kd 2h", kNoSpecial},
        {"2s 2c 4s 4c 6s 6c 8d 8s 10s 10c Qs Jc Kd", kNoSpecial},
    };
    for (const auto& [cards, special] : cases)
        EXPECT_EQ(specialOf(parseCards(cards)), special) << cards;
}

TEST(MauBinhHands, TheArrangerAlwaysLaysOutInOrderAndMakesTheMost)
{
    // A fixed seed, so a deal that fails comes up again in the next run.
    Random random(7);
    for (int deal = 0; deal < 100; ++deal) {
        std::vector<int> pack(52);
        std::iota(pack.begin(), pack.end(), 0);
        random.shuffle(pack);
        const std::vector<int> hand(pack.begin(), pack.begin() + kHandSize);
        const Layout arranged = arrange(hand);
        std::vector<int> cards = ids(arranged);
        std::ranges::sort(cards);
        std::vector<int> dealt = hand;
        std::ranges::sort(dealt);
        // Comparing both sorted shows that the arranger neither loses, doubles nor invents a card.
        ASSERT_EQ(cards, dealt);
        ASSERT_TRUE(isInOrder(arranged)) << fmt::format("{}", dealt);
    }
    // Four of a kind behind, a full house in the middle and a pair in front.
    const Layout best = arrange(parseCards("9s 9c 9d 9h 5s 5c 5d 2s 2c 3s 3c Kd Ah"));
    EXPECT_EQ(strengthOf(back(best)).kind, Kind::Quads);
    EXPECT_EQ(strengthOf(middle(best)).kind, Kind::FullHouse);
    EXPECT_EQ(strengthOf(front(best)).kind, Kind::Pair);
}

TEST(MauBinhHands, EveryPairIsSettledChiByChi)
{
    // Ace high in front, a pair of threes in the middle and three queens at the back. The hands it
    // meets below are chosen to beat or miss each of these.
    const Layout plain = layout("Ah Kh 2c | 3s 3c 5d 6h 9s | Qs Qc Qd 7h 8h");
    const struct {
        const char* story;
        std::vector<Seat> seats;
        bool aces;
        // Totals include the sweep, which is the extra part from doubling. Losing all three chi
        // gives -3, the sweep adds -3 and the total is -6. With three fours in front the loss is 3
        // + 1 + 1 = 5, doubled to 10. The ace is counted after the doubling: the plain hand's one
        // ace turns -6 into -5 and leaves the sweep at -3.
        std::vector<int> totals, sweeps;
    } cases[] = {
        {"one chi each way and one more",
         {{plain}, {layout("4s 4c 7d | Js Jc 10d 2h 5s | 10s 10c 10h 2s 6s")}},
         false,
         {-1, 1},
         {0, 0}},
        {"a sweep doubles",
         {{plain}, {layout("4s 4c 7d | Js Jc 10d 2h 5s | Ks Kc Kd 2s 6s")}},
         false,
         {-6, 6},
         {-3, 3}},
        {"three of a kind in front is worth three",
         {{plain}, {layout("4s 4c 4d | Js Jc Jd 2h 5s | Ks Kc Kd 2s 6s")}},
         false,
         {-10, 10},
         {-5, 5}},
        {"out of order loses as swept",
         {{layout("Ah Kh 2c | Qs Qc Qd 7h 8h | 3s 3c 5d 6h 9s")},
          {layout("4s 4c 7d | Js Jc 10d 2h 5s | 10s 10c 10h 2s 6s")}},
         false,
         {-6, 6},
         {-3, 3}},
        {"aces where the room counts them",
         {{plain}, {layout("4s 4c 7d | Js Jc 10d 2h 5s | Ks Kc Kd 2s 6s")}},
         true,
         {-5, 5},
         {-3, 3}},
        {"a special hand wins outright",
         {{plain}, {layout("2s 3c 4d | 5h 6s 7c 8d 9h | 10s Jc Qd Kh As"), kDragon}},
         true,
         {-24, 24},
         {0, 0}},
        {"the greater special hand",
         {{layout("2s 2c 4s | 4c 6s 6c 8d 8s | 10s 10c Qs Qc Kd"), kSixPairs},
          {layout("2h 3h 4h | 5h 6h 7h 8h 9h | 10h Jh Qh Kh 2d"), kThirteenRed},
          {layout("3s 5c 7d | 9s Js Kc Ad 3c | 3d 5d 7s 9c Jd")}},
         false,
         {-18, 48, -30},
         {0, 0, 0}},
    };
    for (const auto& [story, seats, aces, totals, sweeps] : cases) {
        SCOPED_TRACE(story);
        const Judgement judgement = judge(seats, aces);
        std::vector<int> gotTotals, gotSweeps;
        for (const Score& score : judgement.scores) {
            gotTotals.push_back(score.total());
            gotSweeps.push_back(score.sweep);
        }
        EXPECT_EQ(gotTotals, totals);
        EXPECT_EQ(gotSweeps, sweeps);
        // Each seat's row of debts must add up to its total, so what is settled pair by pair
        // agrees with the score shown.
        for (std::size_t i = 0; i < seats.size(); ++i)
            EXPECT_EQ(std::accumulate(judgement.owed[i].begin(), judgement.owed[i].end(), 0), totals[i]);
    }
}

class MauBinhTable : public SandboxFixture {
protected:
    // Both hands are written in the order of a valid layout, and laid out so the second beats the
    // first in all three chi. The table tests rely on this for their result of -6 and 6.
    static constexpr const char* kFirst = "Ah Kh 2c 3s 3c 5d 6h 9s Qs Qc Qd 7h 8h";
    static constexpr const char* kSecond = "4s 4c 7d Js Jc 10d 2h 5s Ks Kc Kd 2s 6s";

    // The default command reports a finished layout, while 3 declares a special hand. The cards go
    // as ids in layout order, front first.
    static void finish(Person& person, const Layout& layout, int cmd = 1)
    {
        person.send("g", {{"cmd", cmd}, {"pn", 0}, {"c", ids(layout)}, {"st", ""}});
    }
};

TEST_F(MauBinhTable, ComparesWhenAllHaveFinishedInTheClientsTerms)
{
    const TemporaryHome home;
    const auto players = deal({.game = kMauBinh}, {{kFirst, kSecond}});
    Person& first = *players[0];
    std::vector<int> dealt, expected = parseCards(kFirst);
    first.await("pm0").read("lc", dealt);
    // Only the expected cards are sorted, so this also checks that the server deals the hand out
    // in ascending order.
    std::ranges::sort(expected);
    EXPECT_EQ(dealt, expected);

    finish(first, layout("Ah Kh 2c | 3s 3c 5d 6h 9s | Qs Qc Qd 7h 8h"));
    EXPECT_EQ(first.await("pm1")["pn"].asInt(), 1);
    // Takes the finish back and then finishes again, to show that the comparison waits for the
    // state everybody is in last.
    first.send("g", {{"cmd", 2}, {"pn", 1}});
    EXPECT_EQ(first.await("pm2")["pn"].asInt(), 1);
    finish(first, layout("Ah Kh 2c | 3s 3c 5d 6h 9s | Qs Qc Qd 7h 8h"));
    finish(*players[1], layout("4s 4c 7d | Js Jc 10d 2h 5s | Ks Kc Kd 2s 6s"));

    const auto comparison = Z708::Core::parseModel<Z708::Core::BinhViewAllModel>(first.await("pm4").toString());
    // Assert the size before indexing; a short list would otherwise end the whole program instead
    // of this test.
    ASSERT_EQ(comparison->getItemMatch().size(), 2U);
    const auto& loser = *comparison->getItemMatch()[0];
    EXPECT_EQ(loser.getUserName(), "p1");
    EXPECT_EQ(loser.listCard, ids(layout("Ah Kh 2c | 3s 3c 5d 6h 9s | Qs Qc Qd 7h 8h"))) << "the front comes first";
    // One lost in each chi makes -3, and the sweep brings another -3, so -6 in all.
    EXPECT_EQ(std::tuple(loser.getChi1(), loser.getChi2(), loser.getChi3(), loser.getChiSapHam(), loser.getnumChi()),
              std::tuple(-1, -1, -1, -3, -6));
    EXPECT_TRUE(loser.getIsAlreadyBinh());

    const auto result = Z708::Core::parseModel<Z708::Core::BinhEndMatchModel>(first.await("em").toString());
    ASSERT_EQ(result->getItemMatch().size(), 2U);
    // The result lists the winner first, whereas the comparison above follows the seats.
    EXPECT_EQ(result->getItemMatch()[0]->getName(), "p2");
    EXPECT_EQ(result->getItemMatch()[0]->getnumChi(), 6);
    EXPECT_EQ(result->getItemMatch()[1]->listCard.size(), 13U);
    EXPECT_EQ(winnings(2), (std::vector<long long>{-6, 6}));
}

TEST_F(MauBinhTable, TimeRunsOutOnTheLayoutLastReported)
{
    const auto players = deal({.game = kMauBinh, .turnSeconds = 20}, {{kFirst, kSecond}});
    // Out of order, as the wire writes it: the front, then the middle and the back, each from its last card.
    players[0]->send("g", {{"cmd", 8}, {"pn", 1}, {"c", "Ah,Kh,2c-Qs,Qc,Qd,7h,8h-3s,3c,5d,6h,9s"}});
    const std::vector<int> misarranged = ids(layout("Ah Kh 2c | Qs Qc Qd 7h 8h | 3s 3c 5d 6h 9s"));
    // The same layout again, now as ids: positions 0 to 2, 3 to 7 and 8 to 12, joined by commas
    // within a part and by dashes between parts. Being the last report, it is the one that counts
    // when time runs out.
    players[0]->send("g", {{"cmd", 8},
                           {"pn", 1},
                           {"c", fmt::format("{},{},{}-{}-{}", misarranged[0], misarranged[1], misarranged[2],
                                             fmt::join(misarranged.begin() + 3, misarranged.begin() + 8, ","),
                                             fmt::join(misarranged.begin() + 8, misarranged.end(), ","))}});
    // Two seconds past the turn time the match must still be on; the wait for the comparison below
    // then carries it to the end.
    elapse(22s);
    EXPECT_TRUE(sandbox->tableOf("p1")->isPlaying()) << "the client counts a second more";
    const JsonDocument comparison = players[1]->await("pm4");
    // Parsing the expected list and writing it out again gives it the same spacing as the message,
    // so the two strings can be compared.
    EXPECT_EQ(comparison["lc"].at(0).toString(), JsonDocument(fmt::format("{}", misarranged)).toString());
    // The first player is marked as out of order and so loses all three chi, doubled to -6.
    EXPECT_FALSE(comparison["rul"].at(0).asBool());
    EXPECT_EQ(winnings(2), (std::vector<long long>{-6, 6})) << "the bots' arranger lays out the second in order";
}

TEST_F(MauBinhTable, ASnapshotNamesWhoHasFinishedAndThenTheResult)
{
    const TemporaryHome home;
    const auto players = deal({.game = kMauBinh}, {{kFirst, kSecond, ""}});
    // Only the second finishes before the first returns, so the snapshot must show two different
    // states.
    finish(*players[1], layout("4s 4c 7d | Js Jc 10d 2h 5s | Ks Kc Kd 2s 6s"));
    sandbox->cutConnection("p1");
    elapse(2s);
    ASSERT_TRUE(players[0]->connect());
    const auto during = Z708::Core::parseModel<Z708::Core::BinhReconnect>(players[0]->await("recodt").toString());
    EXPECT_EQ(during->getStatus(), "WAITTING_BINH");
    ASSERT_EQ(during->getListUser().size(), 3U);
    EXPECT_EQ(during->getListUser()[1]->getStatus(), 1);
    EXPECT_EQ(during->getListUser()[0]->getStatus(), 0);

    finish(*players[0], layout("Ah Kh 2c | 3s 3c 5d 6h 9s | Qs Qc Qd 7h 8h"));
    // The third seat plays the move the game itself suggests. value() throws if there is none, so
    // this must come while that player has still to finish.
    players[2]->send("g", sandbox->tableOf("p3")->game()->suggestMove(3).value());
    players[0]->await("em");
    // Connecting again after the result but before the next deal; the snapshot then carries both
    // the comparison and the settlement.
    ASSERT_TRUE(players[0]->connect());
    const auto after = Z708::Core::parseModel<Z708::Core::BinhReconnect>(players[0]->await("recodt").toString());
    EXPECT_EQ(after->getStatus(), "FINISH");
    ASSERT_TRUE(after->getBinhViewAllModel());
    EXPECT_EQ(after->getBinhViewAllModel()->getItemMatch().size(), 3U);
    ASSERT_TRUE(after->getBinhEndMatchModel());
    EXPECT_EQ(after->getBinhEndMatchModel()->getItemMatch().size(), 3U);
}

TEST(MauBinhPause, LastsTheClientsShowAndItsSummary)
{
    using std::chrono::milliseconds;
    const Seat plain{}, dragon{.layout = {}, .special = kDragon};
    // One seat with a sweep is enough to lengthen the show, here by 30,300 - 28,300 = 2,000 ms.
    const auto swept = [] {
        Judgement judgement{.scores = std::vector<Score>(4), .owed = {}};
        judgement.scores[0].sweep = 6;
        return judgement;
    }();
    const Judgement quiet{.scores = std::vector<Score>(4), .owed = {}};
    // Special hands are not compared chi by chi. One dragon leaves three hands to compare and the
    // full length, while three leave a single hand with no opponent, so even the sweep adds
    // nothing.
    const struct {
        std::vector<Seat> seats;
        std::vector<bool> finished;
        // A reference, so both judgements have to be declared before the table and outlive it.
        const Judgement& judgement;
        long long pause;
    } cases[] = {
        {{plain, plain, plain, plain}, {true, true, true, true}, quiet, 28'300},     // gold at 18 s
        {{plain, plain, plain, plain}, {true, true, true, true}, swept, 30'300},     // at 20 s
        {{dragon, plain, plain, plain}, {true, true, true, true}, quiet, 28'300},    // compared still
        {{dragon, dragon, dragon, plain}, {true, true, true, true}, swept, 21'000},  // at 9 s: nothing compared
        {{plain, plain, plain, plain}, {false, false, false, false}, quiet, 21'000}, // nobody arranged
    };
    for (const auto& c : cases)
        EXPECT_EQ(milliseconds(pauseAfterResult(c.seats, c.finished, c.judgement)).count(), c.pause);
}

TEST_F(MauBinhTable, TheNextDealWaitsForTheShowToEnd)
{
    // Three bots play on by themselves, so the person only has to watch and wait for a result.
    Table& table = sandbox->addTable({.game = kMauBinh, .bots = 3});
    Person& watcher = player("watcher", kMauBinh);
    watcher.join(table);
    watcher.await("em");
    const int dealt = table.matchesDealt();
    // The shortest pause the test above expects, so no new deal may have come yet, whichever hands
    // were shown.
    elapse(21s);
    EXPECT_EQ(table.matchesDealt(), dealt);
    watcher.await("pm0");
    EXPECT_EQ(table.matchesDealt(), dealt + 1);
}

TEST_F(MauBinhTable, ADeclaredDragonTakesTheJackpotOfThoseWhoPlayForIt)
{
    Table& table = sandbox->addTable({.game = kMauBinh, .bots = 0, .bet = 20'000, .group = "VIP"});
    Person& first = player("p1", kMauBinh);
    Person& second = player("p2", kMauBinh);
    for (Person* person : {&first, &second}) {
        // Both enter the VIP group before joining, because the table belongs to it.
        person->request(System::JoinLobby, {{"gr", "VIP"}});
        person->await("sys15");
        person->join(table);
    }
    const long long jackpot = first.await("jpi")["c"].asInt64();
    // Only the first plays for the jackpot, so a single fee goes into the pot.
    first.send("jpat", {{"iat", true}});
    sandbox->fixNextDeal({{"2s 3h 4h 5h 6h 7h 8h 9h 10h Jh Qh Kh Ah", "2c 2d 4c 5c 6d 7d 8d 9d 10s Js Qs Ks As"}});
    first.send("rsg", table.settings().toJson());
    for (Person* person : {&first, &second})
        person->send("resg", {{"casm", true}});
    // The deal itself tells the holder of the special hand, but it still has to be declared when
    // finishing.
    EXPECT_EQ(first.await("pm0")["mbt"].asInt(), kDragon);
    finish(first, layout("2s 3h 4h | 5h 6h 7h 8h 9h | 10h Jh Qh Kh Ah"), 3);
    // A strong hand in proper order, with a pair, a straight and a straight flush up to the ace,
    // and still no match for the declared dragon.
    finish(second, layout("2c 2d 4c | 5c 6d 7d 8d 9d | 10s Js Qs Ks As"));
    first.await("em");
    // A tenth of the bet, 20,000 / 10 = 2,000.
    const long long fee = table.settings().bet / 10;
    EXPECT_EQ(first.await("jpi")["arn"]["c"].asInt64(), jackpot + fee) << "the pot and the one fee paid into it";
}

} // namespace
} // namespace sandbox
