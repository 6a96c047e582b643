/*
 * Drives the shared betting table with Xi To messages and checks what a player would see: buttons,
 * chips, pots, gold and the countdown. BettingFrame builds its layout by hand, listens to the
 * message manager and hands snapshots and bets on to the base scene, while an outgoing bid is
 * recorded instead of sent. The fixture wraps JSON in extension events and gives them to the
 * scene's dispatcher. playMatch has to come first in each table test, since it sets the table
 * pointer and seats the players that later messages name. Command numbers and the countdown are
 * checked without a scene.
 */
#include "ui/tables/xito/BettingGameScene.h"

#include "games/protocol/XiToProtocol.h"
#include "ui/framework/Tags.h"
#include "ui/tables/common/TableTest.h"

namespace {

/// The betting of Xi To on a bare layout, without its deal and its end of match.
class BettingFrame : public BettingGameScene, public IXiToMessageListener {
public:
    explicit BettingFrame(int gameId)
        : BettingGameScene(gameId, CardTableStyles::xiTo(), BettingSeatStyle::xiTo(), {.commands = kXiToCommands})
    {}

    using BettingGameScene::composedBet;
    using BettingGameScene::countdownLabel;
    using BettingGameScene::playingFlag;
    using BettingGameScene::records;
    using BettingGameScene::runCountDown;
    using BettingGameScene::seats;

    // Only snapshots and bets reach the base scene. The other listener methods are empty, so a
    // deal or an end of match told to this frame does nothing here.
    void onUpdateUserInfo(const DealtPlayers& players) override { showSnapshot(players); }
    void onChiaBai(const RefPtr<XTChiaBaiModel>&) override {}
    void onPassPlay(const RefPtr<XTPassPlayModel>& action) override { onBetAction(*action); }
    void onNextDealCard(const RefPtr<XTDealCardModel>&) override {}
    void onEndMatch(const RefPtr<XTEndMatchModel>&) override {}
    void onReconnect(const RefPtr<XTReconnectModel>&) override {}

    int sentBids = 0;
    long long lastBid = 0;

private:
    // The tests and the scene look nodes up by name, so the names built here must keep their
    // spelling and their numbering from 1. The nodes are all added before the layout is handed
    // over at the end.
    void layOutTable() override
    {
        listenToBettingGame(XiToMessageManager::getInstance(), this);
        addTablePicture();
        auto* layout = add<Layout>();
        const Vec2 anchors[] = {{300, 90}, {1040, 250}, {1000, 470}, {136, 470}, {96, 250}};
        for (int seat = 0; seat < 5; ++seat) {
            auto* anchor = layout->add<Node>({.at = anchors[seat], .name = fmt::format("Node_Player_{}", seat + 1)});
            anchor->add<Node>({.at = {130, 0}, .name = "Panel_Card"});
        }
        layout->add<Button>({.name = "Button_DealCard"})->add<Node>({.name = "Sprite"});
        float x = 100;
        // x grows before it is used, so the six buttons stand at 250, 400 and so on up to 1000,
        // apart from each other and open to a tap.
        for (const char* name : {"Button_ChangeGold", "Button_FlipCard", "Button_Bid", "Button_NotBid",
                                 "Button_AcceptBid", "Button_GiveUp"})
            layout->add<Button>({.at = {x += 150, 40}, .scale = 0.5F, .name = name}, "btn_dlg.png");
        auto* bids = layout->add<Node>({.name = "Panel_Bid"});
        // Each bid button carries its own hidden Highlight, which lets a test see whether a chosen
        // amount is still marked.
        for (int button = 1; button <= 5; ++button)
            bids->add<Button>({.at = {100.0F * static_cast<float>(button), 150},
                               .scale = 0.3F,
                               .name = fmt::format("Button_Bid_{}", button)},
                              "btn_dlg.png")
                ->add<Node>({.name = "Highlight", .visible = false});
        layout->add<Label>({.name = "Text_CountDown"}, "", kBoldFont, 30);
        // Four panels is the limit that the test with nine pots runs into.
        for (int pot = 1; pot <= 4; ++pot) {
            auto* panel = layout->add<Node>(
                {.at = {400.0F + 100 * static_cast<float>(pot), 320}, .name = fmt::format("Panel_GroupCoin_{}", pot)});
            panel->add<Node>({.name = "Image"});
            panel->add<Label>({.name = "Text"}, "", kBoldFont, 20);
        }
        useLayout(layout);
        useBettingLayout(layout);
    }
    void addControls() override {}
    void ping(float /*elapsed*/) override {}
    void sendBid(long long amount) override
    {
        // Keeps the amount that the scene decided to send, so that a test can compare it with the
        // composed bet.
        ++sentBids;
        lastBid = amount;
    }
    void sendCall(double /*amount*/) override {}
    void sendCheck() override {}
    void sendFold() override {}
};

class BettingFrameTest : public TableTest {
protected:
    /// The own user is player 1 with 20,000 on the table; users 2 and 4 are players 2 and 3.
    void playMatch()
    {
        table = open<BettingFrame>(GameId::XiTo, 1, {2, 4});
        tell(ExtensionEvent::UserInfo, R"({"mt": [
            {"uid": 7, "pn": 1, "pos": 1, "pst": 0, "c": 20000},
            {"uid": 2, "pn": 2, "pos": 2, "pst": 0, "c": 9000},
            {"uid": 4, "pn": 3, "pos": 4, "pst": 0, "c": 500}]})");
        // The snapshot is not a match start, so the flag is set by hand to put the table in the
        // middle of a match.
        table->playingFlag = true;
    }
    void tell(int eventId, std::string json)
    {
        // The event lives on the stack and is gone when tell returns, so a test may look at direct
        // results at once, but has to advance the clock for animations.
        ExtensionEventModel event{eventId == ExtensionEvent::Play ? "pm" : "gd", eventId, std::move(json)};
        table->onDispatchExtensionEvent(&event);
    }
    void play(const std::string& fields) { tell(ExtensionEvent::Play, "{" + fields + "}"); }
    void pots(const std::string& list) { play(R"("cmd": 23, "gdt": )" + list); }

    // The seat's parent is the anchor on which chips, the bet label and the pot marks are hung.
    // The user must be seated, as the result is dereferenced unchecked.
    Node& anchorOf(int userId) const { return *std::as_const(*table).seats().getPlayerWithUserId(userId)->parent(); }
    // Counts direct children only, so chips deeper in the tree are not included.
    std::size_t chipsOn(const Node& parent, std::string_view name) const
    {
        return std::ranges::count_if(parent.children(), [name](const auto& node) { return node->name() == name; });
    }
    std::string titleOf(std::string_view button) const { return find<Button>(button)->title(); }

    BettingFrame* table = nullptr;
};

} // namespace

