/*
 * Drives the lobby's room list, its group tabs and the ways to a table by taps, against a sandbox
 * server, and checks both the screen and the requests that reached that server. A test either puts
 * real tables into the sandbox or injects listings and group offers with receive, which can show
 * rooms that the sandbox does not have. Injected messages come after enterLobby, because a later
 * listing replaces what they set up. Rooms and groups travel as JSON arrays read by position,
 * which the fixture's helpers build.
 */
#include "core/net/Z708ConnectionManager.h"
#include "journeys/LobbyJourney.h"
#include "sandbox/server/Variables.h"
#include "ui/frontdoor/lobby/MenuGroup.h"

namespace {

/// 127.0.0.1, spelt so that it looks like another server and still needs no name service.
constexpr const char* kSameServerByAnotherName = "127.1";

using testing::ElementsAre;
namespace variable = sandbox::variable;

class LobbyRooms : public LobbyJourney {
protected:
    /// Makes this the lobby's only room.
    RoomItemCell* listOnly(const std::string& name, int limit, const JsonArray& variables)
    {
        // The values are read by position, so none may be dropped or moved; limit and variables
        // are the two that change what a row draws.
        const JsonArray room{900, name, "B1", true, false, false, 0, limit, variables, 0, 10, 0};
        receive(System::Listing, {{"rl", JsonArray().add(room)}});
        return rows().at(0);
    }

    /// One letter for each icon that shows: free, taken or Full.
    static std::string seatIcons(const RoomItemCell& row)
    {
        // Each of the four icons is dereferenced before its visibility is asked, so a row must own
        // all four even when it hides some. A hidden icon adds no letter: a row with two seats,
        // one of them taken, gives "tf", and a row without icons gives an empty string.
        std::string letters;
        for (int tag = 0; tag < 4; ++tag) {
            const auto* icon = row.child<Sprite>(tag);
            const std::string name(icon->picture().name());
            if (icon->isVisible())
                letters += name.ends_with("full.png") ? 'F' : name.ends_with("had_slot.png") ? 't' : 'f';
        }
        return letters;
    }

    JsonArray group(int id, const char* name, int type, int minGold = 0, const char* hostName = "127.0.0.1") const
    {
        // Read by position as well: minGold is the sixth value and type the last. The port is the
        // sandbox's own whatever the host name, so a group "on another server" still ends at the
        // same sandbox.
        return {std::to_string(id), name, 0, fmt::format("{}:{}", hostName, sandbox.gamePort()), 1000, minGold,
                "1000:0",           type};
    }
    void offerGroups(const JsonArray& groups)
    {
        // The empty room list after the groups means that a row seen later must come from a later
        // listing.
        receive("lgi", {{"lgd", groups}});
        receive(System::Listing, {{"rl", JsonArray()}});
    }

