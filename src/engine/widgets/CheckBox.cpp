/*
 * Toggles a mark over a box when a touch ends, and joins such boxes into a group with one
 * selection. A touched option first toggles itself, then its change handler calls `choose`, which
 * sets the group's boxes anew.
 */
#include "engine/widgets/CheckBox.h"

namespace engine {

CheckBox::CheckBox(Picture box, Picture mark) : ImageView(std::move(box)), mark_(std::move(mark))
{
    setTouchable(true);
}

void CheckBox::setChecked(bool checked)
{
    checked_ = checked;
    invalidate();
}

void CheckBox::handleTouch(TouchPhase phase)
{
    if (phase != TouchPhase::Ended)
        return;
    setChecked(!checked_);
    fire(onChange_, checked_);
}

void CheckBox::draw(Canvas& canvas)
{
    drawFilling(canvas, picture(), enabledTint());
    if (!checked_)
        return;
    // The mark grows with the box: if a box picture 40 high is drawn 60 high, a mark of 20 becomes
    // 30.
    const Size markSize = mark_.size() * (picture().empty() ? 1 : height() / picture().size().height);
    canvas.drawPicture(mark_, {center() - markSize.center(), markSize}, {.color = enabledTint()});
}

CheckBox* RadioGroup::addOption(const Placement& placement, Picture box, Picture mark)
{
    auto* option = add<CheckBox>(placement, std::move(box), std::move(mark));
    const int index = static_cast<int>(options_.size());
    option->onChange(guarded([this, index](bool) { choose(index); }));
    options_.emplace_back(option);
    if (index == 0)
        select(0);
    return option;
}

void RadioGroup::select(int index)
{
    selected_ = index >= 0 && index < std::ssize(options_) ? index : -1;
    for (int i = 0; i < std::ssize(options_); ++i)
        options_[i]->setChecked(i == selected_);
}

void RadioGroup::choose(int index)
{
    // Touching the chosen option has just unchecked it, so `select` must run even without a
    // change.
    const bool changed = index != selected_;
    select(index);
    if (changed)
        fire(onChange_, index);
}

} // namespace engine
