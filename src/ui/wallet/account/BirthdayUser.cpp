/*
 * Shows a drop-down picker: a box with the chosen value that grows downwards to reveal a list and
 * shrinks again. expand flips the state and starts the "grow" timer, and update then resizes the
 * box and list each frame until a limit is reached. Choosing a row or ending a touch outside
 * closes the picker. The touch listener is meant to exist only while the picker is open.
 */
#include "ui/wallet/account/BirthdayUser.h"

#include "ui/wallet/account/AccountForms.h"

namespace {

constexpr Size kNodeSize{220, 250};
constexpr Size kBoxSize{150, BirthdayUser::kClosedHeight};
constexpr Size kRowSize{160, 60};
// The share of the current height gained or lost per second, so the box moves faster the taller it
// is.
constexpr float kGrowthRate = 5;
constexpr float kFontSize = 25;

/// A row shows one value.
class BirthdayRow : public TableCell {
public:
    void show(int value)
    {
        // The label is made once and then reused, so showing another value in the same row only
        // changes its text.
        if (!label_)
            label_ = add<Label>({.at = {10, kRowSize.height / 2}, .anchor = {0, 0.5F}, .tag = 123}, "", kRegularFont,
                                kFontSize);
        label_->setText(std::to_string(value));
    }

private:
    Label* label_ = nullptr;
};

} // namespace

// The first value is kept unpadded here; expand(false) pads it before it reaches the label.
BirthdayUser::BirthdayUser(std::vector<int> values) : values_(std::move(values))
{
    if (!values_.empty())
        valueText_ = std::to_string(values_.front());
}

// The touch handlers capture this, so they must not outlive the picker.
BirthdayUser::~BirthdayUser()
{
    removeTouchEventListener();
}

void BirthdayUser::setUp()
{
    setSize(kNodeSize);
    box_ = add<NineSlice>({.at = {-20, -20}, .anchor = {0, 1}}, "createroom/gamble_box.png", kBoxSize);
    // The first value is shown only once the picker has been closed.
    label_ = add<Label>({.at = {-20 + 35, -20 - kBoxSize.height / 2}, .anchor = {0, 0.5F}}, tr("date"), kRegularFont,
                        kFontSize);
    list_ = add<TableView>({.at = {40, -100}, .anchor = {0, 0}, .tag = 1}, Size(170, 50), Direction::Vertical,
                           FillOrder::TopDown);
    list_->setRows<BirthdayRow>(values_, kRowSize, [](BirthdayRow& row, int value) { row.show(value); });
    list_->onCellTap([this](TableCell& cell) { choose(cell.index()); });
    list_->setEnabled(false);
    list_->setVisible(false);
}

std::string BirthdayUser::shownValue() const
{
    return label_->text();
}

// Calling it with the state it already has starts no animation but still renews or removes the
// listener, and a repeated close shows the padded value again.
void BirthdayUser::expand(bool open)
{
    if (open != expanded_) {
        // Visible during closing too; update hides the list once the box has shrunk fully.
        list_->setVisible(true);
        expanded_ = open;
        animating_ = true;
        everyFrame("grow", [this](float elapsed) { update(elapsed); });
        list_->setEnabled(open);
    }
    if (expanded_) {
        addTouchEventListener();
    } else {
        removeTouchEventListener();
        valueText_ = accountforms::twoDigits(valueText_);
        label_->setText(valueText_);
    }
    list_->reload();
}

// With elapsed 0.02 a step is a tenth of the height: 100 becomes 110 when opening or 90 when
// closing. Overshoot is clamped to the limit, where the timer stops.
void BirthdayUser::update(float elapsed)
{
    const float height = box_->height();
    float next = expanded_ ? height + kGrowthRate * elapsed * height : height - kGrowthRate * elapsed * height;
    if (expanded_ && next >= kOpenHeight) {
        next = kOpenHeight;
        stopTimer("grow");
        animating_ = false;
    } else if (!expanded_ && next <= kClosedHeight) {
        next = kClosedHeight;
        label_->setText(valueText_);
        stopTimer("grow");
        list_->setVisible(false);
        animating_ = false;
    }
    box_->setSize({box_->width(), next});
    // Keeps the list 25 inside the box at the sides and 30 at top and bottom. At height 200 the
    // box spans y -220 to -20 and the list -190 to -50.
    list_->setSize({box_->width() - 50, next - 60});
    list_->setPosition({box_->position().x + 25, 10 - next});
    list_->reloadInPlace();
}

void BirthdayUser::choose(int index)
{
    if (index < 0 || index >= std::ssize(values_))
        return;
    playClick();
    const int value = values_[static_cast<std::size_t>(index)];
    list_->reloadInPlace();
    // Closing writes the old value to the label, so the new one has to be stored after it. The
    // listener is called in between and still finds the old text in shownValue().
    if (expanded_)
        expand(false);
    if (listener_)
        listener_->onSelectBirthday(value, type_);
    valueText_ = accountforms::twoDigits(std::to_string(value));
    label_->setText(valueText_);
}

// Drops any earlier listener first, so repeated opening never leaves two.
void BirthdayUser::addTouchEventListener()
{
    removeTouchEventListener();
    touches_ =
        listenToTouches({.began =
                             [this](const Touch& touch) {
                                 if (box_->bounds().contains(toLocal(touch.position)))
                                     playClick();
                                 // Remembered so that a scroll which starts in the list and ends
                                 // outside it does not close the picker.
                                 touchBeganInList_ = list_->bounds().contains(toLocal(touch.position));
                                 return true;
                             },
                         .ended =
                             [this](const Touch& touch) {
                                 const Vec2 at = toLocal(touch.position);
                                 // As wide as the whole node, 220 against the box's 150, so a
                                 // touch ending just right of the box keeps it open.
                                 const Rect own(Vec2(-20, -20 - box_->height()), Size(kNodeSize.width, box_->height()));
                                 if (!box_->bounds().contains(at) && !own.contains(at) && !touchBeganInList_)
                                     expand(false);
                                 touchBeganInList_ = false;
                             }});
}

void BirthdayUser::removeTouchEventListener()
{
    // The id is zeroed as it is handed over, so a second call cannot remove the same listener
    // again.
    removeListener(std::exchange(touches_, 0));
}
