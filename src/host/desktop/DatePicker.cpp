/*
 * Shows a calendar of one month at a time and hands the chosen day to a callback as day/month/year
 * text. The constructor reads the optional bounds and picks the first month; setUp builds the
 * widgets once, and layOutMonth refills them whenever showMonth changes month_. The bounds decide
 * both which arrows are visible and which days can be pressed. A choice removes the picker before
 * the callback runs.
 */
#include "host/desktop/DatePicker.h"

#include "base/Text.h"
#include "core/Z708LanguageManager.h"
#include "engine/Widgets.h"

#include <fmt/format.h>

#include <charconv>

using namespace engine;
using namespace std::chrono;

namespace {

constexpr Size kPanel{560, 560};
constexpr Size kCell{66, 52};
constexpr float kColumnStep = 70;
constexpr float kRowStep = 58;
constexpr float kFirstRowY = 350;
constexpr Color kTitleColour{242, 198, 90};
constexpr Color kDayColour{255, 246, 224};
constexpr Color kSundayColour{255, 140, 120};

std::vector<std::string> split(std::string_view text, char separator)
{
    std::vector<std::string> parts;
    for (std::size_t start = 0;;) {
        // For the last part end is npos, and substr cuts the oversized length at the end of the
        // text. An empty text therefore gives one empty part, not an empty list.
        const std::size_t end = text.find(separator, start);
        parts.emplace_back(text.substr(start, end - start));
        if (end == text.npos)
            return parts;
        start = end + 1;
    }
}

/// 0 for Monday.
unsigned weekdayFromMonday(year_month_day day)
{
    // The library counts from Sunday as 0, so adding 6 modulo 7 moves Monday from 1 to 0 and
    // Sunday from 0 to 6.
    return (weekday(sys_days(day)).c_encoding() + 6) % 7;
}

} // namespace

// Takes day, month and year in that order, with or without leading zeros, so 5/3/2010 is the fifth
// of March. Spaces and trailing text are refused.
std::optional<DatePicker::Day> DatePicker::readDay(std::string_view text)
{
    int parts[3] = {};
    const char* at = text.data();
    const char* const end = text.data() + text.size();
    for (int i = 0; i < 3; ++i) {
        const auto [next, error] = std::from_chars(at, end, parts[i]);
        // The first two numbers must each be followed by a slash, which the step below skips. The
        // third may stop anywhere; the comparison with end after the loop rejects what is left
        // over.
        if (error != std::errc() || next == at || (i < 2 && (next == end || *next != '/')))
            return std::nullopt;
        at = i < 2 ? next + 1 : next;
    }
    const Day day{std::chrono::year(parts[2]), std::chrono::month(static_cast<unsigned>(parts[1])),
                  std::chrono::day(static_cast<unsigned>(parts[0]))};
    // ok() catches days that the month lacks, such as 31/02/2010.
    if (at != end || parts[0] < 1 || parts[1] < 1 || !day.ok())
        return std::nullopt;
    return day;
}

std::string DatePicker::writeDay(Day day)
{
    return fmt::format("{:02}/{:02}/{:04}", static_cast<unsigned>(day.day()), static_cast<unsigned>(day.month()),
                       static_cast<int>(day.year()));
}

// Text without a comma sets only the earliest day, and ",31/12/2010" only the latest. A part that
// cannot be read leaves its side open.
std::pair<std::optional<DatePicker::Day>, std::optional<DatePicker::Day>> DatePicker::readBounds(std::string_view text)
{
    const std::size_t comma = text.find(',');
    if (comma == text.npos)
        return {readDay(text), std::nullopt};
    return {readDay(text.substr(0, comma)), readDay(text.substr(comma + 1))};
}

DatePicker::DatePicker(std::string_view bounds, Day today, Chosen chosen) : chosen_(std::move(chosen))
{
    std::tie(earliest_, latest_) = readBounds(bounds);
    // Bounds given in reverse are exchanged, because with the earliest after the latest offers
    // would refuse every day.
    if (earliest_ && latest_ && *latest_ < *earliest_)
        std::swap(earliest_, latest_);
    // Today is moved to the nearest bound when it lies outside: with a latest day of 31/12/2010
    // and a later today, the picker opens on December 2010.
    Day start = today;
    if (latest_ && start > *latest_)
        start = *latest_;
    if (earliest_ && start < *earliest_)
        start = *earliest_;
    month_ = start.year() / start.month();
}

