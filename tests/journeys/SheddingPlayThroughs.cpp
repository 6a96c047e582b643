/*
 * Plays whole matches at both games, once to compare screen and server and once to look at the
 * layout. The first suite leaves the course to `playThroughAt`; the tour steers itself, with
 * `playUntil` moving the match on and `look` checking and picturing each stage. The player's moves
 * in the tour come from `makeMove`, which does nothing for a watcher, so the same steps serve
 * both.
 */
#include "journeys/SheddingJourney.h"

namespace {

using Sitting = PlayThroughSitting;

class SheddingPlayThrough : public SheddingJourney, public testing::WithParamInterface<Sitting> {};

TEST_P(SheddingPlayThrough, TheScreenAgreesWithTheServerAfterEveryEvent)
{
    playThroughAt(GetParam(), 8, 2);
}

// Four bots fill the table, which leaves the player to watch. The first field becomes part of the
// test's name, so it must be unique and hold no spaces or dashes.
INSTANTIATE_TEST_SUITE_P(Games, SheddingPlayThrough,
                         testing::Values(Sitting{"TienLen", {.rules = "1,0"}},
                                         Sitting{"TienLenByTheCard", {.bots = 2, .rules = "2,0"}},
                                         Sitting{"SamLoc", {.game = GameId::SamLoc}},
                                         Sitting{"TienLenWatched", {.bots = 4}, true},
                                         Sitting{"SamLocWatched", {.game = GameId::SamLoc, .bots = 4}, true},
                                         Sitting{"TienLenForTwo", {.bots = 1, .solo = true}},
                                         Sitting{"SamLocForTwo", {.game = GameId::SamLoc, .bots = 1, .solo = true}}),
                         Sitting::nameOf);

struct Tour {
    const char* name;
    sandbox::TablePlan plan;
    Size window;
};

/// With Z708_SCREENS set, this leaves a picture of each stage.
class SheddingTour : public SheddingJourney, public testing::WithParamInterface<Tour> {
protected:
    // The parameter is already set when googletest constructs the fixture, so the window can have
    // its size from the start.
    SheddingTour() : SheddingJourney(GetParam().window) {}

    // The counter keeps pictures in order of play: "01-deal", "02-dealt". A watcher has no
    // "own-turn", so "passes" is 04 for a player and 03 for a watcher.
    void look(std::string_view stage)
    {
        screenshot(fmt::format("{}/{:02}-{}", GetParam().name, ++pictures_, stage));
        const Rect window({}, GetParam().window);
        for (const char* part : {"hand", "pile", "remains", "opponents"})
            for (const RefPtr<Node>& card : screen()->child(part)->children())
                EXPECT_EQ(window.united(card->worldBounds()), window) << part << " at " << stage;
    }
    // Ends with the match too, so the condition need not hold afterwards. Time passes after each
    // try, whether or not a move was made, which lets the bots take their turns.
    void playUntil(const std::function<bool()>& condition)
    {
        while (served->isPlaying() && !condition()) {
            makeMove();
            advance(0.25F);
        }
    }

    int pictures_ = 0;
};

TEST_P(SheddingTour, EveryStageOfAMatchFitsTheScreen)
{
    sandbox.fixNextDeal({.leader = 2});
    join(GetParam().plan);
    await("the deal", [this] { return served->isPlaying(); });
    advance(0.5F);
    look("deal");
    advance(2);
    look("dealt");
    if (me().inMatch) {
        // Waits for a turn on which the player can beat something: a suggestion that is not a
        // pass, over at least three cards on the pile.
        playUntil([&] { return !sandbox.suggestedPlay(kPlayer).empty() && cardsOf("pile").size() > 2; });
        select(sandbox.suggestedPlay(kPlayer));
        settle();
        look("own-turn");
    }
    // Three pass marks at once, unless the match ends before that.
    playUntil([&] { return findAll<Sprite>([](Sprite& mark) { return mark.name() == "boqua"; }).size() > 2; });
    look("passes");
    playUntil([] { return false; });
    advance(1.5F);
    look("end");
    chooseInMenu("key_title_sub_menu_result");
    look("board");

    // Every hand is still full after an instant win.
    const bool tienLen = GetParam().plan.game == GameId::TLMN;
    // The second hand wins at once: one card of each rank from 3 to 2 at Tien Len, five pairs at
    // Sam Loc. It is fixed before the wait because the next match starts without a tap.
    sandbox.fixNextDeal(
        {{"", tienLen ? "3s 4s 5d 6d 7s 8d 9h 10s Js Qd Kd As 2h" : "3s 3d 5h 5s 8c 8d Js Jd Kh Ks"}, 1});
    await("the deal", [this] { return served->isPlaying(); });
    awaitResult();
    look("instant-win");
}

INSTANTIATE_TEST_SUITE_P(Games, SheddingTour,
                         testing::Values(Tour{"TienLenWide", {.rules = "2,0"}, Driver::kWide},
                                         Tour{"TienLenSquarish", {.rules = "1,0"}, Driver::kSquarish},
                                         Tour{"TienLenWatched", {.bots = 4, .rules = "2,0"}, Driver::kWide},
                                         Tour{"TienLenWatchedSquarish", {.bots = 4, .rules = "1,0"}, Driver::kSquarish},
                                         Tour{"SamLocWide", {.game = GameId::SamLoc}, Driver::kWide},
                                         Tour{"SamLocSquarish", {.game = GameId::SamLoc}, Driver::kSquarish},
                                         Tour{"SamLocWatched", {.game = GameId::SamLoc, .bots = 4}, Driver::kSquarish},
                                         Tour{"SamLocWatchedWide", {.game = GameId::SamLoc, .bots = 4}, Driver::kWide}),
                         [](const auto& tour) { return tour.param.name; });

} // namespace
