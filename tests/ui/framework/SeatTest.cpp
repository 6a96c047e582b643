/*
 * Puts seats and the bottom bar on the screen and checks what they show of their user, where their
 * parts lie and how turn timers, gold and emoticons behave over time. The fixture listens to the
 * turn timers of its seats and counts warnings and completions. Calls such as chat and updateGold
 * carry a user's id, so the same call can go to several seats and take effect on the one it
 * concerns. Tests move the clock with advance() and look for effects before and after their span.
 */
#include "ui/framework/FrameworkTest.h"
#include "ui/framework/pictures/Z708BaseAvatar.h"
#include "ui/framework/seat/BottomPanelLayer.h"
#include "ui/framework/seat/MyProgressTimer.h"
#include "ui/framework/seat/SeatEffects.h"

namespace {

struct Seat : FrameworkTest, ITimerTurnComplete {
    // A null `sitter` makes an empty seat. The index is set first, because the places of the
    // status and of the rising gold depend on it. The screen owns the seat returned.
    Z708Player* addSeat(const RefPtr<Z708User>& sitter, Vec2 at = {500, 250}, int index = 1, bool tableGold = false)
    {
        auto* seat = screen->add<Z708Player>({.at = at}, Z708PlayerType::Seat, Z708PlayerUIType::Sit, tableGold);
        seat->seatIndex = index;
        seat->playerIngame();
        seat->setUser(sitter.get());
        seat->setTimerTurnCompleteListener(this);
        return seat;
    }
    void onTimerTurnCompleted() override { ++completed; }
    void onTimerTurn5s() override { ++warned; }

