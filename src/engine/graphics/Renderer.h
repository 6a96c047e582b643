#pragma once

#include "engine/graphics/CutOutCache.h"
#include "engine/graphics/Damage.h"
#include "engine/graphics/TextureStore.h"

#include <functional>
#include <memory>
#include <span>
#include <vector>

struct SDL_Window;

namespace engine {

/// Collects triangles into one batch for as long as the texture and the clip stay the same. A frame is drawn only where
/// it has changed, on a buffer that still holds the last one.
class Renderer {
public:
    /// Shows a part of the window's back buffer on the screen.
    struct PartCopier {
        /// The window's size as the window system has it now, which its buffer follows as soon as it is drawn on:
        /// it may differ from the one the frame was drawn for while a resize is on its way.
        std::function<Size()> size;
        /// Counted in pixels from the bottom left; it must lie inside the buffer.
        std::function<void(int left, int bottom, int width, int height)> copy;
        /// Shows the buffer whole. Only then does the driver look at the window's size again: after a resize the
        /// buffer keeps its old size, and so its old bounds for copying, until it has been swapped and drawn on.
        std::function<void()> swap;

        explicit operator bool() const { return size && copy && swap; }
    };
    /// Where frames are drawn.
    enum class FrameBuffer {
        /// The window's own, where it keeps its pixels from frame to frame: a single buffer that presenting leaves
        /// alone, or a back buffer that is never swapped, of which only what a frame drew is copied to the screen.
        Window,
        /// A texture of our own, which is then copied whole to the window, whose buffers may come back blank.
        Kept,
    };

    using Device = std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)>;

    /// The window's device, which takes long: it loads the graphics driver. It touches nothing of ours, so other
    /// threads may go on meanwhile. Null, with a log line, if the window has none that can blend as we need.
    static Device openDevice(SDL_Window* window);
    /// Null if the device is.
    static std::unique_ptr<Renderer> create(SDL_Window* window, Device device);

    Renderer(Device device, FrameBuffer buffer);
    ~Renderer();

    Size outputSize() const;
    TextureStore& textures() const { return *TextureStore::getInstance(); }
    /// What a plain fill is drawn with.
    Texture& white() const { return *white_; }

    /// Until `endFrame`, what is drawn is only collected.
    void beginFrame(LatePictures late);
    /// A convex shape, or any other whose first corner sees all the rest. `level` is the one of the texture
    /// that suits the drawn size.
    void addFan(const Texture& texture, int level, std::span<const Vertex> corners);
    void setClip(const Rect& pixels);
    void drawMasked(const std::function<void()>& mask, bool inverted, const std::function<void()>& content);
    /// Draws what was collected inside the damaged areas, and nowhere else. Everything is drawn when the target is new
    /// or has another size.
    void endFrame(const Damage& damage);
    /// Shows what `endFrame` drew; nothing when it drew nothing.
    void present();
    FrameBuffer frameBuffer() const { return buffer_; }
    /// The next frame is drawn whole.
    void setFrameBuffer(FrameBuffer buffer);
    /// What the target is cleared with where nothing is drawn: around the picture, and beneath what is not opaque.
    Color clearColor() const { return clearColor_; }
    void setClearColor(Color color) { clearColor_ = color; }
    /// How frames on the window's own buffer are shown, by parts; none swaps the buffer whole. The next frame is drawn
    /// whole.
    void setPartCopier(PartCopier copier);
    /// The target, only between `endFrame` and `present`.
    Image readPixels();

    /// How many batches the frame has had.
    int batchCount() const { return batchCount_; }
    /// How many pictures drawn through a mask have been made so far; one that is only moved is made once.
    int cutOutsMade() const { return cutOuts_.made(); }
    /// The rectangles that the last frame was drawn in, in pixels from the top left.
    const std::vector<Rect>& drawnAreas() const { return drawnAreas_; }
    /// Where the last frame met pictures that were not ready, and left them out.
    const Damage& missed() const { return missed_; }

private:
    /// `share` is the part of the texture, from its top left, that the sources are fractions of.
    void addFan(SDL_Texture* texture, std::uint64_t edition, Size share, std::span<const Vertex> corners);
    void flush();
    /// Null if the device cannot draw on a texture.
    SDL_Texture* keptTarget(Size size);
    /// The batches that `draw` makes, which are kept from the window.
    std::vector<Batch> record(const std::function<void()>& draw);

    Device device_;
    CutOutCache cutOuts_{device_.get()};
    std::shared_ptr<Texture> white_;

    FrameBuffer buffer_;
    PartCopier copyPart_;
    std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> kept_{nullptr, nullptr};
    /// The size of what the buffer holds; none before the first frame.
    Size drawnSize_;

    Batch batch_;
    std::vector<Batch> frame_;
    std::size_t framesBatches_ = 0;
    std::vector<Rect> batchAreas_;
    std::vector<Batch>* recording_ = nullptr;
    Damage missed_;
    /// Whole pixels that an opaque picture of the frame fills, which hide what lies beneath.
    std::vector<Rect> filled_;
    std::vector<Rect> drawnAreas_;
    Color clearColor_ = colors::kBlack;
    int batchCount_ = 0;
};

} // namespace engine
