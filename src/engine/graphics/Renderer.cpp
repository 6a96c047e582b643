#include "engine/graphics/Renderer.h"

#include "base/Log.h"
#include "engine/graphics/Surface.h"

#include <SDL2/SDL_hints.h>
#include <SDL2/SDL_loadso.h>
#include <SDL2/SDL_rect.h>
#include <SDL2/SDL_render.h>
#include <SDL2/SDL_video.h>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

namespace engine {

namespace {

SDL_Rect wholePixels(const Rect& rect)
{
    const auto nearest = [](float value) { return static_cast<int>(std::lround(value)); };
    const int left = nearest(rect.left());
    const int top = nearest(rect.bottom());
    return {left, top, nearest(rect.right()) - left, nearest(rect.top()) - top};
}

Rect areaOf(const std::vector<Batch>& batches)
{
    std::optional<Rect> all;
    for (const Batch& batch : batches)
        if (const Rect area = batch.area(); !area.empty())
            all = area.united(all.value_or(area));
    return all.value_or(Rect());
}

std::vector<Batch> cropped(std::vector<Batch> batches, const Rect& part)
{
    for (Batch& batch : batches)
        batch.cropTo(part);
    return batches;
}

/// Larger cut-outs are made only where they show.
constexpr float kLargestWholeCutOut = 1024;

/// Whether every batch is cut by that clip alone.
bool onlyClippedBy(const Rect& clip, const std::vector<Batch>& batches)
{
    return std::ranges::all_of(batches, [&clip](const Batch& batch) { return batch.clip == clip; });
}

/// Where the triangles reach, to the fraction of a pixel.
Rect reachOf(const std::vector<Batch>& batches)
{
    std::optional<Rect> all;
    for (const Batch& batch : batches)
        for (const Vertex& vertex : batch.vertices)
            all = Rect(vertex.position, {}).united(all.value_or(Rect(vertex.position, {})));
    return all.value_or(Rect());
}

/// Lifts the batches off the clip that holds them all, and moves them to `part`'s corner. Positions are kept to a
/// thousandth of a pixel, so that the same triangles moved elsewhere come out the same.
std::vector<Batch> unclipped(std::vector<Batch> batches, const Rect& part)
{
    constexpr float kSteps = 1024;
    for (Batch& batch : batches) {
        batch.clip = {{}, part.size};
        for (Vertex& vertex : batch.vertices) {
            const Vec2 at = vertex.position - part.origin;
            vertex.position = {std::round(at.x * kSteps) / kSteps, std::round(at.y * kSteps) / kSteps};
        }
    }
    return batches;
}

/// The whole pixels that a fan fills with opaque colours, if it is an upright rectangle.
std::optional<Rect> filledBy(std::span<const Vertex> corners)
{
    if (corners.size() != 4)
        return {};
    Rect around(corners.front().position, {});
    for (const Vertex& corner : corners) {
        if (corner.color.a != SDL_ALPHA_OPAQUE)
            return {};
        around = around.united({corner.position, {}});
    }
    for (const Vertex& corner : corners) {
        const Vec2 at = corner.position;
        if ((at.x != around.left() && at.x != around.right()) || (at.y != around.bottom() && at.y != around.top()))
            return {};
    }
    const float left = std::ceil(around.left());
    const float bottom = std::ceil(around.bottom());
    const float right = std::floor(around.right());
    const float top = std::floor(around.top());
    if (right <= left || top <= bottom)
        return {};
    return Rect(left, bottom, right - left, top - bottom);
}

bool isVideoDriver(std::string_view name)
{
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && driver == name;
}

/// Under X, where the driver can copy a part of the back buffer to the window, the back buffer is never swapped and so
/// keeps its pixels; a frame is shown by copying what it drew. Null elsewhere.
Renderer::PartCopier partCopierOf(SDL_Renderer* device)
{
    SDL_RendererInfo info{};
    if (!isVideoDriver("x11") || SDL_GetRendererInfo(device, &info) != 0 || std::string_view(info.name) != "opengl")
        return {};
    using Current = void* (*)();
    using CurrentDrawable = unsigned long (*)();
    using Extensions = const char* (*)(void*, int);
    using CopySubBuffer = void (*)(void*, unsigned long, int, int, int, int);
    using Geometry =
        int (*)(void*, unsigned long, unsigned long*, int*, int*, unsigned*, unsigned*, unsigned*, unsigned*);
    const auto context = reinterpret_cast<Current>(SDL_GL_GetProcAddress("glXGetCurrentContext"));
    const auto display = reinterpret_cast<Current>(SDL_GL_GetProcAddress("glXGetCurrentDisplay"));
    const auto drawable = reinterpret_cast<CurrentDrawable>(SDL_GL_GetProcAddress("glXGetCurrentDrawable"));
    const auto extensions = reinterpret_cast<Extensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    const auto copy = reinterpret_cast<CopySubBuffer>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    // Nothing is current when SDL draws through EGL under X.
    if (!context || !display || !drawable || !extensions || !copy || !context() || !display())
        return {};
    const char* names = extensions(display(), 0);
    if (!names || std::string_view(names).find("GLX_MESA_copy_sub_buffer") == std::string_view::npos)
        return {};
    // The size the driver gives the back buffer is the one the X server has, asked the same way.
    const std::shared_ptr<void> xlib(SDL_LoadObject("libX11.so.6"), [](void* library) {
        if (library)
            SDL_UnloadObject(library);
    });
    const auto geometry = xlib ? reinterpret_cast<Geometry>(SDL_LoadFunction(xlib.get(), "XGetGeometry")) : nullptr;
    if (!geometry)
        return {};
    return {
        .size =
            [xlib, geometry, display, drawable] {
                unsigned long root = 0;
                int x = 0;
                int y = 0;
                unsigned width = 0;
                unsigned height = 0;
                unsigned border = 0;
                unsigned depth = 0;
                if (geometry(display(), drawable(), &root, &x, &y, &width, &height, &border, &depth) == 0)
                    return Size();
                return Size(static_cast<float>(width), static_cast<float>(height));
            },
        .copy = [display, drawable, copy](int left, int bottom, int width,
                                          int height) { copy(display(), drawable(), left, bottom, width, height); },
        .swap = [device] { SDL_RenderPresent(device); },
    };
}

/// The offscreen driver draws on a single buffer that presenting leaves as it is. A window's buffers come back from
/// presenting with any content, unless they are never swapped.
Renderer::FrameBuffer frameBufferOf(SDL_Window* window, bool copiesParts)
{
    const bool single = isVideoDriver("offscreen") && (SDL_GetWindowFlags(window) & SDL_WINDOW_OPENGL);
    return single || copiesParts ? Renderer::FrameBuffer::Window : Renderer::FrameBuffer::Kept;
}

} // namespace

Renderer::Device Renderer::openDevice(SDL_Window* window)
{
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    Device device(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE),
                  SDL_DestroyRenderer);
    if (!device)
        logs::error("Cannot draw with OpenGL: {}", SDL_GetError());
    return device;
}