TEST(BetAction, EachGameNumbersItsActions)
{
    // The same number can mean different things: 4 is a check in Xi To but a raise in Lieng, and 2
    // is a call in Lieng but nothing in Xi To. Only 50 is a check in both.
    const struct {
        int command;
        // Held by reference, because the failure message tells the games apart by the address of
        // their command table.
        const BetCommands& commands;
        std::optional<BetKind> kind;
    } cases[] = {
        {3, kXiToCommands, BetKind::Raise},  {1, kXiToCommands, BetKind::Call},   {4, kXiToCommands, BetKind::Check},
        {5, kXiToCommands, BetKind::Fold},   {4, kLiengCommands, BetKind::Raise}, {2, kLiengCommands, BetKind::Call},
        {5, kLiengCommands, BetKind::Check}, {6, kLiengCommands, BetKind::Fold},  {50, kLiengCommands, BetKind::Check},
        {50, kXiToCommands, BetKind::Check}, {2, kXiToCommands, std::nullopt},    {3, kLiengCommands, std::nullopt},
    };
    for (const auto& [command, commands, kind] : cases)
        EXPECT_EQ(betKindOf(command, commands), kind) << command << (&commands == &kXiToCommands ? " Xi To" : " Lieng");
}

TEST(Countdown, StopsAtZeroAndNeverGoesBelow)
{
    Countdown countdown;
    std::vector<int> shown;
    // tick lowers the count before it is read, so the first value seen is 4 and not 5. The fifth
    // tick reaches 0 and still returns true; the sixth returns false and leaves 0 in place.
    while (countdown.tick())
        shown.push_back(countdown.seconds());
    EXPECT_EQ(shown, (std::vector{4, 3, 2, 1, 0}));
    EXPECT_FALSE(countdown.tick());
    EXPECT_EQ(countdown.seconds(), 0);
    countdown.restart();
    EXPECT_EQ(countdown.seconds(), Countdown::kSeconds);
}

