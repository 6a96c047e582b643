#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sandbox {

/// Lower case without the Vietnamese marks, so that "Đại" and "dai" are found alike: "Rồng Lửa" gives "rong lua".
/// Characters outside Vietnamese are kept as they are.
std::string folded(std::string_view text);

/// Lower case, marks kept: "Rồng LỬA" gives "rồng lửa".
std::string lowered(std::string_view text);

/// Whether `name` answers a search: one letter finds the names that begin with it, a longer text those that hold it,
/// and an empty text every name. Case and marks do not matter.
bool answersSearch(std::string_view name, std::string_view search);

/// An amount as a player types it and the client groups it: "1.250.000", "-1.234" or "1250000". Nothing for any
/// other text, a misplaced "." among them ("12.50").
std::optional<long long> groupedNumber(std::string_view text);

} // namespace sandbox
