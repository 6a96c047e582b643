#pragma once

#include "engine/graphics/CutOutCache.h"
#include "engine/graphics/TextureStore.h"

#include <functional>
#include <memory>
#include <span>
#include <vector>

struct SDL_Window;

namespace engine {

/// Collects triangles into one batch for as long as the texture and the clip stay the same, and hands them to SDL.
class Renderer {
public:
    /// Null, with a log line, if the window has no renderer that can blend as we need.
    static std::unique_ptr<Renderer> create(SDL_Window* window);

    explicit Renderer(SDL_Renderer* device);
    ~Renderer();

    Size outputSize() const;
    TextureStore& textures() const { return *TextureStore::getInstance(); }
    /// What a plain fill is drawn with.
    Texture& white() const { return *white_; }

    void beginFrame(LatePictures late);
    /// A convex shape, or any other whose first corner sees all the rest. `level` is the one of the texture
    /// that suits the drawn size.
    void addFan(const Texture& texture, int level, std::span<const Vertex> corners);
    void setClip(const Rect& pixels);
    void drawMasked(const std::function<void()>& mask, bool inverted, const std::function<void()>& content);
    /// Hands over what is left of the frame.
    void endFrame();
    void present();
    /// Only between `endFrame` and `present`.
    Image readPixels();

    /// How many batches the frame has had.
    int batchCount() const { return batchCount_; }

private:
    /// `share` is the part of the texture, from its top left, that the sources are fractions of.
    void addFan(SDL_Texture* texture, std::uint64_t edition, Size share, std::span<const Vertex> corners);
    void flush();
    /// The batches that `draw` makes, which are kept from the window.
    std::vector<Batch> record(const std::function<void()>& draw);

    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> device_;
    CutOutCache cutOuts_{device_.get()};
    std::shared_ptr<Texture> white_;

    Batch batch_;
    std::vector<Batch>* recording_ = nullptr;
    int batchCount_ = 0;
};

} // namespace engine
