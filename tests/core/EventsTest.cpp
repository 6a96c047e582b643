/*
 * Feeds JSON messages straight into the system and extension managers, without a socket, and
 * checks both what the listeners hear and what the rooms, users and application hold afterwards.
 * The fixture signs in as user 1, and most tests then join table 7 and send notices about it. A
 * type in an expected list is that of the event, which can differ from the id of the request that
 * caused it. Much of the file is about answers that are incomplete or contradictory, which must
 * leave the state as it was.
 */
#include "core/GameId.h"
#include "core/Z708Application.h"
#include "core/events/ExtensionMessageManager.h"
#include "core/events/SystemMessageManager.h"
#include "core/net/Z708ConnectionManager.h"
#include "core/notices/StarManager.h"
#include "core/rooms/Z708RoomManager.h"
#include "fixtures/LogCapture.h"
#include "fixtures/TemporaryHome.h"

#include <gmock/gmock.h>

using namespace Z708::Core;
using namespace testing;

namespace {

// A room is an array read by position: id, name and group come first, the number of seats is
// eighth, and the ninth holds variables as triples of name, type and value.
const std::string kTable = R"([7,"t","g",true,false,false,2,4,[["bc",3,500]],0,10,1])";
// The variable "rid" matches the group "31" that the lobby test sends, which is how the current
// group is found.
const std::string kLobby = R"([2,"hall","x",false,false,false,0,99,[["rid",2,31]]])";
// The fourth element of a user is the seat. The two entries in the middle are too short and are
// skipped, and 5000000000 comes as text and does not fit in 32 bits.
const std::string kUsers = R"([[1,"me",0,1,[["nn",5,"Tôi"],["c",3,"5000000000"]]],[],[3],[2,"you",0,2,[]]])";

struct ExtensionLog final : IExtensionEventListener {
    void onDispatchExtensionEvent(ExtensionEventModel* event) override
    {
        // The event is recorded before the hook runs, so a hook that changes the listeners does
        // not lose the entry.
        heard.push_back(fmt::format("{} {} {}", event->command, event->eventId, event->params));
        if (then)
            then();
    }
    std::vector<std::string> heard;
    std::function<void()> then;
};

class Events : public Test, public ISystemEventListener {
protected:
    // The handlers must be in place before the sign-in is received, for it is an ordinary message.
    // Its event stays in "last", where the first test finds it.
    Events()
    {
        SystemMessageManager::getInstance()->initMessageHandler();
        SystemMessageManager::getInstance()->getEventDispatcher()->addEventListener(this);
        rooms.setCurrentGameID(GameId::TLMN);
        receive(1, R"({"id":1,"un":"me","pi":4,"zn":"zone","gl":["a"]})");
    }

    void onDispatchSystemEvent(ISystemDataModel* event) override
    {
        // The counted reference keeps the event, and the rooms and users it holds, alive after the
        // dispatch.
        last = event;
        types.push_back(event->typeId);
    }

    /// The types of the events that the message caused.
    std::vector<int> receive(int requestId, const std::string& json)
    {
        // Only the types are cleared. When a message causes no event, "last" still holds the one
        // before.
        types.clear();
        SystemMessageManager::getInstance()->handleMessage(Z708Message::createSystem(requestId, json).get());
        return types;
    }
    static void receiveExtension(const std::string& json)
    {
        ExtensionMessageManager::getInstance()->handleMessage(Z708Message::createExtension(json).get());
    }
    Z708Room& joinTable()
    {
        EXPECT_THAT(receive(4, R"({"r":)" + kTable + R"(,"ul":)" + kUsers + "}"), ElementsAre(4));
        return *rooms.getRoomByID(7);
    }
    void receiveOccupants(const std::string& list)
    {
        // The list travels as text inside a room variable, so it is JSON within JSON and is parsed
        // a second time.
        const JsonArray triple{"arn", 5, list};
        receive(11, JsonObject{{"r", 7}, {"vl", JsonArray().add(triple)}}.toString());
    }

