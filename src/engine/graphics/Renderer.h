#pragma once

#include "engine/Geometry.h"
#include "engine/graphics/TextureStore.h"

#include <functional>
#include <memory>
#include <span>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

struct Vertex {
    /// Pixels from the top left.
    Vec2 position;
    /// With its alpha multiplied in.
    Color color;
    /// Fractions of the texture, from its top left.
    Vec2 source;
};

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
    enum class Blend { Over, KeepInside, KeepOutside };
    /// A picture of the window's size to draw on aside. It is transparent whenever it is not in use.
    struct Overlay {
        SDL_Texture* texture = nullptr;
        std::optional<Rect> drawnOn;
    };

    void flush();
    void applyClip();
    void selectTarget();
    bool makeOverlay();
    bool pushOverlay();
    Overlay popOverlay();
    void blendAndWipe(const Overlay& overlay, const Rect& area, Blend blend);
    void noteDrawn(const Rect& area);

    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> device_;
    std::shared_ptr<Texture> white_;

    SDL_Texture* batchTexture_ = nullptr;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    int batchCount_ = 0;
    Rect clip_;

    Size overlaySize_;
    std::vector<Overlay> overlays_;
    std::size_t overlaysInUse_ = 0;
};

} // namespace engine
