#include "ui/framework/panes/DropDown.h"

namespace {

constexpr std::string_view kGrowTimer = "grow";
constexpr int kRowTag = 123;
/// Clear of the rim.
constexpr float kTextInset = 14;

} // namespace

std::vector<DropDown::Entry> DropDown::chosenFirst(const std::vector<Entry>& entries, const Entry& chosen)
{
    std::vector<Entry> shown{chosen};
    for (const Entry& entry : entries)
        if (entry.text != chosen.text)
            shown.push_back(entry);
    return shown;
}

DropDown::DropDown(Style style, std::vector<Entry> entries)
    : style_(style), entries_(std::move(entries)), shown_(entries_)
{
    const Size size = style_.size;
    setSize(size);
    background_ =
        add<NineSlice>({.at = {0, size.height}, .anchor = anchors::kTopLeft}, "createroom/gamble_box.png", size);
    list_ = add<TableView>({.anchor = anchors::kBottomLeft, .z = 1}, Size(size.width, rowHeight()), Direction::Vertical,
                           FillOrder::TopDown);
    list_->setBounces(false);
    list_->setSource({
        // Closed, the list is its chosen row alone, which does not scroll.
        .count =
            [this] { return open_ || isMoving() ? static_cast<int>(shown_.size()) : std::min<int>(shown_.size(), 1); },
        .cellSize = [this](int) { return Size(style_.size.width, rowHeight()); },
        .makeCell =
            [this] {
                auto* cell = make<TableCell>();
                const bool centred = style_.centred;
                cell->add<Label>({.anchor = centred ? anchors::kCenter : anchors::kLeft, .tag = kRowTag}, "",
                                 kRegularFont, style_.fontSize);
                return cell;
            },
        .fillCell =
            [this](TableCell& cell, int index) {
                auto* label = cell.child<Label>(kRowTag);
                label->setText(shown_[index].text);
                label->setPosition({style_.centred ? cell.width() / 2 : kTextInset, cell.height() / 2});
            },
    });
    list_->onCellTap([this](TableCell& cell) { tapped(cell.index()); });
    list_->setEnabled(false);
    fitList(size.height);

    // Over the closed list, so that a tap on the chosen entry opens it.
    opener_ = add<Widget>({.anchor = anchors::kBottomLeft, .z = 2}, size);
    onTap(opener_, [this] { expand(true); });
    if (style_.arrow)
        add<Sprite>({.at = {size.width - 5, size.height / 2}, .anchor = anchors::kRight, .z = 3},
                    "createroom/arrow.png");
    listenToTouches({.began = [this](const Touch& touch) { return touchBegan(touch); }});
}

void DropDown::expand(bool open)
{
    if (open == open_)
        return;
    open_ = open;
    list_->setEnabled(open);
    opener_->setVisible(!open);
    if (!hasTimer(kGrowTimer))
        everyFrame(kGrowTimer, [this](float seconds) { grow(seconds); });
    if (onExpand_)
        onExpand_(open);
}

bool DropDown::isMoving() const
{
    return hasTimer(kGrowTimer);
}

void DropDown::choose(int id)
{
    const auto found = std::ranges::find(entries_, id, &Entry::id);
    if (found != entries_.end()) {
        shown_ = chosenFirst(entries_, *found);
        list_->reload();
    }
}

float DropDown::listHeight() const
{
    return background_->height();
}

void DropDown::grow(float seconds)
{
    const float closed = style_.size.height;
    float height = background_->height() * (1 + style_.growthRate * (open_ ? seconds : -seconds));
    const bool done = open_ ? height >= style_.openHeight : height <= closed;
    if (done) {
        height = open_ ? style_.openHeight : closed;
        stopTimer(kGrowTimer);
    }
    fitList(height);
}

void DropDown::fitList(float height)
{
    background_->setSize({style_.size.width, height});
    // The rows fill the list below the header's rim, and the list grows down from the header.
    const float rows = std::max(height - (style_.size.height - rowHeight()), rowHeight());
    list_->setSize({style_.size.width, rows});
    list_->setPosition({0, style_.size.height - height + (height - rows) / 2});
    list_->reload();
}

void DropDown::tapped(int index)
{
    if (index < 0 || index >= static_cast<int>(shown_.size()))
        return;
    playClick();
    const Entry entry = shown_[index];
    shown_ = chosenFirst(entries_, entry);
    list_->reload();
    expand(false);
    if (onChoose_)
        onChoose_(entry);
}

bool DropDown::touchBegan(const Touch& touch)
{
    if (open_ && !background_->hitTest(touch.position))
        expand(false);
    return false;
}
