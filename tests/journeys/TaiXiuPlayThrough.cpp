#include "journeys/CutAtEachEvent.h"
#include "journeys/TaiXiuJourney.h"

#include <random>

namespace {

constexpr int kRounds = 4;
constexpr const char* kUnitButtons[] = {"Button_Bet_1", "Button_Bet_2", "Button_Bet_5", "Button_Bet_10"};

/// Plays seeded rounds through taps alone, with the connection cut at random moments, and holds the screen against
/// the sandbox: the own bets and everybody's on each spot while betting, the throw once it is shown, and the gold.
class TaiXiuPlayThrough : public TaiXiuJourney, public testing::WithParamInterface<unsigned> {
protected:
    /// What the client holds of the running round, by bet id.
    std::map<int, long long> shownStakes(bool ownOnly) const
    {
        std::map<int, long long> byBet;
        for (const auto& row : TaiXiuMessageManager::getInstance()->tableBets)
            if (!ownOnly || isOwnUser(row->getIdUser()))
                for (const auto& bet : row->listBet)
                    byBet[bet->getBetID()] += text::toInt64(bet->getCoin());
        return byBet;
    }
    std::map<int, long long> trueStakes(bool ownOnly)
    {
        return game().stakes(ownOnly ? std::optional(sandbox.account(kPlayer).id) : std::nullopt);
    }
    void awaitAgreement(std::string_view what, const std::function<std::string()>& shown,
                        const std::function<std::string()>& truth)
    {
        if (waitUntil([&] { return shown() == truth(); }, 3))
            return;
        screenshot("taixiu-playthrough-difference");
        throw std::runtime_error(fmt::format("In round {} the {} shown are\n{}\nbut the server has\n{}",
                                             served->matchesDealt(), what, shown(), truth()));
    }
    static std::string describe(const std::map<int, long long>& stakes)
    {
        std::string text;
        for (const auto& [betId, coin] : stakes)
            text += fmt::format("{}:{} ", betId, coin);
        return text;
    }

    /// Every spot with stakes has chips on it, and no other.
    std::string chipsShown() const
    {
        std::string text;
        for (int position = 0; position < tx::kSpotCount; ++position)
            if (!table().chipPiles().staked(position).empty())
                text += fmt::format("{} ", tx::getID(position));
        return text;
    }
    std::string spotsStaked()
    {
        std::string text;
        const auto stakes = trueStakes(false);
        for (int position = 0; position < tx::kSpotCount; ++position)
            if (stakes.contains(tx::getID(position)))
                text += fmt::format("{} ", tx::getID(position));
        return text;
    }

    /// Bets through the board and the dialog, now and then typing the amount.
    void betAtRandom()
    {
        const int position = static_cast<int>(random() % tx::kSpotCount);
        if (!tryTap(spot(tx::getWidgetName(position)))) {
            pressBack(); // the server's notice of a refused bet lies over the board
            settle();
            return;
        }
        settle();
        if (!find<BidDialog>())
            return;
        if (random() % 4 == 0) {
            tap(find<EditBox>("amount"));
            type(fmt::format("{}.000", 1 + random() % 9));
            pressKey(EditKey::Enter);
        } else {
            for (unsigned taps = 1 + random() % 3; taps > 0; --taps)
                tap(find<Button>(kUnitButtons[random() % std::size(kUnitButtons)]));
        }
        tap(find<Button>("Button_BetConfirm"));
        settle();
        ++bets;
    }

    void loseConnection()
    {
        sandbox.cutConnection(kPlayer);
        await("a new connection", [this] { return sandbox.userOf(kPlayer) && !sandbox.userOf(kPlayer)->isAway(); });
        awaitScene(SceneId::TaiXiu);
        settle();
        ++cuts;
    }

    std::minstd_rand random{GetParam()};
    int bets = 0;
    int cuts = 0;
    bool missedThrow = false;
};

TEST_P(TaiXiuPlayThrough, OwnBetsTotalsTheThrowAndTheGoldAgreeWithTheServer)
{
    sandbox.reseed(GetParam());
    join(3);
    CutAtEachEvent atEachEvent(sandbox);
    for (int round = 0; round < kRounds; ++round) {
        awaitBetting();
        while (game().isBetting()) {
            if (random() % 3 == 0)
                betAtRandom();
            if (atEachEvent.due() || random() % 12 == 0) {
                // A throw missed while away is not shown; the board closes all the same.
                missedThrow |= table().secondsLeft() <= 4;
                loseConnection();
            }
            if (!game().isBetting() || !table().isBettingOpen())
                break;
            awaitAgreement(
                "own bets", [this] { return describe(shownStakes(true)); },
                [this] { return describe(trueStakes(true)); });
            awaitAgreement(
                "bets on the spots", [this] { return describe(shownStakes(false)); },
                [this] { return describe(trueStakes(false)); });
            awaitAgreement(
                "spots with chips", [this] { return chipsShown(); }, [this] { return spotsStaked(); });
            advance(0.5F + static_cast<float>(random() % 20) / 10);
        }
        const sandbox::dice::Throw thrown = game().dice();
        await(
            "the throw", [this] { return !table().isBettingOpen(); }, 10);
        advance(7.5F);
        const bool shown = !std::exchange(missedThrow, false);
        if (shown) {
            for (const int betId : tx::getResult(thrown[0], thrown[1], thrown[2]))
                EXPECT_TRUE(spot(tx::getWidgetName(tx::getPos(betId)))->child("HL")->isVisible())
                    << "round " << round << " bet " << betId;
        }
        awaitAgreement(
            "gold", [this] { return std::to_string(app().ownUser->getGold()); },
            [this] { return std::to_string(gold()); });
        EXPECT_TRUE(waitForText("G : " + formatGold(static_cast<double>(gold())), 8));
    }
    RecordProperty("tally", fmt::format("{} bets, {} cuts", bets, cuts));
    EXPECT_GT(bets, kRounds);
    EXPECT_GT(cuts, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeded, TaiXiuPlayThrough, testing::Range(1U, 7U));

} // namespace
