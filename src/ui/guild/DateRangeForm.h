#pragma once

#include "core/platform/PlatformHelper.h"
#include "ui/framework/Ui.h"
#include "ui/framework/panes/WebReplies.h"

#include <string>
#include <string_view>

/// The two days of a search: boxes that the player cannot type in, filled by the server's default range and by the
/// host's date picker, which is asked with the bounds that the server gave ("," without them). A picked day goes into
/// the box of the last calendar button a tenth of a second later, on the main loop. While it exists the form is the
/// one that hears the picker.
class DateRangeForm : public Node, public IDatePickerCallback {
public:
    enum Box { kStart = 0, kEnd = 1 };
    static constexpr float kWriteDelay = 0.1F;

    /// The boxes take the places of the two panels, in their parents.
    DateRangeForm(Node& startPlace, Node& endPlace);
    ~DateRangeForm() override;

    void setBounds(std::string earliest, std::string latest);
    /// "earliest,latest", as the host is asked.
    std::string bounds() const { return earliest_ + "," + latest_; }
    /// Asks the host for a day for that box.
    void pick(Box box);
    Box target() const { return target_; }
    void setDays(std::string_view start, std::string_view end);
    std::string start() const { return start_->text(); }
    std::string end() const { return end_->text(); }
    EditBox& box(Box box) const { return box == kStart ? *start_ : *end_; }

    void datepicker(const std::string& date) override;
    /// Writes the day into the box being picked for.
    void changeDate(const std::string& date);

protected:
    void setUp() override;

private:
    Node& startPlace_;
    Node& endPlace_;
    EditBox* start_ = nullptr;
    EditBox* end_ = nullptr;
    Box target_ = kStart;
    std::string earliest_;
    std::string latest_;
};

/// A box over a placeholder panel of a guild form, in the panel's parent: its size and place, white text of 28
/// centred, at most 25 letters.
EditBox* addFormBox(Node& place, std::string_view name);

/// A search between two days that lies over the whole guild dialog, on its layout, until its close button or the back
/// key.
class DateRangeOverlay : public Node, public ScopedWebListener {
public:
    DateRangeForm& dates() const { return *dates_; }
    Layout& layout() const { return *layout_; }

protected:
    DateRangeOverlay(int guildId, Size size) : guildId_(guildId), size_(size) {}
    /// Lays the layout over the size, blocks what lies under it and puts the day form on its two placeholders.
    void setUpOverlay(std::string_view layoutName);
    int guildId() const { return guildId_; }

private:
    int guildId_;
    Size size_;
    Layout* layout_ = nullptr;
    DateRangeForm* dates_ = nullptr;
};
