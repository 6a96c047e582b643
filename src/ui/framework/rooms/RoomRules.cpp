/*
 * Supplies the optional rules of each game and turns the chosen ones into the text that carries
 * them. The variant for an existing room starts from the rows of a new table, removes those that
 * do not suit a default room, then sets each row from the room's state. A row's group decides how
 * that state is found: from the solo flag, as fixed, from all the game's rules together, or by the
 * rule's id.
 */
#include "ui/framework/rooms/RoomRules.h"

#include "core/GameId.h"
#include "core/Z708LanguageManager.h"
#include "core/rooms/Z708Room.h"

#include <fmt/ranges.h>

#include <algorithm>

using namespace Z708::Core;

namespace {

constexpr bool kOn = true;

RuleModel rule(const char* textKey, int id, int group, bool on = false)
{
    return {id, group, tr(textKey), on};
}

RuleModel soloRule()
{
    // Several games have a rule 1 of their own, so the group, not the id, tells solo apart from
    // them.
    return rule("luat_solo", 1, RuleGroup::Solo);
}

bool contains(std::string_view text, std::string_view part)
{
    return text.find(part) != text.npos;
}

bool isChan(int gameId)
{
    return gameId == GameId::Chan || gameId == GameId::ChanOld;
}

std::vector<RuleModel> phomRules()
{
    return {rule("menu_searchAll", 1000, RuleGroup::SelectAll),
            rule("rule_u_thong", 4, -4),
            rule("rule_chot_ha_u_de", 1, -6),
            rule("rule_u_k", 5, -5),
            rule("rule_dong_hoa", 3, -3),
            rule("rule_ca_k", 2, -22),
            rule("rule_tu_ha_u", 10, -10),
            soloRule()};
}

std::vector<RuleModel> chanRules(std::string_view groupName)
{
    // Without "VIP" in the name the list is short. A capital A anywhere in that name makes the
    // first rule a fixed one that is off; otherwise it is a switch of its own.
    if (!contains(groupName, "VIP"))
        return {rule("Chan_LuatBao", 1, contains(groupName, "A") ? RuleGroup::FixedCall : -3),
                rule("Chan_LuatChoiNuoiGa", 6, 6), soloRule()};

    // The nameless row keeps the three ways to win in the right column. Its id is sent like any other.
    return {rule("Chan_LuatBao", 1, RuleGroup::FixedCall, kOn),
            rule("Chan_LuatBoU", 2, RuleGroup::FixedChoice, kOn),
            rule("Chan_LuatChoiNuoiGa", 6, 6),
            rule("Chan_LuatUXuong", 3, 5),
            soloRule(),
            rule("Chan_LuatKoUXuong", 4, 5),
            RuleModel(2, RuleGroup::FixedChoice, "", kOn),
            rule("Chan_LuatUDuoi4Diem", 5, 5)};
}

bool isOnAt(const Z708Room& room, const RuleModel& row, const std::vector<RuleModel>& rows)
{
    switch (row.getGroup()) {
    case RuleGroup::Solo: return room.isSolo();
    case RuleGroup::FixedChoice: return true;
    case RuleGroup::SelectAll:
        // Asks the room about each rule instead of reading the rows, since the caller's loop may
        // not have updated the later ones yet. Solo and the seat count do not matter here.
        return std::ranges::all_of(rows, [&](const RuleModel& other) {
            return !RoomRules::isGameRule(other.getGroup()) || room.checkRule(other.getId());
        });
    default: return room.checkRule(row.getId());
    }
}

/// These games' rules travel in pairs, whose second half is unused.
std::string pairedRulesText(const std::vector<int>& ruleIds)
{
    // Ids 1 and 2 give "1,0,2|0": the first pair is joined by a comma, the later ones by a bar. No
    // ids give "0,0".
    std::string text;
    for (const int id : ruleIds)
        text += text.empty() ? fmt::format("{},0", id) : fmt::format(",{}|0", id);
    return text.empty() ? "0,0" : text;
}

} // namespace

std::vector<RuleModel> RoomRules::getRulesByGame(int gameId, std::string_view groupName)
{
    switch (gameId) {
    case GameId::MauBinh:
    case GameId::Lieng: return {soloRule()};
    // Both rules are in group 1, so choosing one clears the other; the first is on at the start.
    case GameId::TLMN: return {rule("luat_miennam", 1, 1, kOn), rule("luat_demla", 2, 1), soloRule()};
    case GameId::Phom: return phomRules();
    case GameId::XiTo: return {rule("luat_tudongtheola2", 1, -4), rule("luat_taymax", 3, -3), soloRule()};
    case GameId::Poker:
        return {rule("luat_taymax", 1, 1), rule("title_rule_number_player", kMostSeats, RuleGroup::SeatCount)};
    case GameId::ChanOld:
    case GameId::Chan: return chanRules(groupName);
    case GameId::SamLoc: return {rule("luat_samgiaungheo", 1, 1), soloRule()};
    case GameId::CoUp: return {rule("rule_an_quan", 1, 1)};
    default: return {};
    }
}

std::vector<RuleModel> RoomRules::getRulesByGame(int gameId, std::string_view groupName, const Z708Room& room)
{
    std::vector<RuleModel> rows = getRulesByGame(gameId, groupName);
    // A default room of Chan keeps the solo row alone, while in the default rooms of other games
    // that row is the one taken out.
    if (isDefaultRoom(room) && isChan(gameId))
        rows = {soloRule()};
    else if (isDefaultRoom(room))
        std::erase_if(rows, [](const RuleModel& row) { return row.getGroup() == RuleGroup::Solo; });

    for (RuleModel& row : rows) {
        // The seat row's id is the number it shows, so it takes the room's seats, and its on state
        // is left as it was.
        if (row.getGroup() == RuleGroup::SeatCount)
            row.setId(room.getMaxUser());
        else
            row.setDefaule(isOnAt(room, row, rows));
    }
    return rows;
}

bool RoomRules::isDefaultRoom(const Z708Room& room)
{
    return contains(room.name, "Default");
}

bool RoomRules::isGameRule(int group)
{
    // Solo, seat count and select-all stay out of the rules text, where solo's id 1 would read as
    // the game's own rule 1. The fixed groups do count as game rules.
    return group != RuleGroup::Solo && group != RuleGroup::SeatCount && group != RuleGroup::SelectAll;
}

std::string RoomRules::rulesText(int gameId, const std::vector<int>& ruleIds)
{
    if (gameId == GameId::TLMN || gameId == GameId::SamLoc)
        return pairedRulesText(ruleIds);
    // Ids 4 and 10 give "4,10"; no ids give an empty text.
    return fmt::to_string(fmt::join(ruleIds, ","));
}

int RoomRules::usualSeats(int gameId)
{
    switch (gameId) {
    case GameId::Poker: return kMostSeats;
    case GameId::Lieng: return 6;
    case GameId::CoTuong:
    case GameId::CoUp: return 2;
    default: return 4;
    }
}
