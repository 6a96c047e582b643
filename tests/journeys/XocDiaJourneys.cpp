#include "games/rules/XocDiaRules.h"
#include "journeys/CutAtEachEvent.h"
#include "journeys/InBothShapes.h"
#include "journeys/TableFrameJourney.h"
#include "journeys/TappedMoves.h"
#include "sandbox/games/XocDia.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/dialogs/DialogNotifyLayer.h"
#include "ui/tables/xocdia/XocDiaScene.h"
#include "ui/tables/xocdia/XocDiaTable.h"

#include <random>
#include <ranges>
#include <set>

namespace {

class XocDiaJourney : public XocDiaMoves<TableFrameJourney> {
protected:
    using XocDiaMoves::XocDiaMoves;

    /// Sits at a table of the house's bank, and waits for betting to open.
    void sitAtTable(int bots = 0, const std::string& coins = "4")
    {
        sandbox.fixNextDeal({.result = coins});
        join({.game = sandbox::kXocDia, .bots = bots, .turnSeconds = 20});
        awaitBetting();
    }
    void awaitBetting()
    {
        await("betting", [this] { return served->isPlaying() && table().countdown() > 0; });
        advance(3.2F); // the shake
    }

    const sandbox::XocDia& game() const { return dynamic_cast<const sandbox::XocDia&>(*served->game()); }
    std::string textOf(std::string_view name) const { return table().layout().get<Label>(name)->text(); }

