#include "core/util/CoreUtils.h"
#include "journeys/PlayThroughJourney.h"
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
class PokerPlayThrough : public PlayThroughJourney, public testing::WithParamInterface<PlayThroughSitting> {
protected:
    static constexpr int kAllInEvery = 7;

    PokerScene& table() const { return dynamic_cast<PokerScene&>(*screen()); }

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

    bool makeMove() override
    {
        if (!served->isPlaying() || !sandbox.hasTurn(kPlayer))
            return false;
        const std::vector<std::string> buttons = table().actionBar().shown();
        if (buttons.empty() || table().actionBar().preActions().inPreActionMode())
            return false;
        const auto suggested = served->game()->suggestMove(me().seat);
        if (!suggested)
            return false;
        const int cmd = JsonDocument(suggested->toString())["cmd"].asInt();
        const bool mayCheck = std::ranges::count(buttons, "check") > 0;
        if (cmd == 4 && ++raises_ % kAllInEvery == 0) {
            const Slider& slider = *screen()->find<Slider>("Slider");
            drag(slider.toWorld({0, slider.height() / 2}),
                 slider.toWorld({slider.width() * 1.2F, slider.height() / 2}));
            return tryTap(screen()->find("Button_Bid"));
        }
        const char* button = cmd == 6 && !mayCheck ? "Button_GiveUp" : mayCheck ? "Button_NotBid" : "Button_AcceptBid";
        return tryTap(screen()->find(button));
    }

    int raises_ = 0;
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