TEST_F(BettingFrameTest, ARaiseThrowsChipsAndOffersTheOwnTurnWithTheAmountToFollow)
{
    playMatch();
    // Player 2 raises by 2,500 and player 1, the own user, is next. The gold falls from 9,000 to
    // 6,500, and at 100 a unit the bet makes 25 units.
    play(R"("cmd": 3, "pn": 2, "np": 1, "nac": 90, "rac": 2500, "cfl": 2500)");
    advance(0.5F);
    EXPECT_EQ(anchorOf(2).child<Label>("labelBid")->text(), formatGold(2500));
    EXPECT_EQ(chipsOn(anchorOf(2), "phinh"), 5U) << "25 units are five chips of five";
    EXPECT_EQ(room->getZ708UserByUserID(2)->tableGold, 6500);
    EXPECT_TRUE(find("Button_Bid"));
    EXPECT_TRUE(find("Button_NotBid"));
    // The layout contains this button from the start, so a failed find means that it is hidden,
    // not that it is absent.
    EXPECT_FALSE(find("Button_AcceptBid"));
    EXPECT_EQ(titleOf("Button_Bid"), text::fill(tr("title_to"), formatGold(2500)));

    // The title began at the 2,500 to follow; this button brings the bet to 3,500. The next one
    // would go beyond the stake and is held at 20,000.
    tap("Button_Bid_3");
    EXPECT_EQ(table->composedBet, 3500);
    tap("Button_Bid_5");
    EXPECT_EQ(table->composedBet, 20000) << "never more than the table gold";
    tap("Button_Bid");
    EXPECT_EQ(table->lastBid, 20000);
    screenshot("table/betting-raise");

    // The own call passes the turn to player 3, which must also clear the composed amount, or the
    // next turn would begin with the old 20,000.
    play(R"("cmd": 1, "pn": 1, "np": 3, "nac": 91, "ucc": 2500, "ccn": 2500)");
    EXPECT_FALSE(find("Button_Bid")) << "the own turn is over";
    EXPECT_EQ(table->composedBet, 0);

    // A second own turn brings the bid buttons back, the only time at which a mark left from the
    // earlier tap could be seen.
    play(R"("cmd": 3, "pn": 3, "np": 1, "nac": 90, "rac": 500, "cfl": 500)");
    ASSERT_TRUE(find("Button_Bid_5"));
    EXPECT_FALSE(find("Highlight")) << "no bid button stays marked once its amount has gone";
}

TEST_F(BettingFrameTest, OnlyTheOwnTurnToCallShowsTheAmount)
{
    playMatch();
    // With 91 in place of 90 for the next action, the own user may call or give up but not choose
    // an amount, so the bid panel stays hidden.
    play(R"("cmd": 3, "pn": 2, "np": 1, "nac": 91, "rac": 1000, "cfl": 1000, "ccn": 1000)");
    EXPECT_TRUE(find("Button_AcceptBid"));
    EXPECT_TRUE(find("Button_GiveUp"));
    EXPECT_FALSE(find("Panel_Bid"));
    EXPECT_EQ(titleOf("Button_AcceptBid"), text::fill(tr("title_theoto"), formatGold(1000)));

    // Nobody has player number 9: nothing is thrown, shown or passed on, and nothing breaks.
    play(R"("cmd": 3, "pn": 9, "np": 2, "nac": 90, "rac": 1000)");
    EXPECT_TRUE(find("Button_AcceptBid"));
    play(R"("cmd": 77, "pn": 2, "np": 1, "nac": 90)");
    EXPECT_TRUE(find("Button_AcceptBid")) << "an unknown command changes nothing";
}

