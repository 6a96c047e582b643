/*
 * Deals hands into the fan of the own player and checks their order, their angles, and how touches
 * raise, report and lower cards. The fixture's deal() hooks one listener up to both callbacks,
 * deals and waits for the fan to open; tests then touch points taken from the cards themselves.
 * Further tests cover the removal of cards, the touch outline read from JSON, and the choice of a
 * picture by id.
 */
#include "ui/framework/FrameworkTest.h"
#include "ui/tables/chan/NodeCard.h"

namespace {

class Listener : public IGetListenCardSelected, public IGetXoeBaiSuccess {
public:
    // Keeps each report as a list of its own, so a test can check the last one as well as how many
    // came.
    void onListenCardSelected(std::vector<int> ids) override { reports.push_back(std::move(ids)); }
    void onXoeBaiSuccess() override { ++opened; }

    std::vector<CardIds> reports;
    int opened = 0;
};

class HandFan : public FrameworkTest {
protected:
    NodeCard& deal(const CardIds& ids)
    {
        hand = screen->add<NodeCard>({.at = {340, 0}});
        // The listener is set before the deal, so that the opening of this very hand is counted.
        // The wait after chiabai lets the cards reach their final angles, which pointOn relies on.
        hand->setIGetListenCardSelected(&listener);
        hand->setIGetXoeBaiSuccess(&listener);
        hand->chiabai(ids);
        advance(1.2F);
        return *hand;
    }

    /// A point high on the card, which the cards to its right do not cover.
    Vec2 pointOn(int id, float share = 0.85F) const
    {
        // The id must be in the hand, since the card found is used straight away. The point is a
        // fifth of the width from the left edge, on the strip that a right-hand neighbour leaves
        // open, and is turned with the card by toWorld.
        const CardChan* card = *std::ranges::find(hand->cards(), id, &CardChan::getIDCardChan);
        return card->toWorld(Vec2(card->width() * 0.2F, card->height() * share));
    }

    bool raised(int id) const
    {
        // A card is raised by moving its anchor below its foot, which draws the picture further
        // out from the pivot. The limit of -0.15 lies a little short of the -0.2 used for a raised
        // card in the outline test.
        return (*std::ranges::find(hand->cards(), id, &CardChan::getIDCardChan))->anchor().y < -0.15F;
    }

