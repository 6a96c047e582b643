/*
 * Fills one player's money row from a JSON array by position; `readWhole` also takes an amount
 * written as 1500.5 and keeps 1500.
 */
#include "games/models/MoneyRowModel.h"

namespace Z708::Core {

void ItemResultDataEndMatchModel::read(const JsonReader& in)
{
    readWhole(in.at(0), UserId_);
    readWhole(in.at(1), ResultCoin_);
    readWhole(in.at(2), CurrentCoin_);
    readWhole(in.at(3), CurrentLevel_);
    readWhole(in.at(4), BonusedCoin_);
    in.at(5).get(Nick_);
    readWhole(in.at(6), AssContributeCoin_);
}

} // namespace Z708::Core
