/*
 * Puts two disabled text boxes where a layout has placeholder panels and fills them through
 * setDays() or from the host's date picker. pick() notes the box and sends the bounds to the host;
 * the answer enters at datepicker() and reaches changeDate() after a delay. setUp() creates the
 * boxes, so it must have run before a day is read or written.
 */
#include "ui/guild/DateRangeForm.h"

namespace {

constexpr int kLongestText = 25;
constexpr float kFontSize = 28;

} // namespace

EditBox* addFormBox(Node& place, std::string_view name)
{
    // The place must already hang under a parent, because the box becomes its sibling and not its
    // child.
    Node& parent = *place.parent();
    const Rect rect = place.bounds();
    auto* box = parent.add<EditBox>({.at = rect.center(), .z = 3, .name = std::string(name)}, rect.size, "v1.png");
    box->setTextStyle({kRegularFont, kFontSize, colors::kWhite});
    box->setPlaceholderStyle({kRegularFont, kFontSize, colors::kWhite});
    box->setMaxLength(kLongestText);
    box->setAlignment(Align::Center);
    return box;
}

DateRangeForm::DateRangeForm(Node& startPlace, Node& endPlace) : startPlace_(startPlace), endPlace_(endPlace) {}

void DateRangeForm::setUp()
{
    start_ = addFormBox(startPlace_, "fromDay");
    end_ = addFormBox(endPlace_, "toDay");
    // Only the picker and the server write the days.
    start_->setEnabled(false);
    end_->setEnabled(false);
    PlatformHelper::getInstance()->setDatePickerListener(this);
}

DateRangeForm::~DateRangeForm()
{
    PlatformHelper::getInstance()->dropDatePickerListener(this);
}

void DateRangeForm::setBounds(std::string earliest, std::string latest)
{
    earliest_ = std::move(earliest);
    latest_ = std::move(latest);
}

void DateRangeForm::pick(Box box)
{
    // The answer carries only a date, so the box has to be remembered here for changeDate().
    target_ = box;
    PlatformHelper::getInstance()->callPlatform(PlatformRequest::PickDate, bounds());
}

void DateRangeForm::setDays(std::string_view start, std::string_view end)
{
    start_->setText(start);
    end_->setText(end);
}

void DateRangeForm::datepicker(const std::string& date)
{
    // The date is captured by value, because the caller's string may be gone when the callback
    // runs.
    after(kWriteDelay, [this, date] { changeDate(date); });
}

void DateRangeForm::changeDate(const std::string& date)
{
    logs::debug("------------------date = {}", date);
    box(target_).setText(date);
}

void DateRangeOverlay::setUpOverlay(std::string_view layoutName)
{
    setSize(size_);
    layout_ = add<Layout>({.anchor = anchors::kBottomLeft}, layoutName);
    layout_->setSize(size_);
    blockInput();
    listenToBackKey([this] {
        removeFromParent();
        return true;
    });
    // PanelInput is the parent of both placeholders, so the boxes become siblings of the form.
    dates_ = layout_->get("Panel/PanelInput")
                 ->add<DateRangeForm>(*layout_->get("Panel/PanelInput/panel_fromDay"),
                                      *layout_->get("Panel/PanelInput/panel_fromTo"));
}
