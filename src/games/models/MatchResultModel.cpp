/*
 * Reads one row of a result by position, then passes "rmi" to the game's `readDetails`.
 */
#include "games/models/MatchResultModel.h"

namespace Z708::Core {

void ResultRowModel::parse(const JsonReader& row, const std::string& rmi)
{
    row.at(0).get(ID_);
    row.at(1).get(GoldWinLose_);
    row.at(2).get(Gold_);
    row.at(3).get(Level_);
    row.at(5).get(Name_);
    // Comes last, so that an override finds the fields above already set.
    readDetails(rmi);
}

} // namespace Z708::Core