    int completed = 0;
    int warned = 0;
};

TEST_F(Seat, ShowsItsUserAndOnlyThatUsersEffects)
{
    const auto vip = user(8, "Nguyễn Bảo Ngọc", 2'450'000);
    vip->intVariables["cu"] = 7;
    Z708Player* left = addSeat(vip, {60, 260}, 3);
    Z708Player* top = addSeat(user(9, "Huy"), {500, 490}, 2);
    Z708Player* right = addSeat(user(10, "Minh Anh"), {980, 260});
    Z708Player* own = addSeat(app().ownUser, {110, 110}, 0);
    addSeat(nullptr, {400, 250});
    addSeat(nullptr, {620, 250})->updateWithUIType(Z708PlayerUIType::Invite);
    screen->add<BottomPanelLayer>()->reloadData();

    // Each seat gets the same calls, so the counts below show who acted: users 8 and 9 get a
    // bubble each, and the 1500 rises on the own seat.
    for (Z708Player* seat : {left, top, right, own}) {
        seat->updateCB(9);
        seat->chat("Chúc cả bàn may mắn nhé các bạn!", 8, 3);
        seat->chat("Hi", 9, 3);
        seat->chatEmotion("12.swf", 10);
        seat->chatEmotion("31.swf", 9);
        seat->updateGold(1500, kOwnId);
    }
    own->startTurnTimer(10);
    top->startTurnTimer(10);
    right->showStatus(true);
    advance(2);
    screenshot("framework/seats");

    // Seven letters are kept, and here the seventh is the space after "Nguyễn".
    EXPECT_EQ(left->find<Label>("name")->text(), "Nguyễn ...");
    EXPECT_EQ(top->find<Label>("name")->text(), "Huy") << "a name that fits shows whole";
    EXPECT_EQ(right->find<Label>("name")->text(), "Minh An...");
    EXPECT_EQ(left->find<Label>("gold")->text(), "2,45 " + tr("donvi_trieu"));
    EXPECT_EQ(findAll<ChatNotify>().size(), 2U);
    EXPECT_EQ(findAll<EmotionNotify>().size(), 1U);
    EXPECT_TRUE(findText("+1.500"));
    EXPECT_EQ(own->find<Label>("gold")->text(), "975,500") << "the account's gold comes from the server";

    // Counted while the emoticon shows. At 5.5 seconds after the calls the bubbles, the gold and
    // the emoticon are gone, and one more avatar is there.
    const std::size_t avatars = findAll<Z708BaseAvatar>().size();
    advance(3.5F);
    EXPECT_EQ(findAll<Z708BaseAvatar>().size(), avatars + 1);
    EXPECT_FALSE(find<ChatNotify>() || find<GoldFly>() || find<EmotionNotify>());
}

TEST_F(Seat, ItsPartsLieWhereItsSizePutsThem)
{
    // Looks at direct children alone and gives null if none has the picture.
    const auto pictured = [](const Node& seat, std::string_view picture) -> const Sprite* {
        for (const RefPtr<Node>& part : seat.children())
            if (const auto* sprite = dynamic_cast<const Sprite*>(part.get());
                sprite && sprite->picture().name() == picture)
                return sprite;
        return nullptr;
    };
    Z708Player* invite = addSeat(nullptr, {300, 250});
    invite->updateWithUIType(Z708PlayerUIType::Invite);
    const Sprite* icon = pictured(*invite, "spr_global_icon_invite.png");
    ASSERT_TRUE(icon && icon->isVisible());
    EXPECT_EQ(icon->position(), Vec2(invite->width() + icon->width() / 4, invite->height()));

    auto* badge = screen->add<Z708Player>({.at = {100, 100}}, Z708PlayerType::Badge, Z708PlayerUIType::Seated);
    badge->setUser(user(9, "Huy").get());
    const Sprite* hallLevel = pictured(*badge, "level.png");
    ASSERT_TRUE(hallLevel);
    EXPECT_EQ(hallLevel->y(), badge->height() - 15);

    // In a game the badge goes to the seat's left edge, and each seat's gold rises from its own place.
    for (const auto& [index, rise] : {std::pair(0, Vec2(20, 0)), std::pair(1, Vec2(-30, 70)),
                                      std::pair(2, Vec2(-100, 0)), std::pair(3, Vec2(20, 70))}) {
        const auto sitter = user(20 + index, "Minh");
        Z708Player* seat = addSeat(sitter, {500, 250}, index);
        const Sprite* level = pictured(*seat, "level.png");
        ASSERT_TRUE(level && level->isVisible()) << index;
        EXPECT_EQ(level->position(), Vec2(0, seat->height() - 15)) << index;
        // Beside the own seat and the top one, above the sides.
        const Label* status = seat->find<Label>("status");
        ASSERT_TRUE(status) << index;
        // Even indexes have the status to the right, its left edge on the seat's right edge; odd
        // ones have it centred, 22 above the top.
        EXPECT_EQ(status->position(), index % 2 == 0 ? Vec2(seat->width() + status->width() / 2, seat->height() / 4)
                                                     : Vec2(seat->center().x, seat->height() + 22))
            << index;
        seat->updateGold(1500, sitter->id);
        const GoldFly* fly = find<GoldFly>();
        ASSERT_TRUE(fly) << index;
        EXPECT_EQ(fly->position(), rise) << index;
        // The seat takes its rising gold along; otherwise find<GoldFly>() in the next turn could
        // return this seat's figure.
        seat->removeFromParent();
    }
}

// Kept clear of what stands beside it, a change is drawn smaller to fit, but no smaller than 0.8: a longer one passes
// over its neighbour.
TEST_F(Seat, AChangeOfGoldKeptClearOfItsNeighbourShrinksOnlyToAFloor)
{
    const auto sitter = user(30, "Minh");
    Z708Player* seat = addSeat(sitter, {500, 250}, 0);
    // Shows one change and takes it away again, so each call measures its own figure. ASSERT_TRUE
    // cannot be used in a lambda that returns a value, hence the null checks after EXPECT_TRUE.
    const auto shown = [&](std::optional<float> reach) {
        seat->updateGold(-1'250'000, sitter->id, reach);
        auto* figure =
            seat->findIf<Label>([](const Label& text) { return dynamic_cast<const GoldFly*>(text.parent()); });
        EXPECT_TRUE(figure);
        const float scale = figure ? figure->scaleX() : 0;
        const float width = figure ? figure->width() : 0;
        if (figure)
            figure->parent()->removeFromParent();
        return std::pair(scale, width);
    };
    const auto [whole, width] = shown(std::nullopt);
    EXPECT_EQ(whole, 1);
    const Vec2 from(20, 0); // the own seat's place
    // The scale is the space left divided by the full width, held between 0.8 and 1. For a text
    // 100 wide, a reach of room + 90 gives 0.9, room + 50 would give 0.5 and stops at 0.8, and
    // room + 200 stays at 1.
    const float room = from.x + GoldFly::kPlateMargin;
    const std::pair<float, float> cases[] = {
        {room + 2 * width, 1}, {room + 0.9F * width, 0.9F}, {room + 0.5F * width, 0.8F}, {0, 0.8F}};
    for (const auto& [reach, scale] : cases)
        EXPECT_FLOAT_EQ(shown(reach).first, scale) << "kept left of " << reach;
}

TEST_F(Seat, TheBarsLevelComesBackAfterAnEmoticon)
{
    auto* bar = screen->add<BottomPanelLayer>();
    bar->reloadData();
    // The emoticon hides the level, 12, which is back by 5.1 seconds.
    bar->emotion("1.swf", kOwnId);
    EXPECT_FALSE(findText("12"));
    advance(5.1F);
    EXPECT_TRUE(findText("12"));
}

TEST_F(Seat, TheBarsBadgeStaysBare)
{
    auto* bar = screen->add<BottomPanelLayer>();
    const auto* badge = find<Z708Player>();
    // The three parts must exist before and after loading, as find() is used unchecked; they are
    // hidden, not absent. The last check proves that the user did arrive.
    for (const bool loaded : {false, true}) {
        if (loaded)
            bar->reloadData();
        for (const char* part : {"plate", "name", "gold"})
            EXPECT_FALSE(badge->find(part)->isShown()) << part << (loaded ? " with the user" : " before");
    }
    EXPECT_TRUE(badge->getUserInfo());
}

TEST_F(Seat, ATournamentHidesWhoTheOthersAre)
{
    const auto vip = user(8, "Huy");
    vip->intVariables["cu"] = 7;
    Z708Player* seat = addSeat(nullptr);
    // Set before the user arrives, so the name and the gold are held back from the start.
    seat->setIsTournament(true);
    seat->setUser(vip.get());
    EXPECT_THAT(shownTexts(), testing::ElementsAre("Z708"));
    EXPECT_FALSE(find<SkeletalAnimation>()) << "no VIP frame";
}

TEST_F(Seat, ABettingSeatKeepsTheTableGold)
{
    const auto sitter = user(8, "Huy");
    Z708Player* seat = addSeat(sitter, {}, 1, true);
    // The amount needs 64 bits. 5,000,000,000 less 1000 and 10 leaves 4,999,998,990; the jackpot
    // names the next seat and adds nothing. updateGold goes by user id, the other calls by seat
    // number.
    seat->setGold(5'000'000'000, sitter->seat);
    seat->updateGold(-1000, 8);
    seat->updateGoldNoFly(-10, sitter->seat);
    seat->updateGoldJackpot(1, sitter->seat + 1, true);
    EXPECT_EQ(sitter->tableGold, 4'999'998'990);
    EXPECT_EQ(sitter->getGold(), 975'500);
}

TEST_F(Seat, OnlyTheOwnTurnIsWarnedAtItsEleventhTick)
{
    Z708Player* own = addSeat(app().ownUser);
    own->startTurnTimer(20);
    // Short of the eleventh tick, so no warning yet; by 20.5 seconds both the warning and the end
    // of the turn have come.
    advance(10.5F);
    EXPECT_EQ(find<MyProgressTimer>()->color(), (Color{241, 241, 44}));
    EXPECT_EQ(warned, 0);
    advance(10);
    EXPECT_EQ(warned, 1);
    EXPECT_EQ(completed, 1);

    // The turn moves to a seat that is then emptied, and to one that is then destroyed.
    for (const bool destroyed : {false, true}) {
        own->startTurnTimer(20);
        Z708Player* other = addSeat(user(8, "Huy"));
        // Starting this timer ends the own seat's turn. The 12 seconds below pass the own eleventh
        // tick, so a timer still running there would raise `warned` to 2.
        other->startTurnTimer(20);
        destroyed ? other->removeFromParent() : other->updateWithUIType(Z708PlayerUIType::Invite);
        advance(12);
        EXPECT_EQ(warned, 1);
    }
}

TEST_F(Seat, ANameLosesLettersOnlyPastTheSeventh)
{
    for (const auto& [name, shown] : {std::pair{"demo", "demo"},
                                      {"thuha21", "thuha21"},
                                      {"Đức Anh", "Đức Anh"}, // 7 letters in 10 bytes
                                      {"lananh12", "lananh1..."},
                                      {"Trần Văn Ba", "Trần Vă..."}})
        EXPECT_EQ(abbreviateName(name), shown) << name;
}

TEST_F(Seat, ABubbleNeverLosesACharacter)
{
    // A line holds at most 15 bytes, and after two lines the rest becomes dots. In the second text
    // the three-byte ế would bring the first line from 14 to 17, so it moves whole to the next,
    // where it, a space, ten digits and an "a" make 15.
    EXPECT_EQ(ChatNotify::shorten("abcdefghijklmnopqrstuvwxyz0123456789"), "abcdefghijklmno\npqrstuvwxyz0123\n...");
    EXPECT_EQ(ChatNotify::shorten("abcdefghijklmnế 0123456789aế"), "abcdefghijklmn\nế 0123456789a...");
}

TEST_F(Seat, CoinsGoOnceTheyHaveArrived)
{
    // The coins leave the screen by themselves: still there at 0.9 seconds, gone at 1.4.
    screen->add<FlyCoin>(Vec2(100, 100), Vec2(600, 400), 1000);
    advance(0.9F);
    EXPECT_TRUE(find<FlyCoin>());
    advance(0.5F);
    EXPECT_FALSE(find<FlyCoin>());
}

} // namespace
