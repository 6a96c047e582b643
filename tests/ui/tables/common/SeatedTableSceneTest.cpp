/*
 * Runs a bare four-seat table, with no game behind it, through room events and checks what its
 * seats then show. A test gets the table from open(), which starts afresh; sit(), stand() and
 * leave() then change the room first and hand the table an event about it, so the room is the
 * state that both sides read. Turns and flights run on time, so a test starts one, steps the clock
 * with advance() and then looks. seating() reads the screen seats from the bottom one onwards:
 * "7412" puts user 7 at the bottom.
 */
#include "engine/services/Audio.h"
#include "ui/framework/seat/SeatEffects.h"
#include "ui/framework/widgets/TournamentClock.h"
#include "ui/tables/common/BatteryIndicator.h"
#include "ui/tables/common/TableTest.h"

#include <map>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// Tien Len's frame or Phom's, without a game.
class FourSeats : public SeatedTableScene {
public:
    // Any id other than Phom's gets the Tien Len styles, so the tests pass just these two ids. The
    // using lines below open inherited members that the tests call directly.
    explicit FourSeats(int gameId)
        : SeatedTableScene(gameId, gameId == GameId::Phom ? CardTableStyles::phom() : CardTableStyles::tienLen())
    {}

    using SeatedTableScene::playingFlag;
    using SeatedTableScene::seats;
    using SeatedTableScene::showBtnDealCard;
    using SeatedTableScene::startButton;
    using SeatedTableScene::updatePlayerNo;
    // The seatIndex of each seat given up, in the order of the calls. It counts screen seats from
    // 0, not server positions.
    std::vector<int> vacated;

private:
    void layOutTable() override { addTablePicture(); }
    // The start button's test reads startButton(), so even this bare table has to add one.
    void addControls() override { addStartButton(kEffectZ); }
    void onSeatVacated(Z708Player& seat) override { vacated.push_back(seat.seatIndex); }
    void ping(float /*elapsed*/) override {}
};

class SeatedTable : public TableTest {
protected:
    static std::string waiting(const TableSeats& seats)
    {
        // One letter a screen seat, in the order of seating(): p for a player in the match, w for
        // a seated user who waits, - for no user. Playing is tested first, so p wins over w.
        std::string shown;
        for (const Z708Player* seat : seats)
            shown += seat->getIsPlaying() ? "p" : seat->getUserInfo() ? "w" : "-";
        return shown;
    }
};

} // namespace

TEST_F(SeatedTable, TurnsTheTableToTheViewer)
{
    // Screen seats count from 0 at the bottom, server positions from 1. In the first case the own
    // user sits at 3, so the screen seats hold positions 3, 4, 1 and 2, which gives "7412". A Tien
    // Len watcher sees the first taken position at the bottom; Phom keeps 1 there unless the table
    // is for two. A table for two shows screen seats 0 and 2 alone, so user 4 stands opposite
    // position 1.
    const struct {
        int game;
        int ownSeat;
        std::vector<int> taken;
        bool solo;
        const char* seating;
        int bottomPosition;
    } cases[] = {
        {GameId::TLMN, 3, {1, 2, 4}, false, "7412", 3},
        {GameId::TLMN, 2, {1}, false, "7++1", 2},
        {GameId::TLMN, kWatching, {2, 4}, false, "2o4o", 2},
        {GameId::TLMN, kWatching, {}, false, "oooo", 1},
        {GameId::TLMN, 1, {4}, true, "7x4x", 1},
        {GameId::TLMN, kWatching, {2, 3}, true, "2x3x", 2},
        {GameId::Phom, kWatching, {2, 4}, false, "o2o4", 1},
        {GameId::Phom, kWatching, {2}, true, "2xox", 2},
        {GameId::Phom, kWatching, {}, true, "oxox", 1},
        {GameId::TLMN, 1, {2, 5}, false, "72++", 1}, // a seat that the table lacks
    };
    for (const auto& c : cases) {
        const TableSeats& seats = open<FourSeats>(c.game, c.ownSeat, c.taken, c.solo)->seats();
        EXPECT_EQ(seating(), c.seating);
        EXPECT_EQ(seats.posClientToPosServer(0), c.bottomPosition) << c.seating;
        // Mapping to a position and back must return the same screen seat, also at a table for
        // two, where seat 3 is hidden.
        EXPECT_EQ(seats.posServerToPosClient(seats.posClientToPosServer(3)), 3) << c.seating;
        // The same number serves as position and as user id, because open() admits the others
        // under their seat numbers.
        for (const int position : c.taken)
            EXPECT_EQ(seats.getHUDPlayerWithServerPosition(position), seats.getPlayerWithUserId(position)) << c.seating;
        // Screen seats end at 3, so 4 has no position.
        EXPECT_EQ(seats.posClientToPosServer(4), TableSeats::kNone);
    }
}