void DatePicker::setUp()
{
    add<ColorLayer>({.z = -1}, colors::kBlack.withAlpha(160));
    blockInput();
    auto* panel = add<NineSlice>({.at = center()}, "ui/panel.png", kPanel);
    panel->add<Label>({.at = {kPanel.width / 2, kPanel.height - 36}}, Z708::Core::tr("date_picker_title"), kBoldFont,
                      28, kTitleColour);
    title_ = panel->add<Label>({.at = {kPanel.width / 2, kPanel.height - 88}}, "", kBoldFont, 26, kDayColour);
    back_ = panel->add<Button>({.at = {70, kPanel.height - 88}, .name = "earlier"}, "ui/round_left.png");
    back_->setPressZoom();
    back_->onClick([this] { showMonth(month_ - months(1)); });
    on_ = panel->add<Button>({.at = {kPanel.width - 70, kPanel.height - 88}, .name = "later"}, "ui/round_right.png");
    on_->setPressZoom();
    on_->onClick([this] { showMonth(month_ + months(1)); });

    // Seven columns have six steps between them: (560 - 6 * 70) / 2 puts the first at 70 and the
    // last at 490, which centres the grid.
    const float left = (kPanel.width - 6 * kColumnStep) / 2;
    const std::vector<std::string> names = split(Z708::Core::tr("date_picker_days"), ',');
    // The names come from a translated list, so a shorter one leaves the remaining columns without
    // a heading.
    for (std::size_t column = 0; column < 7 && column < names.size(); ++column)
        panel->add<Label>({.at = {left + static_cast<float>(column) * kColumnStep, kFirstRowY + 48}}, names[column],
                          kBoldFont, 20, column == 6 ? kSundayColour : kTitleColour);
    for (int cell = 0; cell < kCells; ++cell) {
        auto* button = panel->add<Button>({.at = {left + static_cast<float>(cell % 7) * kColumnStep,
                                                  kFirstRowY - static_cast<float>(cell / 7) * kRowStep}},
                                          "ui/key_dark.png", "ui/key_dark_pressed.png", "ui/key_disabled.png");
        button->setSliced();
        button->setSize(kCell);
        cells_.push_back(button);
    }
    auto* close = panel->add<Button>(
        {.at = {kPanel.width - 6, kPanel.height - 6}, .anchor = anchors::kTopRight, .name = "close"}, "btn_close.png");
    close->onClick([this] { removeFromParent(); });
    listenToBackKey([this] {
        removeFromParent();
        return true;
    });
    // This has to come last, since it writes to the title, both arrows and the cells made above.
    layOutMonth();
}

void DatePicker::showMonth(year_month month)
{
    month_ = month;
    // Until setUp has made the title there is nothing to lay out; the month is only stored, and
    // setUp draws it.
    if (title_)
        layOutMonth();
}

bool DatePicker::canGoBack() const
{
    // The last day of the previous month is enough to tell whether any of it is allowed. With an
    // earliest day of 15/03/2010, April can go back because 31 March is later, but March cannot.
    return !earliest_ || (month_ - months(1)) / last >= *earliest_;
}

bool DatePicker::canGoOn() const
{
    // The mirror of canGoBack: the next month is reachable if its first day is not past the
    // latest.
    return !latest_ || (month_ + months(1)) / 1 <= *latest_;
}

bool DatePicker::offers(Day day) const
{
    return day.ok() && (!earliest_ || day >= *earliest_) && (!latest_ || day <= *latest_);
}

void DatePicker::layOutMonth()
{
    title_->setText(text::fill(Z708::Core::tr("date_picker_month"), static_cast<unsigned>(month_.month()),
                               static_cast<int>(month_.year())));
    back_->setVisible(canGoBack());
    on_->setVisible(canGoOn());
    // Cells before the first weekday stay hidden. September 2024 starts on a Sunday, so first is 6
    // and its 30 days take cells 6 to 35. A month of 31 days starting on a Sunday needs 37 cells.
    const unsigned first = weekdayFromMonday(month_ / 1);
    const unsigned days = static_cast<unsigned>((month_ / last).day());
    for (unsigned cell = 0; cell < cells_.size(); ++cell) {
        Button* button = cells_[cell];
        const bool inMonth = cell >= first && cell < first + days;
        button->setVisible(inMonth);
        if (!inMonth)
            continue;
        const unsigned dayOfMonth = cell - first + 1;
        const bool offered = offers(month_ / dayOfMonth);
        button->setTitle(std::to_string(dayOfMonth), {kRegularFont, 24, cell % 7 == 6 ? kSundayColour : kDayColour});
        button->setEnabled(offered);
        // The handler keeps only the day number; choose joins it with month_ at the time of the
        // press.
        button->onClick([this, dayOfMonth] { choose(dayOfMonth); });
    }
}

Button* DatePicker::cellOf(unsigned dayOfMonth) const
{
    // The inverse of the numbering in layOutMonth: in a month that starts on a Sunday, day 15 is
    // cell 20. Only the size of the grid is checked, so a day beyond the end of the month can give
    // a hidden cell.
    const unsigned index = weekdayFromMonday(month_ / 1) + dayOfMonth - 1;
    return index < cells_.size() ? cells_[index] : nullptr;
}

void DatePicker::choose(unsigned dayOfMonth)
{
    const Day day = month_ / dayOfMonth;
    if (!offers(day))
        return;
    // Removal may destroy this picker and its members, so the callback and the answer are copied
    // to locals first and no member is touched afterwards.
    const Chosen chosen = chosen_;
    const std::string answer = writeDay(day);
    removeFromParent();
    chosen(answer);
}