    void tapTab(int type)
    {
        // The tab is found by its group type, not by its label; at throws when no tab has that
        // type.
        tap(findAll<ItemGroup>([type](ItemGroup& tab) { return tab.getGroupType() == type; }).at(0)->child("button"));
        settle();
    }
    int selectedTab() const { return findAll<ItemGroup>(&ItemGroup::isSelect).at(0)->getGroupType(); }
    void awaitGroup(const std::string& name)
    {
        // The name alone is not enough: while the loading overlay is up, the rooms may not have
        // come and the next tap may not get through.
        await(name, [&] { return rooms().getCurrentGroupRoom()->getGroupName() == name && !isLoading(); });
        settle();
    }
};

TEST_F(LobbyRooms, TheHighestBetIsOnTopAndEqualBetsKeepTheirOrder)
{
    Texts names;
    for (const long long bet : {5'000, 1'000, 5'000, 2'000})
        names.push_back(fmt::format("Bàn {}", sandbox.addTable({.bots = 0, .bet = bet}).id()));
    enterLobby();
    // Highest first gives 5,000, 5,000, 2,000, 1,000. Of the two equal bets the table added later,
    // names[2], is expected above names[0].
    EXPECT_THAT(column("room"), ElementsAre(names[2], names[0], names[3], names[1]));
    EXPECT_THAT(column("bet"), ElementsAre("G  5,000", "G  5,000", "G  2,000", "G  1,000"));
    EXPECT_FLOAT_EQ(rows()[0]->worldBounds().top(), screenSize().height - 78 - 40 + 1) << "hangs under the header";

    const int added = sandbox.addTable({.bots = 0, .bet = 3'000}).id();
    await(
        "the new table", [&] { return rows().size() == 5; }, 1.5F);
    // The table of 3,000 takes index 2, behind both tables of 5,000, and is not simply appended.
    EXPECT_EQ(column("bet")[2], "G  3,000");
    // Nothing here takes the table out of the sandbox; the message by itself has to remove the
    // row.
    receive(System::RoomLost, {{"r", added}});
    EXPECT_EQ(rows().size(), 4U);
}

TEST_F(LobbyRooms, ALongListHasFewRowsAndKeepsItsPlaceWhenATableOpens)
{
    for (int i = 1; i <= 200; ++i)
        sandbox.addTable({.bots = 0, .bet = 1'000LL * i});
    enterLobby();
    turnWheel(screenSize().center(), -20);
    advance(2);
    const Texts before = column("bet");
    EXPECT_NE(before[0], "G  200,000");
    // The view makes rows only for what is in sight, so column and rows() cover a handful of the
    // 200 tables.
    EXPECT_LE(before.size(), 7U);

    // A bet of 1,000 sorts to the far end of the list, below the rows in view, so these must not
    // shift. The arrival is read from the table view's count, since the number of rows stays
    // small.
    sandbox.addTable({.bots = 0, .bet = 1'000});
    await("the new table", [&] { return find<TableView>("roomTable")->count() == 201; });
    EXPECT_EQ(column("bet"), before);
}

TEST_F(LobbyRooms, ARowShowsItsSeats)
{
    enterLobby();
    // With solo set only two seats show, so one player gives "tf". Four of four changes every icon
    // to the full picture. A limit of nine shows no icons but the text "5 / 9", made from numView
    // and the limit.
    const struct {
        int limit, present;
        bool solo;
        const char* icons;
    } cases[] = {
        {4, 2, false, "ttff"}, {4, 4, false, "FFFF"}, {4, 1, true, "tf"}, {4, 0, false, "ffff"}, {9, 3, false, ""}};
    for (const auto& [limit, present, solo, icons] : cases) {
        const JsonArray variables{variable::integer("ttp", present), variable::flag("isolo", solo),
                                  variable::integer("numView", 5), variable::integer("cmp", limit)};
        EXPECT_EQ(seatIcons(*listOnly("Bàn", limit, variables)), icons);
        EXPECT_EQ(showsText("5 / 9"), limit == 9);
    }
}

TEST_F(LobbyRooms, ARowCutsLongTextsBetweenCharacters)
{
    enterLobby();
    // The host's name is found through the seat whose uid equals oid, 77 here. The second listing
    // names host 78 and sends no seats, so the number itself is shown.
    const JsonArray seats = JsonArray().add(JsonObject{{"uid", 77}, {"nn", "Nguyễn Thị Hằng"}, {"pos", 1}});
    listOnly("RoomDefault1", 4,
             {variable::integer("oid", 77), variable::text("arn", seats.toString()), variable::text("rules", "2"),
              variable::flag("isolo", true)});
    EXPECT_THAT(column("room"), ElementsAre(tr("room_default")));
    EXPECT_THAT(column("bet"), ElementsAre("0 G"));
    // "Nguyễn Thị H" takes 16 bytes in UTF-8 and the next letter bytes 17 to 19, so the cut has to
    // come before that letter.
    EXPECT_THAT(column("host"), ElementsAre("Nguyễn Thị H..."));
    EXPECT_THAT(column("notes"), ElementsAre("Đếm lá,Solo"));

    // The bet is beyond the range of 32 bits and must arrive whole. In the notes "Miền Nam, Đếm"
    // fills exactly 18 bytes and ends on a whole letter.
    listOnly("Bàn", 4,
             {variable::integer("oid", 78), variable::text("rules", "1,2,2"), variable::number("bc", 5'000'000'000)});
    EXPECT_THAT(column("bet"), ElementsAre("G  5,000,000,000"));
    EXPECT_THAT(column("host"), ElementsAre("78"));
    EXPECT_THAT(column("notes"), ElementsAre("Miền Nam, Đếm..."));

    // Set before the listing, because the rule numbers are put into words for the current game.
    rooms().setCurrentGameID(GameId::Phom);
    listOnly("Bàn", 4, JsonArray().add(variable::text("rules", "4,5,3")));
    EXPECT_THAT(column("notes"), ElementsAre("Ù thông, Ù K, ...")) << "the 18th byte is half of a letter";
}

TEST_F(LobbyRooms, TappingARoomSeatsThePlayerThere)
{
    sandbox.addTable({.bots = 0});
    const sandbox::Table& wanted = sandbox.addTable({.bots = 0, .bet = 2'000});
    enterLobby();
    // Row 0 is the table of 2,000, which was added second, so the test fails if the tap joins by
    // order of creation.
    tap(rows()[0]);
    EXPECT_EQ(awaitRequest("jr")["pos"].asInt(), -1);
    awaitScene(SceneId::TLMN);
    EXPECT_EQ(sandbox.tableOf(kPlayer), &wanted);
}

TEST_F(LobbyRooms, QuickJoinFindsATable)
{
    const sandbox::Table& table = sandbox.addTable({.game = GameId::SamLoc, .bots = 1});
    enterLobby(GameId::SamLoc);
    tap("quickJoin");
    awaitScene(SceneId::SamLoc);
    EXPECT_EQ(sandbox.tableOf(kPlayer), &table);
}

TEST_F(LobbyRooms, AGameThatThisClientCannotShowLeavesTheRoomAndSaysSo)
{
    // A game whose table this build does not have: the program runs with its screen taken away.
    launch();
    // This has to stand between launch, which makes the app, and the tap that would open the
    // scene.
    app().registerScene(SceneId::Poker, {});
    sandbox.addTable({.game = GameId::Poker, .bots = 1});
    enterLobby(GameId::Poker);
    tap(rows()[0]);
    awaitText("Trò chơi này sắp ra mắt. Mời bạn chơi một trò khác.");
    // The sandbox seats the player before the client finds that it has no screen, so the client
    // must also leave again, or the seat would stay taken.
    await("the player has left the table", [&] { return sandbox.tableOf(kPlayer) == nullptr; });
    EXPECT_EQ(sceneId(), SceneId::Lobby);
    EXPECT_FALSE(isLoading());
}

TEST_F(LobbyRooms, ACreatedTableOpensWithItsCreatorAsOwner)
{
    enterLobby();
    tap("createRoom");
    settle();
    tap("Button_Ok");
    awaitScene(SceneId::TLMN);
    EXPECT_EQ(sandbox.tableOf(kPlayer)->ownerId(), sandbox.account(kPlayer).id);
}

TEST_F(LobbyRooms, EachGameOpensItsOwnTableScene)
{
    const JsonArray table = sandbox.addTable({.bots = 0, .solo = true}).toJson(); // two seats, which every table has
    enterLobby();
    const JsonObject joined{{"r", table}, {"ul", JsonArray().add(sandbox.userOf(kPlayer)->toJson())}};
    int opened = 0;
    // Each factory only notes which scene was asked for and returns null. No table opens, so the
    // lobby can take the next join.
    for (int id = SceneId::TLMN; id <= SceneId::XocDia; ++id)
        app().registerScene(id, [&](int asked) -> Scene* { return opened = asked, nullptr; });

    const std::pair<int, int> cases[] = {{34, 1008},  {40, 1004},  {41, 1009},  {42, 1007},  {43, 1011},
                                         {44, 0},     {45, 1006},  {200, 1010}, {201, 1005}, {206, 1013},
                                         {207, 1014}, {209, 1015}, {250, 1012}};
    for (const auto& [game, scene] : cases) {
        // Cleared for each case, or a game that opens nothing, such as 44, would show the scene of
        // the game before it.
        opened = 0;
        rooms().setCurrentGameID(game);
        receive(System::JoinRoom, joined);
        EXPECT_EQ(opened, scene) << game;
    }
}

TEST_F(LobbyRooms, ARefusedJoinGivesTheReasonAndLeavesNoOverlay)
{
    enterLobby();
    // The room exists only in the injected listing; the sandbox has no such table and refuses the
    // join.
    tap(listOnly("Bàn cũ", 4, {}));
    awaitText("Bàn chơi không còn nữa.");
    EXPECT_FALSE(isLoading());
    EXPECT_EQ(sceneId(), SceneId::Lobby);
}

TEST_F(LobbyRooms, PendingMaintenanceBarsEveryWayToATable)
{
    sandbox.addTable({.bots = 0});
    enterLobby();
    receive("mt", {{"mtt", 5}, {"ttm", 30}});
    for (const Node* way : {static_cast<Node*>(rows()[0]), find("quickJoin"), find("createRoom")}) {
        // Closes the notice left by the maintenance message or by the way tried before, which
        // would otherwise stand in front of the next one.
        tap("close");
        settle();
        tap(way);
        settle();
    }
    EXPECT_TRUE(sandbox.gameRequests("jr").empty());
    EXPECT_TRUE(sandbox.gameRequests("qp").empty());
    EXPECT_FALSE(stage().scene()->child(DialogTag::RoomSettings));
}

TEST_F(LobbyRooms, ATabChangesGroupUnlessGoldIsShort)
{
    sandbox.setGold(kPlayer, 100'000); // just what A asks for
    sandbox.addTable({.bots = 0, .bet = 7'000, .group = "A"});
    enterLobby();
    tapTab(2);
    awaitGroup("A");
    EXPECT_THAT(column("bet"), ElementsAre("G  7,000"));

    tapTab(3);
    EXPECT_TRUE(showsText(text::fill(tr("changeroom_notenoughtgold"), "500.000")));
    EXPECT_EQ(selectedTab(), 2);
    // The single request is the change to A; the tab refused for want of gold must not add a
    // second.
    EXPECT_EQ(sandbox.gameRequests(System::JoinLobby).size(), 1U);
}

TEST_F(LobbyRooms, ATabOfSeveralGroupsChangesGroupOnlyThroughItsRows)
{
    enterLobby();
    // Several groups share type 1, so its tab only opens a list of them. Nothing is sent until a
    // row of that list is tapped.
    tapTab(1);
    EXPECT_TRUE(sandbox.gameRequests(System::JoinLobby).empty());
    tapText("B2");
    awaitGroup("B2");
    EXPECT_FALSE(find<MenuGroup>());

    tapTab(2);
    awaitGroup("A");
    tapTab(1);
    ASSERT_TRUE(find<MenuGroup>());
    tapAt(screenSize().center());
    settle();
    EXPECT_FALSE(find<MenuGroup>()) << "a touch elsewhere closes it";
    EXPECT_EQ(selectedTab(), 2);
}

TEST_F(LobbyRooms, AGroupOnAnotherServerIsEnteredAfterSigningInThere)
{
    sandbox.addTable({.bots = 0, .bet = 30'000, .group = "VIP"});
    enterLobby();
    offerGroups({group(11, "B1", 1), group(31, "VIP", 3, 0, kSameServerByAnotherName)});
    // Both addresses lead to the same sandbox, whose record therefore holds the sign-ins of both
    // connections; only the increase counts.
    const std::size_t signIns = sandbox.gameRequests(System::Login).size();
    tapTab(3);
    EXPECT_TRUE(isLoading());
    EXPECT_FALSE(Z708ConnectionManager::getInstance()->isConnect());

    await("the other server's tables", [&] {
        // This runs each time the condition is polled, so a notice of disconnection that shows up
        // in passing fails the test too.
        EXPECT_FALSE(showsText(tr("disconnecting_network")));
        return column("bet") == Texts{"G  30,000"} && !isLoading();
    });
    EXPECT_EQ(Z708ConnectionManager::getInstance()->getCurrentIP(), kSameServerByAnotherName);
    EXPECT_EQ(sandbox.gameRequests(System::Login).size(), signIns + 1);
    EXPECT_EQ(selectedTab(), 3);
}

TEST_F(LobbyRooms, LeavingDuringAChangeOfServerDoesNotReconnect)
{
    enterLobby();
    offerGroups({group(11, "B1", 1), group(31, "VIP", 3, 0, kSameServerByAnotherName)});
    tapTab(3);
    advance(1.3F);
    pressBack();
    pressBack();
    awaitScene(SceneId::Hall);
    // Gives a reconnection left over from the abandoned change of server the time to start, if
    // there is one.
    advance(3);
    EXPECT_FALSE(Z708ConnectionManager::getInstance()->isReconnect());
}

TEST_F(LobbyRooms, ATournamentCountsItsOwnGoldAndHidesTheButtons)
{
    enterLobby();
    const auto setTournamentGold = [this](long long gold) {
        receive(System::UserVariables,
                {{"u", sandbox.account(kPlayer).id}, {"vl", JsonArray().add(variable::gold("rcou", gold))}});
    };
    offerGroups({group(11, "B1", 1), group(51, "Tournament", 5, 500)});
    // One short of the 500 asked for is refused, and exactly 500 below is let in. This gold comes
    // in the variable rcou, apart from the player's ordinary gold.
    setTournamentGold(499);
    tapTab(ItemGroup::kOtherTypes);
    EXPECT_TRUE(showsText(text::fill(tr("changeroom_notenoughtgold"), "500")));
    pressBack();
    settle();

    setTournamentGold(500);
    tapTab(ItemGroup::kOtherTypes);
    EXPECT_EQ(selectedTab(), ItemGroup::kOtherTypes);
    EXPECT_FALSE(find("quickJoin"));
    EXPECT_FALSE(isLoading()) << "nothing was asked of the server";
}

TEST_F(LobbyRooms, ATournamentOnAnotherServerIsEnteredBySigningInAndItsChatIsNameless)
{
    enterLobby();
    const JsonArray groups{group(11, "B1", 1), group(51, "Tournament", 5, 0, kSameServerByAnotherName)};
    offerGroups(groups);
    tapTab(ItemGroup::kOtherTypes);
    await("the second sign-in", [this] { return sandbox.gameRequests(System::Login).size() == 2; });
    EXPECT_THAT(sandbox.gameRequests(System::Login).back().json, testing::ContainsRegex("ri.*rn.*Tournament"));
    settle();
    EXPECT_FALSE(isLoading() || find("quickJoin"));
    // The sign-in already names the group, so no separate request to join it may follow.
    EXPECT_TRUE(sandbox.gameRequests(System::JoinLobby).empty());

    // The hall's server, which took the tournament's sign-in, put the player in B1.
    rooms().getCurrentGroupRoom()->setGroupType(Z708GroupRoom::kTournamentType);
    receive("sc", {{"ns", "Thu Hà"}, {"cc", "chào"}});
    tap("chat");
    // The message came from "Thu Hà"; in a tournament Z708 stands in place of the sender's name.
    EXPECT_TRUE(showsText("Z708: chào"));
}

} // namespace
