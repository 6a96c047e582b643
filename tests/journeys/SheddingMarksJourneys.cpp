#include "journeys/SheddingJourney.h"
#include "ui/tables/tienlen/SheddingStyle.h"
#include "ui/tables/tienlen/TableEffects.h"

namespace {

struct View {
    int game;
    bool watching;
};

/// Puts every mark, medal and banner on each seat of a Tien Len or Sam Loc table, seen by a player or by a watcher, and
/// measures each from its seat: (x, y) is the seat's position, (w, h) its size, and the mark's own size is (mw, mh).
class SheddingMarks : public SheddingJourney, public testing::WithParamInterface<View> {
protected:
    static bool isSamLoc() { return GetParam().game == GameId::SamLoc; }

    void takePlace()
    {
        sandbox.setBotPace(std::chrono::hours(1));
        if (!GetParam().watching) {
            sitAtTable({.game = GetParam().game, .rules = isSamLoc() ? "0,0" : "1,0"},
                       {{"3s 4d", "5s 6d", "7s 8d", "9s 10d"}, 1});
            return;
        }
        join({.game = GetParam().game, .bots = 4});
        await("the deal", [this] { return served->isPlaying(); });
    }

    const Node& effectOn(int seat, std::string_view name) const
    {
        const auto found = find<TableEffects>()->children();
        const auto it = std::ranges::find_if(
            found, [&](const RefPtr<Node>& node) { return node->tag() == seat && node->name() == name; });
        if (it == found.end())
            throw std::runtime_error(fmt::format("no {} on seat {}", name, seat));
        return **it;
    }

