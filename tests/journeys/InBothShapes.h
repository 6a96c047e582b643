#pragma once

#include "journeys/Journey.h"

/// Makes a journey run at 16:9 and at 4:3. The fixture's constructor takes the window's size:
///
///     using Tour = InBothShapes<Journey>;
///     INSTANTIATE_IN_BOTH_SHAPES(Tour);
///     TEST_P(Tour, ...) { signIn(); look("frontdoor/hall"); }
template <class Fixture>
class InBothShapes : public Fixture, public testing::WithParamInterface<engine::Size> {
protected:
    InBothShapes() : Fixture(GetParam()) {}

    /// Lets the screen come to rest, and takes a screenshot whose name ends in the window's height.
    void look(std::string_view name, float afterSeconds = Fixture::kSettleSeconds)
    {
        this->advance(afterSeconds);
        picture(name);
    }
    /// Takes a screenshot at once, named like those of `look`.
    void picture(std::string_view name) { this->screenshot(fmt::format("{}-{}", name, GetParam().height)); }
};

#define INSTANTIATE_IN_BOTH_SHAPES(Suite)                                                                              \
    INSTANTIATE_TEST_SUITE_P(Shapes, Suite, testing::Values(Driver::kWide, Driver::kSquarish),                         \
                             [](const auto& shape) { return shape.index == 0 ? "Wide" : "Squarish"; })
