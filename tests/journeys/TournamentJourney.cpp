#include "journeys/InBothShapes.h"
#include "journeys/SheddingJourney.h"
#include "sandbox/server/Tournament.h"
#include "ui/framework/Money.h"
#include "ui/framework/dialogs/DialogNotifyLayer.h"
#include "ui/framework/pictures/Z708BaseAvatar.h"
#include "ui/framework/widgets/TournamentClock.h"
#include "ui/frontdoor/lobby/ItemGroup.h"
#include "ui/frontdoor/lobby/RoomItemCell.h"

namespace {

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;

class TournamentJourney : public SheddingJourney {
protected:
    using SheddingJourney::SheddingJourney;

    std::size_t shownLabels(std::string_view text) const
    {
        return findAll<Label>([text](Label& label) { return label.isShown() && label.text() == text; }).size();
    }
    std::string clockText() const
    {
        const auto* clock = find<TournamentClock>();
        return clock && clock->isShown() ? clock->text() : "";
    }
    std::vector<RoomItemCell*> rows() const { return findAll<RoomItemCell>(); }
    RoomItemCell* rowOf(const sandbox::Table& table) const
    {
        return findAll<RoomItemCell>([&](RoomItemCell& row) { return row.room() && row.room()->id == table.id(); })
            .at(0);
    }

    /// With its tables listed.
    void enterTournament()
    {
        Journey::enterTournament();
        await("the tournament's tables", [this] { return !rows().empty(); });
        settle();
    }

    /// A lobby of several tables, whose list reaches down past the middle of the screen.
    void addTables()
    {
        served = &sandbox.addTable({.bots = 3, .group = "Tournament"});
        for (int more = 0; more < 5; ++more)
            sandbox.addTable({.bots = 1, .bet = 2000 << more, .group = "Tournament"});
    }

    /// What a player of the tournament's lobby must see, whatever the shape of the screen.
    void checkLobby(long long gold)
    {
        await("the lobby's clock", [this] { return !clockText().empty(); });
        EXPECT_THAT(clockText(), MatchesRegex("[23][0-9]:[0-9][0-9]"));
        // From the middle of the screen, under the rows that reach down so far.
        const Rect clock = find<TournamentClock>()->worldBounds();
        EXPECT_NEAR(clock.left(), screenSize().width / 2, 1);
        EXPECT_NEAR(clock.center().y, screenSize().height / 2, 1);

        EXPECT_FALSE(find("quickJoin")) << "the bottom buttons are hidden";
        EXPECT_TRUE(showsText(formatGoldShort(sandbox::Tournament::kEntryChips))) << "the bar shows the chips";
        EXPECT_FALSE(showsText(formatGoldShort(static_cast<double>(gold)))) << "and not the gold";
    }

    /// The round and whether the clock shows its time left, within the second that it counts in.
    std::string shownRound() const
    {
        const std::string shown = clockText();
        const long long served = sandbox.untilTournamentRoundEnds().count() / 1000;
        int minutes = 0;
        int seconds = 0;
        const bool onTime = std::sscanf(shown.c_str(), "%d:%d", &minutes, &seconds) == 2 &&
                            std::abs(minutes * 60 + seconds - served) <= 2;
        return onTime ? fmt::format("round {} on time", app().tid)
                      : fmt::format("round {} at \"{}\" with {} s left", app().tid, shown, served);
    }
    /// The clock shows the time that it is told at its next tick, a second on.
    float eventSeconds() const override { return 1.1F; }
    /// A mask, or the picture that the seat shows in its place.
    static std::string pictureOf(const Z708Player& seat)
    {
        const auto* avatar = seat.findIf<Z708BaseAvatar>([](const Z708BaseAvatar&) { return true; });
        const std::string name = avatar ? avatar->address().substr(avatar->address().rfind('/') + 1) : "";
        return name.starts_with("matna") && avatar->getIsTournament() ? "a mask" : "\"" + name + "\"";
    }