    static void expectAt(const Node& node, Vec2 expected, std::string_view what, int seat)
    {
        EXPECT_NEAR(node.x(), expected.x, 0.01F) << what << " on seat " << seat;
        EXPECT_NEAR(node.y(), expected.y, 0.01F) << what << " on seat " << seat;
    }
};

INSTANTIATE_TEST_SUITE_P(Views, SheddingMarks,
                         testing::Values(View{GameId::TLMN, false}, View{GameId::TLMN, true},
                                         View{GameId::SamLoc, false}, View{GameId::SamLoc, true}),
                         [](const auto& view) {
                             return fmt::format("{}{}", view.param.game == GameId::SamLoc ? "SamLoc" : "TienLen",
                                                view.param.watching ? "Watched" : "Played");
                         });

// At their pictures' width the third button would lie over the own seat, so all three are 210 wide, 30 apart.
TEST_P(SheddingMarks, TheButtonsLieInARowBesideTheOwnSeat)
{
    takePlace();
    const engine::Rect own = seats().bottom().worldBounds();
    float right = kDesignWidth - 40;
    for (const char* name : {"play", "skip", "takeTurn"}) {
        const Node* button = screen()->find(name);
        ASSERT_TRUE(button) << name;
        const engine::Rect bounds = button->worldBounds();
        EXPECT_NEAR(bounds.right(), right, 0.5F) << name;
        EXPECT_NEAR(bounds.size.width, 210, 0.5F) << name;
        EXPECT_NEAR(bounds.bottom(), 3, 0.5F) << name;
        // A watcher's bottom seat stands in the middle, and is shown no buttons.
        if (!GetParam().watching) {
            EXPECT_GT(bounds.left(), own.right()) << name << " lies over the own seat";
        }
        right = bounds.left() - 30;
    }
}

TEST_P(SheddingMarks, EachLiesWhereItsSeatPutsIt)
{
    takePlace();
    TableEffects& effects = *find<TableEffects>();
    const bool playing = !GetParam().watching;
    const float sideLift = isSamLoc() ? 0 : 20;
    const float ownLift = isSamLoc() ? 150 : 140;
    currentRoom()->stringVariables["rules"] = "2"; // the badges count the cards left only where the rule asks
    for (int index = kBottomSeat; index <= kLeftSeat; ++index) {
        const Z708Player& seat = seats()[index];
        const auto [x, y] = seat.position();
        const auto [w, h] = seat.size();
        const bool own = index == kBottomSeat && playing;

        effects.showEffectBoQua(seat);
        const Node& mark = effectOn(index, "boqua");
        const float mw = mark.width();
        const Vec2 markAt[] = {own ? Vec2(x + 2 * w, y + h + ownLift) : Vec2(x + w / 2, y + h + 30),
                               {x - mw / 2, y + h / 2 + sideLift},
                               {x + w / 2, y - 30},
                               {x + w + mw / 2, y + h / 2 + sideLift}};
        expectAt(mark, markAt[index], "the pass mark", index);
        EXPECT_FLOAT_EQ(mark.scaleX(), 0.8F);

        effects.showPlace(seat, index + 1, false);
        const Vec2 medalAt[] = {own ? Vec2(x + w + 70, 60) : Vec2(x + w / 2, y + h + 70),
                                {x + w / 2, y + h + 70},
                                {x + w + 70, y + h / 2 + 10},
                                {x + w / 2, y + h + 70}};
        expectAt(effectOn(index, "place"), medalAt[index], "the medal", index);

        // A penalty lies nearer its seat than a win does, on either side.
        for (const bool penalty : {false, true}) {
            effects.showOutcome(seat, {.animation = penalty ? "den" : "tuquy2", .isPenalty = penalty}, false);
            const auto& banner = static_cast<const SkeletalAnimation&>(effectOn(index, "outcome"));
            const auto [bw, bh] = banner.dataSize();
            const float right = penalty ? 190 : 200;
            const float left = penalty ? 180 : 200;
            const Vec2 bannerAt[] = {own ? Vec2(x + w + bw / 2 + 40, bh / 2 + 5)
                                         : Vec2(x + w / 2, y + h + banner.height() / 2 + 30),
                                     {x - bw / 2 + right, y + h + bh / 2 - 10},
                                     {x + w + bw / 2 - 35, y + bh / 2 - 20},
                                     {x + w + bw / 2 - left, y + h + bh / 2 - 10}};
            expectAt(banner, bannerAt[index], penalty ? "the penalty" : "the win", index);
            EXPECT_FLOAT_EQ(banner.scaleX(), own ? 1.F : 0.6F);
        }

        effects.showDemLa(seat, 5);
        const Node& badge = effectOn(index, "effectdemla");
        const float reach = badge.width() * 0.5F / 2; // half the badge, at the scale of the side seats
        const Vec2 badgeAt[] = {own ? Vec2(kDesignWidth / 2 + (isSamLoc() ? 50 : 0), badge.height() / 2)
                                    : Vec2(x + w / 2, y + h + 20),
                                isSamLoc() ? Vec2(x - w / 2 + reach - 40, y + 15) : Vec2(x - w / 2 + reach, y + h + 15),
                                {x + w / 2 + 120, y + h / 2},
                                isSamLoc() ? Vec2(x + w + reach + 10, y + 15) : Vec2(x + w + reach - 10, y + h + 15)};
        expectAt(badge, badgeAt[index], "the card-count badge", index);
        EXPECT_FLOAT_EQ(badge.scaleX(), own ? 1.F : 0.5F);
        EXPECT_EQ(badge.anchor(), anchors::kCenter);

        if (isSamLoc()) {
            effects.showEffectUser(seat, "chung/effect/sam.json", "chung/effect/sam.atlas");
            const auto& sam = static_cast<const SkeletalAnimation&>(effectOn(index, "announcement"));
            const auto [sw, sh] = sam.dataSize();
            const Vec2 samAt[] = {own ? Vec2(kDesignWidth / 2 - 50, sh / 2 + 5) : Vec2(x + w / 2, y + h + sh / 2 + 30),
                                  {x - sw / 2 + 150, y + h + sh / 2 - 10},
                                  {x + w + sw / 2, y + sh / 2 - 5},
                                  {x + w + sw / 2 - 140, y + h + sh / 2 - 10}};
            expectAt(sam, samAt[index], "the Sam mark", index);
            EXPECT_FLOAT_EQ(sam.scaleX(), own ? 1.1F : 1.F);
        }
    }
    screenshot(fmt::format("shedding/marks-{}", testing::UnitTest::GetInstance()->current_test_info()->name()));
}

} // namespace
