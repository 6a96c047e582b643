/*
 * Drives the birthday picker through real taps and simulated time, with the fixture itself as the
 * listener. Opening and folding are animated, so the tests advance the clock between steps.
 */
#include "ui/wallet/account/BirthdayUser.h"
#include "ui/framework/FrameworkTest.h"

#include <numeric>

namespace {

using testing::ElementsAre;

class BirthdayPicker : public FrameworkTest, public IMenuUpdateUserInfor {
protected:
    // Keeps value and type together, so picking 3 on a picker of type 2 is recorded as "3 2".
    void onSelectBirthday(int value, int type) override { chosen.push_back(fmt::format("{} {}", value, type)); }

    BirthdayUser* picker(std::vector<int> values)
    {
        auto* made = screen->add<BirthdayUser>({.at = {300, 500}}, std::move(values));
        made->setListener(this);
        made->setType(2);
        return made;
    }

    std::vector<std::string> chosen;
};

TEST_F(BirthdayPicker, ShowsItsTextUntilClosedThenThePaddedChoice)
{
    std::vector<int> days(31);
    std::iota(days.begin(), days.end(), 1);
    BirthdayUser* day = picker(days);
    EXPECT_EQ(day->shownValue(), tr("date"));

    day->expand(true);
    EXPECT_TRUE(day->isExpand());
    advance(1);
    day->expand(false);
    EXPECT_TRUE(day->isExpand()) << "still folding";
    // Closing without a choice already shows the first value, although no choice is reported.
    EXPECT_EQ(day->shownValue(), "01");
    advance(1);
    EXPECT_FALSE(day->isExpand());

    day->expand(true);
    advance(1);
    tapText("3");
    EXPECT_THAT(chosen, ElementsAre("3 2"));
    EXPECT_EQ(day->shownValue(), "03");
    advance(1);
    EXPECT_FALSE(day->isExpand());
}

TEST_F(BirthdayPicker, ATouchOutsideClosesItAndYearsStayWhole)
{
    BirthdayUser* year = picker({1990, 1991});
    year->expand(true);
    advance(1);
    // This point lies away from the picker at {300, 500}, so the touch folds it without choosing.
    tapAt({1000, 100});
    advance(1);
    EXPECT_FALSE(year->isExpand());
    EXPECT_EQ(year->shownValue(), "1990");
    EXPECT_TRUE(chosen.empty());
}

} // namespace
