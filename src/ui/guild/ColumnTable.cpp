/*
 * Builds the shared frame of the result tables: a layout, a list placed over or inside it, and
 * labels for totals. `setUp` must run before anything else touches the layout or the list.
 * Scrolling goes through `followScroll`, and a change of state ends in `doExpand`, which resizes
 * the list and hides or shows the search panel. The rows themselves belong to the derived
 * template, reached here through `clearRows`.
 */
#include "ui/guild/ColumnTable.h"

#include "ui/framework/Money.h"

#include <fmt/format.h>

ColumnRow::ColumnRow(std::string_view layout, bool screenSized)
{
    layout_ = add<Layout>({.anchor = anchors::kBottomLeft}, layout);
    if (screenSized)
        layout_->setSize(stage().size());
}

void ColumnRow::setColumns(int number, const std::vector<Column>& columns)
{
    layout_->get("PanelResult/Panel_2")->setVisible(number % 2 != 0);
    for (const Column& column : columns)
        layout_->get<Label>(fmt::format("PanelResult/Panel_0_0_0/{}/T", column.panel))->setText(column.text);
}

void ColumnRow::highlight(bool on)
{
    layout_->get("PanelResult/hightlight")->setVisible(on);
}

std::string ColumnRow::columnText(std::string_view panel) const
{
    return layout_->get<Label>(fmt::format("PanelResult/Panel_0_0_0/{}/T", panel))->text();
}

// The cast to double keeps amounts exact up to 2^53; larger ones may be rounded.
std::string goldColumn(long long amount)
{
    return formatGold(static_cast<double>(amount)) + " G";
}

ColumnTableBase::ColumnTableBase(int kind, Size paneSize, Size expandedSize, Look look) : BaseBHLayer(kind), look_(look)
{
    normalSize_ = paneSize;
    expandedSize_ = expandedSize;
}

void ColumnTableBase::setUp()
{
    setSize(normalSize_);
    layout_ = add<Layout>({.anchor = anchors::kBottomLeft}, look_.layout);
    layout_->setSize(normalSize_);
    Node* area = layout_->get("PanelResult/Panel_0_1_0");
    if (look_.listInLayout)
        list_ = area->add<TableView>({.anchor = anchors::kBottomLeft, .tag = 97}, area->size(), Direction::Vertical,
                                     FillOrder::TopDown);
    else
        list_ = add<TableView>({.at = area->position() + layout_->get("PanelResult")->position(),
                                .anchor = anchors::kBottomLeft,
                                .z = 1,
                                .tag = 97},
                               area->size(), Direction::Vertical, FillOrder::TopDown);
    if (look_.scrollUnfolds)
        list_->onScroll([this] { scrolled(); });
}

void ColumnTableBase::scrolled()
{
    followScroll(*list_, list_->size().height);
}

// Relies on `Panel_Find` and `Panel_KetQua` under `PanelMain`, which `setUp` doesn't look up.
// Folding takes the list's size from the latter, not from the area it was created with.
void ColumnTableBase::doExpand()
{
    if (isExpanded()) {
        list_->setSize(expandedSize_);
        setSize(expandedSize_);
        layout_->get("PanelMain/Panel_Find")->setVisible(false);
    } else {
        list_->setSize(layout_->get("PanelMain/Panel_KetQua")->size());
        setSize(normalSize_);
        layout_->get("PanelMain/Panel_Find")->setVisible(true);
    }
}

// Labels that aren't named keep their text, so an empty list of totals changes nothing.
void ColumnTableBase::setTotals(const std::vector<std::pair<std::string_view, std::string>>& totals)
{
    for (const auto& [label, text] : totals)
        layout_->get<Label>(fmt::format("PanelResult/{}", label))->setText(text);
}

std::string ColumnTableBase::total(std::string_view label) const
{
    return layout_->get<Label>(fmt::format("PanelResult/{}", label))->text();
}

// Acts on the release only. The rows go, but the totals keep their last text.
void ColumnTableBase::onButtonTouch(TouchPhase phase)
{
    if (phase != TouchPhase::Ended)
        return;
    clearRows();
    playClick();
}
