/*
 * Throws, collects, pays and hands out chips on an empty scene and reads back where they stand and
 * how visible they are. Flights and fades run on time, so a test starts a move, steps the clock
 * with advance() and then looks. Chips that have reached the bank or an owner stay listed in their
 * pile, which is how their end places can be read. The last test checks the stacking rule on its
 * own, without a scene.
 */
#include "ui/tables/housebet/ChipPiles.h"

#include "support/Driver.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* kChip = "res/xito/1.png";
constexpr Vec2 kBank{568, 700};
constexpr Vec2 kMine{568, -100};
constexpr Vec2 kOthers{1000, 50};
constexpr long long kOwnId = 7;

class ChipPilesTest : public testing::Test, public Driver {
protected:
    void SetUp() override
    {
        start([this] {
            pictures().loadSheet("card.plist");
            layer = showEmptyScene();
        });
    }

    std::vector<Vec2> positions(const std::vector<RefPtr<Sprite>>& chips) const
    {
        std::vector<Vec2> at;
        for (const RefPtr<Sprite>& chip : chips)
            at.push_back(chip->position());
        return at;
    }

    Node* layer = nullptr;
};

TEST_F(ChipPilesTest, TheBankTakesFromTheLosersPaysTheWinnersAndHandsTheirChipsBack)
{
    ChipPiles piles(*layer, 2);
    piles.throwChip(0, kChip, {568, -10}, {{100, 100}}, kOwnId);
    piles.throwChip(0, kChip, kOthers, {{100, 105}}, 8);
    piles.throwChip(1, kChip, kOthers, {{300, 100}}, ChipPiles::kNoOwner, 0.2F);
    advance(0.8F);
    EXPECT_EQ(positions(piles.staked(0)), (std::vector<Vec2>{{100, 100}, {100, 105}}));
    EXPECT_EQ(positions(piles.staked(1)), (std::vector<Vec2>{{300, 100}}));

    // Just spot 1 matches, so its chip flies to the bank while those of spot 0 must not move.
    piles.collect([](int spot) { return spot == 1; }, kBank);
    advance(0.6F);
    EXPECT_EQ(positions(piles.staked(1)), (std::vector<Vec2>{kBank}));
    EXPECT_EQ(positions(piles.staked(0)), (std::vector<Vec2>{{100, 100}, {100, 105}}));

    // Each staked chip gets one paid chip, placed from its index and the staked chip: (100, 100)
    // gives (115, 100). Index 1 is told to fade.
    piles.pay(0, kBank, [](int paid, const Sprite& staked) {
        return ChipPiles::Landing{staked.position() + Vec2(15, 0), paid >= 1};
    });
    ASSERT_EQ(piles.paid(0).size(), 2U);
    EXPECT_EQ(piles.paid(0)[0]->position(), kBank);
    advance(0.6F);
    EXPECT_EQ(positions(piles.paid(0)), (std::vector<Vec2>{{115, 100}, {115, 105}}));
    EXPECT_EQ(piles.paid(0)[0]->opacity(), 255);
    EXPECT_EQ(piles.paid(0)[1]->opacity(), 0) << "the paid chip past the pile's top fades";
    EXPECT_EQ(piles.paid(0)[1]->picture().name(), kChip);

    // Each owner's chips fade over their own time once they arrive.
    piles.handOut(0, [](long long owner) {
        return owner == kOwnId ? ChipPiles::Handover{kMine, 0.8F} : ChipPiles::Handover{kOthers, 0.2F};
    });
    advance(0.6F);
    EXPECT_EQ(positions(piles.staked(0)), (std::vector<Vec2>{kMine, kOthers}));
    EXPECT_EQ(positions(piles.paid(0)), (std::vector<Vec2>{kMine, kOthers}));
    // By now the fade of 0.2 seconds is over and that of 0.8 is not. The 0.6 seconds further down
    // make it 0.9 since this check began, enough for both.
    advance(0.3F);
    EXPECT_EQ(piles.staked(0)[1]->opacity(), 0);
    EXPECT_EQ(piles.paid(0)[1]->opacity(), 0);
    EXPECT_GT(piles.staked(0)[0]->opacity(), 0) << "the longer fade is still under way";
    EXPECT_GT(piles.paid(0)[0]->opacity(), 0);
    advance(0.6F);
    EXPECT_EQ(piles.staked(0)[0]->opacity(), 0);

    // Paying again forgets the earlier paid chips.
    piles.pay(0, kBank, [](int, const Sprite&) { return ChipPiles::Landing{{0, 0}}; });
    EXPECT_EQ(piles.paid(0).size(), 2U);
}

TEST_F(ChipPilesTest, CancelledBetsTakeOnlyTheirThrowersChipsAndClearingTakesAll)
{
    ChipPiles piles(*layer, 3);
    for (const long long owner : {kOwnId, 8LL, kOwnId})
        piles.throwChip(2, kChip, kOthers, {{10, 10}}, owner);
    piles.pay(2, kBank, [](int, const Sprite&) { return ChipPiles::Landing{{0, 0}}; });
    layer->add<Sprite>({.name = "phinh"}, kChip); // one that no pile lists

    // Three staked chips, three paid and the loose one make seven nodes. Taking the two that user
    // 7 staked leaves five, so the paid chips stay.
    piles.removeOwner(2, kOwnId);
    ASSERT_EQ(piles.staked(2).size(), 1U);
    // The tag carries the owner's id.
    EXPECT_EQ(piles.staked(2)[0]->tag(), 8);
    EXPECT_EQ(std::ranges::count_if(layer->children(), [](const auto& node) { return node->name() == "phinh"; }), 5);

    // The loose chip has to go as well, so emptying the lists alone is not enough.
    piles.clear();
    EXPECT_TRUE(piles.staked(2).empty());
    EXPECT_TRUE(piles.paid(2).empty());
    EXPECT_EQ(layer->child("phinh"), nullptr);
}

TEST(StackedLanding, PilesTenHighInThreeColumnsAndFadesWhatIsAbove)
{
    const Vec2 base{100, 200};
    const struct {
        int count;
        Vec2 at;
        bool fades;
    } cases[] = {
        {0, {100, 200}, false},  {6, {100, 230}, false}, {9, {100, 245}, false}, {10, {130, 200}, false},
        {29, {160, 245}, false}, {30, {160, 245}, true}, {31, {160, 245}, true},
    };
    for (const auto& [count, at, fades] : cases) {
        // A chip stands 5 above the one before, a column 30 to the right of the last. Count 29 is
        // row 9 of the third column: (100 + 2 * 30, 200 + 9 * 5) = (160, 245). From 30 on the
        // place stays there and the chip fades.
        const ChipPiles::Landing landing = stackedLanding(base, count, 30);
        EXPECT_EQ(landing.at, at) << count;
        EXPECT_EQ(landing.fades, fades) << count;
    }
}

} // namespace
