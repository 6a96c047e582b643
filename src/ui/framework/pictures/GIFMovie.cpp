/*
 * Reads a GIF into frames of palette indexes and composites them on one canvas when a frame is
 * wanted. `decode` collects the settings from extension records in a pending frame, which the next
 * image record completes, and gives up on the whole file at the first damaged record. Afterwards
 * `setTime` only picks an index; `bitmap` does the painting, going on from the frame painted last,
 * since a frame may build on what the earlier ones left.
 */
#include "ui/framework/pictures/GIFMovie.h"

#include <gif_lib.h>

#include <algorithm>
#include <memory>
#include <utility>

using engine::Color;

namespace {

// In milliseconds. Shorter delays, 0 among them, are raised to it, so `setTime` never divides by a
// duration of 0.
constexpr int kShortestDelay = 50;

int readBytes(GifFileType* gif, GifByteType* out, int wanted)
{
    // The view shrinks from the front as bytes are read; at its end fewer than wanted are
    // returned, which the library takes for a failed read.
    auto& rest = *static_cast<std::string_view*>(gif->UserData);
    const std::size_t count = rest.copy(reinterpret_cast<char*>(out), static_cast<std::size_t>(wanted));
    rest.remove_prefix(count);
    return static_cast<int>(count);
}

struct Closer {
    void operator()(GifFileType* gif) const { DGifCloseFile(gif, nullptr); }
};

bool fits(int width, int height)
{
    return width > 0 && height > 0 && width <= GIFMovie::kMaxSide && height <= GIFMovie::kMaxSide;
}

std::vector<Color> paletteOf(const ColorMapObject* map)
{
    std::vector<Color> palette;
    // A missing or inconsistent map gives an empty palette, and `bitmap` then paints nothing for
    // the frame.
    if (map && map->ColorCount == 1 << map->BitsPerPixel)
        for (int i = 0; i < map->ColorCount; ++i)
            palette.push_back({map->Colors[i].Red, map->Colors[i].Green, map->Colors[i].Blue});
    return palette;
}

/// The rows of a frame in the order in which the file has them.
std::vector<int> rowOrder(int height, bool interlaced)
{
    using Passes = std::vector<std::pair<int, int>>;
    std::vector<int> rows;
    // For 8 interlaced rows the passes give 0, then 4, then 2 and 6, then 1, 3, 5 and 7.
    for (const auto& [first, step] : interlaced ? Passes{{0, 8}, {4, 8}, {2, 4}, {1, 2}} : Passes{{0, 1}})
        for (int row = first; row < height; row += step)
            rows.push_back(row);
    return rows;
}

} // namespace

// Records are read one by one, for DGifSlurp would allocate whatever size a frame claims.
std::optional<GIFMovie> GIFMovie::decode(std::string_view bytes)
{
    if (!bytes.starts_with(GIF_STAMP) && !bytes.starts_with(GIF87_STAMP) && !bytes.starts_with(GIF89_STAMP))
        return {};
    const std::unique_ptr<GifFileType, Closer> gif(DGifOpen(&bytes, readBytes, nullptr));
    if (!gif || !fits(gif->SWidth, gif->SHeight))
        return {};

    GIFMovie movie;
    std::size_t pixelBudget = kMaxPixels;
    Frame next;
    for (GifRecordType record = UNDEFINED_RECORD_TYPE; record != TERMINATE_RECORD_TYPE;) {
        if (!DGifGetRecordType(gif.get(), &record) || (record == EXTENSION_RECORD_TYPE && !readExtension(*gif, next)))
            return {};
        if (record == IMAGE_DESC_RECORD_TYPE) {
            if (movie.frames_.size() == kMaxFrames || !readPixels(*gif, next, pixelBudget))
                return {};
            next.delay = std::max(next.delay, kShortestDelay);
            // Starts the next frame from defaults, so that it doesn't inherit this one's delay,
            // transparency or disposal.
            movie.frames_.push_back(std::exchange(next, {}));
        }
    }
    if (movie.frames_.empty())
        return {};

    const std::vector<Color> global = paletteOf(gif->SColorMap);
    // The background colour is used only when the first frame has no transparent colour; otherwise
    // the canvas starts clear.
    if (movie.frames_.front().transparent < 0 && static_cast<std::size_t>(gif->SBackGroundColor) < global.size())
        movie.erase_ = global[gif->SBackGroundColor];
    movie.canvas_.width = gif->SWidth;
    movie.canvas_.height = gif->SHeight;
    return movie;
}

