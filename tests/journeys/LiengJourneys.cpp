#include "journeys/BettingJourney.h"
#include "journeys/InBothShapes.h"

namespace {

using LiengJourney = BettingJourney;

TEST_F(LiengJourney, AMatchIsPlayedFromTheDealToTheResult)
{
    sitAt(GameId::Lieng);
    advance(3);
    const std::vector<int> own = served->game()->view().hands.at(me().seat);
    EXPECT_EQ(shownCards(0), own) << "the own cards lie face up, as dealt";
    EXPECT_EQ(shownCards(1), (std::vector{52, 52, 52}));
    playMatch();
}

using LiengStages = InBothShapes<BettingJourney>;
INSTANTIATE_IN_BOTH_SHAPES(LiengStages);

TEST_P(LiengStages, EveryStageOfAMatch)
{
    sitAt(GameId::Lieng, 3);
    look("lieng/deal", 2);
    playMatch([this](std::string_view stage, float after) { look(fmt::format("lieng/{}", stage), after); });
    look("lieng/result", 1.6F);
    look("lieng/winnings", 1.6F);
    await(
        "the countdown", [this] { return find("Text_CountDown") || served->isPlaying(); }, 10);
    look("lieng/waiting", 0.2F);
}

} // namespace
