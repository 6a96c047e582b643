/*
 * Keeps one row of bets for each player and answers who the own user is and which match the
 * current room runs. Names and match ids are looked up through the current room, which may be
 * absent, so the helpers give an empty name or no id in that case.
 */
#include "games/protocol/BetBoardProtocol.h"

#include "core/Z708Application.h"
#include "core/rooms/Z708RoomManager.h"

namespace Z708::Core {
namespace {

Z708Room* currentRoom()
{
    return Z708RoomManager::getInstance()->getRoomByID(Z708Application::getInstance()->currentRoomId);
}

std::string displayNameOf(int userId)
{
    const Z708Room* room = currentRoom();
    const Z708User* user = room ? room->getZ708UserByUserID(userId) : nullptr;
    return user ? user->getNickName() : std::string();
}

} // namespace

void BetTable::updateHistoryMatch(int userId, const PlacedBetModel& bet)
{
    auto row = std::ranges::find_if(tableBets, [userId](const auto& each) { return each->getIdUser() == userId; });
    if (row == tableBets.end()) {
        // `insert` may move the vector's storage, so `row` takes the iterator it returns. The name
        // is looked up only now and not refreshed by later bets.
        row = tableBets.insert(row, makeRef<TableBetItemModel>());
        (*row)->setIdUser(userId);
        (*row)->setName(displayNameOf(userId));
    }
    (*row)->addBet(bet.getBetID(), bet.getCoin());
}

bool BetTable::isOwnUser(int userId)
{
    const auto& own = Z708Application::getInstance()->ownUser;
    // False for every id while there is no own user.
    return own && own->id == userId;
}

std::optional<int> BetTable::currentMatchId()
{
    const Z708Room* room = currentRoom();
    return room ? std::optional(room->getVariableValueInt("MID")) : std::nullopt;
}

} // namespace Z708::Core

using namespace Z708::Core;

MessagePtr BetBoardMessageFactory::getMessageRequestGetCurrentTime()
{
    return playRequest({{"cmd", BetBoardCommand::Time}});
}
