#pragma once

#include "engine/EngineTest.h"
#include "engine/services/Files.h"

/// One pixel for each letter: r, g, b, y (yellow) and w are colours, anything else is transparent.
inline engine::Image imageOf(const std::vector<std::string>& rows, int pixelsEach = 1)
{
    using namespace engine::colors;
    const std::map<char, engine::Color> palette{
        {'r', kRed}, {'g', kGreen}, {'b', kBlue}, {'y', kYellow}, {'w', kWhite}};
    engine::Image image{static_cast<int>(rows.front().size()) * pixelsEach, static_cast<int>(rows.size()) * pixelsEach};
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const auto found = palette.find(rows[y / pixelsEach][x / pixelsEach]);
            image.pixels.push_back(found == palette.end() ? kClear : found->second);
        }
    }
    return image;
}

inline engine::Picture pictureOf(const std::vector<std::string>& rows, int pixelsEach = 10)
{
    return engine::Picture::fromImage(imageOf(rows, pixelsEach));
}

inline std::string pngOf(const engine::Image& image, const TemporaryHome& home)
{
    const auto file = home.path() / "scratch.png";
    EXPECT_TRUE(image.savePng(file));
    return engine::Files::getInstance()->read(file.string()).value();
}

/// The pixel at a world position, of a screenshot with one pixel a unit.
inline engine::Color colorAt(const engine::Image& shot, int x, int y)
{
    return shot.at(x, shot.height - 1 - y);
}

/// The letters of `imageOf` ('.' for black, '?' for a mixture) at the middles of a grid of cells of 10 units that
/// stands at `origin`. Rows run from the top, with a blank between them.
inline std::string gridAt(const engine::Image& shot, engine::Vec2 origin, int columns, int rows)
{
    using namespace engine::colors;
    std::string letters;
    for (int row = rows - 1; row >= 0; --row) {
        for (int column = 0; column < columns; ++column) {
            const auto color =
                colorAt(shot, static_cast<int>(origin.x) + column * 10 + 5, static_cast<int>(origin.y) + row * 10 + 5);
            const std::array known{kRed, kGreen, kBlue, kYellow, kWhite, kBlack};
            letters += "rgbyw.?"[std::ranges::find(known, color) - known.begin()];
        }
        letters += row > 0 ? " " : "";
    }
    return letters;
}
