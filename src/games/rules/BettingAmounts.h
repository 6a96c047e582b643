#pragma once

// The amounts that the own player puts together at Xi To, Lieng and Poker before betting. Bets are 64-bit gold; the
// table gold that caps them comes from the wire as a double.

namespace Z708::Core::betting {

/// What bid-type button 1 to 5 adds: a tenth of the room bet, half of it, the bet, five bets, and all the table gold.
/// Any other button adds nothing.
long long bidTypeAmount(int button, long long roomBet, double tableGold);

/// The composed bet after adding `added`, never above the table gold.
long long addToBet(long long composed, long long added, double tableGold);

/// What a player who folds in the first round leaves on the table: a twentieth of the bet. At Xi To it is never less
/// than 1; at Lieng a small bet leaves nothing.
long long firstRoundForfeit(long long roomBet, bool atLeastOne);

/// The Poker slider at `percent` (0 to 100): the minimum raise at 0, all the table gold from 99 on, and in between a
/// share of the rest that reaches the whole at 99.
long long sliderAmount(double percent, double minRaise, double tableGold);

} // namespace Z708::Core::betting
