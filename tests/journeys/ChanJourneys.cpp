#include "core/SoundManager.h"
#include "engine/services/Audio.h"
#include "journeys/CutAtEachEvent.h"
#include "journeys/InBothShapes.h"
#include "journeys/TableFrameJourney.h"
#include "journeys/TappedMoves.h"
#include "sandbox/games/Chan.h"
#include "sandbox/server/TableSettings.h"
#include "sandbox/server/Variables.h"
#include "ui/framework/Money.h"
#include "ui/framework/dialogs/DialogNotifyLayer.h"
#include "ui/frontdoor/lobby/ItemGroup.h"
#include "ui/tables/chan/ChanScene.h"
#include "ui/tables/common/ChanPotBox.h"
#include "ui/tables/common/TopPanelTLMN.h"

namespace {

/// The player deals: twenty cards with which no card can win at once. The bots keep their random hands.
const std::string kOwnHand = "44 1 5 9 13 17 21 25 29 33 37 53 57 61 65 69 73 77 81 85";

/// Whether a turned node's picture and an upright rectangle of the world share any point: neither has a side along
/// which the two fall apart.
bool turnedOverlaps(const Node& turned, const Rect& upright)
{
    const Transform toWorld = turned.transformToWorld();
    const Size size = turned.size();
    const std::array<Vec2, 4> card{toWorld.apply({0, 0}), toWorld.apply({size.width, 0}),
                                   toWorld.apply({size.width, size.height}), toWorld.apply({0, size.height})};
    const std::array<Vec2, 4> box{upright.origin, upright.origin + Vec2(upright.size.width, 0),
                                  upright.origin + Vec2(upright.size.width, upright.size.height),
                                  upright.origin + Vec2(0, upright.size.height)};
    for (const auto* shape : {&card, &box})
        for (std::size_t i = 0; i < 4; ++i) {
            const Vec2 side = (*shape)[(i + 1) % 4] - (*shape)[i];
            const Vec2 across(-side.y, side.x);
            const auto extent = [&](const std::array<Vec2, 4>& points) {
                std::pair<float, float> range(FLT_MAX, -FLT_MAX);
                for (const Vec2 point : points) {
                    const float along = point.x * across.x + point.y * across.y;
                    range = {std::min(range.first, along), std::max(range.second, along)};
                }
                return range;
            };
            const auto [cardLow, cardHigh] = extent(card);
            const auto [boxLow, boxHigh] = extent(box);
            if (cardHigh < boxLow || boxHigh < cardLow)
                return false;
        }
    return true;
}

class ChanJourney : public ChanMoves<TableFrameJourney> {
protected:
    using ChanMoves::ChanMoves;

    void sitAndDeal(const sandbox::FixedDeal& deal, int bots = 3, std::size_t cards = 20)
    {
        sandbox.fixNextDeal(deal);
        enterLobby(GameId::Chan);
        served = &sandbox.addTable({.game = GameId::Chan, .bots = bots});
        sendToServer(TableMessageFactory::getMessageRequestJoinRoom(served->id(), -1));
        awaitScene(SceneId::Chan);
        await("the deal", [this] { return served->isPlaying(); });
        await("the open fan", [&] { return hand().cards().size() == cards && table().actionBar().isShown(); });
    }

    /// Lays out some rows and groups as a match does, and checks where they lie.
    void layRowsAndGroups(const std::string& picture)
    {
        sitAndDeal({.hands = {kOwnHand}, .leader = 1});
        controlUIChan& own = table().myArea();
        controlUIChan& top = table().seatArea(2);
        // As a match lays them, flying in; none of these cards is in the own hand.
        for (const int card : {2, 3, 6, 7})
            own.pushOneCardWithEff(card, controlUIChan::kFromHand, 9);
        own.pushListCardAnWithEffect({10, 11}, 10, {568, 320});
        own.pushListCardAnWithEffect({14, 15}, 15, {568, 320});
        top.pushListCardAnWithEffect({18, 19}, 18, {568, 320});
        top.pushListCardAnWithEffect({22, 23}, 23, {568, 320});
        advance(0.5F);
        screenshot(picture);

        const auto bounds = [](const controlUIChan& area, int id) { return area.find<CardChan>(id)->worldBounds(); };
        for (const int card : {3, 6, 7}) {
            EXPECT_FLOAT_EQ(bounds(own, card).bottom(), bounds(own, 2).bottom()) << "the own row is one line";
            EXPECT_GT(bounds(own, card).left(), bounds(own, 2).left());
        }
        // The own row lies beside the eaten groups, not piled on them in one column.
        for (const int row : {2, 3, 6, 7})
            for (const int eaten : {10, 11, 14, 15}) {
                const Rect card = bounds(own, row), group = bounds(own, eaten);
                EXPECT_TRUE(card.left() > group.right() || card.right() < group.left())
                    << row << " above the eaten " << eaten;
            }
        for (const int first : {18, 19})
            for (const int second : {22, 23})
                EXPECT_FALSE(bounds(top, first).intersects(bounds(top, second))) << "the top seat's groups apart";
        // Beside the fan, on the table, and clear of the buttons and the seats.
        const Rect window({}, screenSize());
        for (const int card : {2, 3, 6, 7, 10, 11, 14, 15}) {
            EXPECT_EQ(window.united(bounds(own, card)), window) << card;
            for (const CardChan* held : hand().cards())
                EXPECT_FALSE(bounds(own, card).intersects(held->worldBounds())) << card << " over the fan";
            for (const int tag : {ChanButton::Danh, ChanButton::An, ChanButton::Chiu, ChanButton::Duoi})
                EXPECT_FALSE(bounds(own, card).intersects(table().actionBar().button(tag).worldBounds())) << card;
            for (const Z708Player* seat : std::as_const(table()).seats())
                EXPECT_FALSE(bounds(own, card).intersects(seat->worldBounds())) << card << " over a seat";
        }
        // A full row of each opponent keeps clear of every seat's level badge, with a gap between.
        const auto withMargin = [](const Rect& card) {
            constexpr float kGap = 4;
            return Rect(card.origin - Vec2(kGap, kGap), Size(card.size.width + 2 * kGap, card.size.height + 2 * kGap));
        };
        for (const int screenSeat : {1, 2, 3})
            for (int card = 40; card < 52; ++card)
                table().seatArea(screenSeat).pushOneCard(card, 1, 9);
        advance(0.5F);
        screenshot(picture + "-opponents");
        expectOnTheMat(own, "the own area");
        for (const int screenSeat : {1, 2, 3})
            expectOnTheMat(table().seatArea(screenSeat), fmt::format("seat {}", screenSeat));
        for (const int screenSeat : {1, 2, 3})
            for (int card = 40; card < 52; ++card)
                for (const int tag : {ChanButton::Danh, ChanButton::An, ChanButton::Chiu, ChanButton::U})
                    EXPECT_FALSE(bounds(table().seatArea(screenSeat), card)
                                     .intersects(table().actionBar().button(tag).worldBounds()))
                        << "seat " << screenSeat << "'s card " << card << " over button " << tag;
        for (const int screenSeat : {1, 2, 3})
            for (int card = 40; card < 52; ++card)
                for (const Z708Player* seat : std::as_const(table()).seats())
                    for (const RefPtr<Node>& child : seat->children()) {
                        const auto* badge = dynamic_cast<const Sprite*>(child.get());
                        if (badge && badge->isShown() && badge->picture().name() == "level.png") {
                            EXPECT_FALSE(
                                withMargin(bounds(table().seatArea(screenSeat), card)).intersects(badge->worldBounds()))
                                << "seat " << screenSeat << "'s card " << card << " on a level badge";
                        }
                    }
    }

