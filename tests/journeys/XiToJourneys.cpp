#include "journeys/BettingJourney.h"
#include "journeys/InBothShapes.h"

namespace {

using XiToJourney = BettingJourney;

TEST_F(XiToJourney, AMatchIsPlayedFromTheDealToTheResult)
{
    sitAt(GameId::XiTo);
    advance(3);
    const std::vector<int> own = served->game()->view().hands.at(me().seat);
    EXPECT_EQ(shownCards(0), (std::vector{own[1], own[0]})) << "the first card lies right of the second";
    playMatch();
}

using XiToStages = InBothShapes<BettingJourney>;
INSTANTIATE_IN_BOTH_SHAPES(XiToStages);

TEST_P(XiToStages, EveryStageOfAMatch)
{
    sitAt(GameId::XiTo, 3);
    look("xito/deal", 2);
    playMatch([this](std::string_view stage, float after) { look(fmt::format("xito/{}", stage), after); });
    look("xito/result", 1.6F);
    look("xito/winnings", 1.6F);
    await(
        "the countdown", [this] { return find("Text_CountDown") || served->isPlaying(); }, 10);
    look("xito/waiting", 0.2F);
}

} // namespace
