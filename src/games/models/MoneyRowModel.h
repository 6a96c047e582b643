#pragma once

#include "games/models/GameModel.h"

namespace Z708::Core {

/// One player's money in a result of Phom or Chan: a row of "rd".
class ItemResultDataEndMatchModel : public GameModel {
public:
    Z708_PROPERTY(long long, UserId)
    /// Won, or lost if negative.
    Z708_PROPERTY(long long, ResultCoin)
    Z708_PROPERTY(long long, CurrentCoin)
    Z708_PROPERTY(int, CurrentLevel)
    Z708_PROPERTY(long long, BonusedCoin)
    Z708_PROPERTY(std::string, Nick)
    Z708_PROPERTY(long long, AssContributeCoin)

private:
    void read(const JsonReader& in) override;
};

} // namespace Z708::Core
