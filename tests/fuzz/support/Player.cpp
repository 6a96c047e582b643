/*
 * Turns script steps into server messages and stands in for the screens that would receive them.
 * `follow` builds a message for its caller to deliver. The events that result come back through
 * the two dispatchers to the listener, which reads the users, rooms and groups they concern and
 * checks that these agree. Extension events go on to the manager of the seated game, so a "table"
 * step has to come before the messages meant for a game.
 */
#include "fuzz/support/Player.h"

#include "core/GameId.h"
#include "core/Z708Application.h"
#include "core/events/ExtensionMessageManager.h"
#include "core/events/SystemMessageManager.h"
#include "core/rooms/Z708RoomManager.h"
#include "games/protocol/BetBoardTables.h"
#include "games/protocol/BettingTables.h"
#include "games/protocol/BinhTable.h"
#include "games/protocol/ChanTable.h"
#include "games/protocol/ChessTables.h"
#include "games/protocol/PhomTable.h"
#include "games/protocol/SheddingTables.h"

using namespace Z708::Core;

namespace {

/// A recording table, which reads the fields of every model that it is given.
struct Seat {
    // Members are destroyed in reverse order, so the registration goes before the table whose raw
    // pointer the manager was given.
    std::unique_ptr<Recorder> table;
    GameEventRouter* manager = nullptr;
    Registration registration;
};

// Subscribes while the pointer still has the table's own type, then moves it to the `Recorder`
// pointer. The move leaves the object where it is, so the subscribed address stays good.
template <class Manager, class Table>
std::unique_ptr<Seat> sit()
{
    auto table = std::make_unique<Table>();
    auto seat = std::make_unique<Seat>();
    seat->manager = Manager::getInstance();
    seat->registration = Manager::getInstance()->subscribe(table.get());
    seat->table = std::move(table);
    return seat;
}

constexpr struct {
    std::string_view name;
    int id;
    std::unique_ptr<Seat> (*sit)();
} kGames[] = {
    {"TLMN", GameId::TLMN, sit<TLMNMessageManager, TienLenTable>},
    {"SL", GameId::SamLoc, sit<SLMessageManager, SamLocTable>},
    {"XiTo", GameId::XiTo, sit<XiToMessageManager, XiToTable>},
    {"Lieng", GameId::Lieng, sit<LiengMessageManager, LiengTable>},
    {"Poker", GameId::Poker, sit<PokerMessageManager, PokerTable>},
    {"Phom", GameId::Phom, sit<PhomMessageManager, PhomTable>},
    {"Binh", GameId::MauBinh, sit<BinhMessageManager, BinhTable>},
    {"Chan", GameId::Chan, sit<ChanMessageManager, ChanTable>},
    {"CoTuong", GameId::CoTuong, sit<CoTuongMessageManager, CoTuongTable>},
    {"CoUp", GameId::CoUp, sit<CoUpMessageManager, CoUpTable>},
    {"TaiXiu", GameId::TaiXiu, sit<TaiXiuMessageManager, TaiXiuTable>},
    {"XocDia", GameId::XocDia, sit<XocDiaMessageManager, XocDiaTable>},
};

Z708RoomManager& rooms()
{
    return *Z708RoomManager::getInstance();
}

void inspect(const Z708User* user)
{
    require(user != nullptr, "an event about a user has one");
    words(user->getNickName(), user->getAvatar(), user->getGold(), user->getLevel(), user->getVip());
    // A user may be in no room. One that names a room must be the very object that the room finds
    // under its id, not a copy.
    if (const Z708Room* room = user->room())
        require(room->getZ708UserByUserID(user->id) == user, "a user is in the room that it names");
}

void inspect(Z708Room* room)
{
    require(room != nullptr, "an event about a room has one");
    words(room->getRulesDisplay(), room->getCapacity(), room->getGoldBet(), room->getTimeout(),
          room->getNumZ708UserInRoom(), room->getNumZ708SpectatorInRoom());
    for (const Z708User* user : room->users.getAllFreeUser())
        inspect(user);
}

void inspectGroups()
{
    const auto& user = Z708Application::getInstance()->ownUser;
    // The results are dropped, as the calls only have to get through whatever groups are there.
    // Without an own user the gold counts as 0.
    for (const int type : {-1, 1, 2, 3})
        for (const auto& group : rooms().getListRoomByGroupType(type))
            group->getMaxBet(user ? user->getGold() : 0, 0, rooms().getCurrentGameID(), 0);
    rooms().getCurrentGroupRoom();
}

void readNotice(const ExtensionEventModel& event)
{
    switch (event.eventId) {
    case ExtensionEvent::Invite: {
        InvitePlayModel invitation;
        invitation.parse(event.params);
        invitation.getRulesID();
        return;
    }
    case ExtensionEvent::ConfirmInvite: return ConFirmInviteModel().parse(event.params);
    case ExtensionEvent::AddFriend: return AddFriendModel().parse(event.params);
    case ExtensionEvent::SystemNotice: return SystemNoticeModel().parse(event.params);
    case ExtensionEvent::RoomGroups: return inspectGroups();
    }
}

} // namespace

