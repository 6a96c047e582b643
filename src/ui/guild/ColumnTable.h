#pragma once

#include "ui/framework/panes/RowList.h"
#include "ui/framework/panes/WebReplies.h"
#include "ui/guild/BangHoiDialog_renew.h"
#include "webservice/ApiTags.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// One row of a column table, from its layout: under "PanelResult", the band of odd rows ("Panel_2"), the highlight
/// ("hightlight") and, in "Panel_0_0_0", one panel a column whose label "T" shows the column's text.
class ColumnRow : public Node {
public:
    struct Column {
        std::string_view panel;
        std::string text;
    };

    /// A row whose layout root takes the screen's size keeps its inner panel at its bottom left.
    ColumnRow(std::string_view layout, bool screenSized);

    /// `number` is the row's own number, as the server counts; the band shows when it is odd.
    void setColumns(int number, const std::vector<Column>& columns);
    void highlight(bool on);
    /// The text shown in a column.
    std::string columnText(std::string_view panel) const;
    Layout& layout() const { return *layout_; }

    /// The position of the row in its table.
    int position = 0;

private:
    Layout* layout_;
};

/// "1.234.567 G", the way the histories write an amount.
std::string goldColumn(long long amount);

/// A list of results under a header of columns, with the totals that its layout shows under the list. It asks for
/// nothing: it fills itself from the replies of its tags, whoever asked, and a refused search empties it.
class ColumnTableBase : public BaseBHLayer, public ScopedWebListener {
public:
    static constexpr float kRowHeight = 60;

    struct Look {
        const char* layout;
        /// Where the list goes: on the table itself, or inside the layout's list panel.
        bool listInLayout = false;
        /// Whether a scroll near the end unfolds the table.
        bool scrollUnfolds = true;
    };

    ColumnTableBase(int kind, Size paneSize, Size expandedSize, Look look);

    TableView& list() const { return *list_; }
    Layout& layout() const { return *layout_; }
    /// The text of a total label of the layout.
    std::string total(std::string_view label) const;
    /// A tap on a row that no button in it took.
    virtual void onRowTap(int /*index*/) {}
    /// Empties the list, as no widget asks for.
    void onButtonTouch(TouchPhase phase);

protected:
    void setUp() override;
    void doExpand() override;
    void setTotals(const std::vector<std::pair<std::string_view, std::string>>& totals);
    virtual void clearRows() = 0;

private:
    void scrolled();

    Look look_;
    Layout* layout_ = nullptr;
    TableView* list_ = nullptr;
};

/// A column table of one reply model, whose rows are `Cell`s filled by `Cell::setItem`.
template <class Reply, class Cell>
class ColumnTable : public ColumnTableBase {
public:
    using Item = typename decltype(Reply::listData)::value_type;

    ColumnTable(int kind, Size paneSize, Size expandedSize, Look look, std::vector<ApiTag<Reply>> tags)
        : ColumnTableBase(kind, paneSize, expandedSize, look), tags_(std::move(tags))
    {}

    const std::vector<Item>& items() const { return rows_->items(); }
    Cell* rowAt(int index) const { return rows_->rowAt(index); }

    void onWebserviceSuccess(const std::string& api, WebReply* reply) override
    {
        for (const ApiTag<Reply>& tag : tags_)
            if (Reply* answer = tag.match(api, reply)) {
                app().hideLoading();
                // A refused search has no rows and no totals, and shows as such.
                setTotals(totalsOf(*answer));
                rows_->setItems(answer->listData);
                return;
            }
    }

protected:
    void setUp() override
    {
        ColumnTableBase::setUp();
        rows_.emplace(list(), Size(list().size().width, kRowHeight), [](Cell& cell, const Item& item, int index) {
            cell.position = index;
            cell.setItem(*item);
        });
        list().onCellHighlight(
            [](TableCell& cell, bool on) { cell.template child<Cell>(RowList<Item, Cell>::kRowTag)->highlight(on); });
        rows_->onTap([this](const Item&, int index) {
            playClick();
            onRowTap(index);
        });
    }
    virtual std::vector<std::pair<std::string_view, std::string>> totalsOf(const Reply&) const { return {}; }
    void clearRows() override { rows_->setItems({}); }

private:
    std::vector<ApiTag<Reply>> tags_;
    std::optional<RowList<Item, Cell>> rows_;
};
