/*
 * Follows one drawn card at three seats through a single timeline: it fades, sooner at the bottom
 * than at the sides, and later the row is laid again. The checks run at about 0.2, 0.35 and 1.45
 * seconds after the push, so changing one advance moves those after it.
 */
#include "ui/tables/phom/ControlUI.h"

#include "support/Driver.h"

#include <gtest/gtest.h>

namespace {

class SeatArea : public testing::Test, public Driver {
protected:
    SeatArea()
    {
        start([] { Layouts::getInstance()->setTranslator(tr); });
    }
};

TEST_F(SeatArea, ADrawnCardFadesBySeatAndTheHandIsLaidAgainAfterIt)
{
    Node* scene = showEmptyScene();
    ControlUI* bottom = scene->add<Control0>({});
    ControlUI* right = scene->add<Control1>({});
    ControlUI* left = scene->add<Control3>({});
    for (ControlUI* area : {bottom, right, left})
        area->pushControl(7, PhomRow::Hand);
    // Looks the front card up afresh each time, so no check relies on the same node surviving the
    // new layout.
    const auto drawn = [](const ControlUI* area) { return area->handRow().cards.front(); };

    advance(0.2F);
    EXPECT_LT(drawn(bottom)->opacity(), 255) << "the bottom seat fades it from 0.1 s";
    EXPECT_EQ(drawn(right)->opacity(), 255) << "the side seats keep it whole until 0.25 s";
    EXPECT_EQ(drawn(left)->opacity(), 255);
    advance(0.15F);
    EXPECT_EQ(drawn(right)->opacity(), 0);
    EXPECT_EQ(drawn(left)->opacity(), 0);

    const float atDrawPoint = drawn(right)->x();
    advance(1.1F);
    EXPECT_NE(drawn(right)->x(), atDrawPoint) << "a second after it arrived, the hand row is laid again";
    EXPECT_EQ(right->handRow().size(), 1);
}

} // namespace