std::unique_ptr<Renderer> Renderer::create(SDL_Window* window, Device device)
{
    if (!device)
        return nullptr;
    auto copier = partCopierOf(device.get());
    const FrameBuffer buffer = frameBufferOf(window, static_cast<bool>(copier));
    auto renderer = std::make_unique<Renderer>(std::move(device), buffer);
    renderer->copyPart_ = std::move(copier);
    return renderer;
}

Renderer::Renderer(Device device, FrameBuffer buffer)
    : device_(std::move(device)), white_(std::make_shared<Texture>(Image{1, 1, {colors::kWhite}})), buffer_(buffer)
{
    textures().open(device_.get());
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
    cutOuts_.beginFrame();
    batchCount_ = 0;
    missed_ = {};
    filled_.clear();
    framesBatches_ = 0;
    recording_ = &frame_;
}

void Renderer::addFan(const Texture& texture, int level, std::span<const Vertex> corners)
{
    if (corners.size() < 3)
        return;
    const TextureStore::Stored stored = textures().find(texture, level);
    if (!stored.handle || stored.level != level) {
        Rect area(corners.front().position, {});
        for (const Vertex& corner : corners)
            area = area.united({corner.position, {}});
        missed_.add(area.intersection(batch_.clip));
    }
    if (!stored.handle)
        return;
    if (const auto filled =
            stored.level == 0 && texture.isOpaque() && recording_ == &frame_ ? filledBy(corners) : std::nullopt)
        filled_.push_back(filled->intersection(batch_.clip));
    const Size covered = texture.coveredBy(stored.level);
    addFan(stored.handle, stored.edition,
           {texture.size().width / covered.width, texture.size().height / covered.height}, corners);
}

