#pragma once

#include "engine/graphics/Image.h"

#include <optional>
#include <string_view>
#include <vector>

struct GifFileType;

/// A decoded GIF, which composites the frame that belongs to a time.
class GIFMovie {
public:
    /// GIFs come from other players: no side may be longer, and all frames together may not have more pixels.
    static constexpr int kMaxSide = 2048;
    static constexpr std::size_t kMaxPixels = 16 << 20;
    static constexpr std::size_t kMaxFrames = 512;

    /// Nothing for what is no GIF, is damaged, has no frame or is too large.
    static std::optional<GIFMovie> decode(std::string_view bytes);

    int frameCount() const { return static_cast<int>(frames_.size()); }
    /// Times are milliseconds.
    int duration() const;
    /// A time beyond the duration wraps round.
    void setTime(int time);
    void appendTime(int elapsed) { setTime(time_ + elapsed); }
    int frameIndex() const { return shown_; }
    /// The frame of the current time, or the given one.
    const engine::Image& bitmap() { return bitmap(shown_); }
    const engine::Image& bitmap(int index);

private:
    enum class Disposal { Keep, Background, Previous };
    struct Frame {
        bool covers(const Frame& other) const;

        int left = 0, top = 0, width = 0, height = 0;
        int delay = 0;
        int transparent = -1;
        Disposal disposal = Disposal::Keep;
        std::vector<engine::Color> palette;
        std::vector<unsigned char> indexes;
    };

    static bool readExtension(GifFileType& gif, Frame& next);
    static bool readPixels(GifFileType& gif, Frame& frame, std::size_t& pixelBudget);
    void prepareCanvasFor(int index);
    template <class Paint>
    void forEachPixelOf(const Frame& frame, Paint paint);

    std::vector<Frame> frames_;
    engine::Color erase_ = engine::colors::kClear;
    engine::Image canvas_;
    std::vector<engine::Color> backup_;
    int time_ = 0;
    int shown_ = 0;
    int drawn_ = -1;
};
