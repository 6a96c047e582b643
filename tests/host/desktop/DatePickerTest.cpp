/*
 * Checks the calendar with which the desktop host answers a request for a date. Dates travel as
 * day/month/year text, and the bounds as two such dates with a comma between them. Some tests put
 * a picker straight into the scene and collect its answers in the fixture; the last goes through
 * PlatformHelper, where the calendar is looked for after a step of the stage and the day reaches a
 * listener.
 */
#include "host/desktop/DatePicker.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/Button.h"
#include "fixtures/TemporaryHome.h"
#include "host/desktop/DesktopPlatformHelper.h"
#include "recording/RecordingScreen.h"

#include <gmock/gmock.h>

namespace {

using namespace std::chrono;

class HostCalendar : public testing::Test {
protected:
    HostCalendar()
    {
        home.addAsset("lang/language_vi.json", R"({"date_picker_title":"day","date_picker_month":"%d/%d",
            "date_picker_days":"2,3,4,5,6,7,8"})");
        PlatformHelper::install(std::make_unique<DesktopPlatformHelper>());
    }

    DatePicker* show(std::string_view bounds, DatePicker::Day today)
    {
        // The picker belongs to the scene, and the returned pointer is only borrowed. Its answers
        // are collected in the fixture, so they outlast a picker that has closed.
        return engine::stage().scene()->add<DatePicker>(bounds, today,
                                                        [this](const std::string& day) { answers.push_back(day); });
    }

    TemporaryHome home;
    RefPtr<RecordingScreen> screen = RecordingScreen::show();
    std::vector<std::string> answers;
};

TEST_F(HostCalendar, ReadsAndWritesDaysAsTheWebServiceDoes)
{
    // Reading accepts days and months without a leading zero, and writing adds it, so 5/3/2026
    // comes back as 05/03/2026. The day must exist, which is why 29 February passes in 2028 and
    // not in 2027, and text after the year spoils the date.
    const struct {
        const char* text;
        const char* read; // written back; empty for no day
    } cases[] = {
        {"05/03/2026", "05/03/2026"}, {"5/3/2026", "05/03/2026"}, {"29/02/2028", "29/02/2028"}, {"29/02/2027", ""},
        {"31/04/2026", ""},           {"2026-03-05", ""},         {"05/03/2026x", ""},          {"", ""},
        {"00/03/2026", ""},
    };
    for (const auto& [text, read] : cases) {
        const auto day = DatePicker::readDay(text);
        EXPECT_EQ(day ? DatePicker::writeDay(*day) : "", read) << text;
    }
    // Either side of the comma may be empty, which leaves that end open.
    const auto [earliest, latest] = DatePicker::readBounds(",");
    EXPECT_FALSE(earliest || latest) << "no bounds";
    EXPECT_EQ(DatePicker::writeDay(*DatePicker::readBounds("01/12/2026,").first), "01/12/2026");
}

TEST_F(HostCalendar, OffersOnlyTheDaysWithinTheBoundsAndAnswersTheOneTapped)
{
    // Today, 1 March 2027, lies after the last permitted day, so the picker opens on the month of
    // that day, January 2027, and cannot go further.
    DatePicker* picker = show("10/11/2026,05/01/2027", 2027y / March / 1);
    EXPECT_EQ(picker->month(), 2027y / January) << "today is after the bounds";
    EXPECT_FALSE(picker->canGoOn());
    EXPECT_TRUE(picker->canGoBack());
    // The bounds are inclusive: 5 January can be chosen and 6 January cannot.
    EXPECT_TRUE(picker->cellOf(5)->isEnabled());
    EXPECT_FALSE(picker->cellOf(6)->isEnabled());
    EXPECT_EQ(picker->cellOf(1)->title(), "1");

    picker->showMonth(2026y / November);
    EXPECT_FALSE(picker->canGoBack());
    EXPECT_FALSE(picker->cellOf(9)->isEnabled());
    EXPECT_TRUE(picker->cellOf(10)->isEnabled());
    // This goes past the disabled cell, so choose itself has to check the bounds.
    picker->choose(9);
    EXPECT_TRUE(answers.empty()) << "a day outside the bounds is no answer";
    picker->choose(10);
    EXPECT_THAT(answers, testing::ElementsAre("10/11/2026"));
    EXPECT_FALSE(picker->parent()) << "it closes with its answer";
}

TEST_F(HostCalendar, TheHostsRequestOpensOneCalendarWhoseDayComesBack)
{
    struct : IDatePickerCallback {
        void datepicker(const std::string& day) override { days.push_back(day); }
        std::vector<std::string> days;
    } listener;
    PlatformHelper::getInstance()->setDatePickerListener(&listener);
    PlatformHelper::getInstance()->callPlatform(PlatformRequest::PickDate, ",");
    // The second request comes before the stage has moved, so it must not lead to a second
    // calendar even then.
    PlatformHelper::getInstance()->callPlatform(PlatformRequest::PickDate, ",");
    engine::stage().step(0);
    int calendars = 0;
    DatePicker* picker = nullptr;
    for (const auto& child : engine::stage().scene()->children())
        if (auto* found = dynamic_cast<DatePicker*>(child.get())) {
            ++calendars;
            picker = found;
        }
    ASSERT_EQ(calendars, 1) << "one at a time";
    picker->choose(1);
    ASSERT_EQ(listener.days.size(), 1U);
    // Without bounds the month depends on the day of the run, so only the day's part of the date
    // is compared.
    EXPECT_EQ(listener.days[0].substr(0, 3), "01/");
    // The listener is a local variable, so the host has to let go of it before the test ends.
    PlatformHelper::getInstance()->dropDatePickerListener(&listener);
}

} // namespace
