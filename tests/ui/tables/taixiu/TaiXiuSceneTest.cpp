/*
 * Plays betting rounds on a Tai Xiu table by sending it JSON commands and reading back its clock,
 * chips, highlights and bet dialog. Command 2 starts a round, 0 lays a bet, 3 gives the dice, and
 * the end-of-match event carries the gains. The helpers dispatch an event and run one frame;
 * longer waits are made with advance, so the checks on the show depend on the seconds added up
 * since the result. The tests at the end need no scene and cover typed amounts and history rows.
 */
#include "ui/tables/taixiu/TaiXiuScene.h"

#include "recording/RecordingHost.h"
#include "support/Driver.h"
#include "ui/tables/taixiu/BidDialog.h"
#include "ui/tables/taixiu/TaiXiuHistory.h"

#include <gmock/gmock.h>

namespace {

namespace tx = Z708::Core::InfoTaiXiu;

/// A Tai Xiu table without a server: the test tells it what the server would.
class TaiXiuSceneTest : public testing::Test, public Driver {
protected:
    // The payloads spell this id out as 7, so changing it means changing them too.
    static constexpr int kOwnId = 7;

    void open(long long gold)
    {
        // SetUp has already opened a table, so a test that wants other gold calls this a second
        // time: the old run must end first, and `table` and `room` then point to the new one.
        stop();
        // The room, its variables and the own user are all in place before the scene is created.
        start([&] {
            RecordingHost::install();
            Layouts::getInstance()->setTranslator(tr);
            Z708Application::initAtlasGlobal();
            rooms().setCurrentGameID(GameId::TaiXiu);
            room = makeRef<Z708Room>(1, "Tài Xỉu", "TX");
            room->numberVariables["bc"] = 1000;
            room->numberVariables["to"] = 30;
            rooms().addZ708Room(room);
            app().currentRoomId = room->id;
            auto own = makeRef<Z708User>(kOwnId, "an", true);
            own->numberVariables["c"] = static_cast<double>(gold);
            room->addZ708User(own);
            app().ownUser = own;
            stage().show(Z708BaseScene::createScene<TaiXiuScene>(SceneId::TaiXiu));
        });
        table = stage().scene()->child<TaiXiuScene>(IBaseScene::kLayerTag);
    }
    void SetUp() override { open(500'000); }

    void tell(const std::string& command, int eventId, const std::string& params)
    {
        ExtensionEventModel event{command, eventId, params};
        table->onDispatchExtensionEvent(&event);
        stepFrame();
    }
    void play(const std::string& params) { tell("pm", ExtensionEvent::Play, params); }

    Node* spot(int betId) const { return table->find(tx::getWidgetName(tx::getPos(betId))); }
    int chipsOn(int betId) const { return static_cast<int>(table->chipPiles().staked(tx::getPos(betId)).size()); }
    BidDialog* openDialog(int betId)
    {
        // A tap that opens nothing makes the lookup return null, which is how the tests see that
        // the board is closed.
        tap(spot(betId));
        return find<BidDialog>();
    }

    RefPtr<Z708Room> room;
    TaiXiuScene* table = nullptr;
};

TEST_F(TaiXiuSceneTest, TheClockCountsDownFromTheStartAndStopsAtZero)
{
    play(R"({"cmd":2,"wbt":3})");
    EXPECT_TRUE(table->isBettingOpen());
    EXPECT_TRUE(showsText("3"));
    advance(1);
    EXPECT_EQ(table->secondsLeft(), 2);
    // Runs a second past the end, to show that the timer is gone and does not count on below 0.
    advance(3);
    EXPECT_EQ(table->secondsLeft(), 0);
    EXPECT_FALSE(table->hasTimer("countdown"));
    EXPECT_TRUE(showsText("0"));

    play(R"({"cmd":2,"wbt":0})");
    advance(1);
    EXPECT_EQ(table->secondsLeft(), 0) << "never below 0";
}

TEST_F(TaiXiuSceneTest, TheServersClockRulesAndNoTimeLeftClosesTheBoard)
{
    play(R"({"cmd":2,"wbt":30})");
    advance(2);
    // `wbt` is in milliseconds here and cut down to whole seconds, 12500 to 12, while in command 2
    // it is in seconds.
    play(R"({"cmd":1997,"wbt":12500})");
    EXPECT_EQ(table->secondsLeft(), 12);
    EXPECT_TRUE(table->isBettingOpen());
    // The dialog stays open, so that the closing message below has one to remove.
    ASSERT_NE(openDialog(tx::kBig), nullptr);

    // Back after the result was missed: the server says that betting is over.
    play(R"({"cmd":1997,"wbt":0})");
    EXPECT_FALSE(table->isBettingOpen());
    EXPECT_EQ(find<BidDialog>(), nullptr);
    EXPECT_EQ(openDialog(tx::kBig), nullptr);
}

TEST_F(TaiXiuSceneTest, OwnBetsTintTheirSpotAndOthersLeaveItAsItIs)
{
    play(R"({"cmd":2,"wbt":30})");
    play(R"({"cmd":0,"uid":9,"cid":49,"bco":75})");
    EXPECT_EQ(chipsOn(tx::kBig), 7) << "a 50, a 20 and five of 1";
    EXPECT_EQ(spot(tx::kBig)->child("M")->color(), colors::kWhite);

    play(R"({"cmd":0,"uid":7,"cid":48,"bco":1500})");
    EXPECT_EQ(chipsOn(tx::kSmall), 6) << "a 1000 and five of 100";
    EXPECT_EQ(spot(tx::kSmall)->child("M")->color(), Color(255, 255, 0));
    EXPECT_TRUE(showsText("G : 1.500"));
    play(R"({"cmd":0,"uid":7,"cid":53,"bco":1000})"); // no such spot
    EXPECT_TRUE(showsText("G : 2.500")) << "still the own stake";

    // A newcomer's view of the same board: every chip is laid from below, none is told apart as the own.
    play(R"({"cmd":1,"wbt":20,"cif":[{"uid":7,"cif":[{"cid":48,"id":7,"bco":5000}]}]})");
    // The clock of this command starts two seconds under its `wbt`, 20 giving 18, although `tell`
    // has run only one frame.
    EXPECT_EQ(table->secondsLeft(), 18);
    ASSERT_EQ(chipsOn(tx::kSmall), 1);
    // The bet belongs to the own user, yet its chip carries no tag; the tint checked below still
    // marks the spot.
    EXPECT_EQ(table->chipPiles().staked(tx::getPos(tx::kSmall))[0]->tag(), kNoTag);
    EXPECT_EQ(chipsOn(tx::kBig), 0) << "the board is laid afresh";
    EXPECT_EQ(spot(tx::kSmall)->child("M")->color(), Color(255, 255, 0));
}

TEST_F(TaiXiuSceneTest, TheShowLightsThisThrowsWinnersAndANewStartCancelsWhatIsLeftOfIt)
{
    play(R"({"cmd":2,"wbt":30})");
    play(R"({"cmd":0,"uid":7,"cid":48,"bco":1000})");
    play(R"({"cmd":0,"uid":9,"cid":49,"bco":1000})");
    // 2 + 2 + 5 makes 9, a small total, so the own chip on kSmall wins and the other player's on
    // kBig loses.
    play(R"({"cmd":3,"or":"2,2,5","ek":"k"})");
    EXPECT_FALSE(table->isBettingOpen());
    tap(spot(tx::kBig));
    EXPECT_EQ(find<BidDialog>(), nullptr) << "the board is dead after the result";
    // The history that arrives in the meantime changes nothing of the show.
    play(R"({"cmd":99,"uid":7,"l5brr":[],"l5rr":["T|6,6,6|1"]})");
    advance(7.2F);
    for (const int betId : tx::getResult(2, 2, 5))
        EXPECT_TRUE(spot(betId)->child("HL")->isVisible()) << betId;
    EXPECT_FALSE(spot(tx::kBig)->child("HL")->isVisible());
    tell("em", ExtensionEvent::EndMatch, R"({"rd":[[7,1000,501000,0,0,"an"]]})");
    advance(2);
    // The losers' chips went to the house; a new round starts before the pay-out.
    const Sprite& lost = *table->chipPiles().staked(tx::getPos(tx::kBig)).at(0);
    EXPECT_GT(lost.y(), table->height());

    play(R"({"cmd":2,"wbt":30})");
    // This is about 7.2 + 2 + 6 = 15.2 seconds after the result, past the 12.2 at which the next
    // test finds the win amount, so a step left over from the cancelled show would have run by
    // now.
    advance(6);
    for (int position = 0; position < tx::kSpotCount; ++position) {
        EXPECT_TRUE(table->chipPiles().staked(position).empty()) << position;
        EXPECT_TRUE(table->chipPiles().paid(position).empty()) << position;
    }
    EXPECT_EQ(table->child("effect_win"), nullptr) << "no amount from the cancelled pay-out";
    EXPECT_FALSE(spot(tx::kSmall)->child("HL")->isVisible());
}

TEST_F(TaiXiuSceneTest, TheWinShowsWithItsPlusAndARoundWithoutOwnBetsShowsNone)
{
    play(R"({"cmd":2,"wbt":30})");
    play(R"({"cmd":0,"uid":7,"cid":48,"bco":1000})");
    play(R"({"cmd":3,"or":"1,2,3"})");
    tell("em", ExtensionEvent::EndMatch, R"({"rd":[[7,1000,501000,0,0,"an"]]})");
    advance(12.2F);
    EXPECT_TRUE(showsText("+1.000"));

    play(R"({"cmd":2,"wbt":30})");
    play(R"({"cmd":0,"uid":9,"cid":48,"bco":1000})");
    play(R"({"cmd":3,"or":"1,2,3"})");
    // The own row has a gain of 0 because the own user bet nothing this time. The table is still
    // that of the first round, so the earlier +1.000 must be gone as well.
    tell("em", ExtensionEvent::EndMatch, R"({"rd":[[9,1000,1000,0,0,"binh"],[7,0,500000,0,0,"an"]]})");
    advance(12.2F);
    EXPECT_EQ(table->child("effect_win"), nullptr);
}

TEST_F(TaiXiuSceneTest, TheBetDialogComposesAnAmountCappedAtTheOwnGold)
{
    play(R"({"cmd":2,"wbt":30})");
    play(R"({"cmd":0,"uid":9,"cid":9,"bco":2000})");
    BidDialog* dialog = openDialog(9); // faces 1 and 4
    ASSERT_NE(dialog, nullptr);
    // y grows upwards, so the title's bottom less a panel's top is the gap between them.
    const float titleFoot = dialog->find<Label>("Text_Title")->worldBounds().bottom();
    for (const char* below : {"Panel_Info", "Panel_ListHeader"})
        EXPECT_GE(titleFoot - dialog->find(below)->worldBounds().top(), 8) << "the title stands clear of " << below;
    const char* row[] = {"Button_Bet_1",   "Button_Bet_2",   "Button_Bet_5", "Button_Bet_10",
                         "Button_Bet_100", "Button_Bet_Max", "Panel_Gold"};
    for (std::size_t i = 1; i < std::size(row); ++i)
        EXPECT_LT(dialog->find(row[i - 1])->worldBounds().right(), dialog->find(row[i])->worldBounds().left())
            << row[i - 1] << " keeps off " << row[i];
    EXPECT_TRUE(showsText("1:5"));
    EXPECT_TRUE(showsText("2.000")) << "the room's total on the spot";
    EXPECT_FALSE(dialog->find<Label>("Text_2")->isVisible()) << "no million unit below a million";
    EXPECT_FALSE(find<Button>("Button_BetConfirm")->isEnabled());

    tap(find<Button>("Button_Bet_5"));
    EXPECT_EQ(dialog->amount(), 5'000);
    EXPECT_TRUE(find<Button>("Button_BetConfirm")->isEnabled());
    // With the first press, 121 presses of 5,000 make 605,000, more than the 500,000 held.
    for (int press = 0; press < 120; ++press)
        tap(find<Button>("Button_Bet_5"));
    EXPECT_EQ(dialog->amount(), 500'000) << "capped at the own gold";
    tap(find<Button>("Button_Remove_Gold"));
    EXPECT_EQ(dialog->amount(), 0);
    EXPECT_FALSE(find<Button>("Button_BetConfirm")->isEnabled());

    auto* box = find<EditBox>("amount");
    tap(box);
    type("2.600");
    pressKey(EditKey::Enter);
    EXPECT_EQ(dialog->amount(), 2'600) << "the dots that group digits are skipped";
    EXPECT_EQ(box->text(), "2.600");

    tap(find<Button>("Button_Close"));
    // Closing gets a frame to take effect before the dialog is looked for.
    stepFrame();
    EXPECT_EQ(find<BidDialog>(), nullptr);
    ASSERT_NE(openDialog(tx::kBig), nullptr) << "the board still opens the dialog after it closed";
}

TEST_F(TaiXiuSceneTest, AMillionaireStartsFromTheMillionUnit)
{
    open(2'000'000);
    play(R"({"cmd":2,"wbt":30})");
    BidDialog* dialog = openDialog(tx::kSmall);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->find<Label>("Text_2")->isVisible());
    EXPECT_FALSE(dialog->find<Label>("Text_3")->isVisible());
    // The unit follows the own gold: this button adds a million here, while with 500,000
    // `Button_Bet_5` added 5,000.
    tap(find<Button>("Button_Bet_1"));
    EXPECT_EQ(dialog->amount(), 1'000'000);
}

TEST(TypedAmount, ReadsTheLeadingDigitsAndSkipsTheirDots)
{
    // Reading stops at the first character that is neither a digit nor a dot, so 12a34 gives 12.
    // Without a leading digit the amount is 0, and a number too big for long long is held at its
    // maximum instead of wrapping.
    const std::pair<std::string_view, long long> cases[] = {
        {"2500", 2'500},
        {"2.600", 2'600},
        {"1.000.000", 1'000'000},
        {"12a34", 12},
        {"", 0},
        {"abc", 0},
        {"99999999999999999999999", std::numeric_limits<long long>::max()},
    };
    for (const auto& [typed, amount] : cases)
        EXPECT_EQ(typedAmount(typed), amount) << typed;
}

RefPtr<HistoryBetItemModel> round(int id, std::vector<int> dice, std::vector<int> bets = {})
{
    auto entry = makeRef<HistoryBetItemModel>();
    entry->setID(id);
    entry->listDice = std::move(dice);
    for (const int bet : bets)
        entry->addBet(bet, 1000);
    return entry;
}

TEST(TaiXiuHistoryRows, ListTheOwnRoundsNewestFirstAndThenTheOthersDiceAlone)
{
    // Round 3 comes twice and only the entry with bets stays. Rounds 5, 6 and 7 fall out for their
    // dice, 5 and 6 in spite of an own bet. That leaves 3 and 2 with bets, then 4 and 1 without.
    const std::vector<RefPtr<HistoryBetItemModel>> history{
        round(1, {1, 2, 3}),
        round(2, {4, 5, 6}, {48}),
        round(3, {6, 6, 6}),
        round(3, {6, 6, 6}, {49}),
        round(4, {2, 2, 2}),
        round(5, {}, {48}), // no dice yet
        round(6, {4, 2147483647, 1}, {48}),
        round(7, {0, 3, 3}), // no throw: a die outside 1 to 6
    };
    std::vector<std::pair<int, bool>> shown;
    for (const auto& entry : historyRows(history))
        shown.emplace_back(entry->getID(), !entry->listBet.empty());
    EXPECT_EQ(shown, (std::vector<std::pair<int, bool>>{{3, true}, {2, true}, {4, false}, {1, false}}));
}

} // namespace
