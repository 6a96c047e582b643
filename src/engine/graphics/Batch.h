#pragma once

#include "engine/Geometry.h"

#include <cstdint>
#include <optional>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

struct Vertex {
    /// Pixels from the top left.
    Vec2 position;
    /// With its alpha multiplied in.
    Color color;
    /// Fractions of the texture, from its top left.
    Vec2 source;

    bool operator==(const Vertex&) const = default;
};

/// A number that no other contents of any texture have had.
std::uint64_t newEdition();

/// Triangles that share a texture and a clip.
struct Batch {
    SDL_Texture* texture = nullptr;
    /// Tells apart the contents that have been at the texture's address.
    std::uint64_t edition = 0;
    /// On whole pixels.
    Rect clip;
    std::vector<Vertex> vertices;
    std::vector<int> indices;

    bool operator==(const Batch&) const = default;

    /// The whole pixels that it can touch.
    Rect area() const;
    /// Moves it onto a target that covers just that part of the present one.
    void cropTo(const Rect& part);
    /// Draws it on the device's current target, and only inside `within` if that is given.
    void submit(SDL_Renderer* device, const std::optional<Rect>& within = {}) const;
};

} // namespace engine
