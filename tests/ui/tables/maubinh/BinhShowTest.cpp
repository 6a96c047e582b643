/*
 * Checks the timetable of a result show against hand-written tables. A helper turns result types
 * and finished flags into the JSON that the model parser reads, and planShow makes the steps and
 * their times from that model. Each case then compares the whole step list and the delay of the
 * gold.
 */
#include "ui/tables/maubinh/BinhShow.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace {

using S = ShowStep;

/// One "rs" row a player: [type, total, 0, special, aces, sweep, chi1, chi2, chi3, name], with "rul" from `finished`.
ShowPlan plan(const std::vector<std::pair<int, bool>>& typeAndFinished, int sweep = 0, const std::string& own = "p1")
{
    std::string rows, cards, finished;
    for (std::size_t i = 0; i < typeAndFinished.size(); ++i) {
        const auto [type, done] = typeAndFinished[i];
        // Only the first row carries the sweep as given and the others its negative: with sweep 3
        // and two players the rows hold 3 and -3. Names count from p1, so the default `own` is the
        // first row.
        rows += fmt::format("{}[{},0,0,0,0,{},0,0,0,\"p{}\"]", i ? "," : "", type, i == 0 ? sweep : -sweep, i + 1);
        cards += fmt::format("{}[]", i ? "," : "");
        finished += fmt::format("{}{}", i ? "," : "", done);
    }
    const auto result = Z708::Core::parseModel<Z708::Core::BinhViewAllModel>(
        fmt::format(R"({{"rs":[{}],"lc":[{}],"rul":[{}]}})", rows, cards, finished));
    return planShow(*result, own);
}

TEST(BinhShow, TimesEachStepByTheKindOfResult)
{
    // The Chi steps appear only where at least two finished hands of type 0 are left; three
    // special hands among four leave one. The gold does not follow Totals by a fixed gap: Totals
    // at 15 gives 18, at 7 gives 9, and at 10 in the last case also 9.
    const struct {
        const char* story;
        ShowPlan plan;
        std::vector<TimedStep> steps;
        float gold;
    } cases[] = {
        {"four normal hands",
         plan({{0, true}, {0, true}, {0, true}, {0, true}}),
         {{0, S::NotFinished}, {3, S::Chi1}, {7, S::Chi2}, {11, S::Chi3}, {15, S::Totals}},
         18},
        {"with a sweep",
         plan({{0, true}, {0, true}}, 3),
         {{0, S::NotFinished}, {3, S::Chi1}, {7, S::Chi2}, {11, S::Chi3}, {15, S::Sweeps}, {18, S::Totals}},
         20},
        {"one special hand among four",
         plan({{0, true}, {12, true}, {0, true}, {0, true}}),
         {{0, S::NotFinished},
          {3, S::AllCards},
          {4, S::SpecialAmounts},
          {6, S::Chi1},
          {9, S::Chi2},
          {12, S::Chi3},
          {15, S::Totals}},
         18},
        {"three special hands among four",
         plan({{0, true}, {12, true}, {13, true}, {10, true}}),
         {{0, S::NotFinished}, {3, S::AllCards}, {4, S::SpecialAmounts}, {7, S::Totals}},
         9},
        {"nobody arranged, the own hand among them",
         plan({{0, false}, {0, false}}),
         {{0, S::NotFinished}, {0, S::OwnCards}, {3, S::AllCards}, {7, S::Totals}},
         9},
        {"a special hand and a sweep, no comparison",
         plan({{14, true}, {0, true}}, 2),
         {{0, S::NotFinished}, {3, S::AllCards}, {4, S::SpecialAmounts}, {7, S::Sweeps}, {10, S::Totals}},
         9},
    };
    for (const auto& [story, plan, steps, gold] : cases) {
        EXPECT_EQ(plan.steps, steps) << story;
        EXPECT_EQ(goldDelay(plan), gold) << story;
    }
}

} // namespace
