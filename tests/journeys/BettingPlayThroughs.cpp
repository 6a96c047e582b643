#include "journeys/PlayThroughJourney.h"
#include "journeys/TappedMoves.h"

#include "core/util/CoreUtils.h"
#include "sandbox/games/BettingGame.h"

#include <numeric>
#include <regex>

namespace {

/// Xi To and Lieng through taps alone. After every event the own cards, the turn and each player's table gold and
/// bet on the screen must come to agree with the server's.
class BettingPlayThrough : public BettingMoves<PlayThroughJourney>,
                           public testing::WithParamInterface<PlayThroughSitting> {
protected:
    BettingPlayThrough() { seedMoves(static_cast<unsigned>(GetParam().plan.bots)); }

    std::string shownHand() const override
    {
        std::vector<int> cards;
        for (const RefPtr<Node>& card : screen()->find("Node_Player_1")->child("Panel_Card")->children())
            if (card->name() == "bai" || card->name() == "secretCard")
                cards.push_back(card->tag());
        std::ranges::sort(cards);
        return fmt::format("{}", fmt::join(cards, " "));
    }
    std::string shownTable() override { return {}; }
    // The cards fly for a while, and a Xi To turn shows only with the opening bet.
    float eventSeconds() const override { return 7; }
    float dealSeconds() const override { return 8; }

    bool makeMove() override { return tapMove(); }

    // A snapshot tells nobody's bets, so they are not compared until the round that it came in is over.
    void loseConnection() override
    {
        PlayThroughJourney::loseConnection();
        betsUnknown_ = served->isPlaying();
    }
    bool betsCompared()
    {
        const sandbox::GameView truth = served->game()->view();
        if (betsUnknown_ && std::ranges::all_of(truth.bets, [](const auto& bet) { return bet.second == 0; }))
            betsUnknown_ = false;
        return isUnderWay() && !betsUnknown_;
    }

    static long long digitsOf(const std::string& text)
    {
        const std::string digits = std::regex_replace(text, std::regex("\\D"), "");
        return digits.empty() ? 0 : CoreUtils::stringToInt64(digits);
    }
    /// The gold that the pot panels show, and what lies before the players besides.
    std::pair<long long, long long> shownGold()
    {
        long long pots = 0, bets = 0;
        for (const Node* pot :
             findAll<Node>([](const Node& node) { return node.name().starts_with("Panel_GroupCoin_"); }))
            if (pot->isShown())
                if (const auto* amount = pot->find<Label>("Text"))
                    pots += digitsOf(amount->text());
        for (const Label* bet : findAll<Label>([](const Label& label) {
                 return label.name() == "labelBid" && label.isShown() && label.opacity() == 255;
             }))
            bets += digitsOf(bet->text());
        return {pots, bets};
    }

    std::string describeScreen() override
    {
        std::string text = "between";
        if (isUnderWay()) {
            text = fmt::format("hand [{}] turn {}", me().inMatch ? shownHand() : "", shownTurn());
            // Whatever was bet before a cut lies in the pots of the snapshot, so the sum holds at every moment.
            const auto [pots, bets] = shownGold();
            text += fmt::format("; all bet {}", pots + bets);
            if (betsCompared())
                text += fmt::format("; gathered {}", pots);
        }
        // By the server's seats, as the player may have sat down again on any.
        std::map<int, std::string> bySeat;
        for (const Z708Player* seat : seats())
            if (const Z708User* user = seat->getUserInfo(); user && inMatch(seat->secondId)) {
                const auto* bet = seat->parent()->child<Label>("labelBid");
                const bool betShown = betsCompared() && bet && bet->opacity() == 255;
                bySeat[seat->secondId] = fmt::format("; {} has {} bets {}", seat->secondId,
                                                     seat->child<Label>("gold")->text(), betShown ? bet->text() : "0");
            }
        for (const auto& [seat, described] : bySeat)
            text += described;
        return text;
    }
    std::string describeTruth() override
    {
        const sandbox::GameView truth = served->game()->view();
        std::string text = "between";
        if (isUnderWay()) {
            std::vector<int> own = me().inMatch ? truth.hands.at(me().seat) : std::vector<int>{};
            std::ranges::sort(own);
            text = fmt::format("hand [{}] turn {}", fmt::join(own, " "), truth.turn);
            const long long all = std::accumulate(truth.pots.begin(), truth.pots.end(), 0LL);
            long long round = 0;
            for (const auto& [seat, bet] : truth.bets)
                round += bet;
            text += fmt::format("; all bet {}", all);
            if (betsCompared())
                text += fmt::format("; gathered {}", all - round);
        }
        for (const auto& [seat, gold] : truth.tableGold) {
            if (!inMatch(seat))
                continue;
            const long long bet = betsCompared() ? truth.bets.at(seat) : 0;
            text += fmt::format("; {} has {} bets {}", seat, formatGoldShort(static_cast<double>(gold)),
                                bet > 0 ? formatGold(static_cast<double>(bet)) : "0");
        }
        return text;
    }

private:
    /// Whether the seat's gold is compared: that of a player of the match, who, between matches, still sits there
    /// with the table gold that the match left. Who has stood up since has taken it away, and who sits down brings
    /// theirs only at the next deal.
    bool inMatch(int seat) const
    {
        if (!served->game()->view().tableGold.contains(seat))
            return false;
        if (served->isPlaying())
            return true;
        const auto* game = dynamic_cast<const sandbox::BettingGame*>(served->game());
        return std::ranges::any_of(served->seated(), [&](const sandbox::User* user) {
            return user->seat == seat && game && game->tableGold(user->id()) > 0;
        });
    }

    bool betsUnknown_ = false;
};

TEST_P(BettingPlayThrough, TheScreenAgreesWithTheServerAfterEveryEvent)
{
    playThroughAt(GetParam(), 6, 0);
}

INSTANTIATE_TEST_SUITE_P(Games, BettingPlayThrough,
                         testing::Values(PlayThroughSitting{"XiTo", {.game = GameId::XiTo, .bots = 2}},
                                         PlayThroughSitting{"XiToWatched", {.game = GameId::XiTo, .bots = 5}, true},
                                         PlayThroughSitting{"Lieng", {.game = GameId::Lieng, .bots = 3}},
                                         PlayThroughSitting{"LiengWatched", {.game = GameId::Lieng, .bots = 6}, true}),
                         PlayThroughSitting::nameOf);

} // namespace
