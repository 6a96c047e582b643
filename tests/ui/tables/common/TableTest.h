#pragma once

#include "recording/RecordingHost.h"
#include "support/Driver.h"
#include "ui/tables/common/CardTableStyles.h"
#include "ui/tables/common/SeatedTableScene.h"

#include <gmock/gmock.h>

/// A table without a server: the test keeps the room, and tells the table what happens in it.
class TableTest : public testing::Test, public Driver {
protected:
    static constexpr int kOwnId = 7;
    static constexpr int kWatching = -1;

    /// Starts afresh in a room with a bet of 1000. The other users are named after their ids, which are their seats.
    template <class Table>
    Table* open(int gameId, int ownSeat, const std::vector<int>& takenSeats, bool solo = false)
    {
        stop();
        start([&] {
            RecordingHost::install();
            Layouts::getInstance()->setTranslator(tr);
            Z708Application::initAtlasGlobal();
            rooms().setCurrentGameID(gameId);
            room = makeRef<Z708Room>(1, "Bàn 1", "B1");
            room->hostUserId = kOwnId;
            room->numberVariables["bc"] = 1000;
            room->setRoomVariables(JsonDocument(fmt::format(R"([["isolo", 1, {}]])", solo)));
            rooms().addZ708Room(room);
            app().currentRoomId = room->id;
            app().ownUser = admit(kOwnId, ownSeat);
            for (const int seat : takenSeats)
                admit(seat, seat);
            stage().show(Z708BaseScene::createScene<Table>(gameId));
        });
        table_ = stage().scene()->child<SeatedTableScene>(IBaseScene::kLayerTag);
        return static_cast<Table*>(table_);
    }

    /// The user ids on the screen seats: "+" for a seat that invites, "o" for a free one and "x" for a hidden one.
    std::string seating() const
    {
        std::string shown;
        for (const Z708Player* seat : std::as_const(*table_).seats()) {
            const Z708User* user = seat->getUserInfo();
            const char* empty = seat->uiType() == Z708PlayerUIType::Invite ? "+" : "o";
            shown += !seat->isVisible() ? "x" : user ? std::to_string(user->id) : empty;
        }
        return shown;
    }

    void sit(int userId, int seat) { changeSides<SpecToPlayerModel>(userId, seat); }
    void stand(int userId) { changeSides<Player2SpectatorDataModel>(userId, kWatching); }
    void leave(int userId)
    {
        const RefPtr<Z708User> user = room->getZ708UserByUserID(userId);
        room->removeZ708User(user.get());
        tell<UserExitRoomDataModel>(user.get());
    }
    template <class Event>
    void tell(Z708User* user)
    {
        const auto event = makeRef<Event>();
        event->loadData(user, room->id);
        table_->onDispatchSystemEvent(event.get());
    }
    RefPtr<Z708User> admit(int id, int seat) const
    {
        auto user = makeRef<Z708User>(id, std::to_string(id), id == kOwnId);
        user->stringVariables["nn"] = fmt::format("Người {}", id);
        user->seat = seat;
        room->addZ708User(user);
        return user;
    }

    RefPtr<Z708Room> room;

private:
    template <class Event>
    void changeSides(int userId, int seat)
    {
        Z708User* user = room->getZ708UserByUserID(userId);
        user->seat = seat;
        user->playerNumber = -1;
        tell<Event>(user);
    }

    SeatedTableScene* table_ = nullptr;
};