    NodeCard* hand = nullptr;
    Listener listener;
};

TEST_F(HandFan, OpensSortedAndSpreadAboutThePivot)
{
    deal({13, 12, 14, 50, 33, 32, 0, 4});
    EXPECT_EQ(listener.opened, 1);
    // 12, 13 and 14 show the same picture, but a chắn takes two of them: 13 and 14 pair up, and
    // the 12 left over makes a cạ with 50. 0 and 4 match nothing and go last.
    EXPECT_EQ(hand->cardIds(), (CardIds{32, 33, 13, 14, 12, 50, 0, 4}))
        << "chi chi, the chắn, the cạ, then loose cards";
    EXPECT_NEAR(hand->cards().front()->rotation(), -45, 0.01);
    EXPECT_NEAR(hand->cards().back()->rotation(), 45, 0.01);
    EXPECT_EQ(hand->groups().chanPairs, (LogicGameChan::Groups{{13, 14}}));

    hand->clearAllCard();
    hand->chiabai({});
    advance(1.2F);
    EXPECT_EQ(listener.opened, 2) << "an empty deal opens too";
    hand->chiabai({5});
    advance(1.2F);
    // A single card has no neighbour to spread from and stands upright.
    EXPECT_NEAR(hand->cards().front()->rotation(), 0, 0.01);

    // Twenty cards keep the full step, opened and laid again alike: the outer ones turn past the horizontal.
    hand->clearAllCard();
    hand->chiabai({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19});
    advance(1.2F);
    // The first pass reads the fan as it opened. The second reads it right after updateCard, with
    // no time passed, so laying the cards again has to set the angles at once.
    for (int laid = 0; laid < 2; ++laid) {
        EXPECT_NEAR(hand->cards().front()->rotation(), -122.142853F, 0.01) << laid;
        EXPECT_NEAR(hand->cards().back()->rotation(), 122.142853F, 0.01) << laid;
        hand->updateCard();
    }
}

TEST_F(HandFan, ATouchSelectsOneCardInTurnAndASlideSelectsWhatItCrosses)
{
    deal({0, 8, 16, 24, 40, 48, 56, 64});
    // setIsSelect has not been called yet, so this is a tap out of turn.
    tapAt(pointOn(0));
    EXPECT_FALSE(raised(0)) << "out of turn a tap only marks the card";
    EXPECT_TRUE(listener.reports.empty());

    hand->setIsSelect(true);
    tapAt(pointOn(8));
    screenshot("chan-hand-selected");
    EXPECT_TRUE(raised(8));
    ASSERT_FALSE(listener.reports.empty());
    EXPECT_EQ(listener.reports.back(), CardIds{8});
    tapAt(pointOn(16));
    EXPECT_FALSE(raised(8)) << "touching another card lowers the first";
    EXPECT_EQ(hand->selectedIds(), CardIds{16});
    // The count is taken before the second tap on 16. The last report would read the same after a
    // repeated one, so comparing ids would not show it.
    const std::size_t reports = listener.reports.size();
    tapAt(pointOn(16));
    EXPECT_FALSE(raised(16));
    EXPECT_TRUE(hand->selectedIds().empty());
    EXPECT_EQ(listener.reports.size(), reports) << "unselecting is not told";

    hand->setIsSelect(false);
    // Out of turn a slide does report the cards it crosses, unlike a tap. The last report is the
    // card under the finger at the end, 56.
    drag(pointOn(24), pointOn(56));
    EXPECT_EQ(listener.reports.back(), CardIds{56}) << "each card crossed is selected in turn";
    EXPECT_TRUE(std::ranges::none_of(hand->cards(), [](const CardChan* card) { return card->anchor().y < -0.15F; }))
        << "lifting the finger out of turn lowers everything";

    tapAt({5, 600});
    EXPECT_EQ(screen->heard.back(), "tapped") << "a touch beside the cards reaches the screen";
}

TEST_F(HandFan, ForgetsRemovedCardsAndTheirGroups)
{
    deal({13, 14, 0, 36, 90});
    hand->setIsSelect(true);
    tapAt(pointOn(13));
    // Removed right after the tap, while the card is still selected and half of a chắn. Selection
    // and groups both have to forget it, or later steps would refer to a card that has left the
    // hand.
    hand->pop1Card(13);
    EXPECT_TRUE(hand->selectedIds().empty());
    EXPECT_TRUE(hand->groups().chanPairs.empty()) << "no warning may name the chắn that is gone";
    advance(1.5F); // a held card that has gone is not lifted
    // 77 was not dealt; an unknown id in the list is passed over and the others still go. Asked
    // for such a card, the hand answers the zero position and angle 0.
    hand->popListCard({0, 36, 77});
    EXPECT_EQ(hand->cardIds(), (CardIds{14, 90}));
    EXPECT_TRUE(hand->groups().caPairs.empty());
    EXPECT_EQ(hand->getPosCard(77), Vec2());
    EXPECT_EQ(hand->getRotationCard(77), 0);
}

TEST_F(HandFan, TheTouchOutlineFollowsTheCardAndNeedsItsFile)
{
    deal({0});
    CardChan& card = *hand->cards().front();
    ASSERT_TRUE(card.hasBody());
    const Vec2 inside = card.toWorld(Vec2(card.width() / 2, card.height() / 2));
    EXPECT_TRUE(card.hitsWorld(inside));
    card.setAnchor({0.5F, -0.2F});
    // Local y runs from the foot of the picture, so -4 is just below it and 4 just inside. Both
    // points are converted after the anchor has moved, which shows that the outline moved along.
    EXPECT_FALSE(card.hitsWorld(card.toWorld(Vec2(card.width() / 2, -4)))) << "below the raised card";
    EXPECT_TRUE(card.hitsWorld(card.toWorld(Vec2(card.width() / 2, 4))));

    MyBodyParser parser;
    // All three are valid JSON, so parse succeeds; the lack of a usable CardBody shows in
    // bodyFormJson alone. In the second, rigidBodies is an object instead of a list.
    for (const char* file : {R"({})", R"({"rigidBodies": {}})", R"({"rigidBodies": [{"name": "Other"}]})"}) {
        ASSERT_TRUE(parser.parse(file));
        EXPECT_FALSE(parser.bodyFormJson(65, "CardBody")) << file;
    }
    ASSERT_TRUE(parser.parse(R"({"rigidBodies": [{"name": "CardBody", "polygons": [[{"x": 0, "y": 0},
        {"x": 1, "y": 0}, {"x": 1, "y": 1.5}]]}]})"));
    const auto body = parser.bodyFormJson(100, "CardBody");
    ASSERT_TRUE(body);
    // Both coordinates are multiplied by the width of 100, so the height 1.5 becomes 150. The
    // slanted side is y = 1.5x: at x 90 it reaches 135, so y 20 is inside; at x 10 it reaches 15,
    // so y 140 is outside.
    EXPECT_EQ(body->polygons.front(), (std::vector<Vec2>{{100, 150}, {100, 0}, {0, 0}})) << "reversed, in widths";
    EXPECT_TRUE(body->contains({90, 20}));
    EXPECT_FALSE(body->contains({10, 140}));
}

TEST(ChanCards, PicturesByIdAndSuit)
{
    // 67 and 68 lie on either side of the border between two suits. 100 and -1 have no face and
    // share one picture.
    const struct {
        int id;
        const char* frame;
    } cases[] = {{32, "chi.png"},    {0, "2_van.png"},   {67, "9_vann.png"},
                 {68, "2_sach.png"}, {100, "matup.png"}, {-1, "matup.png"}};
    for (const auto& [id, frame] : cases)
        EXPECT_EQ(CardChan::frameOf(id), frame) << id;
}

} // namespace