    /// A dealer's twenty cards open as wide as a fan goes, its lowest cards reaching below the pivot on both sides:
    /// every card and button fits the screen, and no card lies over a button, the win's among them.
    void expectTheFanClearOfTheButtons(const std::string& picture)
    {
        sitAndDeal({.hands = {kOwnHand}, .leader = 1});
        controlBTN& bar = table().actionBar();
        bar.OnOfVisiblefVIP(true);
        advance(0.5F);
        screenshot(picture);
        const Rect window({}, screenSize());
        for (const CardChan* card : hand().cards())
            EXPECT_EQ(window.united(card->worldBounds()), window) << card->getIDCardChan();
        for (const int tag : {ChanButton::Danh, ChanButton::An, ChanButton::U, ChanButton::Chiu, ChanButton::TraCua,
                              ChanButton::Duoi}) {
            const Rect button = bar.button(tag).worldBounds();
            EXPECT_EQ(window.united(button), window) << tag;
            for (const CardChan* card : hand().cards())
                EXPECT_FALSE(turnedOverlaps(*card, button))
                    << "card " << card->getIDCardChan() << " over button " << tag;
            for (const int other : {ChanButton::An, ChanButton::U, ChanButton::Chiu})
                if (other != tag) {
                    EXPECT_FALSE(button.intersects(bar.button(other).worldBounds())) << tag << " and " << other;
                }
        }
        // The turn's ring lies clear of the fan, of the buttons and of the own seat, whose plate shows after a match.
        const Rect ring = bar.ring().worldBounds();
        EXPECT_EQ(window.united(ring), window);
        for (const CardChan* card : hand().cards())
            EXPECT_FALSE(turnedOverlaps(*card, ring)) << "card " << card->getIDCardChan() << " over the ring";
        for (const int tag : {ChanButton::Danh, ChanButton::An, ChanButton::U, ChanButton::Chiu})
            EXPECT_FALSE(ring.intersects(bar.button(tag).worldBounds())) << "the ring under button " << tag;
        EXPECT_FALSE(ring.intersects(seats().bottom().worldBounds())) << "the ring under the own seat";
        // The own penalty sign, which stays on show for the rest of the match, lies clear of the bar too.
        sandbox.sendEvent(kPlayer, "pm", JsonObject{{"cmd", 98}, {"b", 2}, {"pn", 1}});
        settle();
        const auto* sign = screen()->find<SkeletalAnimation>("bao0");
        ASSERT_TRUE(sign && sign->isVisible());
        const Size size = sign->dataSize();
        const Vec2 low = sign->toWorld({-size.width / 2, -size.height / 2});
        const Vec2 high = sign->toWorld({size.width / 2, size.height / 2});
        const Rect signBounds(low, Size(high.x - low.x, high.y - low.y));
        for (const int tag : {ChanButton::Danh, ChanButton::An, ChanButton::U, ChanButton::Chiu})
            EXPECT_FALSE(signBounds.intersects(bar.button(tag).worldBounds()))
                << "the penalty sign under button " << tag;
    }

    sandbox::GameView truth() { return sandbox.view(kPlayer); }

    /// The woven field inside the mat's lacquered frame: 40 units in from each side of the 1136 x 640 picture, which
    /// is stretched to the screen's height.
    Rect wovenMat() const
    {
        const float scale = screenSize().height / 640;
        return {{40, 42 * scale}, Size(1056, 556 * scale)};
    }

    /// Every card of that area's row and eaten groups lies on the woven field, clear of the frame.
    void expectOnTheMat(const controlUIChan& area, std::string_view which) const
    {
        const Rect mat = wovenMat();
        CardIds cards = area.rowIds();
        for (const CardIds& group : area.eatenIds())
            cards.insert(cards.end(), group.begin(), group.end());
        for (const int card : cards)
            EXPECT_EQ(mat.united(area.find<CardChan>(card)->worldBounds()), mat) << which << "'s card " << card;
    }

