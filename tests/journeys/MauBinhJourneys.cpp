/*
 * Plays Mậu Binh at a sandbox table and checks the arranging dialog, the seats' grids, the show of
 * the comparison and the flight of gold against what the server has. Tests mostly fix the deal and
 * slow the bots to one move an hour, so a match advances only when the test taps or calls
 * botFinishes; the comparison starts once everybody has finished or the time is up. The later
 * stages are reached by letting measured seconds pass after that. Two further fixtures extend this
 * one: one plays seeded matches with the connection cut again and again, the other tours every
 * stage and looks for things that cover each other.
 */
#include "games/protocol/BinhProtocol.h"
#include "games/rules/BinhRule.h"
#include "journeys/CutAtEachEvent.h"
#include "journeys/InBothShapes.h"
#include "journeys/TableFrameJourney.h"
#include "sandbox/games/MauBinh.h"

#include "core/SoundManager.h"
#include "engine/services/Audio.h"
#include "games/Card.h"
#include "ui/framework/dialogs/DialogExitGameLayer.h"
#include "ui/framework/seat/SeatEffects.h"
#include "ui/tables/maubinh/BinhHandlerDialog.h"
#include <random>

namespace {

using namespace Z708::Core;

/// In order as dealt: trips behind, a pair in the middle and the ace in front.
constexpr const char* kOwnHand = "Ah Kh 2c 3s 3c 5d 6h 9s Qs Qc Qd 7h 8h";
// Shares no card with kOwnHand, so both can be given out in the same deal.
constexpr const char* kBotHand = "4s 4c 7d Js Jc 10d 2h 5s Ks Kc Kd 2s 6s";
/// Sảnh rồng: two to the ace.
constexpr const char* kDragon = "2s 3c 4d 5h 6s 7c 8d 9h 10s Jc Qd Kh As";

class MauBinhJourney : public TableFrameJourney {
protected:
    using TableFrameJourney::TableFrameJourney;

    /// Until the request has reached the server.
    void press(std::string_view button)
    {
        tap(button);
        settle();
    }
    /// Sits on seat 1 opposite one bot for each further hand, which moves only through `botFinishes`.
    void sitAtTable(const std::vector<std::string>& hands, int turnSeconds = 60, const std::string& rules = "")
    {
        // At one move an hour the bots stay still for the length of a test. Pace and deal are both
        // set before joining, because the match may start as soon as the player sits.
        sandbox.setBotPace(std::chrono::hours(1));
        sandbox.fixNextDeal({.hands = hands});
        join({.game = GameId::MauBinh,
              .bots = static_cast<int>(hands.size()) - 1,
              .rules = rules,
              .turnSeconds = turnSeconds});
        // Two separate moments: the server has dealt, and then all thirteen cards have landed in
        // the dialog. The settle after them lets the client report its automatic arrangement, so
        // tests start with one such request on record.
        await("the deal", [this] { return served->isPlaying(); });
        await("the arrangement", [this] { return dialog().slotCards().size() == BinhRule::kHandSize; });
        settle();
    }
    void botFinishes(int seat)
    {
        // Plays the move that the game itself suggests for that seat, as if its user had sent it.
        // It works for any seat with a player who still has a move to make, the own one included.
        served->act(*served->userAt(seat), JsonDocument(served->game()->suggestMove(seat)->toString()));
        settle();
    }

    /// Cuts the connection, and waits until the client has made a new one by itself.
    void loseConnection()
    {
        sandbox.cutConnection(kPlayer);
        await("a new connection", [this] { return !me().isAway(); });
        settle();
    }
    // The own seat is Node_Player_1 on the screen, whatever its number on the server.
    Node& ownPanel() const { return *screen()->find("Node_Player_1")->child("Panel_Card"); }

