#include "core/util/CoreUtils.h"
#include "journeys/PlayThroughJourney.h"
#include "journeys/TappedMoves.h"
#include "sandbox/games/BettingGame.h"
#include "sandbox/games/Cards.h"
#include "ui/tables/xito/CommunityCards.h"
#include "ui/tables/xito/PokerActionBar.h"
#include "ui/tables/xito/PokerScene.h"

#include <numeric>
#include <regex>

namespace {

/// Seeded Poker matches through taps alone: the player calls, checks and folds as a bot would, and now and then goes
/// all in with the slider.
class PokerPlayThrough : public PokerMoves<PlayThroughJourney>, public testing::WithParamInterface<PlayThroughSitting> {
protected:
    PokerScene& table() const { return pokerTable(); }

    /// Face up, as the sandbox names them.
    static std::string namesOf(const std::vector<int>& cards)
    {
        std::vector<int> open;
        std::ranges::copy_if(cards, std::back_inserter(open), [](int id) { return id >= 0 && id < 52; });
        return sandbox::cardNames(open);
    }

    std::string shownHand() const override
    {
        const Z708Player& own = seats().bottom();
        const bool mine = own.getUserInfo() && own.getUserInfo()->isMe;
        return mine ? namesOf(table().cardsOn(own)) : "";
    }
    /// The board, and all the gold bet: in the pots and before the players.
    std::string shownTable() override
    {
        std::vector<int> board;
        for (const Sprite* card : table().communityCards().cards())
            if (card->picture().name() != "matsau.png")
                board.push_back(card->tag());
        long long bets = table().shownPots();
        for (const Label* bet : findAll<Label>([](const Label& label) {
                 return label.name() == "labelBid" && label.isShown() && label.opacity() > 0;
             }))
            bets += CoreUtils::stringToInt64(std::regex_replace(bet->text(), std::regex("\\D"), ""));
        return fmt::format("{} bets {}", namesOf(board), bets);
    }

    float eventSeconds() const override { return 4.5F; }
    /// The own hand, the board and all the gold bet, the turn, and the table gold of every seat.
    std::string describeTruth() override
    {
        const sandbox::GameView truth = served->game()->view();
        std::string text = "turn 0";
        if (isUnderWay())
            text = fmt::format("hand [{}] table [{} bets {}] turn {}", me().inMatch ? sandbox.handOf(kPlayer) : "",
                               sandbox.pileAt(kPlayer), std::accumulate(truth.pots.begin(), truth.pots.end(), 0LL),
                               truth.turn);
        const auto& betting = dynamic_cast<const sandbox::BettingGame&>(*served->game());
        for (const sandbox::User* user : served->seated()) {
            const auto stack = truth.tableGold.find(user->seat);
            const long long gold = stack != truth.tableGold.end() && served->isPlaying()
                                       ? stack->second
                                       : betting.tableGold(user->account.id);
            text += fmt::format("; {} has {}", user->seat, formatGoldShort(static_cast<double>(gold)));
        }
        return text;
    }

    bool makeMove() override { return tapMove(); }
};

TEST_P(PokerPlayThrough, TheScreenAgreesWithTheServerAfterEveryEvent)
{
    playThroughAt(GetParam(), 4, 0);
}

INSTANTIATE_TEST_SUITE_P(Games, PokerPlayThrough,
                         testing::Values(PlayThroughSitting{"Poker", {.game = GameId::Poker, .bots = 3}},
                                         PlayThroughSitting{"PokerNine", {.game = GameId::Poker, .bots = 8}},
                                         PlayThroughSitting{"PokerWatched", {.game = GameId::Poker, .bots = 9}, true}),
                         PlayThroughSitting::nameOf);

} // namespace
