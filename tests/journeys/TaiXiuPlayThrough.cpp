#include "journeys/CutAtEachEvent.h"
#include "journeys/TaiXiuJourney.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/rooms/UserInRoom.h"
#include "ui/tables/taixiu/TaiXiuHistory.h"

#include <random>
#include <ranges>
#include <set>

namespace {

constexpr int kRounds = 4;
constexpr const char* kUnitButtons[] = {"Button_Bet_1", "Button_Bet_2", "Button_Bet_5", "Button_Bet_10"};

/// Plays seeded rounds through taps alone, with the connection cut after the first event of each kind and at random
/// moments, and holds the screen against the sandbox after every change and straight after every cut: while betting,
/// the own bets, everybody's on each spot and the spots with chips; from the throw on, the spots that it lights; and
/// the gold throughout. Now and then the player opens the history or the players, which must list what the server
/// has while they are open.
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

    /// The spots lit as winners: by the throw on the server, unless its result came while the line was down.
    std::string litSpots(bool screen) const
    {
        std::set<int> lit;
        if (screen) {
            for (int position = 0; position < tx::kSpotCount; ++position)
                if (const Node* highlight = spot(tx::getWidgetName(position))->child("HL");
                    highlight && highlight->isVisible())
                    lit.insert(position);
        } else if (!missedThrow) {
            const sandbox::dice::Throw& thrown = game().dice();
            for (const int betId : tx::getResult(thrown[0], thrown[1], thrown[2]))
                lit.insert(tx::getPos(betId));
        }
        return fmt::format("{}", fmt::join(lit, " "));
    }
    std::string describe(bool screen)
    {
        const std::string gold = std::to_string(screen ? app().ownUser->getGold() : this->gold());
        std::string text = game().isBetting() ? fmt::format("betting; own {}; spots {}; chips {}; gold {}",
                                                            describe(screen ? shownStakes(true) : trueStakes(true)),
                                                            describe(screen ? shownStakes(false) : trueStakes(false)),
                                                            screen ? chipsShown() : spotsStaked(), gold)
                                              : fmt::format("closed; lit {}; gold {}", litSpots(screen), gold);
        if (const TaiXiuHistory* history = historyShown())
            text += "; history" + (screen ? shownHistory(*history) : servedHistory());
        if (const UserInRoom* players = playersShown())
            text += "; players" + (screen ? shownPlayers(*players) : servedPlayers());
        return text;
    }

    const TaiXiuHistory* historyShown() const { return table().child<TaiXiuHistory>(TaiXiuScene::kHistoryDialog); }
    const UserInRoom* playersShown() const
    {
        const auto* players = table().child<UserInRoom>(DialogTag::ZoneUsers);
        return players && players->isVisible() ? players : nullptr;
    }
    /// A round as the history lists it: its id and throw, and what the player staked and won, if anything.
    static std::string roundText(int id, const std::vector<int>& dice, const std::map<int, long long>& stakes,
                                 long long net)
    {
        std::string text = fmt::format(" [{} {}", id, fmt::join(dice, ""));
        if (!stakes.empty())
            text += fmt::format(" {} won {}", describe(stakes), net);
        return text + "]";
    }
    static std::string shownHistory(const TaiXiuHistory& history)
    {
        std::string text;
        for (const auto& row : history.rows()) {
            std::map<int, long long> stakes;
            for (const auto& bet : row->listBet)
                stakes[bet->getBetID()] += static_cast<long long>(bet->getCoin());
            text += roundText(row->getID(), row->listDice, stakes, static_cast<long long>(row->getCoinResult()));
        }
        return text;
    }
    /// Newest first: the rounds in which the player bet, then the others.
    std::string servedHistory()
    {
        const auto rounds = game().history(sandbox.account(kPlayer).id);
        std::string staked, bare;
        for (const auto& round : std::views::reverse(rounds))
            (round.net ? staked : bare) +=
                roundText(round.matchId, {round.dice.begin(), round.dice.end()}, round.stakes, round.net.value_or(0));
        return staked + bare;
    }
    /// By name, with the gold that the list shows.
    static std::string shownPlayers(const UserInRoom& players)
    {
        std::set<std::string> listed;
        for (const auto& user : players.users())
            listed.insert(
                fmt::format("{} {}", user->getNickName(), formatGoldShort(user->getVariableValueDouble("c"))));
        return fmt::format(" {}", fmt::join(listed, ", "));
    }
    std::string servedPlayers() const
    {
        std::set<std::string> members;
        for (const sandbox::User* member : served->members())
            members.insert(
                fmt::format("{} {}", member->account.nick, formatGoldShort(static_cast<double>(member->account.gold))));
        return fmt::format(" {}", fmt::join(members, ", "));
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
        const bool betting = game().isBetting();
        sandbox.cutConnection(kPlayer);
        await("a new connection", [this] { return sandbox.userOf(kPlayer) && !sandbox.userOf(kPlayer)->isAway(); });
        awaitScene(SceneId::TaiXiu);
        settle();
        // The board that a new connection is sent holds the bets and the time left but no throw, and nothing else
        // tells it again: one shown while away is missed until the next round.
        missedThrow |= betting && !game().isBetting();
    }

