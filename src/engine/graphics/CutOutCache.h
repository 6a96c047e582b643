#pragma once

#include "engine/graphics/Batch.h"

#include <list>
#include <memory>

namespace engine {

/// What is drawn through a mask, on a surface of its own.
struct CutOut {
    Size size;
    std::vector<Batch> content;
    std::vector<Batch> mask;
    bool inverted = false;

    bool operator==(const CutOut&) const = default;
};

/// Drawing through a mask takes changes of target, and each stalls the driver. Most masked things (an avatar) stay the
/// same from frame to frame, so the result is kept for as long as the same triangles keep coming.
class CutOutCache {
public:
    struct Drawn {
        /// Null if the card has no room. The cut-out is at its top left.
        SDL_Texture* texture = nullptr;
        std::uint64_t edition = 0;
        Size size;
    };

    explicit CutOutCache(SDL_Renderer* device) : device_(device) {}

    void beginFrame();
    /// The result is valid until the end of the frame. The device's target is the window afterwards.
    Drawn draw(CutOut cutOut);
    /// How many cut-outs had to be made, rather than found.
    int made() const { return made_; }

private:
    struct Target {
        std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> texture;
        Size size;
        /// Of no size when the target holds nothing worth keeping.
        CutOut holds;
        std::uint64_t edition = 0;
        int framesUnused = 0;
    };

    Target* spareTarget(Size atLeast);
    void fill(const Target& target, const std::vector<Batch>& batches);
    Target* compose(CutOut cutOut);

    SDL_Renderer* device_;
    std::list<Target> targets_;
    int made_ = 0;
};

} // namespace engine
