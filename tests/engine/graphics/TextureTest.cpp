/*
 * Checks that the colours a texture multiplies by alpha equal SDL's result exactly, on pixels
 * chosen to reach each alpha value and each change between partial, whole and clear.
 */
#include "engine/graphics/Texture.h"

#include <SDL2/SDL_surface.h>

#include <gtest/gtest.h>

using namespace engine;

TEST(TexturePixels, TakeAlphaInLikeSdlInStretchesOfPartialPixelsBetweenWholeAndClearOnes)
{
    // Every alpha with every colour, then partial, whole and clear pixels in stretches of each length.
    Image image{256, 4};
    for (int alpha = 0; alpha < 256; ++alpha)
        for (int row = 0; row < 3; ++row) {
            // Wraps at 256 to spread the colours: alpha 100 in row 1 gives 401, stored as 145.
            const auto value = static_cast<std::uint8_t>(alpha * (row + 3) + row);
            image.pixels.push_back({value, static_cast<std::uint8_t>(255 - value), static_cast<std::uint8_t>(alpha),
                                    static_cast<std::uint8_t>(alpha)});
        }
    // Runs of 3, 2 and 2 repeat every 7 pixels, so they start at shifting offsets within groups of
    // 4 or 8.
    for (int x = 0; x < 256; ++x)
        image.pixels.push_back({200, 100, 50, static_cast<std::uint8_t>(x % 7 < 3 ? 128 : x % 7 < 5 ? 255 : 0)});

    Image expected = image;
    const int pitch = expected.width * static_cast<int>(sizeof(Color));
    SDL_PremultiplyAlpha(expected.width, expected.height, SDL_PIXELFORMAT_ARGB8888, expected.pixels.data(), pitch,
                         SDL_PIXELFORMAT_ARGB8888, expected.pixels.data(), pitch);
    EXPECT_EQ(Texture(image).pixels(0).pixels, expected.pixels);
}