    /// A watcher sees the bottom seat's area too: at every seat a long row and three groups stay on the mat.
    void watchFullRowsAndGroups(const std::string& picture)
    {
        enterLobby(GameId::Chan);
        served = &sandbox.addTable({.game = GameId::Chan, .bots = 4});
        sendToServer(TableMessageFactory::getMessageRequestJoinRoom(served->id(), -1));
        awaitScene(SceneId::Chan);
        settle();
        for (int seat = 0; seat < 4; ++seat) {
            Control0Chan& area = table().seatArea(seat);
            area.ClearCard();
            area.ClearCardAn();
            for (int card = 0; card < 12; ++card)
                area.pushOneCard(25 * seat + card, controlUIChan::kFromHand, 9);
            for (int group = 0; group < 3; ++group)
                area.pushListCardAn({25 * seat + 12 + 2 * group, 25 * seat + 13 + 2 * group},
                                    25 * seat + 12 + 2 * group);
        }
        advance(0.5F);
        screenshot(picture);
        for (int seat = 0; seat < 4; ++seat)
            expectOnTheMat(table().seatArea(seat), fmt::format("seat {}", seat));
    }
};

/// Stages that the tour does not reach, pictured at 16:9 and 4:3.
using ChanLook = InBothShapes<ChanJourney>;
INSTANTIATE_IN_BOTH_SHAPES(ChanLook);

TEST_P(ChanLook, TheDealerSeesTheFanAndTheStockAndDiscardsByTap)
{
    sitAndDeal({.hands = {kOwnHand}, .leader = 1});
    picture("chan-dealt");
    EXPECT_EQ(table().turnKind(), sandbox::Chan::Discard);
    EXPECT_TRUE(table().stockPanel().isShown());
    EXPECT_TRUE(waitForText("23"));
    EXPECT_FALSE(table().actionBar().button(ChanButton::Danh).isEnabled()) << "nothing selected yet";

    // The left seat stands half a seat in from the edge and a little over it, and still shows its plate and its
    // level whole.
    const Z708Player& left = std::as_const(table()).seats()[3];
    EXPECT_FLOAT_EQ(left.x(), left.width() / 2 - 70);
    const Rect window({}, screenSize());
    EXPECT_EQ(window.united(left.child<Sprite>("plate")->worldBounds()), window);
    int badges = 0;
    for (const Z708Player* seat : std::as_const(table()).seats())
        for (const RefPtr<Node>& child : seat->children())
            if (const auto* badge = dynamic_cast<const Sprite*>(child.get());
                badge && badge->isShown() && badge->picture().name() == "level.png") {
                ++badges;
                EXPECT_EQ(window.united(badge->worldBounds()), window) << "the level of seat " << seat->seatIndex;
            }
    EXPECT_GE(badges, 3);

    tapCard(44);
    EXPECT_EQ(hand().selectedIds(), CardIds{44});
    EXPECT_TRUE(table().actionBar().button(ChanButton::Danh).isEnabled());
    tap(&table().actionBar().button(ChanButton::Danh));
    await("the discard", [this] { return table().myArea().rowIds() == CardIds{44}; });
    EXPECT_EQ(hand().cards().size(), 19u);
    EXPECT_EQ(truth().hands.at(1).size(), 19u);
    EXPECT_EQ(truth().pile, std::vector<int>{44});
    settle();
    const Rect discarded = table().myArea().discards().front()->worldBounds();
    for (const int side : {1, 3})
        EXPECT_FALSE(discarded.intersects(std::as_const(table()).seats()[side].worldBounds()))
            << "the own row clear of seat " << side;
    picture("chan-discarded");
}

class ChanSquarishJourney : public ChanJourney {
protected:
    ChanSquarishJourney() : ChanJourney(kSquarish) {}
};

TEST_F(ChanJourney, RowsAndEatenGroupsLieApart)
{
    layRowsAndGroups("chan-rows-and-groups");
}

TEST_F(ChanSquarishJourney, RowsAndEatenGroupsLieApart)
{
    layRowsAndGroups("chan-rows-and-groups-4x3");
}

TEST_F(ChanJourney, AWatchersRowsAndGroupsStayOnTheMat)
{
    watchFullRowsAndGroups("chan-watched-full");
}

TEST_F(ChanSquarishJourney, AWatchersRowsAndGroupsStayOnTheMat)
{
    watchFullRowsAndGroups("chan-watched-full-4x3");
}

TEST_F(ChanJourney, TheFanAndTheButtonsFitTheScreen)
{
    expectTheFanClearOfTheButtons("chan-dealt-buttons");
}

TEST_F(ChanSquarishJourney, TheFanAndTheButtonsFitTheScreen)
{
    expectTheFanClearOfTheButtons("chan-dealt-4x3");
}

TEST_F(ChanSquarishJourney, ATableWaitingForItsFirstMatch)
{
    join({.game = GameId::Chan, .bots = 0});
    settle();
    ASSERT_TRUE(me().isSeated());
    EXPECT_FALSE(served->isPlaying());
    screenshot("chan-waiting-4x3");
}

TEST_P(ChanLook, TheDealPlaysAndLaysAPileForEachOpponent)
{
    sandbox.fixNextDeal({.hands = {kOwnHand}, .leader = 1});
    enterLobby(GameId::Chan);
    served = &sandbox.addTable({.game = GameId::Chan, .bots = 3});
    sendToServer(TableMessageFactory::getMessageRequestJoinRoom(served->id(), -1));
    awaitScene(SceneId::Chan);
    await("the deal", [this] { return screen()->find<SkeletalAnimation>("chiabai") != nullptr; });
    EXPECT_EQ(screen()->find<SkeletalAnimation>("chiabai")->position(), Vec2(kDesignWidth / 2, table().height() / 2))
        << "in the middle of the table";
    advance(2);
    picture("chan-dealing");
    EXPECT_TRUE(hand().cards().empty()) << "the cards come when the deal is over";
    await(
        "the piles", [this] { return screen()->find<Sprite>("cb1") != nullptr; }, 3);
    picture("chan-piles");
    await(
        "the open fan", [this] { return hand().cards().size() == 20; }, 2);
    EXPECT_EQ(screen()->find<Sprite>("cb"), nullptr) << "the piles go once the own is taken";
}

TEST_P(ChanLook, AReconnectionRestoresHandRowsAndTurn)
{
    sitAndDeal({.hands = {kOwnHand}, .leader = 1});
    tapCard(44);
    // The bots take their time, so that the card that the next one throws stays on offer through the cut.
    sandbox.setBotPace(sandbox::Millis(60'000));
    tap(&table().actionBar().button(ChanButton::Danh));
    await(
        "another player's card on offer",
        [this] {
            const sandbox::GameView view = truth();
            if (!served->isPlaying())
                return true;
            if (view.pile.empty() || view.pile.back() == 44)
                return false;
            for (int seat = 0; seat < 4; ++seat)
                if (checkExist(table().seatArea(seat).rowIds(), view.pile.back()))
                    return true;
            return false;
        },
        200);
    if (!served->isPlaying())
        GTEST_SKIP() << "the match ended early";
    sandbox.cutConnection(kPlayer);
    await(
        "the snapshot",
        [this] {
            if (me().isAway() || hand().cards().empty())
                return false;
            for (int seat = 0; seat < 4; ++seat)
                if (!table().seatArea(seat).rowIds().empty())
                    return true;
            return false;
        },
        30);
    advance(2);
    const sandbox::GameView view = truth();
    CardIds shown = hand().cardIds();
    std::ranges::sort(shown);
    EXPECT_EQ(shown, view.hands.at(1));
    CardIds rows;
    for (int seat = 0; seat < 4; ++seat)
        for (const int card : table().seatArea(seat).rowIds())
            rows.push_back(card);
    for (const int card : table().myArea().rowIds())
        rows.push_back(card);
    EXPECT_FALSE(rows.empty());
    EXPECT_TRUE(std::ranges::all_of(view.pile, [&](int card) { return checkExist(rows, card); }))
        << "the card on offer lies in some row";
    for (int seat = 0; seat < 4; ++seat)
        EXPECT_FALSE(table().seatArea(seat).highlight().isVisible()) << "the rows come back unmarked: " << seat;
    EXPECT_FALSE(table().myArea().highlight().isVisible());
    EXPECT_EQ(table().turnPlayerNo(), view.turn);
    picture("chan-reconnected");
}

/// A discard of the number of the card last eaten, in another suit than that card, is called out; the eaten group
/// is a cạ of the 2 of vạn taken (0) and the 2 of sách (68).
TEST_F(ChanJourney, ADiscardLikeTheLastTakenCardIsCalledOut)
{
    sitAndDeal({.hands = {kOwnHand}, .leader = 1});
    table().myArea().pushListCardAn({0, 68}, 0);
    const auto callsOut = [](const std::string& file) {
        return file == SoundManager::getNameEffect("chan/AnGiDanhNayChangMayMaU") ||
               file == SoundManager::getNameEffect("chan/AnGiDiNay");
    };
    for (const auto& [card, called] : {std::pair(69, true), std::pair(1, false)}) {
        const std::size_t before = Audio::getInstance()->playedEffects().size();
        sandbox.sendEvent(kPlayer, "pm", JsonObject{{"cmd", 2}, {"c", card}, {"pn", 2}, {"np", 3}, {"na", 90}});
        settle();
        advance(1);
        const auto played = Audio::getInstance()->playedEffects();
        EXPECT_EQ(std::ranges::count_if(played.begin() + static_cast<std::ptrdiff_t>(before), played.end(), callsOut),
                  called ? 1 : 0)
            << card;
    }
}

TEST_F(ChanJourney, ARefusedDrawIsShownAndTheTurnStays)
{
    sitAndDeal({.hands = {kOwnHand}, .leader = 1});
    tapCard(1);
    sandbox.refuseNextMove();
    tap(&table().actionBar().button(ChanButton::Danh));
    awaitText("Nước đi bị từ chối.");
    EXPECT_EQ(table().turnKind(), sandbox::Chan::Discard);
    EXPECT_EQ(truth().hands.at(1).size(), 20u);
}

TEST_P(ChanLook, BotsPlayOnAndTheOwnTurnsComeBack)
{
    sitAndDeal({.hands = {kOwnHand}, .leader = 1});
    tapCard(44);
    tap(&table().actionBar().button(ChanButton::Danh));
    // Whatever the bots do, the turn comes back with a kind that offers the stock or the pass.
    await(
        "the own turn again",
        [this] {
            return !served->isPlaying() ||
                   (table().turnPlayerNo() == 1 && table().turnKind() != sandbox::Chan::Discard);
        },
        120);
    if (!served->isPlaying())
        return;
    picture("chan-own-turn");
    const int kind = table().turnKind();
    if (kind == sandbox::Chan::Draw || kind == sandbox::Chan::DrawChiu) {
        EXPECT_TRUE(table().stockPanel().drawButton().isEnabled());
        const std::size_t row = table().myArea().rowIds().size();
        tap(&table().stockPanel().drawButton());
        await("the drawn card", [&] { return table().myArea().rowIds().size() == row + 1 || !served->isPlaying(); });
        picture("chan-drawn");
    } else if (kind == sandbox::Chan::Pass || kind == sandbox::Chan::PassChiu) {
        EXPECT_TRUE(table().actionBar().button(ChanButton::Duoi).isEnabled());
    }
}

TEST_F(ChanJourney, TheStackedSpotNamesTheTurnsAction)
{
    // Three of the 3 of vạn, whose fourth the dealer throws first: a chíu, then a card to give back.
    sitAndDeal({.hands = {"0 48 4 5 8 9 12 13 16 17 20 21 24 25 28 29 40 41 42", "", "",
                          "43 68 69 76 77 80 81 84 85 88 89 92 93 96 97 52 53 60 61 62"},
                .leader = 4},
               3, 19);
    const controlBTN& bar = table().actionBar();
    const auto onTop = [&bar] {
        return std::ranges::max({ChanButton::Danh, ChanButton::TraCua, ChanButton::Duoi}, {},
                                [&bar](int tag) { return bar.button(tag).z(); });
    };
    await(
        "the chíu offered", [&bar] { return bar.button(ChanButton::Chiu).isEnabled(); }, 60);
    tap(&bar.button(ChanButton::Chiu));
    await("the card to give back",
          [this] { return table().turnPlayerNo() == 1 && table().turnKind() == sandbox::Chan::GiveBack; });
    settle();
    EXPECT_EQ(onTop(), ChanButton::TraCua) << "before a card is chosen";
    EXPECT_FALSE(bar.button(ChanButton::TraCua).isEnabled());
    tapCard(48);
    EXPECT_TRUE(bar.button(ChanButton::TraCua).isEnabled());
    tap(&bar.button(ChanButton::TraCua));
    await("the card given back", [this] { return table().turnKind() != sandbox::Chan::GiveBack; });
    // The next turns, as the server opens them: the spot no longer says "Trả cửa".
    table().onNextPlayer(2, sandbox::Chan::Draw, 30);
    EXPECT_EQ(onTop(), ChanButton::Danh) << "in another player's turn";
    for (const auto& [kind, top] :
         {std::pair(sandbox::Chan::Draw, ChanButton::Danh), std::pair(sandbox::Chan::Pass, ChanButton::Duoi),
          std::pair(sandbox::Chan::Discard, ChanButton::Danh)}) {
        table().onNextPlayer(1, kind, 30);
        EXPECT_EQ(onTop(), top) << "in a turn of kind " << kind;
    }
}

} // namespace

namespace {

/// Nine chắn and the 3 of văn (40): the 3 of văn that the dealer, the bot at seat 4, throws first wins it.
const std::string kWinningHand = "0 1 4 5 8 9 12 13 16 17 20 21 24 25 28 29 32 33 40";
/// Nine chắn, the chi chi 34 and the 3 of văn (41): of the two loose cards the bot throws the higher.
const std::string kDealerHand = "68 69 76 77 80 81 84 85 88 89 92 93 96 97 44 45 52 53 34 41";

class ChanWinJourney : public ChanJourney {
protected:
    using ChanJourney::ChanJourney;

    /// In the lobby, the tab of a group of that type: 2 for "A", 3 for "VIP".
    void enterGroup(int type, const std::string& name)
    {
        tap(findAll<ItemGroup>([type](ItemGroup& tab) { return tab.getGroupType() == type; }).at(0)->child("button"));
        await(name, [&] { return rooms().getCurrentGroupRoom()->getGroupName() == name && !isLoading(); });
        settle();
    }

    void winOnTheFirstCard(const std::string& group = {})
    {
        sandbox.setGold(kPlayer, 2'000'000); // enough for every group
        sandbox.fixNextDeal({.hands = {kWinningHand, "", "", kDealerHand}, .leader = 4});
        enterLobby(GameId::Chan);
        if (!group.empty())
            enterGroup(group == "VIP" ? 3 : 2, group);
        served = &sandbox.addTable({.game = GameId::Chan, .bots = 3, .group = group});
        sendToServer(TableMessageFactory::getMessageRequestJoinRoom(served->id(), -1));
        awaitScene(SceneId::Chan);
        await(
            "the declaration", [this] { return screen()->child("_XuongCuocUDialog") != nullptr; }, 60);
        settle();
    }

    /// Declares thiên ù with the plain win from the open list, and sends it.
    void declareThienU()
    {
        tapText(tr("Chan_Thien_U"));
        tapText(tr("Chan_U_Xuong"));
        awaitText(tr("Chan_btn_Xuong"));
        tapText(tr("Chan_btn_Xuong"));
    }
};

using ChanWinLook = InBothShapes<ChanWinJourney>;
INSTANTIATE_IN_BOTH_SHAPES(ChanWinLook);

TEST_F(ChanWinJourney, TheWinnerDeclaresFromTheListInRowOrder)
{
    winOnTheFirstCard();
    const auto chance = findAll<Label>([](Label& text) { return text.text().starts_with(tr("Chan_noti_ME")); });
    ASSERT_EQ(chance.size(), 1U) << "the notice of the card that wins";
    EXPECT_EQ(chance[0]->text().find("  "), std::string::npos) << "one blank before the card's name";
    advance(1.5F); // the list fades in
    screenshot("chan-declaration");
    declareThienU();
    await("the result", [this] { return !served->isPlaying(); });
    await(
        "the money", [this] { return screen()->child("effect_win") != nullptr; }, 2);
    std::multiset<std::pair<std::string, std::uint8_t>> money; // each text with its green, which tells gains
    for (const RefPtr<Node>& node : screen()->children())
        if (const auto* text = dynamic_cast<const Label*>(node.get()); text && text->name() == "effect_win")
            money.emplace(text->text(), text->style().color.g);
    EXPECT_THAT(money, testing::ElementsAre(std::pair("-5.000", 191), std::pair("-5.000", 191),
                                            std::pair("-5.000", 191), std::pair("15.000", 255)));
    EXPECT_EQ(JsonDocument(lastRequest("g"))["csl"].toString(), "[1,3]") << "in the order of the rows";
    EXPECT_EQ(screen()->child("_XuongCuocUDialog"), nullptr);
    await(
        "the result dialog", [this] { return screen()->child("XuongCuoc_DoiPhuongDialog") != nullptr; }, 5);
    awaitText(tr("Chan_Thien_U"));
    advance(1);
    screenshot("chan-result");
    EXPECT_TRUE(waitForText("23")) << "the stock that was left";

    tap(screen()->child("XuongCuoc_DoiPhuongDialog")->find<Button>("B"));
    settle();
    EXPECT_EQ(screen()->child("XuongCuoc_DoiPhuongDialog"), nullptr);
    EXPECT_FALSE(hand().cards().empty()) << "the last match stays on the table until the next deal";
    const auto* sign = screen()->find<SkeletalAnimation>("u0");
    EXPECT_TRUE(sign && sign->isVisible()) << "with the sign of the win";
    EXPECT_TRUE(table().stockPanel().isShown()) << "and the stock";
    EXPECT_TRUE(table().actionBar().isShown()) << "and the action bar";
    for (const int tag : {ChanButton::Danh, ChanButton::An, ChanButton::Chiu, ChanButton::Duoi, ChanButton::U})
        EXPECT_FALSE(table().actionBar().button(tag).isEnabled()) << "the turn is over: " << tag;
    screenshot("chan-after-the-result");
    const auto played = [] { return Audio::getInstance()->playedEffects(); };
    const std::size_t before = played().size();
    table().onItemClicked(TopPanelTLMN::kResultItem);
    settle();
    const Node* reopened = screen()->child("XuongCuoc_DoiPhuongDialog");
    ASSERT_NE(reopened, nullptr) << "the menu reopens the last result";
    EXPECT_FALSE(reopened->find<Node>("NocUp")->isVisible()) << "without the stock's button";
    advance(3);
    ASSERT_FALSE(played().empty());
    EXPECT_EQ(played().back(), SoundManager::getNameEffect("chung/Touch_ButtonIcon"))
        << "the click, and no declaration read again";
    if (before < 512) { // while the audio still remembers every effect
        EXPECT_EQ(played().size(), before + 1);
    }
}

TEST_F(ChanJourney, TheLastMatchStaysUnderTheStartButton)
{
    sitAndDeal({.hands = {kOwnHand}, .leader = 1});
    tapCard(44);
    ASSERT_TRUE(table().actionBar().button(ChanButton::Danh).isEnabled());
    const auto result = makeRef<EndMathChanModel>();
    result->setTypeU(0); // a drawn match, whose picture lies in the middle too
    result->setResultStr("Hòa");
    table().onEndMath(result);
    table().onDealerUser(app().ownUser->id); // as the server names the owner of the table once a match is over
    settle();
    ASSERT_TRUE(screen()->child("start")->isVisible());
    EXPECT_NE(screen()->child("HU"), nullptr);
    EXPECT_EQ(hand().cards().size(), 20U) << "the last fan stays";
    EXPECT_TRUE(table().actionBar().isShown()) << "and so does the action bar";
    EXPECT_FALSE(table().actionBar().button(ChanButton::Danh).isEnabled()) << "whose buttons no longer act";
    const Color white{255, 255, 255};
    EXPECT_EQ(table().actionBar().ringColour(), white) << "and whose ring no longer counts";
    screenshot("chan-start-over-the-last-match");
}

TEST_P(ChanWinLook, ACutWhileDeclaringBringsTheDeclarationBack)
{
    winOnTheFirstCard();
    tapText(tr("Chan_Thien_U"));
    sandbox.cutConnection(kPlayer);
    await("a new connection", [this] { return !me().isAway(); });
    await("the declaration again", [this] { return screen()->child("_XuongCuocUDialog") != nullptr; });
    advance(1.5F); // the list fades in
    picture("chan-declaration-after-a-cut");
    declareThienU();
    await("the result", [this] { return !served->isPlaying(); });
    EXPECT_EQ(JsonDocument(lastRequest("g"))["csl"].toString(), "[1,3]");
}

TEST_F(ChanWinJourney, TheResultTakesThePlaceOfAnOpenDeclarationTwoSecondsLater)
{
    winOnTheFirstCard();
    const auto result = makeRef<EndMathChanModel>();
    result->setTypeU(2);
    result->setResultStr("Thu Hà xướng cước:");
    table().onEndMath(result);
    advance(1.9F);
    EXPECT_NE(screen()->child("_XuongCuocUDialog"), nullptr) << "the declaration stays until the result opens";
    EXPECT_EQ(screen()->child("XuongCuoc_DoiPhuongDialog"), nullptr);
    advance(0.2F);
    EXPECT_EQ(screen()->child("_XuongCuocUDialog"), nullptr);
    EXPECT_NE(screen()->child("XuongCuoc_DoiPhuongDialog"), nullptr);
}

TEST_F(ChanWinJourney, AnOpenDeclarationClosesWhenTheMatchEndsWithoutAResultToShow)
{
    winOnTheFirstCard();
    const auto result = makeRef<EndMathChanModel>();
    result->setTypeU(1); // an opponent left while the winner was declaring
    result->setResultStr("Ván đấu kết thúc.");
    table().onEndMath(result);
    settle();
    EXPECT_EQ(screen()->child("_XuongCuocUDialog"), nullptr);
    const std::size_t declarations = sent("g").size();
    advance(61);
    EXPECT_EQ(sent("g").size(), declarations) << "its time-out declares nothing afterwards";
}

TEST_F(ChanWinJourney, AVipRoomWaitsForTheWinButton)
{
    sandbox.setGold(kPlayer, 2'000'000);
    sandbox.fixNextDeal({.hands = {kWinningHand, "", "", kDealerHand}, .leader = 4});
    enterLobby(GameId::Chan);
    enterGroup(3, "VIP");
    sandbox.setBotPace(sandbox::Millis(60'000)); // the dealer holds its first card back
    served = &sandbox.addTable({.game = GameId::Chan, .bots = 3, .group = "VIP"});
    sendToServer(TableMessageFactory::getMessageRequestJoinRoom(served->id(), -1));
    awaitScene(SceneId::Chan);
    await(
        "the open fan", [this] { return hand().cards().size() == 19 && table().actionBar().isShown(); }, 20);
    ASSERT_TRUE(table().actionBar().button(ChanButton::U).isEnabled()) << "at any moment of the match";
    tap(&table().actionBar().button(ChanButton::U));
    awaitText("Bạn chưa ù.");
    sandbox.setBotPace(sandbox::Millis(1400));
    await(
        "the chance to win",
        [this] {
            return table().actionBar().button(ChanButton::U).isShown() &&
                   table().actionBar().button(ChanButton::U).isEnabled() &&
                   sandbox.view(kPlayer).pile == std::vector<int>{41};
        },
        60);
    advance(3);
    EXPECT_EQ(screen()->child("_XuongCuocUDialog"), nullptr) << "a VIP winner presses the button";
    tap(&table().actionBar().button(ChanButton::U));
    await(
        "the declaration", [this] { return screen()->child("_XuongCuocUDialog") != nullptr; }, 5);
}

TEST_F(ChanJourney, AWatcherSeesTheRowsWithoutAHand)
{
    enterLobby(GameId::Chan);
    served = &sandbox.addTable({.game = GameId::Chan, .bots = 4});
    sendToServer(TableMessageFactory::getMessageRequestJoinRoom(served->id(), -1));
    awaitScene(SceneId::Chan);
    EXPECT_FALSE(served->isPlaying()) << "the watcher is to arrive before the deal";
    await(
        "some discards",
        [this] {
            int shown = 0;
            for (int seat = 0; seat < 4; ++seat)
                shown +=
                    static_cast<int>(table().seatArea(seat).rowIds().size() + table().seatArea(seat).eatenIds().size());
            return shown >= 3;
        },
        120);
    EXPECT_TRUE(hand().cards().empty());
    EXPECT_FALSE(table().actionBar().isShown());
    EXPECT_FALSE(table().stockPanel().isShown()) << "the stock is shown to those who play";
    screenshot("chan-watched");
}

TEST_F(ChanJourney, AWatcherWhoSitsDuringTheDealSeesThePilesGoToTheSeatsAsTheyTurned)
{
    sandbox.setGold(kPlayer, 10); // too little to be given a seat on arrival
    join({.game = GameId::Chan, .bots = 3});
    if (find<DialogNotifyLayer>())
        back();
    await(
        "the deal", [this] { return screen()->find<SkeletalAnimation>("chiabai") != nullptr; }, 60);
    sandbox.setGold(kPlayer, kGold);
    int free = -1;
    for (int seat = 0; seat < 4; ++seat)
        if (seats()[seat].uiType() == Z708PlayerUIType::Sit)
            free = seat;
    ASSERT_NE(free, -1);
    tapSeat(free);
    ASSERT_TRUE(me().isSeated());
    ASSERT_EQ(seats().bottom().getUserInfo()->id, ownId());
    await(
        "the piles", [this] { return screen()->find<Sprite>("cb1") != nullptr; }, 5);
    advance(0.45F); // nine tenths of the way
    const auto nearestSeat = [this](Vec2 point) {
        int nearest = 0;
        float best = std::numeric_limits<float>::max();
        for (int seat = 0; seat < 4; ++seat) {
            const Z708Player& target = seats()[seat];
            const float distance =
                (point - Vec2(target.x() + target.width() / 2, target.y() + target.height() / 2)).length();
            if (distance < best)
                std::tie(nearest, best) = std::pair(seat, distance);
        }
        return nearest;
    };
    // One pile for each seat, the own one given none; the last piles go first.
    const std::pair<const char*, int> flights[] = {{"cb4", 1}, {"cb3", 2}, {"cb2", 3}};
    for (const auto& [pile, seat] : flights)
        EXPECT_EQ(nearestSeat(screen()->find<Sprite>(pile)->position()), seat) << pile;
}

TEST_P(ChanLook, AWatcherOfAnEmptySoloTableLooksFromTheFirstSeatAndSits)
{
    sandbox.setGold(kPlayer, 10); // too little to be given a seat on arrival
    join({.game = GameId::Chan, .bots = 0, .solo = true});
    if (find<DialogNotifyLayer>())
        back();
    settle();
    ASSERT_FALSE(me().isSeated());
    const Z708Player& bottom = seats().bottom();
    EXPECT_TRUE(bottom.isShown());
    EXPECT_EQ(bottom.uiType(), Z708PlayerUIType::Sit);
    EXPECT_FALSE(seats()[1].isShown());
    EXPECT_FALSE(seats()[3].isShown());
    // The bottom seat lies in the middle of the lower edge, the top one against the upper edge.
    EXPECT_FLOAT_EQ(bottom.x() + bottom.width() / 2, kDesignWidth / 2 + 5);
    EXPECT_FLOAT_EQ(seats()[2].y() + seats()[2].height(), table().height());
    picture("chan-solo-watched");

    sandbox.setGold(kPlayer, kGold);
    tapSeat(0);
    EXPECT_EQ(me().seat, 1);
    EXPECT_EQ(seats().bottom().getUserInfo()->id, ownId());
    picture("chan-solo-seated");
}

TEST_P(ChanLook, ChangedSettingsAreConfirmedWithTheGamesRules)
{
    joinMatch({.game = GameId::Chan});
    EXPECT_THAT(sent("resg"), testing::ElementsAre(R"({"casm":true})")) << "the first start asks nothing";

    setRoomVariable(sandbox::variable::number("bc", 5'000));
    const auto ask = [this] {
        sandbox.sendEvent(kPlayer, "resg", sandbox::TableSettings{.bet = 5'000, .rules = "0,6"}.toJson());
        settle();
    };
    ask();
    EXPECT_TRUE(showsText(tr("key_title_change_setting")));
    EXPECT_TRUE(showsText(tr("Chan_LuatChoiNuoiGa")));
    EXPECT_TRUE(showsText("5.000"));
    picture("chan-confirm");
    tapWhenReady("Button_Cancel");
    settle();
    ask();
    tapWhenReady("Button_Ok");
    settle();
    ask();
    EXPECT_FALSE(find("Button_Ok")) << "once agreed, the same settings are not asked about again";
    EXPECT_THAT(sent("resg"),
                testing::ElementsAre(R"({"casm":true})", R"({"casm":false})", R"({"casm":true})", R"({"casm":true})"));

    const auto potShown = [this] {
        const auto* pot = screen()->findIf<ChanPotBox>([](const ChanPotBox&) { return true; });
        return pot && pot->isShown();
    };
    EXPECT_FALSE(potShown()) << "the table has no pot";
    setRoomVariable(sandbox::variable::text("rules", "0,6"));
    ask();
    EXPECT_TRUE(potShown()) << "the pot follows the rules of the next match";
    tapWhenReady("Button_Ok");
    setRoomVariable(sandbox::variable::text("rules", "0"));
    ask();
    EXPECT_FALSE(potShown());
}

TEST_F(ChanWinJourney, TheTimeOutDeclaresThePlainWin)
{
    winOnTheFirstCard();
    tapText(tr("Chan_Thien_U"));
    advance(61);
    await("the result", [this] { return !served->isPlaying(); });
    EXPECT_EQ(JsonDocument(lastRequest("g"))["csl"].toString(), "[1]");
}

} // namespace

namespace {

/// Whole matches through taps alone, with the connection cut after the first event of each kind and at random moments;
/// after every event the screen must agree with the sandbox on the hand, the rows, the eaten groups, the gold, the
/// stock and the turn, and between matches on the gold and that no turn goes on.
class ChanPlayThrough : public ChanJourney, public testing::WithParamInterface<unsigned> {
protected:
    sandbox::Chan& game() const { return dynamic_cast<sandbox::Chan&>(*served->game()); }

    /// Each group's cards in order, for the table lays a chíu's taken card last and the server first.
    static std::string groupsText(const std::vector<CardIds>& groups)
    {
        std::string text;
        for (CardIds group : groups) {
            std::ranges::sort(group);
            text += fmt::format("[{}]", fmt::join(group, " "));
        }
        return text;
    }

    /// Between matches: each seat's gold, as the result has moved it, and that no turn is shown.
    std::string betweenMatches(bool screen)
    {
        std::map<int, std::string> gold;
        if (screen) {
            for (const Z708Player* seat : seats())
                if (seat->getUserInfo())
                    gold[seat->secondId] = seat->child<Label>("gold")->text();
        } else {
            for (const sandbox::User* user : served->seated())
                gold[user->seat] = formatGoldShort(static_cast<double>(user->account.gold));
        }
        std::string text = fmt::format("between matches; turn {}", screen ? shownTurn() : 0);
        for (const auto& [seat, amount] : gold)
            text += fmt::format("; {} has {}", seat, amount);
        return text;
    }

    /// The turn as the table shows it: by the ring of the action bar for the own seat and by the seat's timer for
    /// another. The table keeps the number of the last turn after it, up to the first of the next match.
    int shownTurn()
    {
        const int turn = table().turnPlayerNo();
        const Z708Player* seat = seats().getHUDPlayerWithPlayerNo(turn);
        if (!seat || !seat->getUserInfo())
            return 0;
        const bool runs = seat->getUserInfo()->id == ownId() ? table().actionBar().ringColour() != Color{}
                                                             : seat->isTurnTimerRunning();
        return runs ? turn : 0;
    }

    std::string shown()
    {
        if (!served->isPlaying())
            return betweenMatches(true);
        if (game().isDeclaring())
            return screen()->child("_XuongCuocUDialog") ? "declaring" : "waiting for the declaration";
        CardIds hand = this->hand().cardIds();
        std::ranges::sort(hand);
        std::string text = fmt::format("hand {}", fmt::join(hand, " "));
        for (const Z708Player* seat : seats()) {
            const Z708User* user = seat->getUserInfo();
            if (!user || user->playerNumber < 1)
                continue;
            const controlUIChan& area = user->id == ownId() ? static_cast<const controlUIChan&>(table().myArea())
                                                            : table().seatArea(seat->seatIndex);
            text += fmt::format("; {}: row {} eaten {}", user->playerNumber, fmt::join(area.rowIds(), " "),
                                groupsText(area.eatenIds()));
        }
        for (const Z708Player* seat : seats())
            if (const Z708User* user = seat->getUserInfo(); user && user->playerNumber >= 1)
                text += fmt::format("; {} has {}", user->playerNumber, seat->child<Label>("gold")->text());
        return text +
               fmt::format("; stock {}; turn {}", table().stockPanel().find<Label>("numCard")->text(), shownTurn());
    }

    std::string truth()
    {
        if (!served->isPlaying())
            return betweenMatches(false);
        if (game().isDeclaring())
            return me().inMatch && game().declarer() == me().seat ? "declaring" : "waiting for the declaration";
        CardIds hand = me().inMatch ? sandbox.view(kPlayer).hands.at(me().seat) : CardIds();
        std::ranges::sort(hand);
        std::string text = fmt::format("hand {}", fmt::join(hand, " "));
        for (const sandbox::User* user : served->seated()) {
            if (!user->inMatch)
                continue;
            text += fmt::format("; {}: row {} eaten {}", user->seat, fmt::join(game().rowOf(user->seat), " "),
                                groupsText(game().eatenOf(user->seat)));
        }
        for (const sandbox::User* user : served->seated())
            if (user->inMatch)
                text +=
                    fmt::format("; {} has {}", user->seat, formatGoldShort(static_cast<double>(user->account.gold)));
        return text + fmt::format("; stock {}; turn {}", game().stockCount(), sandbox.view(kPlayer).turn);
    }

    struct Tally {
        int events = 0;
        int moves = 0;
        int cuts = 0;
        std::size_t kinds = 0;
    };
    /// Kinds of event that any match brings: the deal, the discards, draws and eats, the end and the next deal's
    /// question. A sweep that cuts after fewer missed most of its chances.
    static constexpr std::size_t kKindsSeated = 10;
    static constexpr std::size_t kKindsWatched = 8;

    /// Plays `matches` more matches through taps alone (a watcher only watches), cuts the line after the first event of
    /// each kind and at one step in `odds`, and holds the screen against the server after every change and every cut.
    Tally sweep(int matches, unsigned odds, bool seated)
    {
        std::mt19937 random(GetParam());
        CutAtEachEvent atEachEvent(sandbox, *served);
        Agreement agreement(
            *this, atEachEvent, [this] { return fmt::format("In match {}", served->matchesDealt()); },
            [this] { return shown(); }, [this] { return truth(); });
        Tally tally;
        const int lastMatch = served->matchesDealt() + matches;
        int match = served->matchesDealt();
        // Until a cut has followed every kind, too.
        while (served->matchesDealt() < lastMatch || served->isPlaying() || atEachEvent.isDue()) {
            if (seated && !me().isSeated())
                sitDownAgain();
            if (seated)
                tally.moves += tapMove();
            atEachEvent.cutWhenDue(random() % odds == 0, [this] {
                sandbox.cutConnection(kPlayer);
                await("a new connection", [this] { return !me().isAway(); });
            });
            stepFrame(0.05F);
            // The deal flies to the seats and fans out before the hand is shown, and the result moves the gold.
            if (agreement.look(match == served->matchesDealt() && served->isPlaying() ? 1.5F : 7)) {
                ++tally.events;
                match = served->matchesDealt();
            }
        }
        EXPECT_EQ(atEachEvent.kindsNotCutAfter(), std::vector<std::string>());
        RecordProperty("cut after", fmt::format("{}", fmt::join(atEachEvent.kindsCutAfter(), ", ")));
        EXPECT_EQ(atEachEvent.seatChangesMissed(), std::vector<std::string>());
        tally.cuts = atEachEvent.cuts();
        tally.kinds = atEachEvent.kinds();
        return tally;
    }
};

TEST_P(ChanPlayThrough, TheScreenAgreesWithTheServerAfterEveryEvent)
{
    constexpr int kMatches = 3;
    sandbox.reseed(GetParam());
    sandbox.setBotPace(sandbox::Millis(400));
    sitAndDeal({});
    const Tally tally = sweep(kMatches - 1, 200, true);
    RecordProperty("tally", fmt::format("{} events of {} kinds, {} moves, {} cuts", tally.events, tally.kinds,
                                        tally.moves, tally.cuts));
    EXPECT_GT(tally.moves, kMatches);
    EXPECT_GT(tally.kinds, kKindsSeated);
}

TEST_P(ChanPlayThrough, AWatcherSeesWhatTheServerHasAfterEveryEvent)
{
    constexpr int kMatches = 2;
    sandbox.reseed(GetParam());
    sandbox.setBotPace(sandbox::Millis(400));
    enterLobby(GameId::Chan);
    served = &sandbox.addTable({.game = GameId::Chan, .bots = 4});
    sendToServer(TableMessageFactory::getMessageRequestJoinRoom(served->id(), -1));
    awaitScene(SceneId::Chan);
    const Tally tally = sweep(kMatches, 300, false);
    RecordProperty("tally", fmt::format("{} events of {} kinds, {} cuts", tally.events, tally.kinds, tally.cuts));
    EXPECT_GT(tally.events, kMatches * 10);
    EXPECT_GT(tally.kinds, kKindsWatched);
}

INSTANTIATE_TEST_SUITE_P(Seeds, ChanPlayThrough, testing::Values(1U, 2U, 3U, 4U, 5U, 6U));

/// Every stage of a match, in both shapes of the window.
class ChanTour : public InBothShapes<ChanWinJourney> {};
INSTANTIATE_IN_BOTH_SHAPES(ChanTour);

TEST_P(ChanTour, TheDealerDiscardsAndTheOthersPlay)
{
    sitAndDeal({.hands = {kOwnHand}, .leader = 1});
    look("chan/dealt");
    tapCard(44);
    tap(&table().actionBar().button(ChanButton::Danh));
    await("the discard", [this] { return table().myArea().rowIds() == CardIds{44}; });
    look("chan/others-turn");
}

TEST_P(ChanTour, AWinFromTheDeclarationToTheNextStart)
{
    winOnTheFirstCard();
    look("chan/declaration", 1.5F);
    declareThienU();
    await(
        "the result dialog", [this] { return screen()->child("XuongCuoc_DoiPhuongDialog") != nullptr; }, 5);
    look("chan/result", 1);
    tap(screen()->child("XuongCuoc_DoiPhuongDialog")->find<Button>("B"));
    look("chan/after-the-result");
    table().onDealerUser(ownId()); // as the server names the owner of the table once a match is over
    look("chan/start-over-the-last-match");
}

TEST_P(ChanTour, AMatchThatEndsWithoutAResult)
{
    winOnTheFirstCard();
    // The server ends the match with a summary of its kind alone: no rows, no winner.
    sandbox.interceptFrames([](const sandbox::Frame& frame) {
        const JsonDocument body(frame.json);
        if (body["c"].asString() != "em")
            return std::vector{frame};
        const std::string records = body["p"]["rmi"].asString();
        const std::string kind = records.substr(records.find('@') + 1, 1);
        return std::vector{sandbox::Frame::event(
            "em", JsonObject{
                      {"du", body["p"]["du"].asInt()}, {"suc", true}, {"rd", JsonArray{}}, {"rmi", "@" + kind + "*"}})};
    });
    tapText(tr("Chan_Thien_U"));
    tapText(tr("Chan_U_Xuong"));
    awaitText(tr("Chan_btn_Xuong"));
    tapText(tr("Chan_btn_Xuong"));
    await("the end", [this] { return !served->isPlaying(); });
    awaitText(text::fill(tr("ENDMATCH_WRONG"), 1));
    sandbox.interceptFrames({});
    EXPECT_FALSE(screen()->child("XuongCuoc_DoiPhuongDialog"));
    look("chan/no-result");
}

TEST_P(ChanTour, TheOwnPenaltySignAndWordsStayOnShow)
{
    sitAndDeal({.hands = {kOwnHand}, .leader = 1});
    sandbox.sendEvent(kPlayer, "pm", JsonObject{{"cmd", 98}, {"b", 2}, {"pn", 1}});
    settle();
    const auto* sign = screen()->find<SkeletalAnimation>("bao0");
    ASSERT_TRUE(sign && sign->isVisible());
    EXPECT_EQ(sign->position(), Vec2(980, 120));
    const Node& words = *table().myArea().find<Node>("Panel_Warning");
    EXPECT_EQ(table().myArea().find<Label>("T")->text(), LogicGameChan::getBAO(2));
    look("chan/own-penalty");
    advance(30);
    EXPECT_TRUE(words.isVisible() && words.opacity() == 255) << "the words stay";
    EXPECT_TRUE(sign->isVisible()) << "and so does the sign";
}

TEST_P(ChanTour, TomLeoAndChiAreDeclaredOnADrawnCard)
{
    const long long before = sandbox.account(kPlayer).gold;
    // Nine chắn, among them the faces of tôm (4, 56, 72) and of lèo (28, 32, 92), and the 6 of vạn (16), whose twin
    // lies on top of the stock. The dealer throws its chi chi first, which neither wins nor can be claimed.
    sandbox.fixNextDeal({.hands = {"0 1 4 5 8 9 12 13 16 28 29 32 33 56 57 72 73 92 93", "", "",
                                   "68 69 76 77 80 81 88 89 96 97 44 45 48 49 60 61 64 65 31 34"},
                         .leader = 4,
                         .stock = "17"});
    enterLobby(GameId::Chan);
    served = &sandbox.addTable({.game = GameId::Chan, .bots = 3});
    sendToServer(TableMessageFactory::getMessageRequestJoinRoom(served->id(), -1));
    awaitScene(SceneId::Chan);
    await(
        "the own draw",
        [this] { return table().stockPanel().isShown() && table().stockPanel().drawButton().isEnabled(); }, 60);
    EXPECT_EQ(sandbox.view(kPlayer).pile, std::vector<int>{34});
    tap(&table().stockPanel().drawButton());
    await(
        "the declaration", [this] { return screen()->child("_XuongCuocUDialog") != nullptr; }, 10);
    advance(1.5F);
    picture("chan-declaration-drawn");
    tapText(tr("Chan_Chi"));
    // Tôm and lèo lie further down the list, which is in the middle of the screen's height.
    const float middle = screenSize().height / 2;
    for (const char* key : {"Chan_Tom", "Chan_Leo"}) {
        for (int scroll = 0; scroll < 6 && !tryTap(findText(tr(key))); ++scroll) {
            drag({860, middle - 60}, {860, middle + 100}, 0.3F, 0.2F);
            settle();
        }
    }
    tapText(tr("Chan_btn_Xuong"));
    await("the result", [this] { return !served->isPlaying(); });
    const std::string declared = JsonDocument(lastRequest("g"))["csl"].toString();
    for (const char* id : {"6", "9", "13"})
        EXPECT_THAT(declared, testing::HasSubstr(id));
    await(
        "the result dialog", [this] { return screen()->child("XuongCuoc_DoiPhuongDialog") != nullptr; }, 5);
    advance(1);
    for (const char* key : {"Chan_Chi", "Chan_Tom", "Chan_Leo"})
        EXPECT_TRUE(waitForText(tr(key))) << key;
    picture("chan-result-drawn");
    EXPECT_GT(sandbox.account(kPlayer).gold, before) << "rightly declared, so paid";
}

TEST_P(ChanTour, ARoomBConfirmsTheProposal)
{
    winOnTheFirstCard("A");
    advance(1.5F);
    look("chan/declaration-b");
    EXPECT_FALSE(findText(tr("Chan_U_Thong"))) << "no list to choose from";
    tapText(tr("Chan_btn_Xuong"));
    await("the result", [this] { return !served->isPlaying(); });
    EXPECT_EQ(JsonDocument(lastRequest("g"))["csl"].toString(), "[1,3,27,20]") << "the server's proposal, in row order";
}

TEST_P(ChanTour, AWatcherSeesTheRows)
{
    enterLobby(GameId::Chan);
    served = &sandbox.addTable({.game = GameId::Chan, .bots = 4});
    sendToServer(TableMessageFactory::getMessageRequestJoinRoom(served->id(), -1));
    awaitScene(SceneId::Chan);
    await(
        "some discards",
        [this] {
            std::size_t shown = 0;
            for (int seat = 0; seat < 4; ++seat)
                shown += table().seatArea(seat).rowIds().size();
            return shown >= 3;
        },
        120);
    look("chan/watched");
}

} // namespace
