#include "engine/graphics/Damage.h"
#include "engine/EngineTest.h"

using namespace engine;

namespace {

float pixelsIn(const std::vector<Rect>& rectangles)
{
    float pixels = 0;
    for (const Rect& rect : rectangles)
        pixels += rect.size.width * rect.size.height;
    return pixels;
}

/// Each rectangle is a pass over what is drawn, and the pixels where two overlap are drawn twice.
TEST(Damage, RectanglesThatGrowIntoEachOtherBecomeOneAndFarOnesStayApart)
{
    const Rect bounds(0, 0, 1000, 1000);
    const struct {
        const char* what;
        std::vector<Rect> areas;
        std::size_t rectangles;
    } cases[] = {
        {"far apart", {{10, 10, 20, 20}, {500, 500, 20, 20}}, 2},
        {"one inside the other", {{10, 10, 200, 200}, {50, 50, 20, 20}}, 1},
        // The first two are joined only once the third has made the second grow over the first.
        {"grown into each other", {{0, 0, 100, 400}, {150, 0, 50, 390}, {90, 0, 100, 400}}, 1},
        {"crossing", {{0, 100, 400, 20}, {190, 0, 20, 400}}, 2},
    };
    for (const auto& [what, areas, rectangles] : cases) {
        Damage damage;
        for (const Rect& area : areas)
            damage.add(area);
        const std::vector<Rect> drawn = damage.rectangles(bounds);
        EXPECT_EQ(drawn.size(), rectangles) << what;
        for (const Rect& area : areas) {
            float covered = 0;
            for (const Rect& rect : drawn)
                covered += rect.intersection(area).size.width * rect.intersection(area).size.height;
            EXPECT_GE(covered, area.size.width * area.size.height) << what;
        }
        for (std::size_t one = 0; one < drawn.size(); ++one)
            for (std::size_t other = one + 1; other < drawn.size(); ++other)
                EXPECT_GT(pixelsIn({drawn[one].united(drawn[other])}), pixelsIn({drawn[one], drawn[other]})) << what;
    }
}

} // namespace
