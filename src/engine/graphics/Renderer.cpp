#include "engine/graphics/Renderer.h"

#include "base/Log.h"
#include "engine/graphics/Surface.h"

#include <SDL2/SDL_hints.h>
#include <SDL2/SDL_render.h>

#include <cmath>

namespace engine {

namespace {

constexpr std::size_t kOverlaysOfAMask = 2;

SDL_BlendMode blendMode(SDL_BlendFactor source, SDL_BlendFactor target)
{
    return SDL_ComposeCustomBlendMode(source, target, SDL_BLENDOPERATION_ADD, source, target, SDL_BLENDOPERATION_ADD);
}

SDL_BlendMode premultipliedOver()
{
    return blendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
}

SDL_Rect wholePixels(const Rect& rect)
{
    const auto nearest = [](float value) { return static_cast<int>(std::lround(value)); };
    const int left = nearest(rect.left());
    const int top = nearest(rect.bottom());
    return {left, top, nearest(rect.right()) - left, nearest(rect.top()) - top};
}

Rect boundsOf(std::span<const Vertex> vertices)
{
    Rect bounds(vertices.front().position, {});
    for (const Vertex& vertex : vertices)
        bounds = bounds.united({vertex.position, {}});
    return bounds;
}

} // namespace

std::unique_ptr<Renderer> Renderer::create(SDL_Window* window)
{
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Renderer* device = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!device) {
        logs::error("Cannot draw with OpenGL: {}", SDL_GetError());
        return nullptr;
    }
    return std::make_unique<Renderer>(device);
}

Renderer::Renderer(SDL_Renderer* device)
    : device_(device, SDL_DestroyRenderer), white_(std::make_shared<Texture>(Image{1, 1, {colors::kWhite}}))
{
    textures().open(device);
}

Renderer::~Renderer()
{
    textures().close();
}

Size Renderer::outputSize() const
{
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(device_.get(), &width, &height);
    return {width, height};
}

void Renderer::beginFrame(LatePictures late)
{
    textures().beginFrame(late);
    if (std::exchange(overlaySize_, outputSize()) != outputSize()) {
        for (const Overlay& overlay : std::exchange(overlays_, {}))
            SDL_DestroyTexture(overlay.texture);
    } else if (overlays_.size() < kOverlaysOfAMask && textures().isIdle()) {
        makeOverlay(); // ahead of need and one at a time, to spare the frame that opens a screen with masks
    }
    batchCount_ = 0;
    SDL_SetRenderDrawColor(device_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(device_.get());
}

void Renderer::addFan(const Texture& texture, int level, std::span<const Vertex> corners)
{
    const TextureStore::Stored stored = textures().find(texture, level);
    if (!stored.handle || corners.size() < 3)
        return;
    if (stored.handle != batchTexture_) {
        flush();
        batchTexture_ = stored.handle;
    }
    const int first = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), corners.begin(), corners.end());
    if (stored.level > 0) {
        const Size covered = texture.coveredBy(stored.level);
        const Size share(texture.size().width / covered.width, texture.size().height / covered.height);
        for (Vertex& vertex : std::span(vertices_).last(corners.size()))
            vertex.source = share.at(vertex.source);
    }
    for (int corner = first + 2; corner < static_cast<int>(vertices_.size()); ++corner)
        indices_.insert(indices_.end(), {first, corner - 1, corner});
}

void Renderer::flush()
{
    if (vertices_.empty())
        return;
    static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) && offsetof(Vertex, color) == offsetof(SDL_Vertex, color) &&
                  offsetof(Vertex, source) == offsetof(SDL_Vertex, tex_coord));
    SDL_SetTextureBlendMode(batchTexture_, premultipliedOver());
    SDL_RenderGeometry(device_.get(), batchTexture_, reinterpret_cast<const SDL_Vertex*>(vertices_.data()),
                       static_cast<int>(vertices_.size()), indices_.data(), static_cast<int>(indices_.size()));
    if (overlaysInUse_ > 0)
        noteDrawn(boundsOf(vertices_));
    ++batchCount_;
    vertices_.clear();
    indices_.clear();
}

void Renderer::setClip(const Rect& pixels)
{
    flush();
    clip_ = pixels;
    applyClip();
}

