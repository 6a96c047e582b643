#pragma once

#include "sandbox/server/Table.h"

#include <fmt/format.h>

#include <string>
#include <vector>

namespace sandbox {

/// Sends the end of a match as the card tables read it: "em" with one "rd" row per player in the order given and the
/// players' records joined in "rmi", then everybody's new gold. Returns the result, which snapshots repeat.
template <class Player, class Record>
JsonObject sendMatchResult(const Table& table, const std::vector<const Player*>& order, Record record)
{
    JsonArray rows;
    std::vector<std::string> records;
    for (const Player* player : order) {
        const Account& account = *player->account;
        rows.add(JsonArray{account.id, player->net, account.gold, account.level(), 0, account.nick});
        records.push_back(record(*player));
    }
    JsonObject result = {{"rd", rows}, {"rmi", fmt::to_string(fmt::join(records, "|"))}};
    table.broadcast(Frame::event("em", JsonObject{{"du", table.ownerId()}, {"suc", true}}.append(result)));
    for (const Player* player : order)
        table.announceGold(*player->account);
    return result;
}

} // namespace sandbox
