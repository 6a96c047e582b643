/*
 * Checks how a deal written as text is read and how prepared deals reach the tables. The text
 * names a game, then the hands parted by "|", then extras after ";", and a mistake is reported as
 * an exception that quotes it. A prepared deal waits in line for its own game and is used once, by
 * the next table of that game that starts.
 */
#include "SandboxFixture.h"

#include "sandbox/server/DealText.h"
#include "sandbox/support/Strings.h"

#include <set>

namespace sandbox {
namespace {

TEST(DealText, ReadsTheGameTheHandsAndTheExtras)
{
    const auto [game, deal] = dealFromText(" phom :  3s 3d   3h 5c | |\n  9h 9d ; stock 8s\tKs; leader 2 ;");
    EXPECT_EQ(game, kPhom);
    // The empty middle seat keeps its place, because a later hand follows it; runs of blanks, tabs
    // and line breaks shrink to single spaces.
    EXPECT_EQ(deal.hands, (std::vector<std::string>{"3s 3d 3h 5c", "", "9h 9d"}));
    EXPECT_EQ(deal.stock, "8s Ks");
    EXPECT_EQ(deal.leader, 2);

    EXPECT_EQ(dealFromText("250: 0 1 4 5").first, kChan) << "by the game's id";
    EXPECT_EQ(dealFromText("maubinh: 2s 3s |").second.hands, std::vector<std::string>{"2s 3s"})
        << "the empty seats after the last hand are left out";
    EXPECT_EQ(dealFromText("taixiu: ; result 2,2,5").second.result, "2,2,5");
}

TEST(DealText, NamesWhatIsWrong)
{
    const struct {
        const char* text;
        const char* reason;
    } wrongs[] = {
        {"3s 4s 5s", "colon"},
        {"bingo: 3s", "no game \"bingo\""},
        {"41000: 3s", "no game"},
        {"phom: 3s; leader first", "\"leader first\""},
        {"phom: 3s; dealer 2", "\"dealer 2\""},
    };
    // Caught by hand because the wording matters as well as the type; a text that is accepted by
    // mistake reaches `ADD_FAILURE`.
    for (const auto& [text, reason] : wrongs)
        try {
            dealFromText(text);
            ADD_FAILURE() << text;
        } catch (const std::invalid_argument& failure) {
            EXPECT_THAT(failure.what(), testing::HasSubstr(reason)) << text;
        }
}

using FixedDeals = SandboxFixture;

TEST_F(FixedDeals, GoToTheNextTablesOfTheirGameInTurn)
{
    sandbox->fixDealOf(kTienLen, {.hands = {"3s 4s 5s"}});
    sandbox->fixDealOf(kTienLen, {.hands = {"Ks Kd Kh"}});
    sandbox->fixDealOf(kSamLoc, {.hands = {"2h"}});
    // Deals are checked when they are set, not when they are dealt: a card given twice or an
    // unknown game throws here.
    EXPECT_THROW(sandbox->fixDealOf(kPhom, {.hands = {"3s 3s"}}), std::invalid_argument);
    EXPECT_THROW(sandbox->fixDealOf(99, {}), std::invalid_argument);

    // The cards of the first seat's hand, in any order.
    const auto dealAt = [&](int game, const std::string& first, const std::string& second) {
        // No bots, so the game starts as soon as the one guest agrees. The owner joins first and
        // so holds the first seat, whose hand is returned.
        const Table& table = sandbox->addTable({.game = game, .bots = 0});
        Person& owner = player(first, game);
        Person& guest = player(second, game);
        owner.join(table);
        guest.join(table);
        owner.send("rsg", table.settings().toJson());
        guest.send("resg", {{"casm", true}});
        elapse(100ms);
        const std::vector<std::string> cards = words(sandbox->handOf(first), ' ');
        return std::set<std::string>(cards.begin(), cards.end());
    };
    using testing::Contains;
    using testing::IsSupersetOf;
    // This deal was set last but comes out first, so the games do not share one line.
    EXPECT_THAT(dealAt(kSamLoc, "s1", "s2"), Contains("2h"));
    // A superset, because only three cards were named and the rest of the hand is filled up.
    EXPECT_THAT(dealAt(kTienLen, "t1", "t2"), IsSupersetOf({"3s", "4s", "5s"}));
    EXPECT_THAT(dealAt(kTienLen, "t3", "t4"), IsSupersetOf({"Ks", "Kd", "Kh"}));
    EXPECT_THAT(dealAt(kTienLen, "t5", "t6"), testing::Not(IsSupersetOf({"Ks", "Kd", "Kh"}))) << "then at random";
}

} // namespace
} // namespace sandbox
