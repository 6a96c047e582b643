/*
 * Builds rooms from the server's JSON arrays, keeps their variables up to date and words their
 * rules for display. Both factories go through createWithoutUsers, which checks the array's length
 * and stores the variables; only then can occupants() find the variable "arn" and addOccupant add
 * the users it lists. Later updates come in through setRoomWithDataArray or setRoomVariables,
 * which raise isChanged when a setting that the screens show differs from before.
 */
#include "core/rooms/Z708Room.h"

#include "base/Log.h"
#include "core/GameId.h"
#include "core/Z708LanguageManager.h"
#include "core/rooms/Z708RoomManager.h"
#include "core/util/CoreUtils.h"

#include <algorithm>
#include <climits>
#include <tuple>

namespace Z708::Core {
namespace {

/// Of a room array. Those after `Variables` are a table's.
enum Position : std::size_t {
    // The values are indexes from 0 into the server's array, so their order must follow it.
    Id,
    Name,
    Group,
    IsGame,
    Flag4,
    Flag5,
    UserCount,
    MaxUsers,
    Variables,
    SpectatorCount,
    MaxSpectators,
    Host
};

// In characters: "[]" counts as no list at all, and parsing starts at a text of 11.
constexpr std::size_t kLongestEmptyOccupantList = 10;
constexpr std::size_t kPhomRuleCount = 6;

// A rule number has a meaning only together with its game: rule 1 has another key for Phom than
// for TLMN.
constexpr struct {
    int gameId;
    int rule;
    const char* key;
} kRuleNames[] = {
    {GameId::TLMN, 1, "luat_miennam"},
    {GameId::TLMN, 2, "luat_demla"},
    {GameId::Phom, 1, "rule_chot_ha"},
    {GameId::Phom, 2, "rule_ca_k"},
    {GameId::Phom, 3, "rule_dong_hoa"},
    {GameId::Phom, 4, "rule_u_thong"},
    {GameId::Phom, 5, "rule_u_k"},
    {GameId::Phom, 10, "rule_tu_ha_u"},
    {GameId::XiTo, 1, "luat_tudongtheola2"},
    {GameId::XiTo, 3, "luat_taymax"},
    {GameId::Poker, 1, "luat_taymax"},
    {GameId::Chan, 1, "Chan_LuatBao"},
    {GameId::Chan, 2, "Chan_LuatBoU"},
    {GameId::Chan, 6, "Chan_LuatChoiNuoiGa"},
    {GameId::SamLoc, 1, "luat_samgiaungheo"},
    {GameId::CoUp, 1, "rule_an_quan"},
};

bool isWholeRoomArray(const JsonReader& array)
{
    // Size is compared with the last index needed, so a table needs at least 12 members and any
    // other room 9.
    return array.size() > (array.at(IsGame).asBool() ? Host : Variables);
}

} // namespace

Z708Room::Z708Room(int id, std::string name, std::string groupId)
    : id(id), name(std::move(name)), groupId(std::move(groupId))
{}

RefPtr<Z708Room> Z708Room::createWithoutUsers(const JsonReader& array)
{
    auto room = makeRef<Z708Room>(array.at(Id).asInt(), array.at(Name).asString(), array.at(Group).asString());
    if (!room->setRoomWithDataArray(array))
        return nullptr;
    // Worked out here once; setRoomVariables does not touch it when "rti" changes later.
    room->isRtiFive = room->getVariableValueInt("rti") == Z708GroupRoom::kTournamentType;
    return room;
}

RefPtr<Z708Room> Z708Room::createWithDataArray(const JsonReader& array)
{
    RefPtr<Z708Room> room = createWithoutUsers(array);
    if (!room)
        return nullptr;
    // The variable "numView" overrides the user count that setRoomWithDataArray has just taken
    // from the array.
    room->userCount = room->getNumView();
    for (const Occupant& occupant : room->occupants().value_or(std::vector<Occupant>()))
        room->addOccupant(occupant);
    return room;
}

RefPtr<Z708Room> Z708Room::createWithJSON(const JsonReader& document)
{
    RefPtr<Z708Room> room = createWithoutUsers(document["r"]);
    if (!room)
        return nullptr;
    for (const Occupant& occupant : room->occupants().value_or(std::vector<Occupant>()))
        room->addOccupant({occupant.id, occupant.name});
    return room;
}

bool Z708Room::addsUp(const JsonReader& array)
{
    // Zero passes, so an empty room is accepted.
    const auto isCount = [&](Position at) {
        int count = 0;
        return array.at(at).get(count) && count >= 0;
    };
    const bool isGame = isTable(array);
    int id = 0;
    return array.at(Id).get(id) && id > 0 && array.at(Name).isString() && array.at(Group).isString() &&
           array.at(IsGame).isBool() && array.at(Flag4).isBool() && array.at(Flag5).isBool() && isCount(UserCount) &&
           isCount(MaxUsers) && array.at(Variables).isArray() &&
           (!isGame || (isCount(SpectatorCount) && isCount(MaxSpectators) && array.at(Host).isInt()));
}

int Z708Room::capacityOf(const JsonReader& array)
{
    return array.at(MaxUsers).asInt();
}

bool Z708Room::isTable(const JsonReader& array)
{
    // Asks for the type first, so a missing or non-boolean member means no table.
    return array.at(IsGame).isBool() && array.at(IsGame).asBool();
}

bool Z708Room::setRoomWithDataArray(const JsonReader& array)
{
    if (!isWholeRoomArray(array))
        return false;
    isGame = array.at(IsGame).asBool();
    flag4 = array.at(Flag4).asBool();
    flag5 = array.at(Flag5).asBool();
    userCount = array.at(UserCount).asInt();
    maxUsers = array.at(MaxUsers).asInt();
    // Must come after maxUsers is set, because a solo room lowers it to 2: an array with 4 seats
    // and a true "isolo" ends with 2.
    setRoomVariables(array.at(Variables));
    if (isGame) {
        spectatorCount = array.at(SpectatorCount).asInt();
        maxSpectators = array.at(MaxSpectators).asInt();
        hostUserId = array.at(Host).asInt();
    }
    return true;
}

void Z708Room::setRoomVariables(const JsonReader& triples)
{
    // The tuple holds copies, so `before` keeps the old values while the variables are
    // overwritten. Rules are compared as numbers, not as text.
    const auto settings = [this] { return std::tuple(isGopGa(), isSolo(), getGoldBet(), getTimeout(), getRules()); };
    const auto before = settings();
    for (const Variable& variable : readTriples(triples))
        store(variable);
    if (isSolo())
        maxUsers = 2;
    // Raised but never lowered here, so a change stays visible through later updates that change
    // nothing. A new room is flagged too if its first variables differ from the defaults.
    if (settings() != before)
        isChanged = true;
}

void Z708Room::loadListUserLobby(std::string_view json)
{
    const JsonDocument document(json);
    if (!document.ok())
        logs::debug("parse json {}!", json);
    // The old list goes even when the text did not parse, and isLobbyUsersLoaded is set either
    // way.
    lobbyUsers.clear();
    for (const JsonReader& element : document["uifl"].elements())
        if (auto user = Z708UserLobbyInfo::createWithJSONData(element))
            lobbyUsers.push_back(std::move(user));
    isLobbyUsersLoaded = true;
}

std::optional<std::vector<Z708Room::Occupant>> Z708Room::occupants() const
{
    // The variable is itself JSON text inside a string, hence the second parse.
    const std::string json = getVariableValueString("arn");
    if (json.size() <= kLongestEmptyOccupantList)
        return std::nullopt;
    logs::debug("parse list user json {}!", json);
    const JsonDocument list(json);
    if (!list.ok())
        logs::debug("parse json {}!", json);

    std::vector<Occupant> result;
    Occupant running; // a member that an entry lacks carries over from the entry before
    // After {"uid":7,"nn":"A","pos":1}, an entry {"uid":8,"nn":"B"} also gets seat 1. Entries
    // before the first id above 0 are dropped.
    for (const JsonReader& entry : list.elements()) {
        entry.read("uid", running.id);
        entry.read("nn", running.name);
        entry.read("pos", running.seat);
        if (running.id > 0)
            result.push_back(running);
    }
    return result;
}

void Z708Room::addOccupant(const Occupant& occupant)
{
    // A user who is already here keeps the same object, and with it the variables and every
    // pointer to it; only name and seat change. After this step the lookup below cannot give null.
    if (!users.isContainUserID(occupant.id))
        addZ708User(makeRef<Z708User>(occupant.id, occupant.name, false));
    Z708User* user = getZ708UserByUserID(occupant.id);
    user->name = occupant.name;
    user->seat = occupant.seat;
}

int Z708Room::getCapacity() const
{
    // 0LL makes the sum 64 bits wide, so it cannot overflow before it is clamped: 2147483647 users
    // and 5 spectators give 2147483647.
    return static_cast<int>(std::clamp<long long>(0LL + maxUsers + maxSpectators, INT_MIN, INT_MAX));
}

std::vector<int> Z708Room::getRules() const
{
    return CoreUtils::nonZeroNumbers(getStringRules());
}

bool Z708Room::checkRule(int rule) const
{
    return std::ranges::count(getRules(), rule) > 0;
}

std::string Z708Room::getRulesDisplay() const
{
    // The game comes from the manager, not from the room, so the same rules read differently once
    // another game is chosen. ChanOld borrows the names of Chan.
    const int currentGame = Z708RoomManager::getInstance()->getCurrentGameID();
    const int gameId = currentGame == GameId::ChanOld ? GameId::Chan : currentGame;
    // Six parts are as many as kRuleNames has for Phom, so one text stands for them all.
    if (gameId == GameId::Phom && CoreUtils::split(getStringRules(), ",", true).size() == kPhomRuleCount)
        return tr("menu_searchAll");

    std::string display;
    // Names follow the order of the room's rules, and a rule without an entry for this game is
    // skipped.
    for (const int rule : getRules())
        for (const auto& entry : kRuleNames)
            if (entry.gameId == gameId && entry.rule == rule)
                display += (display.empty() ? "" : ", ") + tr(entry.key);
    return display;
}

} // namespace Z708::Core