void Renderer::addFan(SDL_Texture* texture, std::uint64_t edition, Size share, std::span<const Vertex> corners)
{
    if (edition != batch_.edition) {
        flush();
        batch_.texture = texture;
        batch_.edition = edition;
    }
    const int first = static_cast<int>(batch_.vertices.size());
    for (const Vertex& corner : corners)
        batch_.vertices.push_back({corner.position, corner.color, share.at(corner.source)});
    for (int corner = first + 2; corner < static_cast<int>(batch_.vertices.size()); ++corner)
        batch_.indices.insert(batch_.indices.end(), {first, corner - 1, corner});
}

void Renderer::flush()
{
    if (batch_.vertices.empty())
        return;
    if (recording_ == &frame_) {
        // The frame's batches keep their memory from frame to frame.
        if (framesBatches_ == frame_.size())
            frame_.emplace_back();
        Batch& kept = frame_[framesBatches_++];
        kept.texture = batch_.texture;
        kept.edition = batch_.edition;
        kept.clip = batch_.clip;
        kept.vertices.assign(batch_.vertices.begin(), batch_.vertices.end());
        kept.indices.assign(batch_.indices.begin(), batch_.indices.end());
    } else if (recording_) {
        recording_->push_back(batch_);
    } else {
        batch_.submit(device_.get());
        ++batchCount_;
    }
    batch_.vertices.clear();
    batch_.indices.clear();
}

void Renderer::setClip(const Rect& pixels)
{
    flush();
    const SDL_Rect clip = wholePixels(pixels);
    batch_.clip = Rect(clip.x, clip.y, clip.w, clip.h);
}

std::vector<Batch> Renderer::record(const std::function<void()>& draw)
{
    flush();
    std::vector<Batch> batches;
    auto* outer = std::exchange(recording_, &batches);
    draw();
    flush();
    recording_ = outer;
    return batches;
}