class Player::Listener final : public ISystemEventListener, public IExtensionEventListener {
public:
    void sitAt(std::string_view name)
    {
        // An unknown name changes nothing: the earlier game and seat stay.
        for (const auto& game : kGames) {
            if (game.name == name) {
                rooms().setCurrentGameID(game.id);
                // The new seat subscribes before the assignment destroys the old one, so for a
                // moment both exist.
                seat_ = game.sit();
            }
        }
    }

    void onDispatchSystemEvent(ISystemDataModel* event) override
    {
        if (const auto* aboutRoom = event->as<RoomDataModel>())
            inspect(aboutRoom->room.get());
        else if (const auto* aboutUser = event->as<RoomUserDataModel>())
            inspect(aboutUser->user.get());
        else if (const auto* aboutVariables = event->as<UserVariblesRoomDataModel>())
            inspect(aboutVariables->user.get());
        else
            for (const auto& room : rooms().rooms())
                inspect(room.get());
        if (const auto& user = Z708Application::getInstance()->ownUser)
            inspect(user.get());
    }

    void onDispatchExtensionEvent(ExtensionEventModel* event) override
    {
        // Notices are read with or without a seat, and before the game's manager gets the event.
        readNotice(*event);
        if (seat_)
            seat_->manager->onDispatchExtensionEvent(event);
    }

private:
    std::unique_ptr<Seat> seat_;
};

// `client_` is declared before `listener_`, so the fresh client exists before the managers are
// reached here.
Player::Player() : listener_(std::make_unique<Listener>())
{
    SystemMessageManager::getInstance()->initMessageHandler();
    SystemMessageManager::getInstance()->getEventDispatcher()->addEventListener(listener_.get());
    ExtensionMessageManager::getInstance()->getEventDispatcher()->addEventListener(listener_.get());
}

// Defaulted here because `Listener` is incomplete in the header, and `unique_ptr` needs the whole
// type to delete it.
Player::~Player() = default;

MessagePtr Player::follow(const Step& step)
{
    if (step.head == "table") {
        listener_->sitAt(step.body);
        return nullptr;
    }
    // The models keep no time and have no screen.
    if (step.head == "wait" || step.head == "tap" || step.head == "press" || step.head == "drag")
        return nullptr;
    return messageOf(step);
}

MessagePtr messageOf(const Step& step)
{
    // A head that does not give a number above 0, such as "0" or "-3", becomes an extension
    // command.
    if (const int request = CoreUtils::StringToInt(step.head); request > 0)
        return Z708Message::createSystem(request, step.body);
    // Doubled braces are literal ones: head "ab" and body {"k":1} give {"c":"ab","p":{"k":1}}.
    // Nothing is escaped, so a broken body makes broken JSON.
    MessagePtr message = Z708Message::createExtension(fmt::format(R"({{"c":"{}","p":{}}})", step.head, step.body));
    message->requestId = ExtensionRequest::FromServer;
    return message;
}
