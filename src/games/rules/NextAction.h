#pragma once

// What the server lets the next player of Xi To, Lieng or Poker do, in every betting event.

namespace Z708::Core::betting::NextAction {

/// Raise or check; the bid buttons show.
constexpr int RaiseOrCheck = 90;
/// Call or fold.
constexpr int CallOrFold = 91;
/// The betting round is over.
constexpr int RoundOver = 53;
/// The betting round is over because the last but one player folded.
constexpr int RoundOverByFold = 54;

} // namespace Z708::Core::betting::NextAction
