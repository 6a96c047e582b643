/*
 * Measures, shifts and draws triangles whose positions are pixels counted from the top left, so
 * that a rectangle's bottom() is its smaller y. The clip bounds each step: the area is cut to it,
 * cropping narrows it, and drawing sets it on the device. Edition numbers tell one content of a
 * texture from the next.
 */
#include "engine/graphics/Batch.h"

#include "engine/graphics/BlendMode.h"

#include <SDL2/SDL_render.h>

#include <algorithm>
#include <cmath>

namespace engine {

std::uint64_t newEdition()
{
    // Counting starts at 1, so the 0 of a fresh Batch stands for no edition.
    static std::uint64_t latest = 0;
    return ++latest;
}

Rect Batch::area() const
{
    // Needs at least one vertex, since the first one starts the bounds.
    Rect bounds(vertices.front().position, {});
    for (const Vertex& vertex : vertices)
        bounds = bounds.united({vertex.position, {}});
    const float left = std::floor(bounds.left());
    const float bottom = std::floor(bounds.bottom());
    return clip.intersection({left, bottom, std::ceil(bounds.right()) - left, std::ceil(bounds.top()) - bottom});
}

void Batch::cropTo(const Rect& part)
{
    // Has to come before the shift, as `part` is in the old pixels. With a part that starts at 30,
    // a vertex at 35 moves to 5.
    clip = clip.intersection(part);
    clip.origin = clip.origin - part.origin;
    for (Vertex& vertex : vertices)
        vertex.position = vertex.position - part.origin;
}

void Batch::submit(SDL_Renderer* device, const std::optional<Rect>& within) const
{
    // The vertices reach SDL through a cast, so both layouts have to match.
    static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) && offsetof(Vertex, color) == offsetof(SDL_Vertex, color) &&
                  offsetof(Vertex, source) == offsetof(SDL_Vertex, tex_coord));
    const Rect shown = within ? clip.intersection(*within) : clip;
    if (shown.empty())
        return;
    // Only the triangles that reach into a part are handed over for it. The list keeps its memory from call to call.
    thread_local std::vector<int> reaching;
    reaching.clear();
    if (within) {
        for (std::size_t corner = 0; corner + 2 < indices.size(); corner += 3) {
            const Vec2 a = vertices[indices[corner]].position;
            const Vec2 b = vertices[indices[corner + 1]].position;
            const Vec2 c = vertices[indices[corner + 2]].position;
            const Vec2 low(std::min({a.x, b.x, c.x}), std::min({a.y, b.y, c.y}));
            const Vec2 high(std::max({a.x, b.x, c.x}), std::max({a.y, b.y, c.y}));
            // Tests the box around the triangle. One that merely touches an edge is left out.
            if (low.x < shown.right() && high.x > shown.left() && low.y < shown.top() && high.y > shown.bottom())
                reaching.insert(reaching.end(), indices.begin() + static_cast<std::ptrdiff_t>(corner),
                                indices.begin() + static_cast<std::ptrdiff_t>(corner) + 3);
        }
        if (reaching.empty())
            return;
    }
    const std::vector<int>& drawn = within ? reaching : indices;
    const SDL_Rect pixels{static_cast<int>(shown.origin.x), static_cast<int>(shown.origin.y),
                          static_cast<int>(shown.size.width), static_cast<int>(shown.size.height)};
    SDL_RenderSetClipRect(device, &pixels);
    // The source counts in full because its alpha is already multiplied in.
    SDL_SetTextureBlendMode(texture, blendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA));
    SDL_RenderGeometry(device, texture, reinterpret_cast<const SDL_Vertex*>(vertices.data()),
                       static_cast<int>(vertices.size()), drawn.data(), static_cast<int>(drawn.size()));
}

} // namespace engine
