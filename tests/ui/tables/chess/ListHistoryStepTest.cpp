/*
 * Fills the list of chess moves and checks the numbering, the colours and the scroll position.
 * updateList takes the texts and the movers as two lists of equal length. The table keeps cells
 * for rows in view, so the tests read rows through rowText, which copes with a missing cell.
 */
#include "ui/tables/chess/ListHistoryStep.h"

#include "ui/framework/FrameworkTest.h"

namespace {

using MoveList = FrameworkTest;

std::string rowText(const ListHistoryStep& list, int index)
{
    // A row outside the view has no cell, and the marker text then makes a failed comparison
    // readable.
    const TableCell* cell = list.table().cellAt(index);
    return cell ? cell->child<Label>(123)->text() : "(out of view)";
}

TEST_F(MoveList, NumbersEveryOtherRowAndColoursThemByMover)
{
    auto* list = screen->add<ListHistoryStep>({.at = {400, 200}});
    list->updateList({"P2=5", "M8+7", "M2+3"}, {1, 2, 1});
    advance(0.1F);
    screenshot("chess/move-list");

    // The number is the place in the list from 1, shown on every other row: rows 0 and 2 read 1
    // and 3, and row 1 has none.
    EXPECT_EQ(rowText(*list, 0), "1.P2=5");
    EXPECT_EQ(rowText(*list, 1), "M8+7");
    EXPECT_EQ(rowText(*list, 2), "3.M2+3");
    EXPECT_EQ(list->table().cellAt(0)->child<Label>(123)->style().color, colors::kWhite);
    EXPECT_EQ(list->table().cellAt(1)->child<Label>(123)->style().color, colors::kYellow);
    EXPECT_LT(list->table().cellAt(0)->child<Label>(123)->position().x,
              list->table().cellAt(1)->child<Label>(123)->position().x);
}

TEST_F(MoveList, ShowsTheNewestMovesWhenTheyNoLongerFit)
{
    auto* list = screen->add<ListHistoryStep>();
    const Vec2 before = list->table().getOffsetScroll();
    // An empty list leaves the scroll offset where it was.
    list->updateList({}, {});
    EXPECT_EQ(list->table().count(), 0);
    EXPECT_EQ(list->table().getOffsetScroll(), before);
    list->table().setOffsetScroll({0, 0}); // nothing to show, and nothing made
    EXPECT_EQ(list->table().cellAt(0), nullptr);

    std::vector<std::string> texts;
    std::vector<int> players;
    for (int move = 0; move < 12; ++move) {
        texts.push_back(fmt::format("X{}+1", move % 9 + 1));
        players.push_back(move % 2 + 1);
    }
    list->updateList(texts, players);
    EXPECT_EQ(list->table().getOffsetScroll().y, 0);
    // The last move has index 11, so 11 % 9 + 1 gives X3; an odd index has no number.
    EXPECT_EQ(rowText(*list, 11), "X3+1");
    EXPECT_EQ(list->table().cellAt(0), nullptr) << "the first moves have scrolled away";
    // Twelve rows of 30 make 360. Row i starts at the layer's height minus (12 - i) * 30, so row 0
    // gives the height less 360 and row 11 the height less 30.
    EXPECT_EQ(list->table().offsetFromIndex(0).y, ListHistoryStep::kLayerSize.height - 12 * 30);
    EXPECT_EQ(list->table().offsetFromIndex(11).y, ListHistoryStep::kLayerSize.height - 30);
}

} // namespace