TEST_F(SeatedTable, OnlyTheLeaversOwnSeatIsVacated)
{
    FourSeats* table = open<FourSeats>(GameId::TLMN, 1, {3, 4});
    // A watcher holds no seat, so his leaving must not reach onSeatVacated.
    admit(9, kWatching);
    leave(9);
    EXPECT_THAT(table->vacated, testing::IsEmpty());

    stand(4); // arrives with the position already gone
    // With position 1 at the bottom, user 4 was on screen seat 3. The table has to find that seat
    // by its user, since the position is cleared before the event.
    EXPECT_THAT(table->vacated, ElementsAre(3));
    EXPECT_EQ(seating(), "7+3+");
}

TEST_F(SeatedTable, ALostUserKeepsTheSeatUntilTheMatchIsOver)
{
    FourSeats* table = open<FourSeats>(GameId::TLMN, 1, {2, 3});
    // The flag decides: the same event about the same user leaves the seat taken while it is set
    // and frees it once it is cleared.
    table->playingFlag = true;
    tell<UserLostRoomDataModel>(room->getZ708UserByUserID(2));
    EXPECT_EQ(seating(), "723+");

    table->playingFlag = false;
    tell<UserLostRoomDataModel>(room->getZ708UserByUserID(2));
    EXPECT_EQ(seating(), "7+3+");
}

TEST_F(SeatedTable, WaitingAndTheTurnFollowTheirUsersWhenTheTableTurns)
{
    FourSeats* table = open<FourSeats>(GameId::TLMN, kWatching, {1, 2, 4});
    // An entry gives the user id, the player number, the position and, in the fourth field,
    // whether he plays. User 7 watches and 99 is not in the room, so neither may fill position 3.
    table->updatePlayerNo({{1, 1, 1}, {2, 2, 2}, {4, 3, 4, false}, {kOwnId, 4, 3, false}, {99, 5, 3}});
    EXPECT_EQ(seating(), "12o4") << "an old entry does not seat the own user";
    EXPECT_EQ(waiting(table->seats()), "pp-w");
    table->seats().startTurnTimerWithPlayerNo(2, 10);
    advance(6);

    // The view turns to positions 3, 4, 1 and 2, so user 2 moves from screen seat 1 to 3. His turn
    // moves along and keeps its elapsed time: 6 + 3.5 = 9.5 seconds of 10 still runs, and one more
    // second ends it.
    sit(kOwnId, 3);
    EXPECT_EQ(seating(), "7412");
    EXPECT_EQ(waiting(table->seats()), "wwpp");
    EXPECT_FALSE(table->seats()[1].isTurnTimerRunning());
    advance(3.5F);
    EXPECT_TRUE(table->seats()[3].isTurnTimerRunning());
    advance(1);
    EXPECT_FALSE(table->seats()[3].isTurnTimerRunning());
}

TEST_F(SeatedTable, TheOwnTurnWarnsAndRingsAsItRunsOut)
{
    FourSeats* table = open<FourSeats>(GameId::TLMN, 1, {2});
    table->updatePlayerNo({{kOwnId, 1, 1}, {2, 2, 2}});
    table->seats().startTurnTimerWithPlayerNo(1, 20);
    table->seats().startTurnTimerWithPlayerNo(4, 20); // nobody
    // One second past the 20 of the turn. ElementsAre takes exactly these sounds in this order, so
    // the call for player number 4 must add none.
    advance(21);
    EXPECT_THAT(Audio::getInstance()->playedEffects(), ElementsAre(HasSubstr("VaoBanChoi"), HasSubstr("HoiThucDanhBai"),
                                                                   HasSubstr("hetgio5s"), HasSubstr("tieng_reng")));
}

