#pragma once

// The optional rules that each game offers when a table is set up, and how a choice of them travels.

#include "base/Property.h"

#include <string>
#include <string_view>
#include <vector>

/// A rule's group gives its behaviour. Rules of one positive group exclude each other; one of a negative group that is
/// not named here is a switch of its own.
namespace RuleGroup {
constexpr int Solo = -1;
/// No switch but a number, which starts at the rule's id.
constexpr int SeatCount = -2;
constexpr int SelectAll = -1000;
// These three show no switch, so their rules stay as given.
constexpr int FixedChoice = 10002;
constexpr int FixedOption = -10002;
constexpr int FixedCall = -10003;
/// The rows of any higher group are disabled.
constexpr int LastEnabled = 10000;
} // namespace RuleGroup

/// One row of the rule grid.
class RuleModel {
public:
    RuleModel(int id, int group, std::string name, bool on = false)
        : Name_(std::move(name)), Id_(id), Group_(group), Defaule_(on)
    {}

    Z708_PROPERTY(std::string, Name)
    Z708_PROPERTY(int, Id)
    Z708_PROPERTY(int, Group)
    /// Whether it is on at first.
    Z708_PROPERTY(bool, Defaule)
};

/// What a table is set up with.
struct RoomTerms {
    long long bet = 0;
    int turnTime = 0;
    std::string rules;
    int seats = 0;
    bool solo = false;
};

namespace Z708::Core {
class Z708Room;
}

namespace RoomRules {

constexpr int kFewestSeats = 2;
constexpr int kMostSeats = 9;

/// The rows for a new table. Chan's depend on the name of the lobby's group.
std::vector<RuleModel> getRulesByGame(int gameId, std::string_view groupName);
/// The rows as that room has them.
std::vector<RuleModel> getRulesByGame(int gameId, std::string_view groupName, const Z708::Core::Z708Room& room);

/// One of the tables that the server keeps open, whose bet and form nobody changes.
bool isDefaultRoom(const Z708::Core::Z708Room& room);
/// Whether the rules of this group are named in the rules text.
bool isGameRule(int group);
std::string rulesText(int gameId, const std::vector<int>& ruleIds);
int usualSeats(int gameId);

} // namespace RoomRules
