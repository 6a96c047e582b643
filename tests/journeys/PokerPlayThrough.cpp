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

struct Sitting {
    const char* name;
    int bots;
    bool watches = false;
};

/// Seeded Poker matches through taps alone: the player calls, checks and folds as a bot would, and now and then goes
/// all in with the slider.
class PokerPlayThrough : public PlayThroughJourney, public testing::WithParamInterface<Sitting> {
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
    std::string trueTable() override
    {
        const std::vector<long long> pots = served->game()->view().pots;
        return fmt::format("{} bets {}", sandbox.pileAt(kPlayer), std::accumulate(pots.begin(), pots.end(), 0LL));
    }
    float eventSeconds() const override { return 4.5F; }
    std::string trueGold(const sandbox::User& user) override
    {
        const auto& betting = dynamic_cast<const sandbox::BettingGame&>(*served->game());
        const std::map<int, long long> stacks = served->game()->view().stacks;
        const auto stack = stacks.find(user.seat);
        return formatGoldShort(
            static_cast<double>(stack != stacks.end() ? stack->second : betting.tableGold(user.account.id)));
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
    constexpr int kMatches = 3;
    sandbox.setBotPace(std::chrono::milliseconds(400));
    join({.game = GameId::Poker, .bots = GetParam().bots});
    const Tally tally = playThrough(kMatches, static_cast<unsigned>(GetParam().bots));
    RecordProperty("tally", fmt::format("{} events, {} moves, {} cuts", tally.events, tally.moves, tally.cuts));
    if (GetParam().watches)
        EXPECT_EQ(tally.moves, 0);
    else
        EXPECT_GT(tally.moves, kMatches);
}

INSTANTIATE_TEST_SUITE_P(Games, PokerPlayThrough,
                         testing::Values(Sitting{"Poker", 3}, Sitting{"PokerNine", 8},
                                         Sitting{"PokerWatched", 9, true}),
                         [](const auto& run) { return run.param.name; });

} // namespace
