/*
 * Turns a match result into a timetable for the show, without touching the screen or keeping
 * state. One pass over the entries sets the plan's flags, and these choose between a short
 * timeline and one that compares the three chi. The steps are appended in order of time, and the
 * gold's delay is then read from the same flags.
 */
#include "ui/tables/maubinh/BinhShow.h"

using namespace Z708::Core;

ShowPlan planShow(const BinhViewAllModel& result, const std::string& ownName)
{
    ShowPlan plan;
    int normal = 0, special = 0;
    const auto& entries = result.getItemMatch();
    for (const RefPtr<BinhItemViewAllModel>& entry : entries) {
        plan.anySpecialHand = plan.anySpecialHand || entry->getTypeAutoWin() != 0;
        plan.anySweep = plan.anySweep || entry->getChiSapHam() != 0;
        normal += entry->getIsAlreadyBinh() && entry->getTypeAutoWin() == 0;
        special += entry->getTypeAutoWin() != 0;
        if (!entry->getIsAlreadyBinh() && entry->getUserName() == ownName)
            plan.ownUnarranged = true;
    }
    // With four entries, three special hands leave a single normal one and nothing to compare (3
    // >= 3), while two still leave a pair (2 < 3). Without special hands the comparison is dropped
    // only if nobody arranged a hand.
    plan.skipCompare = plan.anySpecialHand ? special >= static_cast<int>(entries.size()) - 1 : normal == 0;

    auto& steps = plan.steps;
    const auto add = [&](float at, ShowStep step) { steps.push_back({at, step}); };
    add(0, ShowStep::NotFinished);
    if (plan.ownUnarranged)
        add(0, ShowStep::OwnCards);
    float end = 0;
    if (plan.anySpecialHand) {
        add(3, ShowStep::AllCards);
        add(4, ShowStep::SpecialAmounts);
        if (plan.skipCompare) {
            end = 7;
        } else {
            add(6, ShowStep::Chi1);
            add(9, ShowStep::Chi2);
            add(12, ShowStep::Chi3);
            end = 15;
        }
    } else if (plan.skipCompare) {
        add(3, ShowStep::AllCards);
        end = 7;
    } else {
        add(3, ShowStep::Chi1);
        add(7, ShowStep::Chi2);
        add(11, ShowStep::Chi3);
        end = 15;
    }
    if (plan.anySweep) {
        // Sweeps take the slot of the totals and push these back by 3: after a compared show they
        // run at 15 and the totals at 18.
        add(end, ShowStep::Sweeps);
        end += 3;
    }
    add(end, ShowStep::Totals);
    return plan;
}

float goldDelay(const ShowPlan& plan)
{
    // `skipCompare` is tested first, so a show without comparison gives 9 whatever `anySweep`
    // says.
    return plan.skipCompare ? 9 : plan.anySweep ? 20 : 18;
}