    BinhHandlerDialog& dialog() const
    {
        // Takes the first such dialog whatever its state, so that tests can also ask a hidden one
        // whether it is visible.
        return *screen()->findIf<BinhHandlerDialog>([](auto&) { return true; });
    }
    /// The "g" requests with that command.
    std::vector<JsonDocument> requests(int cmd) const
    {
        // By the tests below, cmd 8 reports an arrangement, 1 finishes, 2 goes back to editing and
        // 3 declares a special hand. A request without a cmd reads as -1 and so matches none of
        // them.
        std::vector<JsonDocument> found;
        for (const std::string& request : sent("g"))
            if (JsonDocument parsed(request); parsed["cmd"].asInt(-1) == cmd)
                found.push_back(std::move(parsed));
        return found;
    }
    Node* cardInDialog(int id) const
    {
        // A card in the dialog carries its id as its tag; the name keeps other nodes with the same
        // tag out.
        return dialog().findIf<Node>([id](const Node& node) { return node.name() == "card" && node.tag() == id; });
    }
    // Screen seats count from 0 at the bottom while the node names count from 1, so seat 0 is
    // Node_Player_1. Server seats are a third numbering, which getHUDPlayerWithServerPosition
    // translates.
    Node& boardOf(int screenSeat) const { return *screen()->find(fmt::format("Node_Player_{}", screenSeat + 1)); }
    /// The face-up cards of a screen seat's grid, by display position.
    std::vector<int> shownGrid(int screenSeat) const
    {
        // A card's z holds its place in the grid and its tag the card id, so sorting by z gives
        // the ids in display order. It counts each child named "bai", also one lying face down;
        // the piles are named "secret" and stay out.
        std::vector<std::pair<int, int>> cards;
        const Node* panel = screen()->find(fmt::format("Node_Player_{}", screenSeat + 1))->child("Panel_Card");
        for (const RefPtr<Node>& node : panel->children())
            if (node->name() == "bai")
                cards.emplace_back(node->z(), node->tag());
        std::ranges::sort(cards);
        std::vector<int> ids;
        for (const auto& [position, id] : cards)
            ids.push_back(id);
        return ids;
    }
};

/// Stages that the tour does not reach, pictured at 16:9 and 4:3.
using MauBinhLook = InBothShapes<MauBinhJourney>;
INSTANTIATE_IN_BOTH_SHAPES(MauBinhLook);

TEST_P(MauBinhLook, TheDealerAloneIsWarnedAndNothingIsSent)
{
    join({.game = GameId::MauBinh, .bots = 0});
    tapWhenReady("Button_DealCard");
    awaitText(tr("warning_notenoughtplayer"));
    EXPECT_TRUE(sent("rsg").empty());
    settle();
    picture("maubinh/alone");

    // The own seat is folded to its plate; the dealer's crown stands 60 left of the plate, level with its middle, and
    // whole on the screen.
    const Z708Player& own = seats().bottom();
    const Node& plate = *own.child("plate");
    const auto* crown = own.findIf<Sprite>(
        [](const Sprite& sprite) { return sprite.isShown() && sprite.picture().name() == "icon_chuban.png"; });
    ASSERT_TRUE(crown);
    // The plate hangs from the middle of its foot: one 200 wide and 80 high at (0, 0) puts the
    // crown at (-160, 40).
    EXPECT_EQ(crown->position(), Vec2(plate.x() - plate.width() / 2 - 60, plate.y() + plate.height() / 2));
    EXPECT_GE(crown->worldBounds().left(), 0);
}

TEST_P(MauBinhLook, AnArrivingPlayerReadsTheTableSettingsWithHisLevelShownAndMayLeaveAtOnce)
{
    join({.game = GameId::MauBinh, .bots = 1});
    settle();
    EXPECT_TRUE(showsText(tr("key_title_change_setting")));
    picture("maubinh/arrival");
    EXPECT_EQ(seats().bottom().playerType(), Z708PlayerType::Seat) << "not a badge that hides the level";

    const auto clicks = [] {
        return std::ranges::count(Audio::getInstance()->playedEffects(),
                                  SoundManager::getNameEffect("chung/Touch_ButtonIcon"));
    };
    // Only the increase matters, as joining the table may have clicked already.
    const auto before = clicks();
    sandbox.sendEvent(kPlayer, "ple", JsonObject{{"uid", served->userAt(1)->id()}, {"v", "2.swf"}});
    settle();
    EXPECT_TRUE(find<EmotionNotify>());
    EXPECT_EQ(clicks(), before) << "another's emoticon comes without a click";

    back();
    awaitScene(SceneId::Lobby); // the settings box is not something the back key closes first
}

TEST_F(MauBinhJourney, TheChiBannersStandClearOfTheStartButton)
{
    join({.game = GameId::MauBinh, .bots = 0});
    // Nobody else is at the table, so the start button is there and no comparison is running; it
    // is the banners' places that are checked.
    const Rect start = find<Button>("Button_DealCard")->worldBounds();
    for (int step = 1; step <= 5; ++step)
        EXPECT_FALSE(screen()->find(fmt::format("Image_Chi_{}", step))->worldBounds().intersects(start)) << step;
}

TEST_P(MauBinhLook, TheDealIsArrangedOnceAndEveryChangeIsReportedOnce)
{
    sitAtTable({kOwnHand, kBotHand});
    picture("maubinh/arranging");
    // One report has gone out although nothing was touched. The later counts build on it: 2 after
    // the change, still 2 after the tap, 3 after the drag.
    ASSERT_EQ(requests(8).size(), 1U) << "the automatic arrangement";
    const CardIds arranged = dialog().slotCards();
    EXPECT_TRUE(BinhRule::checkValid(arranged));

    press("Button_Change");
    ASSERT_EQ(requests(8).size(), 2U);
    EXPECT_EQ(dialog().slotCards(), BinhRule::swapChi(arranged));
    // What was sent last has to match what the dialog shows now, put into the order of the wire.
    EXPECT_EQ(requests(8).back()["c"].asString(), BinhMessageFactory::toWireText(dialog().slotCards()));

    tapAt(cardInDialog(dialog().slotCards()[0])->worldBounds().center());
    settle();
    EXPECT_EQ(requests(8).size(), 2U) << "a tap moves nothing";

    const CardIds before = dialog().slotCards();
    // Dropping one card on another exchanges the two and leaves the other eleven where they are.
    drag(cardInDialog(before[0])->worldBounds().center(), cardInDialog(before[12])->worldBounds().center());
    settle();
    ASSERT_EQ(requests(8).size(), 3U);
    EXPECT_EQ(dialog().slotCards(), BinhRule::swapCard(before, before[0], before[12]));
    picture("maubinh/dragged");
}

TEST_F(MauBinhJourney, ACardTakesADragOnlyWhileArrangingWithAllThirteenInPlace)
{
    sandbox.setBotPace(std::chrono::hours(1));
    sandbox.fixNextDeal({.hands = {kOwnHand, kBotHand}});
    join({.game = GameId::MauBinh, .bots = 1, .turnSeconds = 60});
    // Two landed cards are needed as the ends of the drag, and fewer than thirteen so that the
    // deal is still going on.
    await("the first cards to land", [this] { return dialog().slotCards().size() >= 2; });
    const CardIds landed = dialog().slotCards();
    ASSERT_LT(landed.size(), BinhRule::kHandSize) << "still flying in";
    // The drag is given only 0.05 s, so that it is over before the remaining cards have landed.
    drag(cardInDialog(landed[0])->worldBounds().center(), cardInDialog(landed[1])->worldBounds().center(), 0.05F);
    await("the arrangement", [this] { return dialog().slotCards().size() == BinhRule::kHandSize; });
    settle();
    ASSERT_EQ(requests(8).size(), 1U) << "only the automatic arrangement";
    const CardIds arranged = dialog().slotCards();
    EXPECT_TRUE(BinhRule::checkValid(arranged));

    press("Button_Finish");
    ASSERT_FALSE(dialog().editMode());
    // Counted after finishing, so that the comparison below sees only what the drag would add.
    const std::size_t reported = requests(8).size();
    drag(cardInDialog(arranged[0])->worldBounds().center(), cardInDialog(arranged[12])->worldBounds().center());
    settle();
    EXPECT_EQ(requests(8).size(), reported) << "a finished hand stays as it is";
    EXPECT_EQ(dialog().slotCards(), arranged);

    press("Button_Edit");
    // The same drag as the one refused a moment ago. That it works now shows that the finished
    // state held it back, not a miss of the cards.
    drag(cardInDialog(arranged[0])->worldBounds().center(), cardInDialog(arranged[12])->worldBounds().center());
    settle();
    EXPECT_EQ(dialog().slotCards(), BinhRule::swapCard(arranged, arranged[0], arranged[12])) << "editing again";
}

TEST_P(MauBinhLook, AnInvalidFinishIsRefusedAndAValidOneShowsTheHandUntilTheComparison)
{
    sitAtTable({kOwnHand, kBotHand});
    press("Button_Change"); // the middle five is now the stronger
    // Makes sure that the hand really is invalid; otherwise the refusal tested next would mean
    // nothing.
    ASSERT_FALSE(BinhRule::checkValid(dialog().slotCards()));
    press("Button_Finish");
    EXPECT_TRUE(find("Text_InCorrect"));
    EXPECT_TRUE(requests(1).empty());
    picture("maubinh/refused");
    advance(3.5F);
    EXPECT_FALSE(find("Text_InCorrect"));

    // A second change swaps the two fives back, which restores the valid arrangement.
    press("Button_Change");
    press("Button_Finish");
    ASSERT_EQ(requests(1).size(), 1U);
    EXPECT_FALSE(dialog().editMode());
    EXPECT_TRUE(find("Button_Edit"));
    const CardIds slots = dialog().slotCards();
    // toWireOrder puts the three-card chi first, and the grid at the seat is laid in that same
    // order.
    EXPECT_EQ(shownGrid(0), BinhMessageFactory::toWireOrder(slots)) << "the three-card chi on the top row";
    picture("maubinh/finished");

    // Going back to editing withdraws the finish on the server as well, with a request of its own,
    // so the hand has to be finished a second time.
    press("Button_Edit");
    EXPECT_TRUE(dialog().editMode());
    EXPECT_EQ(requests(2).size(), 1U);
    press("Button_Finish");
    // The comparison waits for the last player to finish; without this the bot would hold up the
    // match.
    botFinishes(2);
    await("the comparison", [this] { return !served->isPlaying(); });
    advance(4);
    picture("maubinh/first-chi");
    advance(14);
    // The account already holds the outcome, so the expected total comes from the gold, at 1,000
    // for each chi. A gain of 6,000 must read as a win of 6 and a loss of 6,000 as a loss of 6; an
    // even match takes the winning title.
    const long long chi = (sandbox.account(kPlayer).gold - kGold) / 1'000;
    EXPECT_TRUE(showsText(text::fill(tr(chi >= 0 ? "title_total_win" : "title_total_lose"), std::abs(chi))));
    picture("maubinh/totals");
    // 4 s, 14 s and 2.5 s make 20.5 s since the comparison, between the flight of the gold and the
    // next deal.
    advance(2.5F); // the gold comes 20 s after the result when somebody swept, and the next deal 22 s after it
    EXPECT_EQ(seats().bottom().getUserInfo()->getGold(), sandbox.account(kPlayer).gold);
    chooseInMenu("key_title_sub_menu_result");
    picture("maubinh/results");
}

TEST_P(MauBinhLook, ASpectatorSeesPilesThenFinishedMarksAndNoDialog)
{
    sandbox.setBotPace(std::chrono::hours(1));
    // Four bots fill the table, so the player can only watch.
    join({.game = GameId::MauBinh, .bots = 4, .turnSeconds = 60});
    const auto piles = [this] {
        return findAll<Node>([](const Node& node) { return node.name() == "secret"; }).size();
    };
    // Twelve flying cards for each of the four seats. Later three are left at each seat, 12 in
    // all, and 9 once one player has finished and his pile has given way to a grid.
    await("the deal", [&] { return piles() == 4 * 12U; });
    /// The angles, a half turn apart being the same, of the cards beside a side seat.
    const auto angles = [this](int screenSeat) {
        // Taking the angle modulo 180 makes 10 and 190 degrees the same, as a card's back looks
        // alike either way up.
        std::set<long> found;
        for (const RefPtr<Node>& node : boardOf(screenSeat).children())
            if (node->name() == "secret")
                found.insert(std::lround(node->rotation()) % 180);
        return found;
    };
    advance(0.6F);
    picture("maubinh/dealing");
    advance(0.7F); // all landed
    // The angles of the landed cards are kept for seats 1 and 3, at index 0 and 1, which is what
    // side / 2 picks out below.
    const std::set<long> landed[] = {angles(1), angles(3)};
    advance(0.7F);
    EXPECT_EQ(piles(), 12U);
    for (const int side : {1, 3}) {
        EXPECT_EQ(angles(side), landed[side / 2]) << "the flown cards become piles without a jump, seat " << side;
        // Tucked half behind the seat on the table's side, under its name and gold.
        const Z708Player& seat = seats()[side];
        for (const RefPtr<Node>& node : boardOf(side).children()) {
            if (node->name() != "secret")
                continue;
            const Rect pile = node->worldBounds();
            EXPECT_TRUE(pile.intersects(seat.worldBounds())) << "seat " << side;
            // One comparison serves both sides: the pile has to lie left of the middle of seat 1,
            // and must not lie left of it at seat 3.
            EXPECT_EQ(pile.center().x < seat.worldBounds().center().x, side == 1)
                << "on the table's side, seat " << side;
            EXPECT_LT(node->z(), seat.z()) << "a pile over the name and gold of seat " << side;
        }
    }
    EXPECT_FALSE(dialog().isVisible());
    botFinishes(1);
    EXPECT_EQ(piles(), 9U);
    // For a watcher server seat 1 is shown at the bottom, which is screen seat 0.
    EXPECT_EQ(shownGrid(0).size(), 13U) << "face down";
    picture("maubinh/watching");
}

TEST_P(MauBinhLook, ADeclaredSpecialHandIsFinalAndWinsOutright)
{
    sitAtTable({kDragon, ""});
    ASSERT_TRUE(find("Box_AutoWin"));
    EXPECT_EQ(find<Sprite>("Sprite_AutoWin")->picture().name(), "res/binh/sanh13.png");
    picture("maubinh/special-offered");
    press("Button_AutoWin");
    // The declaration is a request of its own, and no Button_Edit is offered after it.
    ASSERT_EQ(requests(3).size(), 1U);
    EXPECT_FALSE(find("Button_Edit")) << "no way back from a declaration";
    EXPECT_TRUE(ownPanel().child("effect"));
    // A declared hand does not end the match; the comparison still waits for the other player.
    botFinishes(2);
    await("the comparison", [this] { return !served->isPlaying(); });
    advance(7.5F);
    EXPECT_TRUE(showsText(text::fill(tr("title_total_win"), 24)));
    picture("maubinh/special-shown");
}

TEST_P(MauBinhLook, EachChangeOfGoldRisesFromItsPlaceInItsSeatsNode)
{
    sitAtTable({kDragon, "", "", ""});
    press("Button_AutoWin");
    for (const int seat : {2, 3, 4})
        botFinishes(seat);
    await("the comparison", [this] { return !served->isPlaying(); });
    await(
        "the gold", [this] { return findAll<GoldFly>().size() == 4; }, 30);
    // Each starts at its place, or lower where its whole rise would carry it past the top of the screen or into the
    // top bar's plates, and rises the whole way, clear of them.
    const Vec2 startsAt[] = {{-260, 40}, {-130, 80}, {-260, 40}, {0, 80}};
    // Each flight's first height is kept, because the rise is measured later from where it really
    // began and not from the nominal place.
    std::array<const GoldFly*, 4> golds{};
    std::array<float, 4> starts{};
    for (int seat = 0; seat < 4; ++seat) {
        const Node& board = *screen()->find(fmt::format("Node_Player_{}", seat + 1));
        // Only a direct child of the seat's node counts, so an amount hung on the wrong seat fails
        // the count of one.
        const auto found = findAll<GoldFly>([&](GoldFly& gold) { return gold.parent() == &board; });
        ASSERT_EQ(found.size(), 1U) << "seat " << seat;
        golds[seat] = found.front();
        starts[seat] = golds[seat]->y();
        EXPECT_EQ(golds[seat]->x(), startsAt[seat].x) << "seat " << seat;
        if (seat < 2)
            EXPECT_EQ(starts[seat], startsAt[seat].y) << "seat " << seat << ": nothing above it";
        else
            EXPECT_LE(starts[seat], startsAt[seat].y) << "seat " << seat;
    }
    advance(3.4F); // risen
    const Rect window({}, screenSize());
    const Rect star = find("star")->parent()->worldBounds();
    for (int seat = 0; seat < 4; ++seat) {
        // A flight that had to start lower still rises the full distance.
        EXPECT_FLOAT_EQ(golds[seat]->y() - starts[seat], GoldFly::kRise) << "seat " << seat;
        const Rect shown = golds[seat]->findIf<Label>([](const Label&) { return true; })->worldBounds();
        // The union with the window equals the window only when the label lies wholly inside it.
        EXPECT_EQ(window.united(shown), window) << "the change of seat " << seat << " leaves the screen";
        EXPECT_FALSE(shown.intersects(star)) << "the star over the change of seat " << seat;
    }
    picture("maubinh/gold");
}

TEST_F(MauBinhJourney, GoldToldBetweenTheResultAndItsFlightIsKept)
{
    sitAtTable({kDragon, "", "", ""});
    press("Button_AutoWin");
    for (const int seat : {2, 3, 4})
        botFinishes(seat);
    await("the comparison", [this] { return !served->isPlaying(); });
    advance(3); // the result is in; its gold flies 18 s after it
    ASSERT_TRUE(findAll<GoldFly>().empty());
    constexpr long long kToppedUp = 765'432;
    // New gold is told after the result is known and before its flight. The flight must not put an
    // older sum back over it.
    sandbox.setGold(kPlayer, kToppedUp);
    settle();
    await(
        "the gold", [this] { return !findAll<GoldFly>().empty(); }, 30);
    EXPECT_EQ(seats().bottom().getUserInfo()->getGold(), kToppedUp);
    EXPECT_EQ(seats().bottom().child<Label>("gold")->text(), formatGoldShort(static_cast<double>(kToppedUp)));
}

TEST_P(MauBinhLook, ADeclaredDragonAtAVipTableTakesTheJackpot)
{
    enterLobby(GameId::MauBinh);
    // Moves the player to the VIP group of the lobby first, so that the table of that group can be
    // joined.
    sendToServer(TableMessageFactory::getMessageRequestExitRoomToLobby("VIP"));
    settle();
    sandbox.setBotPace(std::chrono::hours(1));
    sandbox.fixNextDeal({.hands = {kDragon, ""}});
    join({.game = GameId::MauBinh, .bots = 1, .bet = 20'000, .group = "VIP"});
    tapWhenReady("jackpot"); // beside the table's settings, which go by themselves
    awaitText(tr("add_jackpot_apply"));
    // Closes the jackpot's message before the arrangement is awaited.
    back();
    await("the arrangement", [this] { return dialog().slotCards().size() == BinhRule::kHandSize; });
    // Read before the declaration, as the win takes gold out of the pot and the amount shown must
    // be the one that was there.
    const auto pot = static_cast<double>(me().lobby->jackpot()->gold);
    press("Button_AutoWin");
    botFinishes(2);
    await("the comparison", [this] { return !served->isPlaying(); });
    advance(1);
    const Node* win = screen()->find(555);
    ASSERT_TRUE(win);
    // The win hangs from the own panel, that is, from the seat of the player who took it.
    EXPECT_EQ(win->parent(), &ownPanel());
    EXPECT_TRUE(win->findIf<Label>([&](Label& amount) { return amount.text() == formatGold(pot); }));
    picture("maubinh/jackpot");
}

TEST_P(MauBinhLook, WhenTheTimeRunsOutTheLastArrangementStandsUnfinished)
{
    // A turn of ten seconds, which the 11.5 s below outlast. The bot has finished, so only the own
    // hand is still open.
    sitAtTable({kOwnHand, kBotHand}, 10);
    botFinishes(2);
    EXPECT_TRUE(showsText("10"));
    advance(11.5F);
    EXPECT_FALSE(dialog().isVisible());
    EXPECT_EQ(shownGrid(0).size(), 13U) << "the arrangement as it stood";
    // The client does not finish on the player's behalf: the server ends the arranging, and the
    // seat gets the mark of an unfinished hand.
    EXPECT_TRUE(requests(1).empty());
    await("the comparison", [this] { return !served->isPlaying(); });
    advance(0.5F);
    EXPECT_TRUE(ownPanel().child("text_chua_binh"));
    picture("maubinh/timed-out");
}

TEST_P(MauBinhLook, BackAfterACutTheTableShowsWhoHasFinishedAndTheArrangementGoesOn)
{
    sitAtTable({kOwnHand, kBotHand, ""});
    botFinishes(2);
    loseConnection();
    // The tests name players by server seat, but the grids are found by screen seat, so each has
    // to be translated.
    const Z708Player* finished = seats().getHUDPlayerWithServerPosition(2);
    ASSERT_TRUE(finished);
    EXPECT_EQ(shownGrid(finished->seatIndex).size(), 13U);
    const Z708Player* arranging = seats().getHUDPlayerWithServerPosition(3);
    ASSERT_TRUE(arranging);
    // The third player is still arranging, so no grid may be laid at his seat after the return.
    EXPECT_TRUE(shownGrid(arranging->seatIndex).empty());
    picture("maubinh/back-during");
    press("Button_Finish");
    EXPECT_EQ(requests(1).size(), 1U);

    botFinishes(3);
    await("the comparison", [this] { return !served->isPlaying(); });
    // The second cut falls four seconds into the show, when the dialog is gone and only the grids
    // can tell whether the client caught up.
    advance(4);
    loseConnection();
    advance(4);
    EXPECT_EQ(shownGrid(finished->seatIndex).size(), 13U) << "the show is replayed";
    picture("maubinh/back-after");
}

TEST_F(MauBinhJourney, LeavingAfterTheMatchStandsUpOnceTheGoldHasCome)
{
    sitAtTable({kOwnHand, kBotHand});
    back();
    tapText(tr("standup"));
    settle();
    EXPECT_TRUE(dialog().isShown()) << "the arrangement goes on";
    press("Button_Finish");
    botFinishes(2);
    await("the comparison", [this] { return !served->isPlaying(); });
    // At 15 s the gold has not flown yet. Six seconds later, at 21 s, it has, whether it came
    // after 18 s or, with a sweep, after 20 s.
    advance(15);
    EXPECT_TRUE(me().isSeated()) << "the show is still on";
    advance(6);
    EXPECT_FALSE(me().isSeated());
    EXPECT_EQ(sandbox.gameRequests(System::Stand).size(), 1U);
}

TEST_P(MauBinhLook, WhileArrangingTheBackKeyAsksHowToLeaveAndAnOpenLeaveBoxOutlastsTheNextDeal)
{
    sitAtTable({kOwnHand, kBotHand});
    ASSERT_TRUE(dialog().isShown());
    // tryTap reports whether the tap got through to the node, so false here means that something
    // lies over it.
    EXPECT_FALSE(tryTap(find("menu"))) << "the arrangement veils the top bar";
    back();
    const auto* box = find<DialogExitGameLayer>();
    ASSERT_TRUE(box) << "the back key answers over the arrangement";
    EXPECT_TRUE(tryTap(findText(tr("exitroom_now")))) << "and its box lies over it";
    picture("maubinh/leave-while-arranging");

    botFinishes(1); // the box stands over the arrangement: its own Finish is out of reach
    botFinishes(2);
    await("the comparison", [this] { return !served->isPlaying(); });
    // The count is taken once the first match is over; only a higher one proves a new deal, since
    // the old match also had a dialog with thirteen cards.
    const int dealt = served->matchesDealt();
    await(
        "the next deal", [&] { return served->matchesDealt() > dealt; }, 60);
    await("the new arrangement", [this] { return dialog().slotCards().size() == BinhRule::kHandSize; });
    settle();
    ASSERT_TRUE(find<DialogExitGameLayer>()) << "the deal leaves the question open";
    EXPECT_FALSE(tryTap(find("Button_Finish"))) << "over the new arrangement";
    picture("maubinh/leave-over-next-deal");
    tap("close");
    settle();
    EXPECT_FALSE(find<DialogExitGameLayer>());
    press("Button_Finish");
    // It is the only finish the client sends in the whole test: in the first match the sandbox
    // finished seat 1 directly.
    EXPECT_EQ(requests(1).size(), 1U) << "the arrangement goes on while its time runs";
    EXPECT_TRUE(me().isSeated());
}

/// Seeded matches against three bots through taps alone, or watched at a full table, with the connection cut after the
/// first event of each kind and at random moments. The screen is held against the server after every change and
/// straight after every cut: while arranging, the own cards in the dialog, who has finished and the clock; from the
/// comparison on, every seat's grid and its unfinished mark; and every seat's gold once it has been told.
class MauBinhPlayThrough : public MauBinhJourney, public testing::WithParamInterface<unsigned> {
protected:
    // The cast is to a reference, so a table with another game throws instead of giving a null.
    const sandbox::MauBinh& game() const { return dynamic_cast<const sandbox::MauBinh&>(*served->game()); }

    bool shownFinished(const sandbox::User& user) const
    {
        // The own seat counts as finished when the dialog is up but no longer being edited.
        // Another seat counts as finished when all thirteen cards of its grid have been laid.
        if (&user == &me())
            return dialog().isShown() && !dialog().editMode();
        const Node& panel = *boardOf(seats().getHUDPlayerWithServerPosition(user.seat)->seatIndex).child("Panel_Card");
        return std::ranges::count(panel.children(), std::string("bai"), [](const auto& node) {
                   return node->name();
               }) == static_cast<long>(BinhRule::kHandSize);
    }
    std::string describe(bool screen)
    {
        // Either side is written in one and the same form, such as "arranging [...]; 2 finished",
        // so that two plain strings can be compared. A watcher has no cards on either side and
        // gives an empty pair of brackets on both.
        std::string text;
        if (game().isArranging()) {
            // As the server will judge them, front first.
            const CardIds own =
                screen ? (dialog().isShown() ? BinhMessageFactory::toWireOrder(dialog().slotCards()) : CardIds())
                : me().inMatch ? game().layoutOf(me().seat)
                               : CardIds();
            text = fmt::format("arranging [{}]", fmt::join(own, " "));
            for (const sandbox::User* user : served->seated())
                if (user->inMatch && (screen ? shownFinished(*user) : game().hasFinished(user->seat)))
                    text += fmt::format("; {} finished", user->seat);
        } else if (game().isShowingResult()) {
            // During the result the server's view has a hand for each seat that played; a seated
            // user without one is passed over.
            const sandbox::GameView view = game().view();
            for (const sandbox::User* user : served->seated()) {
                if (!view.hands.contains(user->seat))
                    continue;
                const int screenSeat = seats().getHUDPlayerWithServerPosition(user->seat)->seatIndex;
                // Both sides are sorted, so this compares which cards a seat shows and not how
                // they are laid.
                std::vector<int> grid = screen ? shownGrid(screenSeat) : view.hands.at(user->seat);
                std::ranges::sort(grid);
                const bool unfinished =
                    screen ? boardOf(screenSeat).child("Panel_Card")->child("text_chua_binh") != nullptr
                           : std::ranges::count(view.unfinished, user->seat) == 1;
                text += fmt::format("{} [{}]{}; ", user->seat, fmt::join(grid, " "), unfinished ? " unfinished" : "");
            }
        }
        // The accounts change before the screen is told. Until the gold has been told, the two
        // sides would differ without any mistake, so it is left out.
        if (game().hasToldGold())
            for (const sandbox::User* user : served->seated())
                text += fmt::format(
                    "; {} has {}", user->seat,
                    screen ? seats().getHUDPlayerWithServerPosition(user->seat)->child<Label>("gold")->text()
                           : formatGoldShort(static_cast<double>(user->account.gold)));
        return text;
    }

    // taps counts the rounds in which the arrangement stood ready, including those whose draw did
    // nothing; clocks counts the countdowns checked after a cut. The tests use both to show that a
    // run really covered these cases.
    struct Tally {
        int taps = 0;
        int clocks = 0;
    };
    /// Plays `kMatches` matches from the first deal (a watcher only watches), cuts the line after the first event of
    /// each kind and at random, and holds the screen against the server after every change and every cut.
    Tally sweep()
    {
        constexpr int kMatches = 4;
        /// The deal and a replayed comparison each take a few seconds to lay out.
        constexpr float kShowSeconds = 6;
        // Seeded with the test's parameter, so a run with the same seed draws the same sequence of
        // numbers.
        std::mt19937 random(GetParam());
        await(
            "the deal", [&] { return served->isPlaying(); }, 40);
        const int firstMatch = served->matchesDealt();
        CutAtEachEvent atEachEvent(sandbox, *served, {"pm 0"}); // a deal lost on the line, too
        // It is given both descriptions, the screen's and the server's, and compares them whenever
        // look is called.
        Agreement agreement(
            *this, atEachEvent, [this] { return fmt::format("In match {}", served->matchesDealt()); },
            [this] { return describe(true); }, [this] { return describe(false); });
        Tally tally;
        // Until the gold of the last match has been told, and a cut has followed every kind.
        while (served->matchesDealt() < kMatches || served->isPlaying() || !game().hasToldGold() ||
               atEachEvent.isDue()) {
            // Nothing is tapped before all thirteen cards lie in the dialog, nor after the hand
            // was finished.
            if (BinhHandlerDialog& arrangement = dialog();
                arrangement.isShown() && arrangement.editMode() && arrangement.slotCards().size() == 13) {
                const CardIds slots = arrangement.slotCards();
                // Of six equally likely draws 0 arranges, 1 swaps the fives, 2 drags one card onto
                // another and 3 finishes a valid hand. 4 and 5 do nothing, so that the arrangement
                // also stands still at times.
                switch (random() % 6) {
                case 0: press("Button_Arrange"); break;
                case 1: press("Button_Change"); break;
                case 2: {
                    const std::size_t a = random() % 13, b = random() % 13;
                    // The two slots are drawn independently and may be the same, in which case
                    // there is nothing to drag.
                    if (a != b)
                        drag(cardInDialog(slots[a])->worldBounds().center(),
                             cardInDialog(slots[b])->worldBounds().center());
                    break;
                }
                case 3:
                    // An invalid hand would be refused on the spot, so finishing waits for a draw
                    // that meets a valid one.
                    if (BinhRule::checkValid(slots))
                        press("Button_Finish");
                    break;
                default: break;
                }
                ++tally.taps;
            }
            // Besides the cut that follows the first event of a kind, about one round in 25 cuts
            // at random. The number is drawn in each round whether or not a cut is due.
            const bool cut = atEachEvent.cutWhenDue(random() % 25 == 0, [this] { loseConnection(); });
            advance(0.5F);
            if (atEachEvent.isDue())
                continue; // the line breaks before the screen is looked at
            // The limit leaves the screen time to lay out a deal or a replayed comparison before a
            // difference counts.
            agreement.look(kShowSeconds);
            if (cut && game().isArranging() && dialog().isShown()) {
                const auto left = std::chrono::duration_cast<std::chrono::seconds>(game().timeLeft()).count();
                // The seconds left are cut to whole ones, 12.9 to 12, and the screen has its own
                // clock; two seconds of difference are therefore allowed.
                EXPECT_NEAR(dialog().countdown(), left, 2)
                    << "the clock after a cut in match " << served->matchesDealt();
                ++tally.clocks;
            }
        }
        // A kind of event without a cut after it would leave one way of coming back untried.
        EXPECT_EQ(atEachEvent.kindsNotCutAfter(), std::vector<std::string>());
        EXPECT_GE(atEachEvent.kinds(), 5U) << "the deal, a finish, the comparison, the result and the snapshot";
        EXPECT_EQ(atEachEvent.seatChangesMissed(), std::vector<std::string>());
        RecordProperty("tally",
                       fmt::format("{} matches, {} kinds, {} cuts, {} clocks", served->matchesDealt() - firstMatch + 1,
                                   atEachEvent.kinds(), atEachEvent.cuts(), tally.clocks));
        RecordProperty("cut after", fmt::format("{}", fmt::join(atEachEvent.kindsCutAfter(), ", ")));
        // Neither the taps nor the cuts may make the client send a move that the server turns
        // down.
        EXPECT_EQ(sandbox.view(kPlayer).refusedMoves, 0);
        return tally;
    }
};

TEST_P(MauBinhPlayThrough, TheScreenAgreesWithTheServerAfterEveryEventAndEveryCut)
{
    // Reseeded before joining, so that the deals and not only the taps follow the seed.
    sandbox.reseed(GetParam());
    // Here the bots play by themselves, quickly, as several whole matches are run.
    sandbox.setBotPace(std::chrono::milliseconds(300));
    join({.game = GameId::MauBinh, .bots = 3, .turnSeconds = 30});
    const Tally tally = sweep();
    // Without these two checks a run in which the arrangement never came up would pass having
    // tested nothing.
    EXPECT_GT(tally.taps, 0);
    EXPECT_GT(tally.clocks, 0);
}

TEST_P(MauBinhPlayThrough, AWatcherSeesWhatTheServerHasAfterEveryEventAndEveryCut)
{
    sandbox.reseed(GetParam());
    sandbox.setBotPace(std::chrono::milliseconds(300));
    join({.game = GameId::MauBinh, .bots = 4, .turnSeconds = 30});
    ASSERT_FALSE(me().isSeated()) << "the table is full";
    const Tally tally = sweep();
    // A watcher must not be given an arrangement that can be edited, so no round may have counted
    // a tap.
    EXPECT_EQ(tally.taps, 0);
    EXPECT_FALSE(me().isSeated());
}

// Three seeds for each of the two tests make six runs.
INSTANTIATE_TEST_SUITE_P(Seeds, MauBinhPlayThrough, testing::Values(1U, 2U, 3U));

/// Every stage of a match at a full table, at 16:9 and at 4:3.
class MauBinhTour : public InBothShapes<MauBinhJourney> {
protected:
    /// Lets the show go on, and checks every tenth of a second that a hand's name, which hangs from its chi, covers
    /// no card of a chi shown before it (but for the foot of the row above), and that a sweep, once stamped, stays.
    void watchBanners(float seconds)
    {
        constexpr float kStep = 0.1F, kFoot = 8;
        constexpr int kChiZ = 100; // a chi's cards are raised to 100 and its number as it is shown
        for (float watched = 0; watched < seconds; watched += kStep) {
            advance(kStep);
            noteCoveredAmounts();
            for (int seat = 0; seat < 4; ++seat) {
                const Node& panel = *boardOf(seat).child("Panel_Card");
                // First pass: gathers the face-up cards at rest and finds the highest chi shown so
                // far. Cards at z 101, 102 and 103 belong to chi 1, 2 and 3, so z - 100 gives the
                // number.
                std::vector<const Sprite*> faceUp;
                int named = 0;
                for (const RefPtr<Node>& node : panel.children())
                    if (const auto* card = dynamic_cast<const Sprite*>(node.get());
                        card && node->name() == "bai" && card->picture().name() != Card::kBackFrame &&
                        card->actionCount() == 0) { // not while it pulses
                        faceUp.push_back(card);
                        if (card->z() > kChiZ && card->z() <= kChiZ + 3)
                            named = std::max(named, card->z() - kChiZ);
                    }
                bool swept = false;
                for (const RefPtr<Node>& node : panel.children()) {
                    const auto* banner = dynamic_cast<const SkeletalAnimation*>(node.get());
                    if (!banner || node->name() != "effect")
                        continue;
                    // A sweep's banner is meant to lie over the cards; it is only noted here and
                    // left out of the check for covering.
                    if (banner->dataName().find("sapham") != std::string::npos) {
                        swept = true;
                        continue;
                    }
                    // The banner is centred on its own origin. One of 200 by 60 is checked from
                    // (-100, -30) to (100, 22), because the top 8 may overlap the foot of the row
                    // above.
                    const Size size = banner->dataSize();
                    const Vec2 low = banner->toWorld({-size.width / 2, -size.height / 2});
                    const Vec2 high = banner->toWorld({size.width / 2, size.height / 2 - kFoot});
                    const Rect name(low, Size(high.x - low.x, high.y - low.y));
                    for (const Sprite* card : faceUp) {
                        // With chi 3 showing, the cards at 101 and 102 must stay clear, while
                        // those at 103 are the banner's own and may be covered.
                        const bool shownBefore = card->z() > kChiZ && card->z() < kChiZ + named;
                        EXPECT_FALSE(shownBefore && name.intersects(card->worldBounds()))
                            << "seat " << seat << ": " << banner->dataName() << " covers card " << card->tag();
                    }
                }
                // A seat that has once shown a sweep must show it at each later look. The set is
                // not cleared, so it serves for a single match.
                if (swept)
                    swept_.insert(seat);
                else
                    EXPECT_FALSE(swept_.contains(seat)) << "seat " << seat << ": the sweep went before the next deal";
            }
        }
    }

    /// The amounts of chi, aces and totals shown on the table stand apart, so that none reads as part of another.
    void expectAmountsApart() const
    {
        constexpr float kGap = 12;
        const auto amounts = findAll<Label>(
            [](const Label& label) { return label.name().starts_with("Text_Number") || label.name() == "Text_Total"; });
        // j starts after i, so each pair is looked at once.
        for (std::size_t i = 0; i < amounts.size(); ++i)
            for (std::size_t j = i + 1; j < amounts.size(); ++j) {
                const Rect one = amounts[i]->worldBounds();
                // Widened to the sides only: an amount 50 wide is tested as 74 wide, starting 12
                // further left. Amounts one above the other may stand closer.
                const Rect widened(one.origin - Vec2(kGap, 0), Size(one.size.width + 2 * kGap, one.size.height));
                EXPECT_FALSE(widened.intersects(amounts[j]->worldBounds()))
                    << amounts[i]->text() << " | " << amounts[j]->text();
            }
    }

    /// Lets the table go on, noting every tenth of a second what covers an amount.
    void watchAmounts(float seconds)
    {
        constexpr float kStep = 0.1F;
        for (float watched = 0; watched < seconds; watched += kStep) {
            advance(kStep);
            noteCoveredAmounts();
        }
    }
    /// Notes, once each, every card that lies in front of an amount of chi, aces or totals or of a change of gold, and
    /// every change of gold that crosses such an amount as it rises.
    void noteCoveredAmounts()
    {
        // The position in this list serves as the depth: a smaller index lies nearer to the
        // viewer.
        const std::vector<Node*> shown = shownNodes(); // the front-most first
        std::vector<std::pair<std::size_t, const Label*>> amounts, golds;
        std::vector<std::pair<std::size_t, const Sprite*>> cards;
        for (std::size_t depth = 0; depth < shown.size(); ++depth) {
            const Node* node = shown[depth];
            if (const auto* label = dynamic_cast<const Label*>(node)) {
                // A label that hangs from a GoldFly is a change of gold; the other amounts are
                // known by their names.
                if (dynamic_cast<const GoldFly*>(node->parent()))
                    golds.emplace_back(depth, label);
                else if (node->name().starts_with("Text_Number") || node->name() == "Text_Total")
                    amounts.emplace_back(depth, label);
            } else if (const auto* card = dynamic_cast<const Sprite*>(node); card && node->name() == "bai") {
                cards.emplace_back(depth, card);
            }
        }
        // A change of gold is measured by the plate behind it, not by its text alone.
        const auto plate = [](const Label& gold) { return gold.child("plate")->worldBounds(); };
        // A card counts only when it lies in front of the amount. A change of gold that crosses an
        // amount counts whichever of the two is in front.
        for (const auto& [depth, amount] : amounts) {
            for (const auto& [cardDepth, card] : cards)
                if (cardDepth < depth && card->worldBounds().intersects(amount->worldBounds()))
                    covered_.insert(fmt::format("card {} over {}", card->tag(), amount->text()));
            for (const auto& [goldDepth, gold] : golds)
                if (plate(*gold).intersects(amount->worldBounds()))
                    covered_.insert(fmt::format("{} across {}", gold->text(), amount->text()));
        }
        for (const auto& [depth, gold] : golds)
            for (const auto& [cardDepth, card] : cards)
                if (cardDepth < depth && card->worldBounds().intersects(plate(*gold)))
                    covered_.insert(fmt::format("card {} over {}", card->tag(), gold->text()));
        // The top bar lies over the table: its star hides no part of a change.
        const Rect star = find("star")->parent()->worldBounds();
        for (const auto& [depth, gold] : golds)
            if (gold->worldBounds().intersects(star))
                covered_.insert(fmt::format("the star over {}", gold->text()));
    }

    std::set<int> swept_;
    // Gathers what was covered instead of failing at each tenth of a second, so the end of the
    // test can compare one list, without repeats, to an empty one.
    std::set<std::string> covered_;
};
INSTANTIATE_IN_BOTH_SHAPES(MauBinhTour);

TEST_P(MauBinhTour, EveryStageOfAMatch)
{
    sitAtTable({kOwnHand, kBotHand, "", ""}, 60, "2"); // aces count
    look("maubinh/tour-arranging");
    // The players finish one after another, with the own hand in between, so that a picture can
    // show a table where some have finished and others have not.
    botFinishes(2);
    press("Button_Finish");
    look("maubinh/tour-finished");
    botFinishes(3);
    botFinishes(4);
    await("the comparison", [this] { return !served->isPlaying(); });
    // The watched times add up: 4.2 s, then 12.2 s, then 18.7 s, and 20.7 s after watchAmounts.
    // That is past the flight of the gold and short of the next deal.
    watchBanners(4.2F);
    look("maubinh/tour-chi1", 0);
    watchBanners(8);
    look("maubinh/tour-chi3", 0);
    expectAmountsApart();
    watchBanners(6.5F);
    look("maubinh/tour-totals", 0);
    expectAmountsApart();
    EXPECT_TRUE(find("Image_Chi_4")) << "the aces are paid for";
    watchAmounts(2); // the gold comes 20 s after a result with a sweep, the next deal 22 s after it
    await("the gold", [this] { return findAll<GoldFly>().size() == 4; });
    picture("maubinh/tour-gold");
    // Keeps looking during the rise, when a change of gold may cross an amount that it was clear
    // of at the start.
    watchAmounts(3); // risen
    picture("maubinh/tour-gold-risen");
    EXPECT_EQ(covered_, std::set<std::string>());
}

TEST_P(MauBinhTour, AWaitingTable)
{
    join({.game = GameId::MauBinh, .bots = 0});
    EXPECT_FALSE(served->isPlaying());
    look("maubinh/tour-waiting");
}

TEST_P(MauBinhTour, AWatchersView)
{
    sandbox.setBotPace(std::chrono::hours(1));
    join({.game = GameId::MauBinh, .bots = 4, .turnSeconds = 60});
    ASSERT_FALSE(me().isSeated()) << "the table is full";
    await("the deal", [this] { return served->isPlaying(); });
    // By two seconds the flown cards have turned into piles, so the one finished seat stands out
    // against the others.
    advance(2);
    botFinishes(1);
    look("maubinh/tour-watching");
}

} // namespace

TEST_P(MauBinhLook, TheCardsDealtIntoTheArrangementFlyOverThoseAlreadyLaid)
{
    sandbox.setBotPace(std::chrono::hours(1));
    sandbox.fixNextDeal({.hands = {kOwnHand, kBotHand, "", ""}});
    join({.game = GameId::MauBinh, .bots = 3, .turnSeconds = 60});
    await("the deal", [this] { return served->isPlaying(); });
    int crossings = 0;
    // The frames are bounded, so a deal that never ends fails at the check after the loop instead
    // of running for ever.
    for (int frame = 0; frame < 80 && dialog().slotCards().size() < BinhRule::kHandSize; ++frame) {
        stepFrame();
        // Asked again after the step, because that very frame may have laid the last card, and
        // then the board may show.
        const bool dealing = dialog().slotCards().size() < BinhRule::kHandSize;
        EXPECT_FALSE(dealing && find("Board_Buttons")) << "an empty board for the buttons, frame " << frame;
        const std::vector<Node*> shown = shownNodes(); // the front-most first
        // The index in the list of shown nodes; smaller is nearer the front. A node that is not in
        // the list gets the list's length, which is behind all the others.
        const auto depth = [&shown](const Node* node) { return std::ranges::find(shown, node) - shown.begin(); };
        for (const Node* flying : findAll<Sprite>([](const Sprite& s) { return s.name().starts_with("secret_"); }))
            for (const Node* laid : findAll<Sprite>([](const Sprite& s) { return s.name() == "card"; }))
                if (flying->worldBounds().intersects(laid->worldBounds())) {
                    if (++crossings == 1)
                        picture("maubinh/dealt-over-the-laid");
                    // Checked at every crossing in every frame, while the picture is taken only at
                    // the first.
                    EXPECT_LT(depth(flying), depth(laid)) << "a dealt card under a laid one, frame " << frame;
                }
    }
    EXPECT_EQ(dialog().slotCards().size(), BinhRule::kHandSize) << "the deal ends";
    EXPECT_TRUE(find("Board_Buttons")) << "with the buttons on their board";
    // If no dealt card ever crossed a laid one, the check of the order would have passed without
    // being made.
    EXPECT_GT(crossings, 0) << "some dealt card crosses a laid one";
}

/// The arrangement's buttons stand on their own board, which hides the seat beneath them, or clear of every seat.
TEST_P(MauBinhTour, TheArrangementsButtonsHideNoSeatBeneathThem)
{
    sitAtTable({kDragon, "", "", ""}); // a special hand brings its button and picture too
    // Collects the shown buttons directly under Panel_Main together with the box of the special
    // hand. The count of five makes sure that the offer is among them.
    const std::vector<Node*> column = findAll<Node>([](Node& node) {
        return node.isShown() && (node.name().starts_with("Button_") || node.name() == "Box_AutoWin") &&
               node.parent() && node.parent()->name() == "Panel_Main";
    });
    ASSERT_EQ(column.size(), 5U);
    const Node* board = find("Board_Buttons");
    ASSERT_TRUE(board);
    const Rect boardBounds = board->worldBounds();
    for (int seat = 0; seat < 4; ++seat) {
        const Rect seatBounds = seats()[seat].worldBounds();
        for (const Node* item : column)
            if (item->worldBounds().intersects(seatBounds)) {
                // The union equals the board only when the board covers the whole seat. An item
                // that touches no seat needs no board behind it.
                EXPECT_EQ(boardBounds.united(seatBounds), boardBounds) << item->name() << " over seat " << seat;
            }
    }
    look("maubinh/tour-special-offered");
}
