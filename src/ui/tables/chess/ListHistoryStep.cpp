/*
 * Shows the moves in a scrolling table that asks for its rows through callbacks. updateList
 * replaces the stored texts and players and reloads the table, which reads them back through
 * fillRow.
 */
#include "ui/tables/chess/ListHistoryStep.h"

namespace {

constexpr int kTextTag = 123;
constexpr int kTableTag = 1;
constexpr float kFontSize = 22;
constexpr float kNumberedX = 10, kIndentedX = 25;

} // namespace

void ListHistoryStep::setUp()
{
    Node::setUp();
    table_ = add<ListHistory>({.at = {0, 40}, .tag = kTableTag}, kLayerSize, Direction::Vertical, FillOrder::TopDown);
    // The callbacks read the member lists at the time of the call, so a change to the lists needs
    // a reload() to show.
    table_->setSource({.count = [this] { return static_cast<int>(stepTexts_.size()); },
                       .cellSize = [](int) { return kCellSize; },
                       .makeCell =
                           [] {
                               auto* cell = make<TableCell>();
                               auto* text = make<Label>("", kRegularFont, kFontSize);
                               text->setBox(kCellSize);
                               // The tag is how fillRow finds this label again.
                               cell->addChild(text, {.anchor = anchors::kBottomLeft, .tag = kTextTag});
                               return cell;
                           },
                       .fillCell = [this](TableCell& cell, int index) { fillRow(cell, index); }});
}

void ListHistoryStep::fillRow(TableCell& cell, int index) const
{
    // A move and its answer share a number: rows 0, 2, 4 read "1.", "3.", "5.", and the answers are indented.
    auto* text = cell.child<Label>(kTextTag);
    const bool numbered = index % 2 == 0;
    text->setPosition({numbered ? kNumberedX : kIndentedX, 0});
    text->setText(numbered ? fmt::format("{}.{}", index + 1, stepTexts_[index]) : stepTexts_[index]);
    // A row with no stored player is coloured like one of player 2, in yellow.
    const bool byPlayerOne = index < std::ssize(stepPlayers_) && stepPlayers_[index] == 1;
    text->setTextColor(byPlayerOne ? colors::kWhite : colors::kYellow);
}

void ListHistoryStep::updateList(std::vector<std::string> texts, std::vector<int> players)
{
    // Both lists must be in place before reload(), which asks for the count and the rows. At the
    // default height of 220, seven rows of 30 fit; an eighth makes 240 and moves the view to
    // offset 0, where the newest rows are.
    stepTexts_ = std::move(texts);
    stepPlayers_ = std::move(players);
    table_->reload();
    if (table_->contentSize().height > table_->height())
        table_->setOffsetScroll({table_->getOffsetScroll().x, 0});
}

void ListHistoryStep::resizeTable(Size size)
{
    setSize(size);
    table_->setSize(size);
}