TEST_F(BettingFrameTest, PotsSweepTheChipsAndGainOnlyTheDifference)
{
    playMatch();
    play(R"("cmd": 3, "pn": 2, "np": 1, "nac": 91, "rac": 2500, "cfl": 2500)");
    play(R"("cmd": 1, "pn": 1, "np": 3, "nac": 53, "ucc": 2500)");
    ASSERT_EQ(chipsOn(anchorOf(kOwnId), "phinh"), 5U);

    // Player 1 shares only the first pot and player 2 both, so the marks gr1 and gr2 must differ
    // between them. Number 9 has no seat and has to be passed over.
    const std::string twoPots = R"([{"c": 5000, "gci": 0, "lpn": [1, 2]}, {"c": 1200, "gci": 1, "lpn": [2, 9]}])";
    pots(twoPots);
    advance(1);
    EXPECT_EQ(chipsOn(anchorOf(kOwnId), "phinh"), 0U);
    EXPECT_EQ(chipsOn(anchorOf(2), "phinh"), 0U);
    EXPECT_TRUE(anchorOf(kOwnId).child("gr1")->isVisible());
    EXPECT_TRUE(anchorOf(2).child("gr2")->isVisible());
    EXPECT_FALSE(anchorOf(kOwnId).child("gr2")->isVisible());
    const Node& first = *find("Panel_GroupCoin_1");
    EXPECT_EQ(first.child<Label>("Text")->text(), formatGold(5000));
    EXPECT_EQ(chipsOn(first, "groupto"), 10U) << "50 units are not above 50: ten chips of five";
    EXPECT_TRUE(find("Panel_GroupCoin_2"));
    EXPECT_FALSE(find("Panel_GroupCoin_3"));
    // The gathered bet is cleared in the record too, not just in the chips on the table.
    EXPECT_EQ(table->records[1].tableBet, 0);
    screenshot("table/betting-pots");

    pots(twoPots);
    EXPECT_EQ(chipsOn(first, "groupto"), 10U) << "the same pots again add no chips";
    // Nine pots meet four panels. The fifth and later ones find no panel and must not be written
    // past the end.
    pots(R"([{"c": 5000}, {"c": 1}, {"c": 1}, {"c": 1}, {"c": 1}, {"c": 1}, {"c": 1}, {"c": 1}, {"c": 1}])");
    EXPECT_TRUE(find("Panel_GroupCoin_4")) << "more pots than panels fill the panels";

    // As after a snapshot that showed the running round's bets as a pot of their own, which are then gathered.
    pots(R"([{"c": 6200, "gci": 0, "lpn": [1, 2]}])");
    EXPECT_EQ(first.child<Label>("Text")->text(), formatGold(6200));
    EXPECT_FALSE(find("Panel_GroupCoin_2")) << "a pot that the list no longer holds is gone";
    EXPECT_FALSE(find("Panel_GroupCoin_4"));
}

TEST_F(BettingFrameTest, TableGoldChangesComeBackAndLeave)
{
    playMatch();
    // This change names the user by id and adds to the gold: 500 + 1,500 = 2,000. Command 24 names
    // the player number instead: 9,000 + 700 = 9,700.
    tell(ExtensionEvent::Play, R"({"cmd": 28, "uid": 4, "cdt": 1500})");
    EXPECT_EQ(room->getZ708UserByUserID(4)->tableGold, 2000);
    tell(ExtensionEvent::Play, R"({"cmd": 24, "pn": 2, "c": 700})");
    EXPECT_EQ(room->getZ708UserByUserID(2)->tableGold, 9700);
    // No player has number 12, so this message has to pass without effect.
    tell(ExtensionEvent::Play, R"({"cmd": 24, "pn": 12, "c": 700})");

    // 5,000 is below the limit, so the buy-in opens. The 5,000 that then arrives makes 10,000,
    // which reaches the limit, and the next tap brings a message instead of the dialog.
    app().ownUser->tableGold = 5000;
    tap("Button_ChangeGold");
    ASSERT_TRUE(table->child(DialogTag::BuyIn));
    tell(ExtensionEvent::Play, R"({"cmd": 28, "uid": 7, "cdt": 5000})");
    advance(0.1F);
    EXPECT_FALSE(table->child(DialogTag::BuyIn)) << "the own change closes the buy-in";
    EXPECT_EQ(app().ownUser->tableGold, 10000);
    tap("Button_ChangeGold");
    EXPECT_FALSE(table->child(DialogTag::BuyIn)) << "ten bets are the most at an ordinary table";
    EXPECT_TRUE(showsText(tr("don_tay_vuot_max")));

    tell(ExtensionEvent::Play, R"({"cmd": 50, "pn": 3, "np": 1, "nac": 90, "cfl": 0, "ier": false})");
    EXPECT_TRUE(find("Button_Bid"));
    EXPECT_EQ(XiToMessageManager::getInstance()->listUser.size(), 2U);
}

TEST_F(BettingFrameTest, TheCountdownStopsAtZeroAndAShortPlayerIsOfferedTheBuyIn)
{
    playMatch();
    // playMatch left the flag on, but this countdown runs between matches.
    table->playingFlag = false;
    table->runCountDown();
    EXPECT_EQ(find<Label>("Text_CountDown")->text(), "5");
    advance(5.5F);
    EXPECT_EQ(find<Label>("Text_CountDown")->text(), "0");
    advance(1);
    EXPECT_FALSE(find("Text_CountDown"));
    advance(3);
    // Read through the member, because find passes over the label once it is hidden. Seconds after
    // the end the count has still not gone below zero.
    EXPECT_EQ(table->countdownLabel->text(), "0");
    EXPECT_FALSE(table->child(DialogTag::BuyIn));

    // The first run, with 20,000 on the table, offered nothing; with only 300 the same call opens
    // the buy-in at once.
    app().ownUser->tableGold = 300;
    table->runCountDown();
    EXPECT_TRUE(table->child(DialogTag::BuyIn));
}