bool GIFMovie::readExtension(GifFileType& gif, Frame& next)
{
    int code = 0;
    GifByteType* block = nullptr; // its length, then its bytes
    if (!DGifGetExtension(&gif, &code, &block))
        return false;
    if (code == GRAPHICS_EXT_FUNC_CODE && block && block[0] >= 4) {
        // Two bytes, low one first, in hundredths of a second: 0x2C and 0x01 make 300, which is
        // 3000 ms.
        next.delay = (block[2] | block[3] << 8) * 10;
        if (GraphicsControlBlock control; DGifExtensionToGCB(block[0], block + 1, &control)) {
            next.transparent = control.TransparentColor;
            next.disposal = control.DisposalMode == DISPOSE_BACKGROUND ? Disposal::Background
                            : control.DisposalMode == DISPOSE_PREVIOUS ? Disposal::Previous
                                                                       : Disposal::Keep;
        }
    }
    // The remaining blocks have to be read to the end before the next record can be.
    while (block)
        if (!DGifGetExtensionNext(&gif, &block))
            return false;
    return true;
}

bool GIFMovie::readPixels(GifFileType& gif, Frame& frame, std::size_t& pixelBudget)
{
    const GifImageDesc& image = gif.Image;
    if (!DGifGetImageDesc(&gif) || !fits(image.Width, image.Height))
        return false;
    const auto pixels = static_cast<std::size_t>(image.Width) * image.Height;
    // Checked before the indexes are allocated, so a frame can't claim more than is left for the
    // whole movie.
    if (pixels > pixelBudget)
        return false;
    pixelBudget -= pixels;

    frame.left = image.Left;
    frame.top = image.Top;
    frame.width = image.Width;
    frame.height = image.Height;
    frame.palette = paletteOf(image.ColorMap ? image.ColorMap : gif.SColorMap);
    frame.indexes.resize(pixels);
    return std::ranges::all_of(rowOrder(frame.height, image.Interlace), [&](int row) {
        return DGifGetLine(&gif, &frame.indexes[row * frame.width], frame.width) == GIF_OK;
    });
}

bool GIFMovie::Frame::covers(const Frame& other) const
{
    return transparent < 0 && left <= other.left && top <= other.top && left + width >= other.left + other.width &&
           top + height >= other.top + other.height;
}

int GIFMovie::duration() const
{
    int total = 0;
    for (const Frame& frame : frames_)
        total += frame.delay;
    return total;
}

void GIFMovie::setTime(int time)
{
    // With three frames of 100 ms, 350 wraps to 50 and shows frame 0, while 300 stays as it is and
    // shows frame 2.
    time_ = time > duration() ? time % duration() : time;
    shown_ = 0;
    for (int end = frames_.front().delay; end < time_;)
        end += frames_[++shown_].delay;
}

template <class Paint>
void GIFMovie::forEachPixelOf(const Frame& frame, Paint paint)
{
    for (int y = frame.top; y < std::min(frame.top + frame.height, canvas_.height); ++y)
        for (int x = frame.left; x < std::min(frame.left + frame.width, canvas_.width); ++x)
            paint(canvas_.pixels[y * canvas_.width + x], frame.indexes[(y - frame.top) * frame.width + x - frame.left]);
}

// Undoes the previous frame as its disposal asks, unless this one paints over all of it, and only
// then takes the backup, which must hold the canvas without this frame.
void GIFMovie::prepareCanvasFor(int index)
{
    const Frame& frame = frames_[index];
    if (index == 0) {
        canvas_.pixels.assign(static_cast<std::size_t>(canvas_.width) * canvas_.height, erase_);
    } else if (const Frame& previous = frames_[index - 1]; !frame.covers(previous)) {
        if (previous.disposal == Disposal::Background)
            forEachPixelOf(previous, [this](Color& pixel, int) { pixel = erase_; });
        else if (previous.disposal == Disposal::Previous)
            canvas_.pixels.swap(backup_);
    }
    if (frame.disposal == Disposal::Previous)
        backup_ = canvas_.pixels;
}

const engine::Image& GIFMovie::bitmap(int index)
{
    const int last = std::clamp(index, 0, frameCount() - 1);
    // After frame 4, a call for 6 goes through 5 and 6, one for 4 paints nothing, and one for 2
    // starts over from 0, as the canvas can't be taken backwards.
    for (int i = drawn_ > last ? 0 : drawn_ + 1; i <= last; ++i) {
        prepareCanvasFor(i);
        const Frame& frame = frames_[i];
        if (i != last && frame.disposal != Disposal::Keep)
            continue; // it would be wiped again before anyone sees it
        forEachPixelOf(frame, [&frame](Color& pixel, int color) {
            // Transparent pixels and indexes outside the palette leave what is on the canvas.
            if (color != frame.transparent && static_cast<std::size_t>(color) < frame.palette.size())
                pixel = frame.palette[color];
        });
    }
    drawn_ = last;
    return canvas_;
}
