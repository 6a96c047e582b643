/*
 * Lays out rule rows in two columns and keeps their switches consistent after a tap. The
 * constructor fixes the size first, then addRow finds each row's cell from the number of rows
 * already in rows_. follow expects the tapped row to have flipped already and adjusts the others
 * without telling the listener. The queries read the rows as they stand at that moment.
 */
#include "ui/framework/rooms/RuleGrid.h"

namespace {

constexpr float kRowHeight = 60;
constexpr float kGap = 5;
constexpr float kLineHeight = kRowHeight + kGap;
constexpr float kDividerWidth = 3;
/// The solo row's id. A tap on any row that has it leaves the select-all row alone.
constexpr int kSoloId = 1;

} // namespace

RuleGrid::RuleGrid(float width, const std::vector<RuleModel>& rules, IMenuCreateRoomListener& listener)
{
    // Rounded up, so 7 rules take 4 lines and a height of 4 * 65 = 260. The size has to be set
    // before the rows are added, because addRow measures from it.
    const std::size_t lines = (rules.size() + 1) / 2;
    setSize({width, kLineHeight * static_cast<float>(lines)});
    setAnchor(anchors::kTop);
    if (!rules.empty())
        add<NineSlice>({.at = center(), .z = -1}, "createroom/bg_thoigian_luatchoi.png", size());
    for (const RuleModel& rule : rules)
        addRow(rule, listener);
}

void RuleGrid::addRow(const RuleModel& rule, IMenuCreateRoomListener& listener)
{
    const Size rowSize((width() - kGap) / 2, kRowHeight);
    const bool startsLine = rows_.size() % 2 == 0;
    const std::size_t line = rows_.size() / 2;
    const float top = height() - kLineHeight * static_cast<float>(line);
    if (startsLine && rule.getGroup() < 1)
        addDividers(top);

    auto* row =
        add<ItemRule>({.at = {startsLine ? 0 : rowSize.width + kGap, top - kGap / 2}, .anchor = anchors::kTopLeft},
                      rule, rowSize, listener);
    if (rule.getGroup() == RuleGroup::SeatCount)
        row->setHasEdit(RoomRules::kFewestSeats, RoomRules::kMostSeats, rule.getId());
    // FixedChoice, 10002, is above the limit. The negative fixed groups are not, so a tap on their
    // rows still reaches the listener though no switch flips.
    if (rule.getGroup() > RuleGroup::LastEnabled)
        row->disable();
    rows_.push_back(row);
}

void RuleGrid::addDividers(float lineTop)
{
    add<ImageView>({.at = {center().x, lineTop}, .anchor = anchors::kTop}, "createroom/line_ver.png",
                   Size(kDividerWidth, kLineHeight));
    if (!rows_.empty())
        add<ImageView>({.at = {center().x, lineTop}}, "createroom/line_hoz.png", Size(width(), kDividerWidth));
}

void RuleGrid::follow(int id, int group)
{
    ItemRule* selectAll = firstOfGroup(RuleGroup::SelectAll);
    if (selectAll && group == RuleGroup::SelectAll) {
        for (ItemRule* row : options())
            row->setCheckbox(selectAll->isCheck());
    } else if (group > 0) {
        keepOneChosen(id, group);
    } else if (selectAll && id != kSoloId) {
        // One option switched off clears select-all; switching on the last missing one sets it
        // again.
        selectAll->setCheckbox(std::ranges::all_of(options(), &ItemRule::isCheck));
    }
}

void RuleGrid::keepOneChosen(int id, int group)
{
    bool tappedIsOn = false;
    std::vector<ItemRule*> others;
    for (ItemRule* row : rows_) {
        if (row->getGroup() == group && row->getvalue() == id)
            tappedIsOn = row->isCheck();
        else if (row->getGroup() == group)
            others.push_back(row);
    }
    // Turning a row on clears the rest of its group. Turning off the only one that was on moves
    // the choice to the first other row: with ids 3, 4 and 5, switching off 4 turns 3 on. A row
    // alone in its group may be off.
    if (tappedIsOn) {
        for (ItemRule* other : others)
            other->setCheckbox(false);
    } else if (!others.empty() && std::ranges::none_of(others, &ItemRule::isCheck)) {
        others.front()->setCheckbox(true);
    }
}

void RuleGrid::disable()
{
    for (ItemRule* row : rows_)
        row->disable();
}

bool RuleGrid::isSolo() const
{
    const ItemRule* row = firstOfGroup(RuleGroup::Solo);
    return row && row->isCheck();
}

std::optional<int> RuleGrid::seatCount() const
{
    ItemRule* row = firstOfGroup(RuleGroup::SeatCount);
    return row ? std::optional(row->getValueEditBox()) : std::nullopt;
}

std::vector<int> RuleGrid::chosenRules() const
{
    std::vector<int> ids;
    // A hidden switch still has a state, so fixed rows that are on are included.
    for (const ItemRule* row : rows_)
        if (row->isCheck() && RoomRules::isGameRule(row->getGroup()))
            ids.push_back(row->getvalue());
    return ids;
}

ItemRule* RuleGrid::firstOfGroup(int group) const
{
    const auto found = std::ranges::find(rows_, group, &ItemRule::getGroup);
    return found == rows_.end() ? nullptr : *found;
}

std::vector<ItemRule*> RuleGrid::options() const
{
    std::vector<ItemRule*> found = rows_;
    // Positive groups are left out, since setting all their rows at once would break the rule that
    // they exclude each other.
    std::erase_if(found,
                  [](const ItemRule* row) { return row->getGroup() > 0 || !RoomRules::isGameRule(row->getGroup()); });
    return found;
}
