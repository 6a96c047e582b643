#include "journeys/SheddingJourney.h"
#include "ui/framework/chat/ListChat.h"
#include "ui/framework/dialogs/ResultEndGameDialog.h"
#include "ui/tables/common/TopPanelTLMN.h"
#include "ui/tables/tienlen/CardSprite.h"
#include "ui/tables/tienlen/SheddingStyle.h"
#include "ui/tables/tienlen/TableEffects.h"

#include <ranges>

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

    /// Joins as the first card leaves the pack.
    void takePlaceAsTheDealBegins()
    {
        sandbox.setBotPace(std::chrono::hours(1));
        if (GetParam().watching) {
            join({.game = GetParam().game, .bots = 4});
        } else {
            sandbox.fixNextDeal({{"3s 4d", "5s 6d", "7s 8d", "9s 10d"}, 1});
            join({.game = GetParam().game, .rules = isSamLoc() ? "0,0" : "1,0"});
        }
        await("the deal", [this] { return !cardsOf("pack").empty(); });
    }

    /// Where back `j` of the small fan beside a seat lies: (x, y) is the seat's position, (w, h) its size, (cw, ch) a
    /// card's at full size and f the game's fan factor. The backs are a third of a card.
    Vec2 backAt(int index, int j) const
    {
        const Z708Player& seat = seats()[index];
        const auto [x, y] = seat.position();
        const auto [w, h] = seat.size();
        const auto [cw, ch] = CardSprite::cardSize();
        const float f = isSamLoc() ? 1.85F : 2.3F;
        const auto step = static_cast<float>(j);
        const float besideY = y + h + 50 + 0.3F * (0.2F * step - f) * ch;
        const Vec2 at[] = {{x + w / 2 - 20 + 0.3F * (f + 0.3F * step) * cw, y + h / 2},
                           {x + 25, besideY},
                           {x + w / 2 - 20 + 0.3F * (f + 0.2F * step) * cw, y + h / 2},
                           {x + w / 2 + 40, besideY}};
        return at[index];
    }

    void expectBackAt(const Node& back, int index, int j, std::string_view what) const
    {
        expectAt(back, backAt(index, j), what, index);
        EXPECT_FLOAT_EQ(back.rotation(), index == kRightSeat || index == kLeftSeat ? 90 : 0) << what << index;
        EXPECT_FLOAT_EQ(back.scaleX(), 0.3F) << what << index;
    }

    /// The chat panel and the start button, shown or not.
    const Node& chat() const
    {
        return *screen()->findIf<ListChat>([](const Node&) { return true; });
    }
    const Node& startButton() const { return *screen()->child("start"); }

    /// Whether `above` is drawn after `below`, both being parts of the screen itself.
    bool drawnOver(const Node& above, const Node& below) const
    {
        const auto& parts = screen()->children();
        const auto place = [&](const Node& part) {
            EXPECT_EQ(part.parent(), screen());
            return std::ranges::find(parts, &part, &RefPtr<Node>::get) - parts.begin();
        };
        return place(above) > place(below);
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

// The top seat stands so near the top of a wide screen that a medal beside it, where it must be, is only whole when
// it is small enough; and beside every seat it leaves the plates' names and gold in sight.
TEST_P(SheddingMarks, EachMedalIsWholeAndClearOfThePlates)
{
    takePlace();
    TableEffects& effects = *find<TableEffects>();
    const engine::Rect window{{0, 0}, screenSize()};
    for (int rank = 2; rank <= 4; ++rank) {
        for (int index = kBottomSeat; index <= kLeftSeat; ++index)
            effects.showPlace(seats()[index], rank, false);
        advance(1);
        for (int index = kBottomSeat; index <= kLeftSeat; ++index) {
            const auto& medal = static_cast<const SkeletalAnimation&>(effectOn(index, "place"));
            const engine::Rect drawn = medal.transformToWorld().apply(medal.drawnBounds());
            EXPECT_TRUE(drawn.left() >= 0 && drawn.bottom() >= 0 && drawn.right() <= window.right() &&
                        drawn.top() <= window.top())
                << "medal " << rank << " on seat " << index << " is cut: " << drawn.top();
            for (int other = kBottomSeat; other <= kLeftSeat; ++other)
                EXPECT_FALSE(drawn.intersects(seats()[other].child("plate")->worldBounds()))
                    << "medal " << rank << " on seat " << index << " over the plate of seat " << other;
        }
    }
}

TEST_P(SheddingMarks, TheDealtBacksLandInTheFansBesideEachSeat)
{
    takePlaceAsTheDealBegins();
    // Card i of the pack goes to screen seat i % 4 in round i / 4; a seat's first three spread into its fan, the
    // later ones land on its last back. By 0.9 s the first 43 have landed, and none has left yet.
    advance(0.9F);
    constexpr int kDeck = 52;
    constexpr int kLanded = 43;
    const int flights = std::min(4 * (isSamLoc() ? 10 : 13), kLanded);
    const auto pack = screen()->child("pack")->children();
    for (int i = 0; i < flights; ++i) {
        const int index = i % 4;
        if (index == kBottomSeat && !GetParam().watching)
            continue; // the own cards turn up in the hand
        const auto card = std::ranges::find(pack, kDeck - i, &Node::z);
        ASSERT_NE(card, pack.end()) << "card " << i;
        expectBackAt(**card, index, std::min(i / 4, 2), fmt::format("card {} of the deal on seat ", i));
    }

    advance(0.3F);
    const std::vector<CardSprite*> backs = cardsOf("opponents");
    EXPECT_EQ(backs.size(), GetParam().watching ? 12U : 9U);
    for (const CardSprite* back : backs)
        expectBackAt(*back, back->tag(), 3 - back->z(), "a back of the fan on seat ");
}

TEST_P(SheddingMarks, TheResultBoardOpensUnderTheBarsAndOverTheStartButton)
{
    takePlace();
    app().isShowEndMatch = true;
    // The bots leave, but for one who keeps a watcher's table open, and that ends the match.
    const auto players = served->seated();
    for (sandbox::User* user : players | std::views::drop(GetParam().watching ? 1 : 0))
        if (user->isBot())
            served->leave(*user);
    await("the board", [this] { return find<ResultEndGameDialog>() != nullptr; });
    advance(2.5F); // the start button's time
    const Node& board = *find<ResultEndGameDialog>();
    EXPECT_EQ(board.z(), 551);
    EXPECT_TRUE(drawnOver(*find<TopPanelTLMN>(), board));
    EXPECT_TRUE(drawnOver(chat(), board));
    EXPECT_TRUE(drawnOver(board, startButton()));
    if (isSamLoc())
        return;

    // Coming back to the finished match, the board opens lower, and the start button stands over it.
    sandbox.cutConnection(kPlayer);
    await("a new connection", [this] { return !me().isAway(); });
    settle();
    ASSERT_EQ(findAll<ResultEndGameDialog>().size(), 1U);
    const Node& restored = *find<ResultEndGameDialog>();
    EXPECT_EQ(restored.z(), 501);
    EXPECT_TRUE(drawnOver(*find<TopPanelTLMN>(), restored));
    EXPECT_TRUE(drawnOver(chat(), restored));
    EXPECT_TRUE(drawnOver(startButton(), restored));
}

} // namespace
