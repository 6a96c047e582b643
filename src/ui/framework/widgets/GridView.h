/*
 * Maps a cell's index to its row and column by dividing by the lane count.
 */
#pragma once

#include "ui/framework/Ui.h"

/// A table whose cells fill a fixed number of columns (when it scrolls vertically) or of rows (horizontally).
class GridView : public TableView {
public:
    // A count below 1 becomes 1, since it serves as a divisor.
    GridView(Size viewSize, int lanes, Direction direction = Direction::Vertical, FillOrder order = FillOrder::BottomUp)
        : TableView(viewSize, direction, order), laneCount_(std::max(lanes, 1))
    {
        setLanes(laneCount_);
    }

    // With 3 lanes, index 7 is row 2, column 1 when vertical, and row 1, column 2 when horizontal.
    int rowOfIndex(int index) const { return isVertical() ? index / laneCount_ : index % laneCount_; }
    int colOfIndex(int index) const { return isVertical() ? index % laneCount_ : index / laneCount_; }
    int maxRowIdx() const { return isVertical() ? lastLine() : laneCount_ - 1; }
    int maxColIdx() const { return isVertical() ? laneCount_ - 1 : lastLine(); }
    void clearCellFree() { dropSpareCells(); }

private:
    bool isVertical() const { return direction() == Direction::Vertical; }
    // Zero for an empty table; 7 cells in 3 lanes give 2.
    int lastLine() const { return std::max(count() - 1, 0) / laneCount_; }

    int laneCount_;
};
