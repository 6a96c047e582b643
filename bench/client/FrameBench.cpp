#include "ClientBench.h"
#include "games/rules/BinhRule.h"
#include "journeys/TaiXiuJourney.h"
#include "journeys/TappedMoves.h"
#include "ui/framework/dialogs/DialogBaoSam.h"
#include "ui/tables/maubinh/BinhHandlerDialog.h"

namespace {

constexpr const char* kUnitButtons[] = {"Button_Bet_1", "Button_Bet_2", "Button_Bet_5", "Button_Bet_10"};

class Frames : public ClientBench {
protected:
    using ClientBench::ClientBench;

    static void recordPercentile(const std::string& name, const FrameCosts& frames, double share)
    {
        record(name, percentile(frames, &FrameCost::client, share));
        record(name + "Whole", percentile(frames, &FrameCost::whole, share));
    }

    /// Records how many frames a stretch of play took, their median and 99th percentile, and the longest.
    static void recordStretch(const std::string& count, const FrameCosts& frames)
    {
        record(count, static_cast<double>(frames.size()));
        recordPercentile("median", frames, 0.5);
        recordPercentile("p99", frames, 0.99);
        recordPercentile("longest", frames, 1);
    }

    /// Draws frames while `going` holds, for at most `seconds`.
    void stepWhile(const std::function<bool()>& going, double seconds, const std::string& what)
    {
        for (const double deadline = now() + seconds; going();) {
            if (now() > deadline)
                throw std::runtime_error(what + " does not end");
            stepFrame();
        }
    }

    /// Opens a lobby of that many tables and drags through its list.
    void scrollLobbyOf(int tables)
    {
        constexpr int kRarely = 20;
        sandbox.fillLobby(GameId::TLMN, tables);
        drawOneFrameIn(kRarely);
        enterLobby();
        drawOneFrameIn(1);
        advance(1);
        ASSERT_GE(rooms().getNumRoom(), tables);
        record("opening", percentile(takeFrames(), &FrameCost::client, 1));

        const auto* list = find<TableView>("roomTable");
        dragThrough(*list);
    }