void Renderer::drawMasked(const std::function<void()>& mask, bool inverted, const std::function<void()>& content)
{
    const Rect outer = batch_.clip;
    std::vector<Batch> batches = record(content);
    std::vector<Batch> masking = record(mask);
    batch_.clip = outer;
    Rect area;
    CutOut cutOut;
    const Rect reach = reachOf(batches);
    if (onlyClippedBy(outer, batches) && onlyClippedBy(outer, masking) && reach.size.width <= kLargestWholeCutOut &&
        reach.size.height <= kLargestWholeCutOut) {
        // Most cut-outs, such as an avatar in a list, are cut by nothing but the clip around them. Made whole, from
        // where they lie in their first pixel, they stay the same while they move or slide out of sight; the clip then
        // cuts the finished picture.
        area = {reach.origin, {std::ceil(reach.size.width), std::ceil(reach.size.height)}};
        if (area.empty() || outer.intersection(area).empty())
            return;
        cutOut = {area.size, unclipped(std::move(batches), area), unclipped(std::move(masking), area), inverted};
    } else {
        area = areaOf(batches);
        if (area.empty())
            return;
        cutOut = {area.size, cropped(std::move(batches), area), cropped(std::move(masking), area), inverted};
    }
    const CutOutCache::Drawn drawn = cutOuts_.draw(std::move(cutOut));
    if (!drawn.texture)
        return;
    // On whole pixels, the picture is copied as it was made, without a blur.
    const Vec2 origin(std::round(area.origin.x), std::round(area.origin.y));
    const auto corner = [&origin, &area](float x, float y) {
        return Vertex{origin + area.size.at({x, y}), colors::kWhite, {x, y}};
    };
    const Vertex corners[] = {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
    addFan(drawn.texture, drawn.edition, {area.size.width / drawn.size.width, area.size.height / drawn.size.height},
           corners);
}

void Renderer::setPartCopier(PartCopier copier)
{
    copyPart_ = std::move(copier);
    drawnSize_ = {};
}

void Renderer::setFrameBuffer(FrameBuffer buffer)
{
    if (std::exchange(buffer_, buffer) == buffer)
        return;
    drawnSize_ = {};
    if (buffer == FrameBuffer::Window) {
        SDL_SetRenderTarget(device_.get(), nullptr);
        kept_.reset();
        textures().setHeldElsewhere(0);
    }
}

SDL_Texture* Renderer::keptTarget(Size size)
{
    if (kept_ && drawnSize_ == size)
        return kept_.get();
    // The old one is let go first, so that the two are never held together.
    SDL_SetRenderTarget(device_.get(), nullptr);
    kept_.reset();
    kept_ = {SDL_CreateTexture(device_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                               static_cast<int>(size.width), static_cast<int>(size.height)),
             SDL_DestroyTexture};
    // It takes card memory as a picture does.
    textures().setHeldElsewhere(kept_ ? static_cast<std::size_t>(size.width * size.height) * 4 : 0);
    if (!kept_) {
        logs::error("Cannot keep the picture between frames: {}", SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(kept_.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(kept_.get(), SDL_ScaleModeNearest);
    return kept_.get();
}

void Renderer::endFrame(const Damage& damage)
{
    flush();
    recording_ = nullptr;
    // What a busier screen left behind is given back.
    frame_.resize(framesBatches_);
    const std::span<const Batch> batches(frame_);
    const Size output = outputSize();
    bool fresh = drawnSize_ != output;
    if (buffer_ == FrameBuffer::Kept) {
        SDL_Texture* target = keptTarget(output);
        fresh = fresh || !target;
        SDL_SetRenderTarget(device_.get(), target);
    }
    // A whole frame may follow a resize, which the window's buffer learns of only when it is swapped: it is swapped
    // before anything is drawn, so that the frame is drawn on a buffer of the window's size and copied from inside it.
    if (fresh && buffer_ == FrameBuffer::Window && copyPart_)
        copyPart_.swap();
    drawnSize_ = output;
    drawnAreas_ = fresh ? std::vector{Rect({}, output)} : damage.rectangles({{}, output});
    // A buffer that has never been written costs the driver twice over when the first frame blends into it: it is
    // written whole before anything is drawn.
    if (fresh) {
        SDL_RenderSetClipRect(device_.get(), nullptr);
        SDL_SetRenderDrawColor(device_.get(), clearColor_.r, clearColor_.g, clearColor_.b, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(device_.get());
    }

    std::vector<Rect>& areas = batchAreas_;
    areas.clear();
    for (const Batch& batch : batches)
        areas.push_back(batch.area());
    for (const Rect& drawn : drawnAreas_) {
        const SDL_Rect pixels = wholePixels(drawn);
        SDL_RenderSetClipRect(device_.get(), &pixels);
        // Under an opaque picture, such as a screen's backdrop, nothing is seen of what was there before.
        if (!fresh && std::ranges::none_of(
                          filled_, [&drawn](const Rect& filled) { return filled.intersection(drawn) == drawn; })) {
            SDL_SetRenderDrawBlendMode(device_.get(), SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(device_.get(), clearColor_.r, clearColor_.g, clearColor_.b, SDL_ALPHA_OPAQUE);
            SDL_RenderFillRect(device_.get(), &pixels);
        }
        for (std::size_t batch = 0; batch < batches.size(); ++batch) {
            if (!areas[batch].intersects(drawn))
                continue;
            // A batch that lies wholly inside needs no sorting of its triangles.
            if (drawn.intersection(areas[batch]) == areas[batch])
                batches[batch].submit(device_.get());
            else
                batches[batch].submit(device_.get(), drawn);
            ++batchCount_;
        }
    }
}

void Renderer::present()
{
    // The window already shows the last frame.
    if (drawnAreas_.empty())
        return;
    if (SDL_Texture* target = SDL_GetRenderTarget(device_.get()); target && target == kept_.get()) {
        SDL_SetRenderTarget(device_.get(), nullptr);
        SDL_RenderSetClipRect(device_.get(), nullptr);
        SDL_RenderCopy(device_.get(), target, nullptr, nullptr);
    } else if (buffer_ == FrameBuffer::Window && copyPart_) {
        // The driver fits the buffer to the window when it draws after the window has told us of its new size. Parts
        // are copied only while the window has the frame's size all through drawing it; at any other time the frame
        // is not shown, and the next one, which the new size brings, is drawn whole.
        const bool before = copyPart_.size() == drawnSize_;
        SDL_RenderFlush(device_.get());
        if (!before || copyPart_.size() != drawnSize_) {
            drawnSize_ = {};
            return;
        }
        const SDL_Rect inside = wholePixels({{}, drawnSize_});
        for (const Rect& drawn : drawnAreas_) {
            SDL_Rect pixels{};
            const SDL_Rect whole = wholePixels(drawn);
            if (SDL_IntersectRect(&whole, &inside, &pixels) == SDL_TRUE)
                copyPart_.copy(pixels.x, inside.h - pixels.y - pixels.h, pixels.w, pixels.h);
        }
        return;
    }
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
