/*
 * Opens the lists of users that the lobby and a table show, and follows a tap on a row or its
 * button to the request the sandbox records or the dialog that opens. The fixture finds rows by
 * index, and the tests hold them against the lobby's own user list or against guests put into a
 * room by hand. Where a test needs an exact moment or content, the sandbox's replies are silenced,
 * delayed or replaced. A list is opened only after enterLobby, which fills the rooms it reads.
 */
#include "journeys/InBothShapes.h"
#include "journeys/LobbyJourney.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/rooms/InviteJoinResponseDialog.h"
#include "ui/framework/rooms/UserInRoom.h"
#include "ui/framework/rooms/UserRoom.h"

namespace {

class UserLists : public LobbyJourney {
protected:
    explicit UserLists(Size windowSize = kWide) : LobbyJourney(windowSize, true) {}

    // A row on the screen shows that the users have arrived, but whether it offers friendship also
    // hangs on the friend list, which comes as a web reply. Both are awaited before a test looks
    // at a button.
    void openZoneUsers()
    {
        tap("zoneUsers");
        await("the users", [this] { return find<ItemUser>() != nullptr; });
        awaitWebReplies();
        settle();
    }
    template <class Row>
    Row* rowAt(int index) const
    {
        return findAll<Row>([index](Row& row) { return row.index() == index; }).at(0);
    }
    /// The lobby lists the player first, at the bottom, and then its five idle bots.
    ItemUser* topRow() const { return rowAt<ItemUser>(5); }
    // The player has row 0 and the bots rows 1 to 5, so the last user of the lobby's list is the
    // one whom topRow() shows.
    static int topUserId() { return rooms().lobbyRoom->lobbyUsers.back()->id; }