    std::minstd_rand random{GetParam()};
    int bets = 0;
    bool missedThrow = false;
};

TEST_P(TaiXiuPlayThrough, OwnBetsTotalsTheThrowAndTheGoldAgreeWithTheServer)
{
    /// The dice roll for 7 s before the winners light.
    constexpr float kThrowSeconds = 8;
    sandbox.reseed(GetParam());
    join(3);
    awaitBetting();
    CutAtEachEvent atEachEvent(sandbox, *served);
    Agreement agreement(
        *this, atEachEvent, [this] { return fmt::format("In round {}", served->matchesDealt()); },
        [this] { return describe(true); }, [this] { return describe(false); });
    const int lastRound = served->matchesDealt() + kRounds - 1;
    int round = served->matchesDealt();
    int histories = 0, playerLists = 0;
    // Until a cut has followed every kind, too.
    while (served->matchesDealt() < lastRound || game().isBetting() || game().hasThrown() || atEachEvent.isDue()) {
        if (served->matchesDealt() != round) {
            round = served->matchesDealt();
            missedThrow = false;
        }
        if (game().isBetting() && table().isBettingOpen()) {
            const unsigned whim = random() % 12;
            if (whim == 0 && !historyShown() && tryTap(find("btnHistoryBet"))) {
                settle();
                ++histories;
                atEachEvent.reach("the history");
            } else if (whim == 1 && !playersShown() && tryTap(find("Panel_Online"))) {
                settle();
                ++playerLists;
                atEachEvent.reach("the players");
            } else if (whim < 6) {
                betAtRandom(); // a dialog over the board is closed instead
            }
        }
        atEachEvent.cutWhenDue(random() % 12 == 0, [this] { loseConnection(); });
        advance(0.5F);
        // The board closes on the client's own clock, a moment before the server's.
        agreement.look(game().isBetting() ? 3 : kThrowSeconds,
                       [this] { return game().isBetting() && !table().isBettingOpen(); });
    }
    EXPECT_TRUE(waitForText("G : " + formatGold(static_cast<double>(gold())), 8));
    RecordProperty("tally", fmt::format("{} bets, {} histories, {} player lists, {} kinds, {} cuts", bets, histories,
                                        playerLists, atEachEvent.kinds(), atEachEvent.cuts()));
    RecordProperty("cut after", fmt::format("{}", fmt::join(atEachEvent.kindsCutAfter(), ", ")));
    EXPECT_GT(bets, kRounds);
    EXPECT_GT(histories, 0);
    EXPECT_GT(playerLists, 0);
    EXPECT_EQ(atEachEvent.kindsNotCutAfter(), std::vector<std::string>());
    EXPECT_GT(atEachEvent.kinds(), 4U) << "the start, the bets, the throw, the end and the gold";
    EXPECT_EQ(atEachEvent.seatChangesMissed(), std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(Seeded, TaiXiuPlayThrough, testing::Range(1U, 7U));

} // namespace
