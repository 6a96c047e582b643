#pragma once

#include "ui/framework/rooms/RoomChoosers.h"

/// The rules of the room dialog, two to a line. It is as high as its lines, and hangs from its position.
class RuleGrid : public Node {
public:
    RuleGrid(float width, const std::vector<RuleModel>& rules, IMenuCreateRoomListener& listener);

    /// Brings the other rows in line with one that has been tapped.
    void follow(int id, int group);
    void disable();

    bool isSolo() const;
    /// Nothing for a game that does not ask.
    std::optional<int> seatCount() const;
    /// The game's rules that are on, in the order of the rows.
    std::vector<int> chosenRules() const;

private:
    void addRow(const RuleModel& rule, IMenuCreateRoomListener& listener);
    void addDividers(float lineTop);
    ItemRule* firstOfGroup(int group) const;
    void keepOneChosen(int id, int group);
    /// The switches that the select-all row stands for.
    std::vector<ItemRule*> options() const;

    std::vector<ItemRule*> rows_;
};
