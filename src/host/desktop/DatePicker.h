#pragma once

#include "engine/scene/Layer.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class Label;
} // namespace engine

/// The host's own calendar, for the requests of a day: a month at a time, from Monday, the days outside the bounds
/// it was given shown but not offered. A tapped day is the answer, written "dd/mm/yyyy" as the web service reads the
/// days; shutting it answers nothing.
class DatePicker : public engine::Layer {
public:
    using Day = std::chrono::year_month_day;
    using Chosen = std::function<void(const std::string& day)>;
    /// On the running scene.
    static constexpr int kTag = 4271;
    static constexpr int kCells = 42;

    /// "dd/mm/yyyy" (one digit of day or month does); nothing for anything else.
    static std::optional<Day> readDay(std::string_view text);
    static std::string writeDay(Day day);
    /// "earliest,latest", either of which may be empty, as the request gives them.
    static std::pair<std::optional<Day>, std::optional<Day>> readBounds(std::string_view text);

    /// Opens at the month of `today`, brought within the bounds.
    DatePicker(std::string_view bounds, Day today, Chosen chosen);

    std::chrono::year_month month() const { return month_; }
    void showMonth(std::chrono::year_month month);
    /// Whether the month before or after holds a day that may be picked.
    bool canGoBack() const;
    bool canGoOn() const;
    /// Whether the day may be picked.
    bool offers(Day day) const;
    /// As a tap on that day of the month shown.
    void choose(unsigned dayOfMonth);
    /// The cell of that day of the month shown.
    engine::Button* cellOf(unsigned dayOfMonth) const;

protected:
    void setUp() override;

private:
    void layOutMonth();

    std::optional<Day> earliest_;
    std::optional<Day> latest_;
    std::chrono::year_month month_;
    Chosen chosen_;
    engine::Label* title_ = nullptr;
    engine::Button* back_ = nullptr;
    engine::Button* on_ = nullptr;
    std::vector<engine::Button*> cells_;
};
