/*
 * Lists the rows of a source while keeping cells only for those in view. A reload measures every
 * row into rects_ and lineStarts_; as the view moves, onViewChanged() looks up the visible rows
 * there, retires cells that have left and shows those that have come. Retired cells wait in
 * spareCells_ to be filled with other rows. Touches are matched to the cells in view for
 * highlights and taps.
 */
#include "engine/widgets/TableView.h"

#include <algorithm>

namespace engine {

TableView::TableView(Size viewSize, Direction direction, FillOrder order)
    : ScrollView(viewSize, direction), order_(order)
{}

void TableView::setSource(TableSource source)
{
    while (!cells_.empty())
        retireCell(cells_.begin()->first);
    // Spare cells were made by the old source, and the new fillCell may expect another type of
    // cell.
    dropSpareCells();
    source_ = std::move(source);
    reload();
}

void TableView::readSource(float distance)
{
    // Makes the next onViewChanged() fill even the cells that stay in view.
    cellsStale_ = true;
    resetContent(measureCells(), distance);
}

Size TableView::measureCells()
{
    const bool vertical = direction() == Direction::Vertical;
    const int rows = source_.count ? source_.count() : 0;
    // Kept apart from lanes_, so that visibleRange() goes on counting with the lanes that
    // lineStarts_ was built with until the next reload.
    cellsPerLine_ = lanes_;
    rects_.clear();
    lineStarts_ = {0};
    for (int first = 0; first < rows; first += cellsPerLine_) {
        const float start = lineStarts_.back();
        float length = 0;
        for (int lane = 0; lane < cellsPerLine_ && first + lane < rows; ++lane) {
            const Size cell = source_.cellSize(first + lane);
            const Vec2 across = cell.at({lane, lane});
            // Counts lanes from the top: in a view 400 high with cells 80 high, lane 1 starts at
            // 400 - 80 - 80 = 240.
            const float downward = height() - cell.height - across.y;
            if (vertical)
                rects_.emplace_back(Vec2(across.x, start), cell);
            else
                rects_.emplace_back(Vec2(start, order_ == FillOrder::TopDown && lanes_ > 1 ? downward : across.y),
                                    cell);
            length = std::max(length, along(cell));
        }
        lineStarts_.push_back(start + length);
    }
    const float total = lineStarts_.back();
    // The rects were laid out from the bottom up and are now mirrored: with a total of 240, a
    // first row from 0 to 80 moves to 160.
    if (runsDownward())
        for (Rect& rect : rects_)
            rect.origin.y = total - rect.top();
    return vertical ? Size(width(), total) : Size(total, height());
}

std::pair<int, int> TableView::visibleRange() const
{
    if (rects_.empty())
        return {0, 0};
    const bool fillsFromTheStart = direction() == Direction::Horizontal || runsDownward();
    // Filling from the bottom, lines are measured from the content's lower edge, and -offset().y
    // is the view's distance from it.
    const float from = fillsFromTheStart ? scrolled() : -offset().y;
    const auto firstLine = std::ranges::upper_bound(lineStarts_, from) - lineStarts_.begin() - 1;
    const auto endLine = std::ranges::lower_bound(lineStarts_, from + along(size())) - lineStarts_.begin();
    // The owner may have dropped rows and not reloaded yet.
    const int rows = std::min(count(), source_.count());
    // Pulled past its start, the view begins below 0 and the first line comes out as -1, hence the
    // lower bound.
    return {std::max(static_cast<int>(firstLine), 0) * cellsPerLine_,
            std::min(static_cast<int>(endLine) * cellsPerLine_, rows)};
}

void TableView::onViewChanged()
{
    const auto [first, end] = visibleRange();
    // Cells are retired before others are shown, so that they can be used again at once.
    while (!cells_.empty() && cells_.begin()->first < first)
        retireCell(cells_.begin()->first);
    while (!cells_.empty() && cells_.rbegin()->first >= end)
        retireCell(cells_.rbegin()->first);
    // A row that stays in view keeps its cell, so that a reload does not take a button from under the finger.
    const bool stale = std::exchange(cellsStale_, false);
    for (int index = first; index < std::min(end, count()); ++index)
        if (stale || !cells_.contains(index))
            showCell(index);
}

void TableView::showCell(int index)
{
    RefPtr<TableCell> cell = cellAt(index);
    if (!cell && !spareCells_.empty()) {
        cell = spareCells_.back();
        spareCells_.pop_back();
    }
    if (!cell)
        cell = source_.makeCell();
    cells_[index] = cell;
    cell->index_ = index;
    cell->setSize(rects_[index].size);
    // The rect starts at the bottom-left corner, but a position is that of the anchor: a 600 by 80
    // cell anchored at its middle is moved by (300, 40).
    cell->setPosition(rects_[index].origin + cell->size().at(cell->anchor()));
    if (!cell->parent())
        content()->addChild(cell);
    source_.fillCell(*cell, index);
}

void TableView::retireCell(int index)
{
    // Done while cellAt() still finds the cell, so that the handler hears that the highlight is
    // off.
    if (index == highlighted_)
        highlight(-1);
    const auto entry = cells_.extract(index);
    if (!entry)
        return;
    entry.mapped()->index_ = -1;
    entry.mapped()->removeFromParent();
    spareCells_.push_back(entry.mapped());
}

int TableView::indexAt(Vec2 world) const
{
    const Vec2 point = content()->toLocal(world);
    for (const auto& entry : cells_)
        if (cellRect(entry.first).contains(point) && entry.first < source_.count())
            return entry.first;
    return -1;
}

void TableView::highlight(int index)
{
    // highlighted_ already holds the new row when the handlers run.
    if (const RefPtr<TableCell> previous = cellAt(std::exchange(highlighted_, index)))
        fire(onHighlight_, *previous, false);
    if (const RefPtr<TableCell> cell = cellAt(index))
        fire(onHighlight_, *cell, true);
}

void TableView::handleTouch(TouchPhase phase)
{
    const int index = indexAt(touch().position);
    if (phase == TouchPhase::Began)
        return highlight(pressStoppedFling() ? -1 : index);
    // Compared before highlight(-1) clears highlighted_. Once the finger has left the pressed row,
    // coming back to it gives no tap.
    const bool onPressedRow = index == highlighted_;
    if (phase != TouchPhase::Moved || !onPressedRow)
        highlight(-1);
    if (const RefPtr<TableCell> cell = cellAt(index); cell && onPressedRow && phase == TouchPhase::Ended)
        fire(onCellTap_, *cell);
}

void TableView::onExit()
{
    ScrollView::onExit();
    // Forgotten without telling the handler.
    highlighted_ = -1;
}

} // namespace engine
