/*
 * Checks rooms as data: how one is read from a JSON array and its variables, which variables mark
 * it as changed, how its rules are worded, how the largest bet follows from the gold, and how the
 * manager counts, finds and drops rooms. Variables come as triples of a name, a type number and a
 * value. The current game is kept in the manager, a singleton, and decides how a room words its
 * rules.
 */
#include "core/GameId.h"
#include "core/rooms/Z708RoomManager.h"
#include "fixtures/TemporaryHome.h"

#include <gmock/gmock.h>

using namespace Z708::Core;

namespace {

class Rooms : public testing::Test {
protected:
    // Declared before the manager, so that the temporary home is in place when the singleton is
    // first asked for.
    TemporaryHome home;
    Z708RoomManager& manager = *Z708RoomManager::getInstance();
};

TEST_F(Rooms, ARoomIsReadFromItsArrayAndItsVariables)
{
    // "to" comes twice and the later value, 20, wins. "short" lacks its value and does no harm.
    // The value of "arn" is JSON inside a string, hence the escaped quotes; its entry with uid 0
    // is not counted, which leaves two users.
    const JsonDocument in(
        R"({"r":[7,"t","g",true,false,true,3,4,[["isolo",1,true],["to",3,15],["to",3,20],["numView",2,6],
        ["rti",2,5],["odd",4,1],["short",2],["arn",5,"[{\"uid\":5,\"pos\":0},{\"uid\":6,\"pos\":2},{\"uid\":0}]"]],1,10,5]})");
    const auto room = Z708Room::createWithDataArray(in["r"]);
    EXPECT_EQ(std::tuple(room->maxUsers, room->getCapacity(), room->userCount, room->hostUserId),
              std::tuple(2, 12, 6, 5));
    EXPECT_EQ(room->getTimeout(), 20);
    EXPECT_TRUE(room->isRtiFive);
    EXPECT_EQ(room->getNumZ708UserInRoom(), 2);
    EXPECT_EQ(room->users.getAllSitUser().size(), 1U) << "seat 0 counts, but does not sit";
    EXPECT_EQ(room->users.getPlayerNo(3), 1);

    const auto unseated = Z708Room::createWithJSON(in);
    EXPECT_EQ(std::tuple(unseated->userCount, unseated->getNumZ708SpectatorInRoom()), std::tuple(3, 2));
}

TEST_F(Rooms, OnlyNewSettingsMarkARoomChanged)
{
    // The room is kept from step to step, so each is compared with what the earlier ones left.
    // "1,0,2" after "1,2" is no change, because the zero does not count, but "2,1" is one, because
    // the order does.
    const std::pair<const char*, bool> steps[] = {
        {R"([["rules",5,"1,2"]])", true}, {R"([["rules",5,"1,0,2"],["oid",2,4]])", false},
        {R"([["rules",5,"2,1"]])", true}, {R"([["bc",3,10]])", true},
        {R"([["to",3,10]])", true},       {R"([["isGopGa",1,true]])", true},
    };
    Z708Room room(1, "t", "g");
    for (const auto& [triples, changed] : steps) {
        // Cleared by hand, so that a true can only come from this step's variables.
        room.isChanged = false;
        room.setRoomVariables(JsonDocument(triples));
        EXPECT_EQ(room.isChanged, changed) << triples;
    }
}

TEST_F(Rooms, RulesAreNamedByTheCurrentGame)
{
    home.addAsset("lang/language_vi.json",
                  R"({"luat_taymax":"max","Chan_LuatBao":"bao","Chan_LuatBoU":"bo","menu_searchAll":"all"})");
    // Names follow the order of the list, and numbers without a name are left out: "2,9,1" gives
    // "bo, bao". The full set for Phom is worded as one text, and a game without names gives an
    // empty one.
    const std::tuple<int, const char*, const char*> cases[] = {
        {GameId::XiTo, "0,3,0", "max"},
        {GameId::ChanOld, "2,9,1", "bo, bao"},
        {GameId::Phom, "1,2,3,4,5,10", "all"},
        {GameId::Lieng, "1", ""},
    };
    Z708Room room(1, "t", "g");
    for (const auto& [game, rules, display] : cases) {
        manager.setCurrentGameID(game);
        room.stringVariables["rules"] = rules;
        EXPECT_EQ(room.getRulesDisplay(), display) << game;
    }
}

TEST_F(Rooms, TheLargestBetDependsOnTheGame)
{
    // For TLMN 1000000 gives a fifteenth, 66666, cut to a whole ten: 66660. SamLoc gives a tenth,
    // Chan a twentieth and Poker an eighth. Half of 10000000000 for Lieng needs more than 32 bits.
    // TaiXiu gives the smallest bet, 5005, uncut.
    const std::tuple<int, long long, long long> cases[] = {
        {GameId::TLMN, 1000, 1000},
        {GameId::Phom, 1000, 5000},
        {GameId::TLMN, 1000000, 66660},
        {GameId::SamLoc, 1000000, 100000},
        {GameId::Chan, 1000000, 50000},
        {GameId::Poker, 1000000, 125000},
        {GameId::Lieng, 10000000000, 5000000000},
        {GameId::XiTo, 1234, 1230},
        {GameId::TaiXiu, 1234, 5005},
    };
    Z708GroupRoom group;
    group.setMinBet(5005);
    for (const auto& [game, gold, bet] : cases)
        EXPECT_EQ(group.getMaxBet(gold, 0, game, 0), bet) << game << ' ' << gold;
}

TEST_F(Rooms, RoomsAreCountedByIdAndOutliveTheListForWhoHoldsThem)
{
    const auto held = makeRef<Z708Room>(1, "twin", "g");
    manager.addZ708Room(held);
    manager.addZ708Room(makeRef<Z708Room>(2, "twin", "g"));
    // A null room is ignored, so the count stays at two.
    manager.addZ708Room(nullptr);
    EXPECT_EQ(manager.getNumRoom(), 2);
    // Both rooms have the same name; removing by id must leave the other one to be found under it.
    manager.removeRoomByID(2);
    EXPECT_EQ(held, manager.getRoomByName("twin"));

    held->isGame = true;
    held->addZ708User(makeRef<Z708User>(1, "a", false));
    manager.clearRoom();
    EXPECT_EQ(manager.getRoomByIndexMap(0), nullptr);
    // The reference in held keeps the room alive, but clearRoom() has emptied its users, even with
    // isGame set.
    EXPECT_EQ(held->users.getNumZ708UserAndSpectator(), 0);
}

} // namespace