    TemporaryHome home;
    LogCapture log;
    Z708RoomManager& rooms = *Z708RoomManager::getInstance();
    Z708Application& app = *Z708Application::getInstance();
    RefPtr<ISystemDataModel> last;
    std::vector<int> types;
};

TEST_F(Events, SignInAndHandshakeAnswers)
{
    EXPECT_EQ(last->as<LoginDataModel>()->user, app.ownUser);
    EXPECT_EQ(std::tuple(app.ownUser->id, app.ownUser->number2, app.zoneName), std::tuple(1, 4, "zone"));
    receive(1, R"({"ep":"Sai mật khẩu"})");
    EXPECT_EQ(last->as<LoginDataModel>()->errorCode, -1);
    EXPECT_EQ(last->as<LoginDataModel>()->errorMessage, "Sai mật khẩu");

    // The number 1 is not taken for true: it gives 2222, and a real true gives 1111. No token is
    // left at the end, although the first answer brought one.
    EXPECT_THAT(receive(49, R"({"rs":1,"st":"t"})"), ElementsAre(2222));
    EXPECT_THAT(receive(49, R"({"rs":true})"), ElementsAre(1111));
    EXPECT_EQ(Z708ConnectionManager::getInstance()->getSessionToken(), "");
}

TEST_F(Events, JoiningATableSeatsItsUsersAndSkipsShortOnes)
{
    const Z708Room& table = joinTable();
    EXPECT_EQ(table.users.getNumZ708UserAndSpectator(), 2);
    // The same object, not an equal one: changes made through the table must show in the
    // application's own user.
    EXPECT_EQ(app.ownUser, table.getZ708UserByUserID(1));
    EXPECT_TRUE(app.ownUser->isMe);
    EXPECT_EQ(app.ownUser->getGold(), 5000000000);
    EXPECT_EQ(std::tuple(app.currentRoomId, app.roomGroupId, rooms.userNames[1]), std::tuple(7, "g", "Tôi"));

    // A second join of room 7 reuses the stored room, so the reference stays valid, and replaces
    // its users instead of adding to them.
    EXPECT_THAT(receive(53, R"({"r":)" + kTable + R"(,"ul":[[1,"me",0,2,[]]]})"), ElementsAre(53));
    EXPECT_EQ(rooms.getNumRoom(), 1);
    EXPECT_EQ(table.users.getNumZ708UserAndSpectator(), 1);
    // A refused request 53 is reported as type 4, like a refused request 4.
    EXPECT_THAT(receive(53, R"({"ep":"full"})"), ElementsAre(4));
    EXPECT_TRUE(last->as<JoinRoomModel>()->isError);
}

TEST_F(Events, ASignInWithoutAPlausibleUserIdIsRefused)
{
    // Besides wrong types, this tries 5.5, which would become 5 if cut, and 4294967296, which is 2
    // to the power of 32 and would become 0 in 32 bits.
    for (const char* id : {"", R"("id":"5",)", R"("id":5.5,)", R"("id":true,)", R"("id":0,)", R"("id":-3,)",
                           R"("id":4294967296,)", R"("id":null,)"}) {
        // The refusal is still an event, so that a waiting listener learns of it.
        EXPECT_THAT(receive(1, fmt::format(R"({{{}"un":"me","zn":"zone"}})", id)), ElementsAre(1)) << id;
        EXPECT_EQ(last->as<LoginDataModel>()->errorCode, LoginDataModel::kRefused) << id;
        EXPECT_FALSE(last->as<LoginDataModel>()->user) << id;
    }
    EXPECT_EQ(app.ownUser->id, 1) << "the refused answers changed nobody";
}

TEST_F(Events, AJoinWhoseRoomOrOwnUserDoesNotAddUpFailsAndSeatsNobody)
{
    const std::string me = R"([1,"me",0,1,[]])";
    // Each row spoils the room, the user or the match between them. Seat 5 is one more than the
    // table's four, -2 lies below the -1 of a spectator, and a list with user 2 alone lacks the
    // player.
    const struct {
        std::string room, user;
        int game = GameId::TLMN;
    } answers[] = {
        {R"(["7","t","g",true,false,false,2,4,[],0,10,1])", me},
        {R"([0,"t","g",true,false,false,2,4,[],0,10,1])", me},
        {R"([7,"t","g","true",false,false,2,4,[],0,10,1])", me},
        {R"([7,"t","g",true,false,false,-2,4,[],0,10,1])", me},
        {R"([7,"t","g",true,false,false,2,4.5,[],0,10,1])", me},
        {R"([7,"t","g",true,false,false,2,4,{},0,10,1])", me},
        {R"([7,"t","g",true,false,false,2,4,[],0,-10,1])", me},
        {R"([7,"t","g",true,false,false,2,4,[],0,10])", me},
        {kTable, R"([2,"you",0,2,[]])"},
        {kTable, R"(["1","me",0,1,[]])"},
        {kTable, R"([1,"me",0,5,[]])"},
        {kTable, R"([1,"me",0,-2,[]])"},
        {kTable, R"([1,"me",0,"1",[]])"},
        {kTable, R"([1,7,0,1,[]])"},
        {kTable, R"([1,"me",0,1])"},
        // More seats than the game's table draws, with the player at one of the others or not.
        {R"([7,"t","g",true,false,false,2,9,[],0,10,1])", R"([1,"me",0,7,[]])"},
        {R"([7,"t","g",true,false,false,2,9,[],0,10,1])", me},
        {R"([7,"t","g",true,false,false,2,3,[],0,10,1])", R"([1,"me",0,3,[]])", GameId::CoTuong},
        {R"([7,"t","g",true,false,false,2,10,[],0,10,1])", R"([1,"me",0,10,[]])", GameId::Poker},
        {kTable, me, GameId::ChanOld},
    };
    for (const int request : {4, 53}) {
        for (const auto& [room, user, game] : answers) {
            // The game must be set before the answer arrives, because it decides how many seats
            // are accepted.
            rooms.setCurrentGameID(game);
            const std::string answer = fmt::format(R"({{"r":{},"ul":[{}]}})", room, user);
            EXPECT_THAT(receive(request, answer), ElementsAre(4)) << game << answer;
            EXPECT_TRUE(last->as<JoinRoomModel>()->isError && last->as<JoinRoomModel>()->unreadable) << answer;
        }
    }
    // A join is checked as a whole before anything is stored, so no failed answer leaves a room
    // behind.
    EXPECT_EQ(rooms.getNumRoom(), 0);
    EXPECT_EQ(app.currentRoomId, -1);
    EXPECT_THAT(receive(4, R"({"r":["7"]})"), IsEmpty()) << "no user list, no join of the player's own";
}

TEST_F(Events, APlayerMaySitAtTheLastSeatThatTheGamesTableDraws)
{
    const struct {
        int game, seats;
    } tables[] = {{GameId::CoUp, 2}, {GameId::Chan, 4}, {GameId::XiTo, 5}, {GameId::Poker, 9}, {GameId::TaiXiu, 50}};
    for (const auto& [game, seats] : tables) {
        rooms.setCurrentGameID(game);
        // The number goes in twice, as the table's seat count and as the player's seat. For Poker
        // that is seat 9 of 9, while the test above has 10 of 10 refused.
        const std::string answer =
            fmt::format(R"({{"r":[7,"t","g",true,false,false,2,{0},[],0,10,1],"ul":[[1,"me",0,{0},[]]]}})", seats);
        EXPECT_THAT(receive(4, answer), ElementsAre(4)) << game;
        EXPECT_EQ(app.ownUser->seat, seats) << game;
    }
    // The game is still TaiXiu with its 50 seats, yet the lobby's 99 are accepted.
    EXPECT_THAT(receive(4, R"({"r":)" + kLobby + R"(,"ul":[[1,"me",0,-1,[]]]})"), ElementsAre(4))
        << "a lobby counts no seats";
}

TEST_F(Events, TheLobbyRoomIsKeptApartWithItsGroupAndUsers)
{
    EXPECT_THAT(receive(4, R"({"r":)" + kLobby + "}"), IsEmpty()) << "no user list, no event";
    // The empty entry is skipped and the table is stored. The count below is 1, because the lobby
    // is kept outside the list of rooms.
    EXPECT_THAT(receive(15, R"({"rl":[[],)" + kTable + "]}"), ElementsAre(15));
    receiveExtension(R"({"c":"lgi","p":{"lgd":[["31","VIP",1,"h:9",5,100,"50:0",0],["32","x",1,"h",5,1,"5",2]]}})");
    receiveExtension(R"({"c":"gauil","p":{"uifl":[[5,"an","a.png",10.9,3],[]]}})");

    EXPECT_EQ(rooms.getNumRoom(), 1);
    ASSERT_TRUE(rooms.getCurrentGroupRoom());
    EXPECT_EQ(rooms.getCurrentGroupRoom()->getGroupPort(), 9);
    EXPECT_EQ(rooms.getGroupRoom("32")->getGroupIP(), "");
    EXPECT_EQ(rooms.getListRoomByGroupType(-1).size(), 1U);
    ASSERT_EQ(rooms.lobbyRoom->lobbyUsers.size(), 1U);
    // The amount 10.9 loses its fraction and is not rounded up.
    EXPECT_EQ(rooms.lobbyRoom->lobbyUsers[0]->gold, 10);
    EXPECT_THAT(receive(41, R"({"r":2,"u":[9,"new",0,0,[]]})"), ElementsAre(41));
}

TEST_F(Events, UsersComeChangeSidesAndGo)
{
    const Z708Room& table = joinTable();
    // The new user arrives as a spectator, with seat -1; "ron" names the new host in each of these
    // notices.
    EXPECT_THAT(receive(41, R"({"r":7,"ron":2,"u":[9,"new",0,-1,[]]})"), ElementsAre(41));
    // Held by a counted reference, since the user is looked at again after leaving the table.
    const RefPtr<Z708User> user = table.getZ708UserByUserID(9);
    EXPECT_THAT(receive(17, R"({"r":7,"u":9,"p":3,"ron":9})"), ElementsAre(17));
    EXPECT_EQ(std::tuple(user->seat, table.hostUserId), std::tuple(3, 9));
    EXPECT_THAT(receive(18, R"({"r":7,"u":9,"ron":1})"), ElementsAre(18));
    EXPECT_EQ(user->seat, -1);
    EXPECT_THAT(receive(45, R"({"r":7,"u":[9],"ron":1})"), ElementsAre(45));
    EXPECT_EQ(last->as<UserExitRoomDataModel>()->user->name, "new");
    EXPECT_EQ(user->room(), nullptr);
    // The two lists are paired by position: room 8 would get host 5 but is not known, and room 7
    // gets host 6.
    EXPECT_THAT(receive(43, R"({"u":[2],"ljr":[8,7],"lro":[5,6]})"), ElementsAre(43));
    EXPECT_EQ(std::tuple(table.users.getNumZ708UserAndSpectator(), table.hostUserId), std::tuple(1, 6));

    // The removal of a room is announced as type 14.
    EXPECT_THAT(receive(44, R"({"r":7})"), ElementsAre(14));
    EXPECT_EQ(last->as<LostRoomDataModel>()->room->name, "t");
    // The event may hold the last reference to the room. Once it is gone, the user's link must
    // read as null and not point at a destroyed room, and "table" must not be used any more.
    last.reset();
    EXPECT_EQ(app.ownUser->room(), nullptr);
}

TEST_F(Events, ACreatedTableIsStoredOnceAndFollowsItsVariables)
{
    // The same notice twice raises two events but stores one room, the object that the later event
    // also carries.
    for (int i = 0; i < 2; ++i)
        EXPECT_THAT(receive(6, R"({"r":)" + kTable + "}"), ElementsAre(6));
    ASSERT_EQ(rooms.getNumRoom(), 1);
    const RefPtr<Z708Room> table = last->as<CreateRoomDataModel>()->room;
    EXPECT_EQ(table, rooms.getRoomByID(7));

    EXPECT_THAT(receive(11, R"({"r":7,"vl":[["numView",2,9],["to",3,20]]})"), ElementsAre(11));
    EXPECT_EQ(std::tuple(table->userCount, table->getTimeout()), std::tuple(9, 20));
}

TEST_F(Events, AUserLostFromNoTableLeavesRoomOneSilently)
{
    receive(4, R"({"r":[1,"t","g",true,false,false,2,4,[],0,10,1],"ul":)" + kUsers + "}");
    // No room is listed, yet user 2 disappears from room 1, and no event tells of it.
    EXPECT_THAT(receive(43, R"({"u":[2],"ljr":[],"lro":[]})"), IsEmpty());
    EXPECT_FALSE(rooms.getRoomByID(1)->users.isContainUserID(2));
    EXPECT_TRUE(rooms.getRoomByID(1)->users.isContainUserID(1));
}

TEST_F(Events, AKickUnseatsAtATableAndSilencesTheConnectionElsewhere)
{
    const Z708Room& table = joinTable();
    // A kick at a table is reported as type 18, like a player who stands up: the user loses the
    // seat but stays in the room.
    EXPECT_THAT(receive(12, R"({"r":7,"u":1,"vl":[["kick",1,true]]})"), ElementsAre(18));
    EXPECT_EQ(table.getZ708UserByUserID(1)->seat, -1);
    EXPECT_THAT(receive(12, R"({"r":7,"u":1,"vl":[["c",3,"7"]]})"), ElementsAre(12));
    EXPECT_FALSE(Z708ConnectionManager::getInstance()->getIsKicked());
    // Without a room, the kick concerns the connection and sets the flag that keeps its loss from
    // being shown.
    EXPECT_THAT(receive(12, R"({"u":1,"vl":[["kick",1,true]]})"), ElementsAre(12));
    EXPECT_TRUE(Z708ConnectionManager::getInstance()->getIsKicked());
}

TEST_F(Events, TheOccupantListReseatsRenamesAndCarriesOver)
{
    const Z708Room& table = joinTable();
    // User 8 has neither name nor position and takes both from the entry before, "twin" and 4.
    // User 1 is missing from the list and loses the seat but stays, which makes three users.
    receiveOccupants(R"([{"uid":2,"nn":"twin","pos":4},{"uid":8}])");
    EXPECT_EQ(table.getZ708UserByUserID(1)->seat, -1);
    EXPECT_EQ(std::tuple(table.getZ708UserByUserID(8)->seat, table.getZ708UserByUserID(8)->name),
              std::tuple(4, "twin"));
    EXPECT_EQ(table.getZ708UserByName("you"), nullptr);
    // Two users now bear this name, and the search returns user 2.
    EXPECT_EQ(table.getZ708UserByName("twin")->id, 2);
    EXPECT_EQ(table.users.getNumZ708UserAndSpectator(), 3);

    // An empty list empties the table for TLMN but is ignored for the other two games. TLMN has to
    // come last, since nobody is left after it.
    for (const auto& [game, remaining] : {std::pair(GameId::TaiXiu, 3), {GameId::XocDia, 3}, {GameId::TLMN, 0}}) {
        rooms.setCurrentGameID(game);
        receiveOccupants("[        ]");
        EXPECT_EQ(table.users.getNumZ708UserAndSpectator(), remaining) << game;
    }
}

TEST_F(Events, MalformedNoticesCauseNoEvent)
{
    const Z708Room& table = joinTable();
    // Thirteen requests with six bodies each: broken JSON, missing keys, and rooms or users that
    // are empty or of the wrong type.
    for (const int request : {4, 6, 11, 12, 15, 17, 18, 41, 43, 44, 45, 53, 99})
        for (const char* json : {"{", "[]", "{}", R"({"r":[],"u":[]})", R"({"r":[7],"u":[]})", R"({"r":"7","u":{}})"})
            EXPECT_THAT(receive(request, json), IsEmpty()) << request << json;
    EXPECT_THAT(receive(41, R"({"r":7,"u":[]})"), IsEmpty());
    EXPECT_EQ(table.users.getNumZ708UserAndSpectator(), 2);
    EXPECT_EQ(rooms.getNumRoom(), 1);
}

TEST_F(Events, ExtensionEventsReachListenersAfterTheCoreHasAppliedThem)
{
    ExtensionLog listener;
    ExtensionMessageManager::getInstance()->getEventDispatcher()->addEventListener(&listener);
    for (const char* json :
         {R"({"c":"pm","p":{ "cmd": 2 }})", R"({"c":"PM","p":{}})", R"({"p":1})", R"({"c":"em"})", "{"})
        receiveExtension(json);
    // Five messages are sent and four heard, as the broken one is dropped. Commands are matched by
    // case, unknown ones get -1, and the parameters are written anew, without the spaces they came
    // with.
    EXPECT_THAT(listener.heard, ElementsAre(R"(pm 3 {"cmd":2})", "PM -1 {}", " -1 1", "em 4 null"));

    // The hook runs inside the dispatch, so the star must already be active when a listener is
    // called.
    listener.then = [] { EXPECT_TRUE(StarManager::getInstance()->getIsActive()); };
    receiveExtension(R"({"c":"shlr","p":{"sm":1,"iat":true}})");
    receiveExtension(R"({"c":"mt","p":{"mtt":5,"ttm":30}})");
    EXPECT_TRUE(app.checkSystemMaintenance());
}

TEST_F(Events, ASceneDoesNotHearTheEventThatOpenedIt)
{
    ExtensionEventDispatcher& dispatcher = *ExtensionMessageManager::getInstance()->getEventDispatcher();
    ExtensionLog outgoing;
    ExtensionLog opened;
    outgoing.then = [&] {
        // The listener is added twice during a dispatch. It must miss the event being handed out
        // and hear the next one a single time.
        dispatcher.addEventListener(&opened);
        dispatcher.addEventListener(&opened);
        dispatcher.removeEventListener(&outgoing);
    };
    dispatcher.addEventListener(&outgoing);
    receiveExtension(R"({"c":"du","p":1})");
    receiveExtension(R"({"c":"du","p":2})");
    EXPECT_THAT(opened.heard, ElementsAre("du 5 2"));
}

} // namespace