    /// The dice table's list, over the lobby, of a table that is only said to be the current one.
    void openUsersOf(Z708Room& room)
    {
        app().currentRoomId = room.id;
        stage().scene()->add<UserInRoom>({.z = ZOrder::Dialog}, 1)->show();
    }
    static void addGuest(Z708Room& room, int id, const std::string& name, double gold)
    {
        const auto user = makeRef<Z708User>(id, name, false);
        user->stringVariables["nn"] = name;
        user->numberVariables["c"] = gold;
        room.addZ708User(user);
    }
};

TEST_F(UserLists, TheOwnRowHasNoButtonsAndLongNamesAreCutBetweenCharacters)
{
    enterLobby();
    tap("zoneUsers");
    await("the users", [this] { return find<ItemUser>() != nullptr; });
    tap("close");
    tap("zoneUsers");
    // The sandbox still records the second request but leaves it unanswered, so the rows checked
    // below come from the reply fed in by hand.
    sandbox.setSilent(true);
    await("a second request", [this] { return sandbox.gameRequests("gauil").size() == 2; });
    sandbox.setSilent(false);
    receive("gauil", {{"uifl", JsonArray{JsonArray{sandbox.account(kPlayer).id, "Tôi", "", 5, 1},
                                         JsonArray{77, "Nguyễn Thế Anh", "", 2'500'000, 3}}}});
    EXPECT_FALSE(rowAt<ItemUser>(0)->child("invite")->isVisible());
    EXPECT_FALSE(rowAt<ItemUser>(0)->child("addFriend")->isVisible());
    EXPECT_TRUE(rowAt<ItemUser>(1)->child("invite")->isVisible());
    // Nine characters stay, the space included. In UTF-8 the next one, "ế", takes several bytes,
    // so a cut by bytes could fall inside it.
    EXPECT_TRUE(findText("Nguyễn Th..."));
}

TEST_F(UserLists, AFriendIsNotOfferedFriendshipAgain)
{
    enterLobby();
    openZoneUsers();
    tap(topRow()->child("addFriend"));
    EXPECT_EQ(awaitRequest("af")["rec"].asInt(), topUserId());
    awaitWebReplies();
    settle();
    EXPECT_FALSE(isLoading());
    pressBack();
    settle();
    pressBack();

    // The friend list comes a second late, so the button must also be right when the rows stand
    // there before the list does.
    sandbox.disturbReply("getListFriend", {.delay = sandbox::Millis(1000)});
    openZoneUsers();
    EXPECT_FALSE(topRow()->child("addFriend")->isVisible());
    // The row below belongs to another bot, which shows that the button went for the new friend
    // alone.
    EXPECT_TRUE(rowAt<ItemUser>(4)->child("addFriend")->isVisible());
}

TEST_F(UserLists, InvitingFromTheLobbySetsUpATableForTwo)
{
    enterLobby();
    openZoneUsers();
    tap(topRow()->child("invite"));
    settle();
    // With no table set on the list, the invitation first closes it and asks; the request goes out
    // with the confirming tap.
    EXPECT_FALSE(find<UserRoom>());
    tap("Button_Ok");
    EXPECT_EQ(awaitRequest("iv")["uid"].asInt(), topUserId());
    awaitScene(SceneId::TLMN);
}

TEST_F(UserLists, InvitingToATableOffersItsTermsAndTheSeat)
{
    // Each term differs from the others, so that a mix-up shows: the bet of 3,000 must come out as
    // "bc", the 15 seconds as "to" and the rules unchanged.
    const int id = sandbox.addTable({.bots = 0, .bet = 3'000, .rules = "2,0", .turnSeconds = 15, .solo = true}).id();
    enterLobby();
    openZoneUsers();
    find<UserRoom>()->setCurRoom(rooms().getRoomByID(id));
    find<UserRoom>()->setSitPosition(2);
    tap(topRow()->child("invite"));

    const JsonDocument sent = awaitRequest("iv");
    EXPECT_EQ(sent["uid"].asInt(), topUserId());
    EXPECT_EQ(sent["pos"].asInt(), 2);
    EXPECT_EQ(sent["bc"].asDouble(), 3'000);
    EXPECT_EQ(sent["to"].asDouble(), 15);
    EXPECT_EQ(sent["rules"].asString(), "2,0");
    EXPECT_EQ(sent["cmp"].asInt(), 2);
}

TEST_F(UserLists, ATablesUsersComeRichestFirstAndOthersHaveAProfile)
{
    const int tableId = sandbox.addTable({.bots = 0}).id();
    const int otherId = sandbox.addAccount("thuha", "hoasen99").id;
    enterLobby();
    awaitWebReplies();
    std::vector<std::string> opened;
    DialogRegistry::getInstance()->add<dialogs::PlayerProfile>([&](const dialogs::PlayerProfile& request) {
        opened.push_back(request.uid);
        return make<Node>();
    });
    Z708Room& room = *rooms().getRoomByID(tableId);
    // The poorer guest goes in first, so the order of arrival alone would put the wrong user in
    // row 0.
    addGuest(room, app().ownUser->id, "Tôi", 10);
    addGuest(room, otherId, "Thu Hà", 5e9);
    openUsersOf(room);
    EXPECT_EQ(rowAt<ItemUser2>(0)->getUserId(), otherId);

    tap(rowAt<ItemUser2>(1));
    EXPECT_FALSE(isLoading());
    // The refusal meets the first request only. The first pass of the loop therefore opens no
    // profile and the second opens one, and the loading veil must be gone after both.
    sandbox.disturbReply("userinfo", {.body = R"({"status": 0})"});
    for (const Texts& expected : {Texts(), Texts{std::to_string(otherId)}}) {
        tap(rowAt<ItemUser2>(0));
        awaitWebReplies();
        EXPECT_FALSE(isLoading());
        EXPECT_EQ(opened, expected);
    }
}

/// Walks through every look of the lobby, so that none asks for a picture or a text that does not exist.
using LobbyLooks = InBothShapes<UserLists>;
INSTANTIATE_IN_BOTH_SHAPES(LobbyLooks);

TEST_P(LobbyLooks, HaveAllTheirAssets)
{
    enterLobby();
    awaitWebReplies();
    receive("sc", {{"ns", "Thu Hà"}, {"cc", "Có ai vào bàn 3 không?"}});
    look("lobby/rooms");
    tapText("B");
    look("lobby/groups");
    tapText("B1");
    settle();
    openMenu();
    look("lobby/menu");
    pressBack();
    settle();
    tap("chat");
    look("lobby/chat");
    tap("close");
    receive("iv", {{"uid", 77}, {"nn", "Thu Hà"}, {"bc", 5e3}, {"to", 20}, {"rules", "1,0"}});
    look("lobby/invitation");
    tap("Button_Cancel");
    settle();
    openZoneUsers();
    look("lobby/users");
    pressBack();

    // The room is emptied first, so that the picture holds just these five guests, with 450,000 to
    // 2,250,000 gold.
    Z708Room& room = *rooms().getRoomByIndexMap(0);
    room.clearAll();
    for (int id = 1; id <= 5; ++id)
        addGuest(room, id, fmt::format("Người chơi {}", id), 450'000.0 * id);
    openUsersOf(room);
    look("lobby/table_users");
    tap("Button_Close");
    auto* notice = stage().scene()->add<InviteJoinResponseDialog>({.z = ZOrder::Dialog}, 1, nullptr);
    notice->show("LỜI MỜI", 5'000, "Thu Hà", "Miền Nam");
    look("lobby/invitation_notice");
    tap("Button_Cancel");
    settle();

    tap("btn_back");
    awaitScene(SceneId::Hall);
    enterLobby(GameId::Poker);
    look("lobby/poker");
    receive(System::Listing, {{"rl", JsonArray()}});
    // The time is in milliseconds: 3,725,000 is 3,725 seconds, or one hour, two minutes and five
    // seconds.
    receive("rtil", {{"rm", 3'725'000}});
    awaitText("1:02:05");
    look("lobby/clock");
}

} // namespace
