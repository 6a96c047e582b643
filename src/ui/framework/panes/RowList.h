#pragma once

#include "ui/framework/Ui.h"

#include <memory>
#include <vector>

/// The rows of a table or grid as a list of items: each cell holds one `Row` as its child with the tag 123, made
/// on the cell's first use and filled again for whatever item the cell shows next. The items are the list's own
/// copy, so the table can outlive the screen that filled it.
///
///     RowList<TopDaiGiaInfo, TopDaiGiaItemCell> rows_{*table, {1106, 70},
///         [](TopDaiGiaItemCell& row, const TopDaiGiaInfo& rich, int index) { row.setdata(rich); row.setSTT(index); }};
///     rows_.setItems(reply.listData);
template <class Item, class Row>
class RowList {
public:
    static constexpr int kRowTag = 123;
    using Fill = std::function<void(Row& row, const Item& item, int index)>;
    using MakeRow = std::function<Row*()>;

    /// A grid is a table with lanes (`GridView`). Every cell is `cellSize`, and its row is placed at its bottom left.
    RowList(
        TableView& table, Size cellSize, Fill fill, MakeRow makeRow = [] { return make<Row>(); })
        : table_(&table), state_(std::make_shared<State>())
    {
        table.setSource({
            .count = [state = state_] { return static_cast<int>(state->items.size()); },
            .cellSize = [cellSize](int) { return cellSize; },
            .makeCell =
                [makeRow = std::move(makeRow)] {
                    auto* cell = make<TableCell>();
                    cell->addChild(makeRow(), {.tag = kRowTag});
                    return cell;
                },
            .fillCell =
                [state = state_, fill = std::move(fill)](TableCell& cell, int index) {
                    fill(*cell.child<Row>(kRowTag), state->items[index], index);
                },
        });
    }

    /// Shows them from the top.
    void setItems(std::vector<Item> items)
    {
        state_->items = std::move(items);
        table_->reload();
    }
    const std::vector<Item>& items() const { return state_->items; }
    /// The row that shows the item at `index`; null when it is out of view.
    Row* rowAt(int index) const
    {
        TableCell* cell = table_->cellAt(index);
        return cell ? cell->child<Row>(kRowTag) : nullptr;
    }
    /// A tap on a row that no button in it took.
    void onTap(std::function<void(const Item& item, int index)> handler)
    {
        table_->onCellTap([state = state_, handler = std::move(handler)](TableCell& cell) {
            if (cell.index() >= 0 && cell.index() < static_cast<int>(state->items.size()))
                handler(state->items[cell.index()], cell.index());
        });
    }

private:
    struct State {
        std::vector<Item> items;
    };

    TableView* table_;
    std::shared_ptr<State> state_;
};