    /// The same over the friends dialog with that many friends, each with a picture of their own.
    void scrollFriendsOf(int friends)
    {
        constexpr int kRarely = 20;
        for (int i = 0; i < friends; ++i) {
            const std::string name = fmt::format("ban{:04}", i);
            sandbox.addAccount(name, "matkhau1", 1'000L * i);
            sandbox.askFriend(kPlayer, name, true);
        }
        drawOneFrameIn(kRarely);
        signIn();
        tapWhenReady("Panel_Menu");
        advance(0.5F);
        tapText(tr("title_friend"));
        awaitWebReplies();
        drawOneFrameIn(1);
        advance(1);
        const auto* list = find<TableView>("friends");
        ASSERT_EQ(list->count(), friends);
        takeFrames();

        dragThrough(*list);
    }
};

class BusyHallFrames : public Frames {
protected:
    BusyHallFrames() : Frames(true) {}
};

/// Every frame of the way from the splash to a match and back to the hall.
TEST_F(BusyHallFrames, MainRoad)
{
    constexpr float kThinkingSeconds = 0.5F;
    awaitScene(SceneId::SignIn);
    enterLobby();
    sandbox.setBotPace(std::chrono::milliseconds(500));
    join({.rules = "1,0"});
    await("the deal", [this] { return served->isPlaying(); });
    FrameCosts road = takeFrames();

    record("ownMoves", playMatch(kThinkingSeconds));
    advance(2);
    const FrameCosts match = takeFrames();
    recordStretch("matchFrames", match);

    leaveTable();
    pressBack();
    awaitScene(SceneId::Hall);
    settle();
    for (const FrameCosts& part : {match, takeFrames()})
        road.insert(road.end(), part.begin(), part.end());
    recordPercentile("roadLongest", road, 1);
}

/// Every frame of a Mau Binh match against three bots, from the deal: the arrangement dialog's opening, drags in it,
/// the finish and the whole show. The drags are also timed on their own.
TEST_F(BusyHallFrames, MauBinhMatch)
{
    constexpr int kDrags = 8;
    constexpr float kShowSeconds = 21;
    awaitScene(SceneId::SignIn);
    enterLobby(GameId::MauBinh);
    sandbox.setBotPace(std::chrono::milliseconds(500));
    join({.game = GameId::MauBinh, .bots = 3, .turnSeconds = 60});
    await("the deal", [this] { return served->isPlaying(); });
    takeFrames();

    const auto* dialog = screen()->findIf<BinhHandlerDialog>([](auto&) { return true; });
    await("the arrangement", [&] { return dialog->slotCards().size() == Z708::Core::BinhRule::kHandSize; });
    settle();
    FrameCosts match = takeFrames();
    for (int i = 0; i < kDrags; ++i) {
        const auto cardAt = [&](std::size_t slot) {
            const int id = dialog->slotCards()[slot];
            return dialog->findIf<Node>([id](const Node& card) { return card.name() == "card" && card.tag() == id; });
        };
        drag(cardAt(0)->worldBounds().center(), cardAt(12 - i % 3)->worldBounds().center(), 0.5F);
        settle();
    }
    const FrameCosts drags = takeFrames();
    recordPercentile("dragMedian", drags, 0.5);
    recordPercentile("dragP99", drags, 0.99);

    tap("Button_Finish");
    await("the comparison", [this] { return !served->isPlaying(); });
    advance(kShowSeconds);
    for (const FrameCosts& part : {drags, takeFrames()})
        match.insert(match.end(), part.begin(), part.end());
    recordStretch("matchFrames", match);
}

/// A match at a new table, in which the player's own moves are made through the screen as a player makes them.
class MatchFrames : public BusyHallFrames {
protected:
    /// Every frame of a match at a new table of the plan, with bots at a human pace, from the deal until `after`
    /// seconds past the result, and how many moves the player made.
    void timeMatch(const sandbox::TablePlan& plan, float after = 2)
    {
        awaitScene(SceneId::SignIn);
        enterLobby(plan.game);
        sandbox.setBotPace(std::chrono::milliseconds(500));
        join(plan);
        await("the deal", [this] { return served->isPlaying(); });
        takeFrames();

        record("ownMoves", playMatch(0.5F));
        advance(after);
        recordStretch("matchFrames", takeFrames());
    }
};

class PhomFrames : public PhomMoves<MatchFrames> {
protected:
    bool makeMove() override { return tapMove(); }
};

class PokerFrames : public PokerMoves<MatchFrames> {
protected:
    bool makeMove() override { return tapMove(); }
};

/// Sam Loc plays as Tien Len does, and answers the call of Sam in its prompt as the bot would, so that the match
/// runs its usual course; Xi To and Lieng bet.
class TableFrames : public BettingMoves<MatchFrames> {
protected:
    bool makeMove() override
    {
        if (sceneId() != SceneId::SamLoc)
            return tapMove();
        if (find<DialogBaoSam>()) {
            const auto answer = served->game()->suggestMove(me().seat);
            const bool dares = answer && JsonDocument(answer->toString())["is"].asBool();
            return tryTap(findText(tr(dares ? "baosam_btn_upper" : "pass_btn_upper")));
        }
        return SheddingJourney::makeMove();
    }
};

/// Every frame of a Phom match with three bots: the deal, draws, eats, lay-downs, sent cards and the result.
TEST_F(PhomFrames, Match)
{
    timeMatch({.game = GameId::Phom});
}

/// Every frame of a nine-seat Poker match: the blinds, the hole cards, four rounds of bets with their chips and pots,
/// the board, the show-down and the pots flying to the winners.
TEST_F(PokerFrames, NineSeatMatch)
{
    timeMatch({.game = GameId::Poker, .bots = 8}, 5);
}

/// Every frame of a Sam Loc match with three bots: the deal, the calls of Sam, the plays and the result.
TEST_F(TableFrames, SamLocMatch)
{
    timeMatch({.game = GameId::SamLoc});
}

/// Every frame of a five-seat Xi To match: the cards dealt street by street, the bets, the show-down and the pot.
TEST_F(TableFrames, XiToMatch)
{
    timeMatch({.game = GameId::XiTo, .bots = 4}, 5);
}

/// Every frame of a six-seat Lieng match: the three cards, the bets and raises, the show-down and the pot.
TEST_F(TableFrames, LiengMatch)
{
    timeMatch({.game = GameId::Lieng, .bots = 5}, 5);
}

/// At Chan the own win is declared between turns, in its dialog.
class ChanFrames : public ChanMoves<MatchFrames> {
protected:
    bool makeMove() override { return tapWin() || tapMove(); }
};

/// At chess the player moves as the bot would, and answers its offers between turns.
class ChessFrames : public ChessMoves<MatchFrames> {
protected:
    ChessFrames() { followTheBot(); }
    bool makeMove() override { return tapMove(); }
};

/// Every frame of a Chan match with three bots: the own fan of up to 20 cards with its action bar, the stock, the
/// rows and eaten groups of every seat, the win and its declaration, and the result.
TEST_F(ChanFrames, Match)
{
    timeMatch({.game = GameId::Chan});
}

/// Every frame of a chess game against a bot: the own moves and the bot's, captures, both match clocks and the
/// result. At Co Up the face-down pieces turn up as they first move.
TEST_F(ChessFrames, CoUpMatch)
{
    timeMatch({.game = GameId::CoUp, .bots = 1, .turnSeconds = 10});
}

TEST_F(ChessFrames, CoTuongMatch)
{
    timeMatch({.game = GameId::CoTuong, .bots = 1, .turnSeconds = 10});
}

class TaiXiuFrames : public TaiXiuMoves<BusyHallFrames> {};

/// Every frame of a Tai Xiu round whose board is full of chips: a bet on each of the 52 spots, each through the board
/// and the bet dialog, the bots' bets, the shaker, the dice and the pay-out.
TEST_F(TaiXiuFrames, Round)
{
    awaitScene(SceneId::SignIn);
    sandbox.setBotPace(std::chrono::milliseconds(500));
    join({.game = GameId::TaiXiu, .bots = 5, .turnSeconds = 60});
    await(
        "betting", [this] { return served->isPlaying() && table().isBettingOpen(); }, 30);
    settle();
    takeFrames();
    int bets = 0;
    for (int position = 0; position < tx::kSpotCount && table().isBettingOpen(); ++position) {
        bet(tx::getWidgetName(position), {kUnitButtons[position % std::size(kUnitButtons)]});
        ++bets;
    }
    record("ownMoves", bets);
    await(
        "the round's end", [this] { return !served->isPlaying(); }, 60);
    advance(2);
    recordStretch("roundFrames", takeFrames());
}

class XocDiaFrames : public XocDiaMoves<BusyHallFrames> {
protected:
    /// Taps these one by one, as a player would, while betting is open past the shake, and draws frames until the
    /// round is over. Says how many taps reached the board.
    int betDuring(int round, const std::vector<std::string>& taps)
    {
        constexpr double kLongestRound = 120;
        constexpr double kShakeSeconds = 3.2;
        constexpr double kThinkingSeconds = 0.5;
        std::size_t next = 0;
        int made = 0;
        double due = now() + kShakeSeconds;
        stepWhile(
            [&] {
                if (next < taps.size() && now() >= due && served->isPlaying() && table().countdown() > 2) {
                    closeNotice();
                    made += tryTap(node(taps[next++])) ? 1 : 0;
                    due = now() + kThinkingSeconds;
                }
                return served->matchesDealt() == round;
            },
            kLongestRound, "The round");
        return made;
    }
};

/// Every frame of a Xoc Dia round at a table of eighteen bots, from the shake to the next one: a board full of chips,
/// the bowl lifted, the chips collected, paid and handed out. The player bets too: the last round's bet again, then
/// doubled, and chips on three more spots.
TEST_F(XocDiaFrames, Round)
{
    awaitScene(SceneId::SignIn);
    sandbox.setBotPace(std::chrono::milliseconds(300));
    join({.game = GameId::XocDia, .bots = 18});
    await("the round", [this] { return served->isPlaying(); });
    const int first = served->matchesDealt();
    await(
        "a round from its start", [this, first] { return served->matchesDealt() > first; }, 60);
    drawOneFrameIn(20);
    betDuring(first + 1, {"Panel_Main/Panel_Bid/Button_Bid_1", "Panel_Main/banchoi/Panel_Chan"});
    drawOneFrameIn(1);
    takeFrames();

    record("ownMoves", betDuring(first + 2, {"Panel_Main/Button_Rebet", "Panel_Main/Button_Double",
                                             "Panel_Main/Panel_Bid/Button_Bid_2", "Panel_Main/banchoi/Panel_Le",
                                             "Panel_Main/Panel_Bid/Button_Bid_3", "Panel_Main/banchoi/Panel_4_Do",
                                             "Panel_Main/banchoi/Panel_3_Trang"}));
    recordStretch("roundFrames", takeFrames());
}

TEST_F(Frames, ShortLobby)
{
    scrollLobbyOf(10);
}

TEST_F(Frames, LongLobby)
{
    scrollLobbyOf(1000);
}

TEST_F(Frames, ShortFriendList)
{
    scrollFriendsOf(10);
}

TEST_F(Frames, LongFriendList)
{
    scrollFriendsOf(1000);
}

} // namespace