    /// Every seat masked and named so, the chips on the own seat alone and the player's gold nowhere, the round and
    /// its clock, and the own hand and the turn as at every table.
    std::string describeScreen() override
    {
        std::string text = isUnderWay()
                               ? fmt::format("hand [{}] table [{}] turn {}", shownHand(), shownTable(), shownTurn())
                               : fmt::format("turn {}", shownTurn());
        for (const Z708Player* seat : seats()) {
            if (!seat->getUserInfo())
                continue;
            const auto* gold = seat->child<Label>("gold");
            text += fmt::format("; {} {} in {}{}", seat->secondId, seat->child<Label>("name")->text(), pictureOf(*seat),
                                gold->isShown() ? " has " + gold->text() : "");
        }
        if (showsText(formatGoldShort(static_cast<double>(sandbox.account(kPlayer).gold))))
            text += "; the gold shown";
        return text + "; " + shownRound();
    }
    std::string describeTruth() override
    {
        std::string text = isUnderWay() ? fmt::format("hand [{}] table [{}] turn {}", servedHand(), servedTable(),
                                                      sandbox.view(kPlayer).turn)
                                        : "turn 0";
        for (const sandbox::User* user : served->seated())
            text +=
                fmt::format("; {} {} in a mask{}", user->seat, kTournamentName,
                            user->isBot() ? "" : " has " + formatGoldShort(static_cast<double>(user->account.gold)));
        return text + fmt::format("; round {} on time", sandbox.tournamentRound());
    }
    /// Waits until the screen shows what the server has, and otherwise fails with both.
    void expectTheServersTable(std::string_view when)
    {
        if (waitUntil([this] { return describeScreen() == describeTruth(); }, 3))
            return;
        ADD_FAILURE() << when << ": the screen shows\n"
                      << describeScreen() << "\nbut the server has\n"
                      << describeTruth();
    }
    void playFor(float seconds)
    {
        for (const double end = now() + seconds; now() < end;) {
            makeMove();
            stepFrame(0.05F);
        }
    }
};

/// The road into the tournament and a match there, at 16:9 and 4:3.
using TournamentLook = InBothShapes<TournamentJourney>;
INSTANTIATE_IN_BOTH_SHAPES(TournamentLook);

TEST_P(TournamentLook, FromTheHallToAMaskedTableThatPlaysForTheTournamentsChips)
{
    sandbox.setBotPace(std::chrono::milliseconds(400));
    addTables();
    const long long gold = sandbox.account(kPlayer).gold;
    enterTournament();
    EXPECT_THAT(sandbox.gameRequests(System::Login).back().json, ContainsRegex(R"("ri":\{"rn":"Tournament"\})"));
    checkLobby(gold);
    picture("tournament/lobby");

    tap(rowOf(*served));
    awaitScene(SceneId::TLMN);
    // The first round's number picks the mask that every seat wears.
    await("the masks", [this] { return !sandbox.webCalls("matna1.jpg").empty(); });
    settle();
    EXPECT_GE(shownLabels("Z708"), 4u) << "every seat is nameless";
    for (const sandbox::User* user : served->seated())
        EXPECT_FALSE(showsText(user->account.nick)) << user->account.nick;
    await("the table's clock", [this] { return !clockText().empty(); });
    EXPECT_THAT(clockText(), MatchesRegex("[23][0-9]:[0-9][0-9]"));
    picture("tournament/table");

    await(
        "a match", [this] { return served->isPlaying(); }, 30);
    int moves = 0;
    for (const double end = now() + 120; served->isPlaying() && now() < end;) {
        moves += makeMove();
        stepFrame();
    }
    EXPECT_FALSE(served->isPlaying());
    EXPECT_GT(moves, 0);
    settle();
    picture("tournament/result");
    EXPECT_NE(sandbox.userOf(kPlayer)->account.gold, sandbox::Tournament::kEntryChips) << "played for chips";
    EXPECT_EQ(sandbox.account(kPlayer).gold, gold) << "and not for gold";
}

TEST_F(TournamentJourney, AnotherGroupBringsBackTheButtonsAndTheGold)
{
    served = &sandbox.addTable({.bots = 1, .group = "Tournament"});
    const long long gold = sandbox.account(kPlayer).gold;
    enterTournament();
    tap(findAll<ItemGroup>([](ItemGroup& tab) { return tab.getGroupType() == 1; }).at(0)->child("button"));
    settle();
    tapText("B1");
    await("the hall's lobby", [this] {
        const Z708GroupRoom* group = rooms().getCurrentGroupRoom();
        return group && group->getGroupName() == "B1" && !isLoading();
    });
    settle();
    EXPECT_TRUE(find("quickJoin"));
    EXPECT_EQ(clockText(), "");
    EXPECT_TRUE(showsText(formatGoldShort(static_cast<double>(gold))));
}

// Without a word from the server, a clock that reaches 00:00 starts the last minute again.
TEST_F(TournamentJourney, EachNewRoundSetsTheClockOfTheLobbyAndOfTheTables)
{
    using std::chrono::seconds;
    served = &sandbox.addTable({.bots = 3, .group = "Tournament"});
    enterTournament();
    await("the first round's clock", [this] { return clockText().starts_with("29:"); });
    EXPECT_EQ(app().tid, 1);
    sandbox.setTournamentRound(seconds(20)); // from now, untold

    advance(19);
    EXPECT_THAT(clockText(), MatchesRegex("29:[0-9][0-9]")) << "the round has not ended yet";
    await(
        "the second round's clock", [this] { return app().tid == 2; }, 3);
    advance(1.5F);
    EXPECT_THAT(clockText(), MatchesRegex("00:(20|1[0-9])"));

    tap(rowOf(*served));
    awaitScene(SceneId::TLMN);
    await(
        "the third round's clock", [this] { return app().tid == 3; }, 22);
    advance(1.5F);
    EXPECT_THAT(clockText(), MatchesRegex("00:(20|1[0-9])")) << "at the table too";
}

// A cut mid-match, at the moment that a new round begins, comes back both ways: the session taken up again, and a
// new one after the place kept for the line has run out, signed in to the tournament again, and the table joined
// again from its lobby. Each way, the screen shows the table as the server has it.
TEST_P(TournamentLook, ACutMidMatchComesBackToTheServersTableEitherWay)
{
    using std::chrono::seconds;
    sandbox.setBotPace(std::chrono::milliseconds(400));
    sandbox.setGold(kPlayer, 7'654'321);
    sandbox.setTournamentRound(seconds(25));
    served = &sandbox.addTable({.bots = 3, .group = "Tournament"});
    enterTournament();
    tap(rowOf(*served));
    awaitScene(SceneId::TLMN);
    await(
        "a match", [this] { return isUnderWay() && me().inMatch; }, 30);
    playFor(2);
    expectTheServersTable("under way");

    // The new round's clock is lost on the line.
    bool lost = false;
    sandbox.interceptFrames([&lost](const sandbox::Frame& frame) {
        if (lost || frame.controller != sandbox::Frame::kExtension || JsonDocument(frame.json)["c"].asString() != "tif")
            return std::vector{frame};
        lost = true;
        return std::vector<sandbox::Frame>();
    });
    await(
        "the next round", [&lost] { return lost; }, 30);
    sandbox.interceptFrames({});
    const int newRound = sandbox.tournamentRound();
    const std::size_t signIns = sandbox.gameRequests(System::Login).size();
    loseConnection();
    EXPECT_EQ(sandbox.gameRequests(System::Login).size(), signIns) << "the session was taken up again";
    ASSERT_TRUE(isUnderWay()) << "still mid-match";
    expectTheServersTable("resumed");
    EXPECT_EQ(app().tid, newRound);
    picture("tournament/resumed");

    playFor(1);
    sandbox.endSession(kPlayer);
    await("a new sign-in", [&] { return sandbox.gameRequests(System::Login).size() > signIns; });
    EXPECT_THAT(sandbox.gameRequests(System::Login).back().json, ContainsRegex(R"("ri":\{"rn":"Tournament"\})"));
    awaitScene(SceneId::Lobby);
    await("the tournament's tables", [this] { return !rows().empty(); });
    settle();
    if (const auto* notice = find<DialogNotifyLayer>(); notice && tryTap(notice->find<Button>("close")))
        settle(); // of the table left mid-match
    const std::string round = fmt::format("round {} on time", sandbox.tournamentRound());
    EXPECT_TRUE(waitUntil([&] { return shownRound() == round; }, 3)) << shownRound();
    const long long chips = sandbox.userOf(kPlayer)->account.gold;
    EXPECT_TRUE(showsText(formatGoldShort(static_cast<double>(chips)))) << "the lobby's bar shows the chips";
    EXPECT_FALSE(showsText(formatGoldShort(static_cast<double>(sandbox.account(kPlayer).gold)))) << "not the gold";
    tap(rowOf(*served));
    awaitScene(SceneId::TLMN);
    await("the table", [this] { return sandbox.tableOf(kPlayer) == served; });
    expectTheServersTable("joined again mid-match");
    picture("tournament/rejoined");

    await(
        "the next match with the player", [this] { return isUnderWay() && me().inMatch; }, 90);
    playFor(2);
    expectTheServersTable("in the next match");
}

// The cut sweep of every table, at a tournament's: the line breaks after the first event of each kind, the new
// round's clock among them, and at random, and after each the screen is held against the server.
TEST_F(TournamentJourney, TheScreenAgreesWithTheServerAfterEveryEventAndEveryCut)
{
    sandbox.setBotPace(std::chrono::milliseconds(400));
    sandbox.setGold(kPlayer, 7'654'321);
    sandbox.setTournamentRound(std::chrono::seconds(25));
    served = &sandbox.addTable({.bots = 3, .group = "Tournament"});
    enterTournament();
    tap(rowOf(*served));
    awaitScene(SceneId::TLMN);
    await("the table", [this] { return sandbox.tableOf(kPlayer) == served; });
    const Tally tally = playThrough(4, 3);
    RecordProperty("tally", fmt::format("{} events of {} kinds, {} moves, {} cuts", tally.events, tally.kinds,
                                        tally.moves, tally.cuts));
    EXPECT_GT(tally.moves, 8);
    EXPECT_GT(tally.cuts, 2);
    EXPECT_GT(sandbox.tournamentRound(), 2) << "rounds went by";
}

TEST_P(TournamentLook, TheLobbyAndTheMaskedTableFitTheScreenAndTheOwnSeatOpensMaskedToo)
{
    addTables();
    const long long gold = sandbox.account(kPlayer).gold;
    enterTournament();
    checkLobby(gold);

    tap(rowOf(*served));
    awaitScene(SceneId::TLMN);
    await("the table's clock", [this] { return !clockText().empty(); });
    EXPECT_GE(shownLabels(std::string(kTournamentName)), 4u);

    // The own seat starts as a plate, as at every such table; opened, it wears the mask too.
    tapWhenReady("avatarToggle");
    EXPECT_TRUE(seats().bottom().findIf<Z708BaseAvatar>([](const Z708BaseAvatar& avatar) { return avatar.isShown(); }));
    EXPECT_TRUE(
        seats().bottom().findIf<Z708BaseAvatar>([](const Z708BaseAvatar& avatar) { return avatar.getIsTournament(); }));
    expectOwnAvatarOnTheScreen();
    look("tournament/own-mask");
}

// Xoc Dia lists no tournament group: a client that still signed in there as an entrant would, at the next
// reconnection, find no tournament to name and not sign in at all.
TEST_F(TournamentJourney, AGameEnteredFromTheHallAfterwardsSignsInAsUsualAfterEveryReconnection)
{
    sandbox.addTable({.bots = 1, .group = "Tournament"});
    enterTournament();
    pressBack();
    awaitScene(SceneId::Hall);
    enterLobby(GameId::XocDia);
    EXPECT_THAT(sandbox.gameRequests(System::Login).back().json, Not(HasSubstr(R"("ri")")));

    const std::size_t signIns = sandbox.gameRequests(System::Login).size();
    sandbox.cutConnection(kPlayer);
    await("a sign-in after the cut", [&] { return sandbox.gameRequests(System::Login).size() > signIns; });
    EXPECT_THAT(sandbox.gameRequests(System::Login).back().json, Not(HasSubstr(R"("ri")")));

    pressBack();
    awaitScene(SceneId::Hall);
    enterLobby(GameId::XocDia);
}

} // namespace
