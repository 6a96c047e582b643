/*
 * Checks how a Xoc Dia table shows the player who holds the bank, as the bank moves between house
 * and players. SetUp builds the room and the scene, and each helper sends one message, a start or
 * a snapshot, and steps a frame. bank then sums up the seat as a short text to compare with the
 * expected one.
 */
#include "ui/tables/xocdia/XocDiaScene.h"

#include "recording/RecordingHost.h"
#include "support/Driver.h"

#include <gmock/gmock.h>

namespace {

/// A Xoc Dia table without a server: the test tells it what the server would. Users 2 and 3 are in the room.
class XocDiaSceneTest : public testing::Test, public Driver {
protected:
    static constexpr int kOwnId = 7;

    void SetUp() override
    {
        // The room, its users and the current room id are in place before the scene is created, as
        // the scene starts out from them.
        start([&] {
            RecordingHost::install();
            Layouts::getInstance()->setTranslator(tr);
            Z708Application::initAtlasGlobal();
            rooms().setCurrentGameID(GameId::XocDia);
            room = makeRef<Z708Room>(1, "Xóc đĩa", "XD");
            room->numberVariables["bc"] = 1000;
            rooms().addZ708Room(room);
            app().currentRoomId = room->id;
            app().ownUser = makeRef<Z708User>(kOwnId, "an", true);
            room->addZ708User(app().ownUser);
            for (const int id : {2, 3})
                room->addZ708User(makeRef<Z708User>(id, fmt::format("người {}", id), false));
            stage().show(Z708BaseScene::createScene<XocDiaScene>(SceneId::XocDia));
        });
        // The scene owns the table; this pointer is good only while that scene is on the stage.
        table = stage().scene()->child<XocDiaScene>(IBaseScene::kLayerTag);
    }

    void tell(int eventId, const std::string& params)
    {
        ExtensionEventModel event{eventId == ExtensionEvent::Play ? "pm" : "em", eventId, params};
        table->onDispatchExtensionEvent(&event);
        stepFrame();
    }
    void startWithBank(int ownerId)
    {
        tell(ExtensionEvent::Play,
             fmt::format(R"({{"cmd": 2, "oid": {}, "wbt": 20, "ts": 3, "md5r": "ab"}})", ownerId));
    }
    void snapshotWithBank(int ownerId)
    {
        tell(ExtensionEvent::UserInfo,
             fmt::format(R"({{"sta": 1, "wbt": 15000, "md5r": "ab", "oid": {}, "lrm": [], "cif": []}})", ownerId));
    }

    /// The bank's holder, and whether the seat shows the name and gold: "2 named", "3 bare", or "house".
    std::string bank() const
    {
        // No seat means that the house holds the bank, which the messages express with the owner
        // -1.
        const Z708Player* seat = table->bankSeat();
        if (!seat)
            return "house";
        const bool named = seat->child("name")->isShown() && seat->child("gold")->isShown();
        return fmt::format("{} {}", seat->getUserInfo()->id, named ? "named" : "bare");
    }

    RefPtr<Z708Room> room;
    XocDiaScene* table = nullptr;
};

TEST_F(XocDiaSceneTest, ABankHandedOnAtAStartShowsItsHolderBareAndASnapshotNamesThem)
{
    // The order matters, since each step starts from what the last one left. A start that hands
    // the bank from 2 straight to 3 leaves 3 bare, and a snapshot with the same holder does not
    // change that. A new holder in a snapshot is named, and so is 3 when the house held the bank
    // in between.
    const struct {
        const char* step;
        bool fromStart;
        int ownerId;
        const char* shown;
    } steps[] = {
        {"a player takes the house's bank", true, 2, "2 named"}, {"the same holder", true, 2, "2 named"},
        {"straight to another player", true, 3, "3 bare"},       {"the same holder in a snapshot", false, 3, "3 bare"},
        {"another holder in a snapshot", false, 2, "2 named"},   {"back to the house", true, -1, "house"},
        {"a player takes it again", true, 3, "3 named"},
    };
    for (const auto& [step, fromStart, ownerId, shown] : steps) {
        if (fromStart)
            startWithBank(ownerId);
        else
            snapshotWithBank(ownerId);
        EXPECT_EQ(bank(), shown) << step;
        // Of the seven steps only the direct handover matches, so one picture is taken.
        if (ownerId == 3 && fromStart && std::string_view(shown).ends_with("bare"))
            screenshot("xocdia/bank-handed-on");
    }
}

} // namespace