void Renderer::applyClip()
{
    const SDL_Rect clip = wholePixels(clip_);
    SDL_RenderSetClipRect(device_.get(), &clip);
}

void Renderer::noteDrawn(const Rect& area)
{
    const Rect padded(area.left() - 1, area.bottom() - 1, area.size.width + 2, area.size.height + 2);
    const Rect visible = padded.intersection(clip_);
    auto& drawnOn = overlays_[overlaysInUse_ - 1].drawnOn;
    if (!visible.empty())
        drawnOn = visible.united(drawnOn.value_or(visible));
}

void Renderer::selectTarget()
{
    SDL_SetRenderTarget(device_.get(), overlaysInUse_ > 0 ? overlays_[overlaysInUse_ - 1].texture : nullptr);
    applyClip();
}

bool Renderer::makeOverlay()
{
    const SDL_Rect size = wholePixels({{}, overlaySize_});
    SDL_Texture* texture =
        SDL_CreateTexture(device_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, size.w, size.h);
    if (!texture)
        return false;
    overlays_.push_back({texture});
    SDL_SetRenderTarget(device_.get(), texture);
    SDL_SetRenderDrawColor(device_.get(), 0, 0, 0, SDL_ALPHA_TRANSPARENT);
    SDL_RenderClear(device_.get());
    selectTarget();
    return true;
}

bool Renderer::pushOverlay()
{
    flush();
    if (overlaysInUse_ == overlays_.size() && !makeOverlay())
        return false;
    overlays_[overlaysInUse_++].drawnOn.reset();
    selectTarget();
    return true;
}

Renderer::Overlay Renderer::popOverlay()
{
    flush();
    --overlaysInUse_;
    selectTarget();
    return overlays_[overlaysInUse_];
}

void Renderer::blendAndWipe(const Overlay& overlay, const Rect& area, Blend blend)
{
    const SDL_Rect pixels = wholePixels(area);
    const auto kept = blend == Blend::KeepInside ? SDL_BLENDFACTOR_SRC_ALPHA : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    SDL_SetTextureBlendMode(overlay.texture,
                            blendMode(blend == Blend::Over ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ZERO, kept));
    SDL_RenderCopy(device_.get(), overlay.texture, &pixels, &pixels);
    if (overlaysInUse_ > 0)
        noteDrawn(area);

    const SDL_Rect drawn = wholePixels(overlay.drawnOn.value_or(Rect()));
    SDL_SetRenderTarget(device_.get(), overlay.texture);
    SDL_SetRenderDrawColor(device_.get(), 0, 0, 0, SDL_ALPHA_TRANSPARENT);
    SDL_RenderFillRect(device_.get(), &drawn);
    selectTarget();
}

void Renderer::drawMasked(const std::function<void()>& mask, bool inverted, const std::function<void()>& content)
{
    if (!pushOverlay())
        return;
    content();
    flush();
    // Only the rectangle that the content has touched is worked on, so a small mask costs little.
    const std::optional<Rect> area = overlays_[overlaysInUse_ - 1].drawnOn;
    if (area && pushOverlay()) {
        mask();
        blendAndWipe(popOverlay(), *area, inverted ? Blend::KeepOutside : Blend::KeepInside);
    }
    const Overlay drawn = popOverlay();
    if (area)
        blendAndWipe(drawn, *area, Blend::Over);
}

void Renderer::endFrame()
{
    flush();
}

void Renderer::present()
{
    SDL_RenderPresent(device_.get());
}

Image Renderer::readPixels()
{
    const SDL_Rect all = wholePixels({{}, outputSize()});
    // Read without alpha and widened afterwards: what a window keeps in its fourth byte is arbitrary.
    const Surface opaque(SDL_CreateRGBSurfaceWithFormat(0, all.w, all.h, 0, SDL_PIXELFORMAT_RGB24));
    if (!opaque || SDL_RenderReadPixels(device_.get(), &all, SDL_PIXELFORMAT_RGB24, opaque->pixels, opaque->pitch) != 0)
        return {};
    const Surface rgba(SDL_ConvertSurfaceFormat(opaque.get(), SDL_PIXELFORMAT_RGBA32, 0));
    return rgba ? Image::fromRgba(rgba->w, rgba->h, rgba->pixels) : Image();
}

} // namespace engine
