/*
 * Lays cards into the areas beside the seats and checks where the played row puts them, how claim
 * countdowns fill, and how eaten groups look while they fly in and after. Opponents' areas come
 * from opponent(), which loads the layout of the seat; the own area also carries the hand. The
 * played row and the eaten groups are separate stores, read through discards() or rowIds() and
 * eatenIds().
 */
#include "ui/framework/FrameworkTest.h"
#include "ui/tables/chan/ChanSeatAreas.h"

namespace {

class SeatAreas : public FrameworkTest {
protected:
    // The seat number picks the layout file and is also given to setpos, so the two always agree.
    // One frame is run before the area is handed out.
    Control0Chan& opponent(int seat)
    {
        auto* area = screen->add<Control0Chan>({.at = {0, 200}}, fmt::format("control{}Chan.csb", seat));
        area->setpos(seat);
        area->setVIP(true);
        stepFrame();
        return *area;
    }

    static std::vector<float> xs(const controlUIChan& area)
    {
        // Places are relative to the row's own panel and come in the order of the row, so a row
        // filled from the right can begin with its largest x.
        std::vector<float> places;
        for (const CardChan* card : area.discards())
            places.push_back(card->x());
        return places;
    }
};

TEST_F(SeatAreas, RowsSpreadToTheirWidthFromTheirSide)
{
    Control0Chan& left = opponent(3);
    Control0Chan& right = opponent(1);
    left.pushOneCard(0, controlUIChan::kFromHand, 9);
    right.pushOneCard(0, controlUIChan::kFromHand, 9);
    EXPECT_EQ(xs(left), std::vector<float>{0});
    EXPECT_EQ(xs(right), std::vector<float>{right.discards().front()->parent()->width() - 43})
        << "filled from the right";
    const float width = left.discards().front()->parent()->width();

    left.pushListCard({4, 8, 12, 16, 20, 24, 28}, {8});
    // Seven cards join the one already there. At 43 apart, eight would need 7 * 43 + 43 = 344,
    // more than the row has, so the 7 gaps share the width that is left after one card's 43.
    EXPECT_FLOAT_EQ(left.discards().at(1)->x(), (width - 43) / 7) << "eight cards no longer fit 43 apart";
    // Card 8 is third in the row and was named in the second list, which marks it grey.
    EXPECT_EQ(left.discards().at(2)->color(), (Color{170, 170, 170}));
    EXPECT_EQ(left.countdownOf(4), nullptr) << "a rebuilt row has no countdowns";

    left.popOneCard(77);
    EXPECT_EQ(left.rowIds(), (CardIds{0, 4, 8, 12, 16, 20, 24, 28})) << "an id not in the row only lays it out";
    left.popOneCard(4);
    ASSERT_NE(left.countdownOf(0), nullptr) << "the others keep theirs";

    left.OnOff_borderCard(true);
    EXPECT_TRUE(left.highlight().isVisible());
    left.ClearCard();
    // Switched on again after the row was emptied: the request alone does not show the highlight,
    // a card has to be there too.
    left.OnOff_borderCard(true);
    EXPECT_FALSE(left.highlight().isVisible()) << "nothing to highlight in an empty row";
}

TEST_F(SeatAreas, EveryOpponentShowsItsEatenGroupsAtOneSize)
{
    std::vector<float> heights;
    for (const int seat : {1, 2, 3}) {
        Control0Chan& area = opponent(seat);
        area.pushListCardAn({44, 45}, 44);
        // Measured on the screen, so the scales of the card, its group and the whole seat area all
        // count. Card 45 is the one kept, not the one taken.
        const Rect card = area.find<CardChan>(45)->worldBounds();
        heights.push_back(card.size.height);
    }
    EXPECT_FLOAT_EQ(heights[2], heights[0]) << "the left seat's groups as the right seat's";
    EXPECT_FLOAT_EQ(heights[2], heights[1]) << "and the top seat's";
}

TEST_F(SeatAreas, AClaimCountdownFillsInItsTimeAndANullOneIsOver)
{
    Control0Chan& area = opponent(2);
    area.pushOneCard(0, controlUIChan::kFromHand, 9);
    area.pushOneCard(1, controlUIChan::kFromStock, 0);
    // The ring shows 30 until its first frame and then follows the time: 0.1 of 9 seconds is 10 /
    // 9 percent. A countdown of 0 seconds is full from the start.
    EXPECT_EQ(area.countdownOf(0)->percent(), 30);
    EXPECT_EQ(area.countdownOf(1)->percent(), 100);
    advance(0.1F);
    EXPECT_NEAR(area.countdownOf(0)->percent(), 10.0 / 9, 0.01);
    // Now 9.1 seconds have passed, a little over the 9 given. The ring stops at 100, and the node
    // that holds it is hidden.
    advance(9.0F);
    EXPECT_EQ(area.countdownOf(0)->percent(), 100);
    EXPECT_FALSE(area.countdownOf(0)->parent()->isVisible());
}

TEST_F(SeatAreas, AnEatenGroupOfNoCardsIsNoGroup)
{
    Control0Chan& area = opponent(2);
    // Both ways of adding a group get an empty list, and neither may leave an empty entry in front
    // of the real group that follows.
    area.pushListCardAn({}, 44);
    area.pushListCardAnWithEffect({}, 4, {568, 320});
    area.pushListCardAn({44, 45}, 44);
    EXPECT_EQ(area.eatenIds(), (std::vector<CardIds>{{44, 45}}));
}

TEST_F(SeatAreas, EatenGroupsShowTheTakenCardGrey)
{
    Control0Chan& area = opponent(2);
    area.pushListCardAn({44, 45}, 44);
    area.pushListCardAnWithEffect({4, 5, 6, 7}, 4, {568, 320});
    const auto* taken = area.find<CardChan>(4);
    const auto* kept = area.find<CardChan>(5);
    // Read before any time passes, so these are the starting states of the flight; after 0.3
    // seconds the taken card has shrunk to the panel's height less 36.
    EXPECT_LT((taken->toWorld(Vec2()) - Vec2(568, 320)).length(), 1) << "the taken card flies from the table";
    EXPECT_FLOAT_EQ(taken->scale(), taken->parent()->height() / taken->height()) << "at its size in the group";
    EXPECT_FLOAT_EQ(kept->scale(), 0.3F) << "the eater's own cards come small from the seat";
    advance(0.3F);
    EXPECT_FLOAT_EQ(taken->scale(), (taken->parent()->height() - 36) / taken->height());
    EXPECT_EQ(area.eatenIds(), (std::vector<CardIds>{{44, 45}, {4, 5, 6, 7}}));
    EXPECT_TRUE(area.discards().empty());

    auto* own = screen->add<ControlMeChan>();
    stepFrame();
    own->pushListCardAn({12, 13}, -1);
    own->hand().chiabai({0, 1, 2});
    advance(1.2F);
    // The row receives the card while the hand still holds it, and the hand lets go afterwards.
    own->pushOneCardWithEff(0, controlUIChan::kFromHand, 9);
    EXPECT_FLOAT_EQ(own->discards().back()->scale(), 1) << "a played card leaves the hand at full size";
    own->hand().pop1Card(0);
    own->pushOneCard(50, controlUIChan::kFromStock, 9);
    EXPECT_EQ(own->firstPlayedCard(), 0) << "the first card out of the hand, not from the stock";
    // The row holds 0 and 50, and of two cards the second counts as the middle one.
    EXPECT_EQ(own->getPosCard(77), own->getPosCard(50)) << "a card not in the row answers the middle one";
    own->showWarning("Bỏ chắn ăn chắn", 5.0F);
    EXPECT_TRUE(waitForText("Bỏ chắn ăn chắn", 1));
    const Node* warning = own->find<Node>("Panel_Warning");
    const Node* panel = warning->parent();
    // Drawing order is compared between children of one parent, so the shared parent is checked
    // before the z values.
    EXPECT_EQ(own->hand().parent(), panel->parent()) << "the fan beside the panel of the row, groups and warning";
    EXPECT_LT(own->hand().z(), panel->z()) << "and under it";
    screenshot("chan-seat-areas");
    advance(5.2F);
    own->showWarning("", false);
    EXPECT_FALSE(waitForText("Bỏ chắn ăn chắn", 0.1F));
}

} // namespace
