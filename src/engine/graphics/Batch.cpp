#include "engine/graphics/Batch.h"

#include "engine/graphics/BlendMode.h"

#include <SDL2/SDL_render.h>

#include <cmath>

namespace engine {

std::uint64_t newEdition()
{
    static std::uint64_t latest = 0;
    return ++latest;
}

Rect Batch::area() const
{
    Rect bounds(vertices.front().position, {});
    for (const Vertex& vertex : vertices)
        bounds = bounds.united({vertex.position, {}});
    const float left = std::floor(bounds.left());
    const float bottom = std::floor(bounds.bottom());
    return clip.intersection({left, bottom, std::ceil(bounds.right()) - left, std::ceil(bounds.top()) - bottom});
}

void Batch::cropTo(const Rect& part)
{
    clip = clip.intersection(part);
    clip.origin = clip.origin - part.origin;
    for (Vertex& vertex : vertices)
        vertex.position = vertex.position - part.origin;
}

void Batch::submit(SDL_Renderer* device, const std::optional<Rect>& within) const
{
    static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) && offsetof(Vertex, color) == offsetof(SDL_Vertex, color) &&
                  offsetof(Vertex, source) == offsetof(SDL_Vertex, tex_coord));
    const Rect shown = within ? clip.intersection(*within) : clip;
    if (shown.empty())
        return;
    const SDL_Rect pixels{static_cast<int>(shown.origin.x), static_cast<int>(shown.origin.y),
                          static_cast<int>(shown.size.width), static_cast<int>(shown.size.height)};
    SDL_RenderSetClipRect(device, &pixels);
    SDL_SetTextureBlendMode(texture, blendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA));
    SDL_RenderGeometry(device, texture, reinterpret_cast<const SDL_Vertex*>(vertices.data()),
                       static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size()));
}

} // namespace engine