    std::size_t chipsOn(int betId) const { return table().chips().staked(betId - 1).size(); }
    long long ownGold() { return sandbox.account(kPlayer).gold; }
    /// Cuts the connection, and waits until the client has made a new one by itself.
    void loseConnection()
    {
        sandbox.cutConnection(kPlayer);
        await("a new connection", [this] { return !me().isAway(); });
        settle();
    }
};
class XocDiaTour : public InBothShapes<XocDiaJourney> {};
INSTANTIATE_IN_BOTH_SHAPES(XocDiaTour);

TEST_F(XocDiaJourney, ChipsBuildAStakeThatASpotTouchBetsAndTheBankPays)
{
    sitAtTable();
    const long long before = ownGold();
    tapChip(2); // five bets
    tapChip(2);
    tapChip(1);
    EXPECT_EQ(table().pendingStake(), 11'000);
    EXPECT_EQ(textOf("Panel_Main/Panel_Bid/Panel_CoinBet/Text_CoinBet"), formatGold(11'000));

    tapSpot("Panel_Chan"); // even wins with four red
    tapSpot("Panel_4_Do"); // and so does four red, ten for one
    tapSpot("Panel_Le");
    await("the bets", [this] { return chipsOn(6) > 0; });
    EXPECT_EQ(ownGold(), before - 33'000);
    EXPECT_EQ(chipsOn(5), 4U) << "a bet of 11,000 is four fifties";
    EXPECT_EQ(textOf("Panel_Main/banchoi/Panel_Chan/Text_MyGold"), formatGold(11'000));
    EXPECT_TRUE(node("Panel_Main/Button_Cancel")->isShown());
    EXPECT_TRUE(node("Panel_Main/Button_Double")->isShown());
    EXPECT_NE(node("Panel_Main/banchoi/Panel_Chan")->child("highlight"), nullptr);
    const std::string digest = textOf("Panel_Main/Text_MD5");
    EXPECT_EQ(digest.size(), std::string("MD5 :").size() + 32);

    await(
        "the lift", [this] { return !served->isPlaying(); }, 30);
    advance(1.5F);
    const std::string key = textOf("Panel_Main/Text_SHA").substr(5);
    EXPECT_EQ(sandbox::XocDia::digestOf(4, key), digest.substr(5)) << "the key opens the digest";
    EXPECT_TRUE(node("Panel_Main/khungketqua/Sprite_1")->isShown());
    EXPECT_EQ(textOf("Panel_Main/khungketqua/Text_Chan"), "1");
    await(
        "the pay-out", [this] { return showsText("+" + formatGold(11'000 * 11 + 11'000 * 2 - 33'000)); }, 10);
    EXPECT_EQ(ownGold(), before - 33'000 + 11'000 * 2 + 11'000 * 11);
    // My winning chips reached my gold as the amount rose; they fade there over 0.8 s, not the seats' 0.5 s.
    advance(0.55F);
    const auto& won = table().chips().staked(Z708::Core::XocDiaRules::kEven - 1);
    ASSERT_FALSE(won.empty());
    EXPECT_GT(won.front()->opacity(), 0);
    advance(0.4F);
    EXPECT_EQ(won.front()->opacity(), 0);
}

TEST_F(XocDiaJourney, BetsAreCancelledDoubledAndRepeated)
{
    sitAtTable();
    tapChip(3);
    tapSpot("Panel_Le");
    await("the bet", [this] { return chipsOn(6) > 0; });
    tap(node("Panel_Main/Button_Double"));
    await("the double", [this] { return textOf("Panel_Main/banchoi/Panel_Le/Text_MyGold") == formatGold(20'000); });
    tap(node("Panel_Main/Button_Cancel"));
    await("the cancel", [this] { return chipsOn(6) == 0; });
    EXPECT_EQ(textOf("Panel_Main/banchoi/Panel_Le/Text_Total"), "0");
    EXPECT_EQ(node("Panel_Main/banchoi/Panel_Le")->child("highlight"), nullptr);

    tapSpot("Panel_Chan");
    await(
        "the end of the round", [this] { return !served->isPlaying(); }, 30);
    awaitBetting();
    ASSERT_TRUE(node("Panel_Main/Button_Rebet")->isShown()) << "the last round had a bet";
    tap(node("Panel_Main/Button_Rebet"));
    await("the repeated bet", [this] { return chipsOn(5) > 0; });
    EXPECT_EQ(textOf("Panel_Main/banchoi/Panel_Chan/Text_MyGold"), formatGold(10'000));
}

TEST_P(XocDiaTour, APlayerTakesTheBankAndGivesItBack)
{
    sitAtTable(2);
    tap(node("Panel_Main/banchoi/Button_BecomeOwner"));
    awaitText(tr("title_sign_me_become_owner"));
    EXPECT_TRUE(node("Panel_Main/banchoi/Button_LeaveOwner")->isShown());
    pressBack(); // the notice
    await(
        "the next round", [this] { return game().owner() != nullptr; }, 30);
    settle();
    EXPECT_FALSE(node("Panel_Main/Panel_Bid")->isShown()) << "the bank does not bet";
    EXPECT_FALSE(node("Panel_Main/banchoi/Sprite_Owner")->isShown()) << "the dealer makes way";
    advance(5);
    picture("xocdia/own-bank");
    const auto showsOwnName = [this] {
        const Z708Player* bank = table().bankSeat();
        return bank && bank->child("name")->isShown() && bank->child("gold")->isShown() &&
               !bank->child<Label>("name")->text().empty();
    };
    EXPECT_TRUE(showsOwnName());
    loseConnection();
    EXPECT_TRUE(showsOwnName()) << "the snapshot shows the bank's name and gold";
    picture("xocdia/own-bank-after-snapshot");

    tap(node("Panel_Main/banchoi/Button_LeaveOwner"));
    awaitText(tr("title_sign_me_leave_owner"));
    pressBack();
    await(
        "the house's round", [this] { return served->isPlaying() && game().owner() == nullptr; }, 40);
    settle();
    EXPECT_TRUE(node("Panel_Main/Panel_Bid")->isShown());
    EXPECT_TRUE(node("Panel_Main/banchoi/Sprite_Owner")->isShown());
}

TEST_F(XocDiaJourney, OneWhoComesBackMidRoundSeesTheChipsAndTheClock)
{
    sitAtTable(4);
    await(
        "the bots' bets", [this] { return chipsOn(5) + chipsOn(6) > 0; }, 12);
    back();
    awaitScene(SceneId::Lobby);
    sendToServer(TableMessageFactory::getMessageRequestJoinRoom(served->id(), -1));
    awaitScene(SceneId::XocDia);
    settle();
    ASSERT_TRUE(served->isPlaying());
    EXPECT_GT(chipsOn(5) + chipsOn(6), 0U) << "the bots' chips are on the spots again";
    EXPECT_GT(table().countdown(), 0);
    EXPECT_NE(textOf("Panel_Main/Text_MD5"), "MD5 :");
}

TEST_F(XocDiaJourney, TheDialogsListThePlayersAndMyPastMatches)
{
    sitAtTable(3, "3");
    tapChip(3);
    tapSpot("Panel_3_Do"); // three for one
    tapSpot("Panel_Chan"); // lost
    await("the bets", [this] { return chipsOn(5) > 0; });

    tap(node("Panel_Main/Panel_UserInRoom"));
    settle();
    const auto* users = table().child<XocDia_Table>(XocDia_Table::kUsers);
    ASSERT_NE(users, nullptr);
    ASSERT_EQ(users->rowCount(), 4U) << "the bots without bets too";
    EXPECT_TRUE(std::ranges::is_sorted(users->userRows(), std::less(), [](const auto& row) { return row->getGold(); }));
    EXPECT_TRUE(showsText(formatGold(10'000)));
    // Each row's coin stands a little after its gold figure, however long the figure.
    const auto golds = findAll<Label>([](const Label& label) { return label.name() == "textBMF_numGold"; });
    ASSERT_FALSE(golds.empty());
    for (const Label* gold : golds) {
        const Rect coin = gold->parent()->child("textBMF__G")->worldBounds();
        EXPECT_GE(coin.left() - gold->worldBounds().right(), 6.0F) << gold->text() << " touches its coin";
    }
    back();
    EXPECT_EQ(table().child<XocDia_Table>(XocDia_Table::kUsers), nullptr);
    EXPECT_EQ(sceneId(), SceneId::XocDia) << "the back key closed the dialog only";

    await(
        "the end of the round", [this] { return !served->isPlaying(); }, 30);
    tap(node("Panel_Main/Button_History"));
    settle();
    ASSERT_NE(table().child<XocDia_Table>(XocDia_Table::kHistory), nullptr);
    EXPECT_TRUE(showsText("+" + formatGold(30'000)));
    EXPECT_TRUE(showsText(formatGold(-10'000)));
    EXPECT_TRUE(showsText("+" + formatGold(20'000))) << "the match's total";
    tapWhenReady("Button_1");
    settle();
    EXPECT_EQ(table().child<XocDia_Table>(XocDia_Table::kHistory), nullptr);
}

TEST_F(XocDiaJourney, ASeatedPlayerOpensTheProfileAndAnEmptySeatTheInvitations)
{
    sitAtTable(1);
    const Z708Player& bot = table().displaySeat(0);
    ASSERT_NE(bot.getUserInfo(), nullptr) << "the bot sits on the first display seat";
    EXPECT_FALSE(table().displaySeat(1).getUserInfo());
    std::vector<std::string> opened;
    DialogRegistry::getInstance()->add<dialogs::PlayerProfile>([&](const dialogs::PlayerProfile& profile) {
        opened.push_back(profile.name);
        return make<Node>();
    });
    tapAt(bot.toWorld(bot.avatarPosition()));
    awaitWebReplies();
    EXPECT_EQ(opened, std::vector{bot.getUserInfo()->getNickName()});
    const Z708Player& empty = table().displaySeat(1);
    tapAt(empty.toWorld(empty.avatarPosition()));
    settle();
    EXPECT_TRUE(table().child(DialogTag::ZoneUsers) && table().child(DialogTag::ZoneUsers)->isVisible());
}

TEST_F(XocDiaJourney, ANewStartCancelsWhatIsLeftOfTheLastReveal)
{
    sitAtTable();
    receive("pm", {{"cmd", 3}, {"or", 4}, {"md5r", "d"}, {"ek", "k"}});
    receive("pm", {{"cmd", 2}, {"wbt", 20}, {"ts", 3}, {"oid", -1}, {"md5r", "next"}});
    advance(8);
    EXPECT_EQ(textOf("Panel_Main/Text_SHA"), "MD5 :") << "the key of the cancelled reveal is never shown";
    EXPECT_FALSE(node("Panel_Main/khungketqua/Sprite_1")->isShown());
    EXPECT_EQ(table().find<Node>("eff_light"), nullptr);
}

TEST_F(XocDiaJourney, BackFromTheBackgroundTheClockIsAskedForAgain)
{
    sitAtTable();
    const int shown = table().countdown();
    // In the background no frame runs and the clock falls behind.
    dynamic_cast<XocDiaScene&>(*screen()).onUpdateTime(99'000, 0);
    ASSERT_EQ(table().countdown(), 99);
    app().onResume();
    settle();
    EXPECT_NEAR(table().countdown(), shown, 1) << "the server's clock";
    EXPECT_TRUE(node("Panel_Main/Panel_Bid")->isShown());
}

TEST_F(XocDiaJourney, TheBackKeyLeavesForTheLobby)
{
    sitAtTable();
    back();
    awaitScene(SceneId::Lobby);
}

TEST_P(XocDiaTour, EveryStageOfARound)
{
    sandbox.fixNextDeal({.result = "3"});
    join({.game = sandbox::kXocDia, .bots = 3, .turnSeconds = 20});
    look("xocdia/waiting", 0.1F);
    awaitBetting();
    look("xocdia/betting");
    // The display seats cut every name after seven letters, as the other tables' seats do, within the plate.
    const auto shownSeats = findAll<Z708Player>([](const Z708Player& seat) { return seat.getUserInfo() != nullptr; });
    ASSERT_FALSE(shownSeats.empty());
    for (const Z708Player* seat : shownSeats) {
        const auto& name = *seat->child<Label>("name");
        EXPECT_EQ(name.text(), abbreviateName(seat->getUserInfo()->getNickName()));
        const Rect plate = seat->child("plate")->worldBounds();
        EXPECT_TRUE(name.worldBounds().left() >= plate.left() && name.worldBounds().right() <= plate.right())
            << name.text() << " leaves its plate";
    }
    // On a squarer screen the board grows into the height that it is given, and its spots with it.
    const Rect board = node("Panel_Main/banchoi")->worldBounds();
    EXPECT_GT(board.size.height, 0.65F * table().height());
    for (const char* spot : {"Panel_4_Do", "Panel_4_Trang", "Panel_3_Do", "Panel_3_Trang", "Panel_Chan", "Panel_Le"}) {
        const Rect bounds = node(std::string("Panel_Main/banchoi/") + spot)->worldBounds();
        EXPECT_EQ(board.united(bounds), board) << spot << " lies on the board";
    }
    // The round's banner under the bowl keeps clear of the bank's button beside it.
    const Rect banner = table().find("roundStatus")->worldBounds();
    for (const char* button : {"Button_BecomeOwner", "Button_LeaveOwner"})
        EXPECT_FALSE(banner.intersects(node(std::string("Panel_Main/banchoi/") + button)->worldBounds())) << button;
    tapChip(4);
    tapSpot("Panel_3_Do");
    tapChip(1);
    tapSpot("Panel_Le");
    look("xocdia/bets", 1.0F);
    if (table().height() > 700) {
        // A squarer screen gives the small spots room for the whole scatter of their chips, 30 either way of the
        // spot's position: clear of the spot's name and of the amounts' strip.
        const Size chip = table().chips().staked(2).at(0)->worldBounds().size;
        for (const char* name : {"Panel_4_Do", "Panel_3_Do", "Panel_3_Trang", "Panel_4_Trang"}) {
            const Node& spot = *node(std::string("Panel_Main/banchoi/") + name);
            const Vec2 at = spot.parent()->toWorld(spot.position());
            const Rect scatter(at - Vec2(30 + chip.width / 2, 30 + chip.height / 2),
                               Size(60 + chip.width, 60 + chip.height));
            for (const char* part : {"Title", "Strip"})
                EXPECT_FALSE(scatter.intersects(spot.child(part)->worldBounds())) << name << "'s chips over " << part;
        }
    }
    await(
        "the close", [this] { return table().countdown() <= 1; }, 30);
    look("xocdia/closing", 0.1F);
    await(
        "the key", [this] { return textOf("Panel_Main/Text_SHA").size() > 5; }, 30);
    look("xocdia/lifted", 0.1F);
    look("xocdia/paid", 3.2F);
    await(
        "the amounts", [this] { return find("effect_win"); }, 5);
    for (const Node* amount : findAll<Node>([](Node& node) { return node.name() == "effect_win"; }))
        for (int seat = 0; seat < 6; ++seat)
            EXPECT_FALSE(amount->worldBounds().intersects(table().displaySeat(seat).worldBounds()))
                << "an amount rises clear of the seats, " << seat;
    look("xocdia/amounts", 0.6F);
    tap(node("Panel_Main/Button_History"));
    look("xocdia/history");
    tapWhenReady("Button_1");
    tap(node("Panel_Main/Panel_UserInRoom"));
    look("xocdia/users");
    back();

    // The next round after a cut, then as a newcomer in the middle of it, then with the bank taken.
    awaitBetting();
    loseConnection();
    look("xocdia/reconnected");
    pressBack();
    awaitScene(SceneId::Lobby);
    sendToServer(TableMessageFactory::getMessageRequestJoinRoom(served->id(), -1));
    awaitScene(SceneId::XocDia);
    look("xocdia/watched");
    tap(node("Panel_Main/banchoi/Button_BecomeOwner"));
    awaitText(tr("title_sign_me_become_owner"));
    pressBack();
    await(
        "the bank", [this] { return game().owner() != nullptr; }, 40);
    look("xocdia/bank", 5);
}

} // namespace

namespace {

/// Rounds played through taps alone, with the connection cut after the first event of each kind and at random
/// moments. After every change on the server and straight after every cut, the screen is held against the sandbox:
/// the own bets and the totals of every spot until the lift, the key under the lifted bowl, the strip of results and
/// the gold.
class XocDiaPlayThrough : public XocDiaJourney, public testing::WithParamInterface<unsigned> {
protected:
    std::string describe(bool screen)
    {
        std::string text = game().isBetting() ? "betting" : game().isLifted() ? "lifted" : "closed";
        if (game().isUnderWay() && !game().isLifted()) {
            text += "; bets";
            for (int betId = 1; betId <= 6; ++betId) {
                const std::string spot = fmt::format("Panel_Main/banchoi/{}/", kSpots[betId - 1]);
                text += screen ? fmt::format(" {}/{}", textOf(spot + "Text_MyGold"), textOf(spot + "Text_Total"))
                               : fmt::format(" {}/{}", formatGold(static_cast<double>(game().onSpot(betId, ownId()))),
                                             formatGold(static_cast<double>(game().onSpot(betId))));
            }
        }
        // The table's state that a new connection is sent holds the past results, which the strip shows, but not the
        // key of the last: a key shown while away is missed until the next round.
        if (game().isLifted() && !missedLift)
            text += screen ? "; key " + textOf("Panel_Main/Text_SHA").substr(5) : "; key " + game().key();
        const std::deque<int>& results = game().results();
        Z708::Core::XocDiaRules::ResultStrip strip;
        strip.rebuild({results.begin(), results.end()});
        const int slot = (static_cast<int>(results.size()) - 1) % 32 + 1;
        text += screen ? fmt::format("; strip {} {} {}", textOf("Panel_Main/khungketqua/Text_Chan"),
                                     textOf("Panel_Main/khungketqua/Text_Le"),
                                     results.empty() ||
                                         node(fmt::format("Panel_Main/khungketqua/Sprite_{}", slot))->isShown())
                       : fmt::format("; strip {} {} true", strip.shownEven(), strip.shownOdd());
        return text + "; gold " +
               (screen ? textOf("Panel_Main/Panel_Me/Text_Coin") : formatGold(static_cast<double>(ownGold())));
    }
    void loseConnection()
    {
        const bool lifted = game().isLifted();
        XocDiaJourney::loseConnection();
        missedLift |= !lifted && game().isLifted();
    }

    bool missedLift = false;
};

TEST_P(XocDiaPlayThrough, TapsAloneAgreeWithTheServer)
{
    /// Each round's button, tapped once the table shows it: bets are doubled and then cancelled, the last round's laid
    /// again, and the bank taken for a round and given back. The first and the last rounds only bet.
    static constexpr std::array<const char*, 7> kPlan{nullptr,
                                                      "Panel_Main/Button_Double",
                                                      "Panel_Main/Button_Cancel",
                                                      "Panel_Main/Button_Rebet",
                                                      "Panel_Main/banchoi/Button_BecomeOwner",
                                                      "Panel_Main/banchoi/Button_LeaveOwner",
                                                      nullptr};
    /// The pay-out counts the gold up as the chips come home.
    constexpr float kPayOutSeconds = 6;
    sandbox.reseed(GetParam());
    std::mt19937 chance(GetParam());
    const auto below = [&](int n) { return static_cast<int>(chance() % static_cast<unsigned>(n)); };
    sitAtTable(3, "");
    CutAtEachEvent atEachEvent(sandbox, *served);
    Agreement agreement(
        *this, atEachEvent, [this] { return fmt::format("In round {}", served->matchesDealt()); },
        [this] { return describe(true); }, [this] { return describe(false); });
    const int firstRound = served->matchesDealt();
    const int lastRound = firstRound + static_cast<int>(kPlan.size()) - 1;
    int round = firstRound;
    const char* button = kPlan.front();
    std::set<int> roundsWithBets;
    std::set<std::string> tapped;
    // Until a cut has followed every kind, too.
    while (served->matchesDealt() < lastRound || game().isUnderWay() || atEachEvent.isDue()) {
        if (served->matchesDealt() != round) {
            round = served->matchesDealt();
            button = kPlan.at(static_cast<std::size_t>(std::min(round, lastRound) - firstRound));
            missedLift = false;
        }
        if (game().isBetting() && table().countdown() > 2) {
            closeNotice();
            if (button && node(button)->isShown() && tryTap(node(button))) {
                settle(); // the request reaches the server before any cut, so that its answer is cut after
                tapped.insert(button);
                button = nullptr;
            } else if (below(2) == 0 && tryTap(node(fmt::format("Panel_Main/Panel_Bid/Button_Bid_{}", 1 + below(4))))) {
                tapSpot(kSpots[below(6)]); // the bank has no chips to bet with
            }
        }
        atEachEvent.cutWhenDue(below(15) == 0, [this] { loseConnection(); });
        advance(0.3F + 0.1F * static_cast<float>(below(10)));
        // The client's clock closes the board a moment before the server's, and the shake hides the board.
        agreement.look(game().isUnderWay() ? 3 : kPayOutSeconds,
                       [this] { return game().isBetting() && table().countdown() <= 1; });
        for (int betId = 1; betId <= 6; ++betId)
            if (game().onSpot(betId, ownId()) > 0)
                roundsWithBets.insert(served->matchesDealt());
    }
    EXPECT_GE(roundsWithBets.size(), kPlan.size() / 2) << "the taps bet";
    for (const char* planned : kPlan | std::views::filter([](const char* name) { return name != nullptr; }))
        EXPECT_TRUE(tapped.contains(planned)) << planned;
    RecordProperty("tally", fmt::format("{} kinds, {} cuts", atEachEvent.kinds(), atEachEvent.cuts()));
    RecordProperty("cut after", fmt::format("{}", fmt::join(atEachEvent.kindsCutAfter(), ", ")));
    for (const char* kind : {"pm 11", "pm 12", "pm 21", "pm 23"}) // re-bet, cancel, double, the bank
        EXPECT_TRUE(atEachEvent.kindsCutAfter().contains(kind)) << kind;
    EXPECT_EQ(atEachEvent.kindsNotCutAfter(), std::vector<std::string>());
    EXPECT_GT(atEachEvent.kinds(), 4U) << "the start, the bets, the lift, the end and the gold";
    EXPECT_EQ(atEachEvent.seatChangesMissed(), std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(Seeded, XocDiaPlayThrough, testing::Values(1U, 2U, 3U));

} // namespace
