#pragma once

#include "engine/widgets/ScrollView.h"

#include <map>
#include <vector>

namespace engine {

/// A row of a table. The table places it, gives it its size, and uses it again for other rows.
class TableCell : public Node {
public:
    TableCell() { setPassesOpacity(true); }

    /// The row that it shows now; -1 while it shows none. A button in a row asks for this when it is clicked.
    int index() const { return index_; }

private:
    friend class TableView;
    int index_ = -1;
};

struct TableSource {
    std::function<int()> count;
    std::function<Size(int index)> cellSize;
    /// Makes an empty cell.
    std::function<TableCell*()> makeCell;
    /// Shows a row on a cell that may have shown another. The cell already has its size and index.
    std::function<void(TableCell& cell, int index)> fillCell;
};

enum class FillOrder { BottomUp, TopDown };

/// A list that has cells only for the rows in view.
///
///     auto* list = add<TableView>(Size(600, 400), Direction::Vertical, FillOrder::TopDown);
///     list->setRows<MailRow>(mails_, {600, 80}, [](MailRow& row, const Mail& mail) { row.show(mail); });
///     list->onCellTap([this](TableCell& cell) { open(mails_[cell.index()]); });
class TableView : public ScrollView {
public:
    /// A horizontal table always fills from the left.
    explicit TableView(Size viewSize = {}, Direction direction = Direction::Vertical,
                       FillOrder order = FillOrder::BottomUp);

    /// Also reloads.
    void setSource(TableSource source);
    /// A source with one `Cell` of a fixed size for each element of `rows`, which must live as long as the table.
    template <class Cell = TableCell, class Rows, class Fill>
    void setRows(const Rows& rows, Size cellSize, Fill fill)
    {
        setSource({[&rows] { return static_cast<int>(rows.size()); }, [cellSize](int) { return cellSize; },
                   [] { return make<Cell>(); },
                   [&rows, fill](TableCell& cell, int index) { fill(static_cast<Cell&>(cell), rows[index]); }});
    }
    template <class Cell = TableCell, class Rows, class Fill>
    void setRows(const Rows&& rows, Size cellSize, Fill fill) = delete;
    /// Makes a grid, with this many columns if vertical and rows if horizontal. Takes effect with the next reload.
    void setLanes(int lanes) { lanes_ = std::max(lanes, 1); }

    /// Reads the source again, at once, and goes back to the top or the left.
    void reload() { readSource(0); }
    /// The same, staying as far from the top or the left as the view is.
    void reloadInPlace() { readSource(scrolled()); }
    /// Lets go of the cells that wait to be used again.
    void dropSpareCells() { spareCells_.clear(); }

    /// As of the last reload.
    int count() const { return static_cast<int>(rects_.size()); }
    /// Null for a row that is out of view.
    template <class Cell = TableCell>
    Cell* cellAt(int index) const
    {
        const auto found = cells_.find(index);
        return found == cells_.end() ? nullptr : dynamic_cast<Cell*>(found->second.get());
    }
    /// Where a row lies in the content; empty if there is none such.
    Rect cellRect(int index) const { return index >= 0 && index < count() ? rects_[index] : Rect(); }

    /// A row was pressed and released without a drag, and no widget in it took the touch.
    void onCellTap(std::function<void(TableCell& cell)> handler) { onCellTap_ = std::move(handler); }
    void onCellHighlight(std::function<void(TableCell& cell, bool on)> handler) { onHighlight_ = std::move(handler); }

protected:
    void onExit() override;
    void onViewChanged() override;
    void handleTouch(TouchPhase phase) override;

private:
    void readSource(float distance);
    /// Fills `lineStarts_` and `rects_`, and gives the content's size.
    Size measureCells();
    bool runsDownward() const { return direction() == Direction::Vertical && order_ == FillOrder::TopDown; }
    /// The first index in view, and the one after the last.
    std::pair<int, int> visibleRange() const;
    void showCell(int index);
    void retireCell(int index);
    int indexAt(Vec2 world) const;
    void highlight(int index);

    FillOrder order_;
    int lanes_ = 1;
    TableSource source_;

    /// Where each line of cells starts, from the edge at which the table fills, and at last where the content ends.
    std::vector<float> lineStarts_;
    int cellsPerLine_ = 1;
    std::vector<Rect> rects_;
    std::map<int, RefPtr<TableCell>> cells_;
    std::vector<RefPtr<TableCell>> spareCells_;
    bool cellsStale_ = false;

    int highlighted_ = -1;
    std::function<void(TableCell&)> onCellTap_;
    std::function<void(TableCell&, bool)> onHighlight_;
};

} // namespace engine