TEST_F(SeatedTable, APlayerYetToPlayGetsTheOwnSeatAsABadgeThatStillShowsThePlayer)
{
    const auto shows = [](const Z708Player& seat, std::string_view part) { return seat.find(part)->isShown(); };
    // While the own user watches, the bottom seat is another player's and stays an ordinary seat.
    EXPECT_EQ(open<FourSeats>(GameId::TLMN, kWatching, {2})->seats().bottom().playerType(), Z708PlayerType::Seat);

    FourSeats* table = open<FourSeats>(GameId::TLMN, 1, {2});
    const Z708Player& own = table->seats().bottom();
    EXPECT_EQ(own.playerType(), Z708PlayerType::Badge);
    EXPECT_EQ(table->seats()[1].playerType(), Z708PlayerType::Seat);
    // Step 0 checks the table as opened, step 1 during the own turn and step 2 after another user
    // has sat down.
    for (const int step : {0, 1, 2}) {
        if (step == 1) {
            table->updatePlayerNo({{kOwnId, 1, 1}, {2, 2, 2}});
            table->seats().startTurnTimerWithPlayerNo(1, 20);
            advance(1);
            EXPECT_TRUE(shows(own, "turnTimer"));
        }
        if (step == 2) { // the seats are bound again
            // He has to be in the room before sit(), which looks him up there.
            admit(3, kWatching);
            sit(3, 3);
        }
        for (const char* part : {"plate", "name", "gold"})
            EXPECT_TRUE(shows(own, part)) << part << " at step " << step;
        EXPECT_EQ(own.find<Label>("name")->text(), "Người 7");
    }
    screenshot("tables/own-badge-seat");
}

TEST_F(SeatedTable, AKickDuringAMatchIsToldOnStandingUp)
{
    FourSeats* table = open<FourSeats>(GameId::Phom, 1, {2});
    const std::string notice = text::fill(tr("title_kick_out"), 1);
    const auto kick = [&](int userId) {
        // Doubled braces are fmt's escape for single ones, so the own user's event reads
        // {"nt":0,"uid":7}.
        ExtensionEventModel event{"stn", ExtensionEvent::SystemNotice, fmt::format(R"({{"nt":0,"uid":{}}})", userId)};
        table->onDispatchExtensionEvent(&event);
    };
    kick(2);
    // From here a kick of the own, seated user is held back, and standing up shows it.
    table->playingFlag = true;
    kick(kOwnId);
    EXPECT_FALSE(showsText(notice));
    stand(kOwnId);
    EXPECT_TRUE(showsText(notice));

    // Closes the box, so that standing up again can show that the held notice was used up. He then
    // has no seat, and a new kick is told at once although the test never clears playingFlag.
    pressBack();
    advance(0.5F);
    sit(kOwnId, 1);
    stand(kOwnId);
    EXPECT_FALSE(showsText(notice));
    kick(kOwnId);
    EXPECT_TRUE(showsText(notice));
}

TEST_F(SeatedTable, TheStartButtonIsOfferedOnlyToAPlayerBetweenMatches)
{
    const struct {
        int ownSeat;
        bool playing;
        bool offered;
    } cases[] = {{1, false, true}, {1, true, false}, {kWatching, false, false}};
    for (const auto& [ownSeat, playing, offered] : cases) {
        FourSeats* table = open<FourSeats>(GameId::Phom, ownSeat, {2});
        table->playingFlag = playing;
        // Made visible first, so a hidden button afterwards proves that showBtnDealCard() hid it.
        table->startButton().setVisible(true);
        table->showBtnDealCard();
        EXPECT_EQ(table->startButton().isVisible(), offered) << ownSeat << (playing ? " playing" : "");
    }
}

