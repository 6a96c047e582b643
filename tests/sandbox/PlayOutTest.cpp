/*
 * Plays long series of matches for each playable combination of game, rules and table size, and
 * checks totals that must hold whatever the cards are. The first test seats bots alone and
 * compares the pack at each step and the gold after each match, with a watcher reading the
 * results. The second adds two people who act at random and checks that matches go on and that the
 * sum of all gold stays the same. Both look at the game through its view, so a new game is covered
 * as soon as its view accounts for its cards and its bank.
 */
#include "SandboxFixture.h"

#include <numeric>

namespace sandbox {
namespace {

struct Variant {
    int game;
    std::string rules;
    int bots;

    // GoogleTest finds this function through the type of its argument and uses it to show the
    // parameter, so a failing case reads as game/rules/bots instead of raw bytes.
    friend void PrintTo(const Variant& v, std::ostream* out) { *out << v.game << '/' << v.rules << '/' << v.bots; }
};

/// Every game that can be dealt, under each of its rules, with every number of players.
std::vector<Variant> variants()
{
    // A kind without a create function adds nothing, because the loop condition fails at once. A
    // kind with an empty list of rules adds nothing either, so a game without options still needs
    // one entry there. With four seats the sizes are 2, 3 and 4; with rounds on the clock they go
    // 2, 6, 18 and so on up to the number of seats.
    std::vector<Variant> all;
    for (const GameKind& kind : gameKinds())
        for (const std::string& rules : kind.rules)
            // The house's betting tables have many seats: a few table sizes stand for them all.
            for (int bots = 2; kind.create && bots <= kind.seats; bots = kind.roundsOnClock ? bots * 3 : bots + 1)
                all.push_back({kind.id, rules, bots});
    return all;
}

std::vector<int> allCards(const GameView& view)
{
    std::vector<int> cards = view.elsewhere;
    cards.insert(cards.end(), view.pile.begin(), view.pile.end());
    for (const auto& [seat, hand] : view.hands)
        cards.insert(cards.end(), hand.begin(), hand.end());
    // Sorting makes two snapshots comparable wherever the cards lie. Duplicates are kept on
    // purpose: they end up side by side, where adjacent_find detects them.
    std::ranges::sort(cards);
    return cards;
}

class PlayOut : public SandboxFixture, public testing::WithParamInterface<Variant> {};

TEST_P(PlayOut, BotsFinishMatchesWithCardsAndGoldConserved)
{
    constexpr int kMatches = 60;
    constexpr long long kBotGold = 1'000'000'000;
    const Variant& variant = GetParam();
    Table& table = sandbox->addTable({.game = variant.game, .bots = variant.bots, .rules = variant.rules});
    std::map<int, long long> gold;
    // Ledger and account start from the same amount. From here on the ledger changes only by what
    // the result messages say.
    for (User* bot : table.seated())
        gold[bot->id()] = bot->account.gold = kBotGold;

    long long bankBefore = table.game()->view().bankGold;
    Person& watcher = player("watcher", variant.game);
    sandbox->setGold("watcher", 0);
    watcher.join(table);

    std::vector<int> firstPack;
    for (int match = 1; match <= kMatches; ++match) {
        SCOPED_TRACE(match);
        // The bounds turn a stalled table into a failure instead of an endless loop: twenty steps
        // of 3 seconds for the start, and 500 such steps for the match below.
        for (int steps = 0; table.matchesDealt() < match; ++steps) {
            ASSERT_LT(steps, 20) << "the match does not start";
            step(3s);
        }
        const std::vector<int> pack = allCards(table.game()->view());
        ASSERT_EQ(std::ranges::adjacent_find(pack), pack.end());
        if (match == 1)
            firstPack = pack;
        ASSERT_EQ(pack, firstPack) << "every deal is of the same pack";
        for (int steps = 0; table.isPlaying(); ++steps) {
            ASSERT_LT(steps, 500) << "the match does not end";
            step(3s);
            ASSERT_EQ(allCards(table.game()->view()), pack);
        }

        const JsonDocument result = watcher.await("em");
        // There is a row for each bot and none for the watcher.
        ASSERT_EQ(result["rd"].size(), gold.size());
        long long sum = 0;
        // A row holds the user id, the change and the new balance. The assertion adds the change
        // to the ledger and compares the sum with the balance in one go; GoogleTest evaluates its
        // arguments once, so the change is not added twice.
        for (const JsonReader& row : result["rd"].elements()) {
            sum += row.at(1).asInt64();
            ASSERT_EQ(gold.at(row.at(0).asInt()) += row.at(1).asInt64(), row.at(2).asInt64());
        }
        // What the players lose the bank must gain: if the rows add up to -300, the bank has to
        // grow by 300. Where the bank does not move, the rows themselves must add up to zero.
        ASSERT_EQ(sum + table.game()->view().bankGold - bankBefore, 0);
        bankBefore = table.game()->view().bankGold;
    }
    for (const User* bot : table.seated())
        EXPECT_EQ(bot->account.gold, gold.at(bot->id()));
    // One bot may break even by chance, but not all of them over so many matches.
    EXPECT_TRUE(std::ranges::any_of(gold, [](const auto& entry) { return entry.second != kBotGold; }));
    EXPECT_EQ(table.game()->view().refusedMoves, 0);
}

/// People who send anything at any moment, vanish and come back can neither wedge a table nor make gold.
TEST_P(PlayOut, UnrulyPeopleBreakNothing)
{
    const Variant& variant = GetParam();
    // One bot fewer than the variant says leaves at least one seat free. When the variant fills
    // the table, the two people compete for that single seat.
    Table& table =
        sandbox->addTable({.game = variant.game, .bots = variant.bots - 1, .rules = variant.rules, .turnSeconds = 5});
    std::vector<const Account*> accounts;
    for (User* bot : table.seated())
        accounts.push_back(&bot->account);
    Person* people[] = {&player("an", variant.game), &player("binh", variant.game)};
    for (const Person* person : people)
        accounts.push_back(&sandbox->account(person->name));
    // The accounts are gathered once, so the sum holds only while the same accounts take part and
    // their addresses stay valid. The start value 0LL makes the addition run in long long.
    const auto total = [&] {
        return table.game()->view().bankGold +
               std::transform_reduce(accounts.begin(), accounts.end(), 0LL, std::plus(), std::mem_fn(&Account::gold));
    };
    const long long before = total();

    // The seed depends on the variant alone, so a failing case draws the same series of whims when
    // it is run again.
    Random random(static_cast<unsigned>(variant.game + variant.bots));
    for (int i = 0; i < 2500; ++i) {
        Person& person = *people[random.between(0, 1)];
        // Of sixty values, one stands up, one goes to the lobby and one reconnects. If that
        // reconnection succeeds without a new sign-in, its branch is not taken and the value 2
        // falls through to the join request. Values from 25 to 34 send commands with card ids from
        // -1 to 52, so some are no card at all. From 35 up the person plays a suggested move if it
        // has the turn, which keeps matches moving.
        const int whim = random.between(0, 59);
        if (whim == 0)
            person.request(System::Stand, {});
        else if (whim == 1)
            person.request(System::JoinLobby, {{"gr", "B1"}});
        else if (whim == 2 && !person.connect())
            person.signIn(variant.game);
        else if (whim < 12)
            person.send("jr", {{"rid", table.id()}, {"pos", random.between(-1, 5)}});
        else if (whim < 25)
            person.send("resg", {{"casm", true}});
        else if (whim < 35)
            person.send("g", {{"cmd", std::array{2, 3, 11, 101}[whim % 4]},
                              {"is", whim > 30},
                              {"c", JsonArray{random.between(-1, 52)}}});
        else if (const Table* at = sandbox->tableOf(person.name); at && sandbox->hasTurn(person.name))
            person.send("g", at->game()->suggestMove(at->game()->view().turn).value());
        person.send("ping");
        // Reading on each round empties what has arrived for this person; then half a second
        // passes, so the whole loop covers 1250 seconds of table time.
        person.socket->read();
        step(500ms);
    }
    EXPECT_GT(table.matchesDealt(), 8);
    EXPECT_EQ(total(), before);
}

INSTANTIATE_TEST_SUITE_P(AllGames, PlayOut, testing::ValuesIn(variants()));

} // namespace
} // namespace sandbox