TEST_F(SeatedTable, PhomsBubblesLieOnTheTable)
{
    FourSeats* table = open<FourSeats>(GameId::Phom, 1, {3});
    ChatModel line;
    line.setUID(3);
    line.setMess("Ù rồi");
    table->onChat(line);
    ASSERT_TRUE(find<ChatNotify>());
    EXPECT_EQ(find<ChatNotify>()->parent(), table);
    // With position 1 at the bottom, user 3 is on screen seat 2.
    EXPECT_EQ(find<ChatNotify>()->position(), table->seats()[2].position() + Vec2(60, 80));
    advance(3);
    EXPECT_FALSE(find<ChatNotify>());
}

TEST_F(SeatedTable, ALowBatteryTurnsTheHiddenBarRed)
{
    FourSeats* table = open<FourSeats>(GameId::TLMN, 1, {});
    const auto* bar =
        table->findIf<BatteryIndicator>([](auto&) { return true; })->findIf<BarProgress>([](auto&) { return true; });
    // The limit itself counts as low: 21 is still green, 20 is red. Colour and percentage follow
    // even though the bar is hidden.
    table->onBatery("21");
    EXPECT_EQ(bar->color(), colors::kGreen);
    table->onBatery("20");
    EXPECT_EQ(bar->color(), colors::kRed);
    EXPECT_EQ(bar->percent(), 20);
    EXPECT_FALSE(bar->isShown());
}

TEST(TournamentClock, ShowsAsManyFieldsAsTheTimeNeeds)
{
    // Minutes and seconds keep two digits, hours and days do not. 86465 is one day and 65 seconds,
    // hence 0 hours, 01 minute and 05 seconds.
    const std::pair<long long, const char*> cases[] = {{0, "00:00"},         {59, "00:59"},       {3599, "59:59"},
                                                       {3605, "1:00:05"},    {86399, "23:59:59"}, {86400, "1:0:00:00"},
                                                       {86465, "1:0:01:05"}, {90061, "1:1:01:01"}};
    for (const auto& [seconds, shown] : cases)
        EXPECT_EQ(TournamentClock::format(seconds), shown) << seconds;
}

// The top seat stands so near the top of a wide screen that its change starts lower than its place. Each is drawn at
// its full size, the top seat's over its plate.
TEST_F(SeatedTable, EverySeatsChangeOfGoldRisesAllTheWayAndEndsOnTheScreen)
{
    constexpr float kRise = 100;
    for (const Size window : {kWide, kSquarish})
        for (const int game : {GameId::TLMN, GameId::Phom}) {
            SCOPED_TRACE(fmt::format("game {} at {}", game, window.height));
            // Set before open(), so that the table is created for this window.
            setWindowSize(window);
            FourSeats* table = open<FourSeats>(game, 1, {2, 3, 4});
            for (Z708Player* seat : table->seats())
                if (const auto* user = seat->getUserInfo())
                    seat->updateGold(-1'000'000, user->id);
            // Read before any time passes, or part of the rise would be missing from the
            // difference.
            std::map<const GoldFly*, float> starts;
            for (const GoldFly* change : findAll<GoldFly>())
                starts[change] = change->y();
            advance(1.3F + 2.0F);
            for (const auto& [change, start] : starts)
                EXPECT_FLOAT_EQ(change->y() - start, kRise)
                    << "on seat " << dynamic_cast<const Z708Player*>(change->parent())->seatIndex;
            screenshot(fmt::format("seat-changes-of-gold-{}-{}", game, window.height));
            // Picked by their GoldFly parent, which leaves out the seats' other texts.
            const std::vector<Label*> changes =
                findAll<Label>([](Label& text) { return dynamic_cast<GoldFly*>(text.parent()); });
            EXPECT_EQ(changes.size(), 4U);
            for (const Label* change : changes) {
                const Rect shown = change->worldBounds();
                // A label shrunk to fit would pass the check of its bounds below, so the scale is
                // checked as well.
                EXPECT_EQ(change->scaleX(), 1) << change->text() << " drawn smaller";
                EXPECT_TRUE(shown.left() >= 0 && shown.bottom() >= 0 && shown.right() <= screenSize().width &&
                            shown.top() <= screenSize().height)
                    << shown.left() << "," << shown.bottom() << " " << shown.size.width << "x" << shown.size.height;
            }
        }
}
