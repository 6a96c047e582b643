/*
 * Draws content through a mask into textures and finds the result again while the same triangles
 * keep coming. A request is compared with what each target holds, and only if none matches are two
 * targets taken, one for the content and one for the mask. beginFrame() has to run once per frame,
 * since the ages it counts decide which targets may be reused or freed.
 */
#include "engine/graphics/CutOutCache.h"

#include "engine/graphics/BlendMode.h"

#include <SDL2/SDL_render.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

/// A target that the last frame has used will most likely be wanted in this one too.
constexpr int kFramesUntilSpare = 2;
constexpr int kFramesUntilFreed = 60;
/// Sides are multiples of this, so that something that moves or zooms finds a spare target that fits. They are
/// never powers of two, for which Mesa would compile further shaders.
constexpr float kSideStep = 48;

float roundedUp(float side)
{
    // A side of 100 becomes 144, while 96 stays as it is.
    return std::ceil(side / kSideStep) * kSideStep;
}

} // namespace

void CutOutCache::beginFrame()
{
    for (Target& target : targets_)
        ++target.framesUnused;
    std::erase_if(targets_, [](const Target& target) { return target.framesUnused >= kFramesUntilFreed; });
}

CutOutCache::Drawn CutOutCache::draw(CutOut cutOut)
{
    // Old targets are searched too, so a cut-out can come back until its target is reused or
    // freed.
    const auto kept = std::ranges::find(targets_, cutOut, &Target::holds);
    Target* target = kept == targets_.end() ? compose(std::move(cutOut)) : &*kept;
    if (!target)
        return {};
    target->framesUnused = 0;
    return {target->texture.get(), target->edition, target->size};
}

CutOutCache::Target* CutOutCache::spareTarget(Size atLeast)
{
    const Size size(roundedUp(atLeast.width), roundedUp(atLeast.height));
    auto spare = std::ranges::find_if(targets_, [size](const Target& target) {
        return target.size == size && target.framesUnused >= kFramesUntilSpare;
    });
    if (spare == targets_.end()) {
        SDL_Texture* texture = SDL_CreateTexture(device_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                                 static_cast<int>(size.width), static_cast<int>(size.height));
        if (!texture)
            return nullptr;
        spare = targets_.insert(targets_.end(), {{texture, SDL_DestroyTexture}, size});
    }
    // Forgotten at once, so that a half-made target is not taken for the old cut-out.
    spare->holds = {};
    // Keeps the next call from picking the same target, as the content and the mask need one each.
    spare->framesUnused = 0;
    return &*spare;
}

void CutOutCache::fill(const Target& target, const std::vector<Batch>& batches)
{
    SDL_SetRenderTarget(device_, target.texture.get());
    SDL_SetRenderDrawColor(device_, 0, 0, 0, SDL_ALPHA_TRANSPARENT);
    SDL_RenderClear(device_);
    for (const Batch& batch : batches)
        batch.submit(device_);
}

CutOutCache::Target* CutOutCache::compose(CutOut cutOut)
{
    SDL_Texture* const outer = SDL_GetRenderTarget(device_);
    Target* result = spareTarget(cutOut.size);
    Target* mask = spareTarget(cutOut.size);
    if (!result || !mask)
        return nullptr;
    fill(*mask, cutOut.mask);
    // Filled last, so that it is the current target when the mask is copied onto it.
    fill(*result, cutOut.content);
    const auto kept = cutOut.inverted ? SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA : SDL_BLENDFACTOR_SRC_ALPHA;
    // Nothing of the mask's colour is added. The content is multiplied by the mask's alpha, or by
    // what that lacks if inverted.
    SDL_SetTextureBlendMode(mask->texture.get(), blendMode(SDL_BLENDFACTOR_ZERO, kept));
    // The batches leave their clip behind, and the mask has to reach every pixel to erase what
    // lies outside it.
    SDL_RenderSetClipRect(device_, nullptr);
    SDL_RenderCopy(device_, mask->texture.get(), nullptr, nullptr);
    SDL_SetRenderTarget(device_, outer);

    // The mask has done its work, so its target may serve again within this frame.
    mask->framesUnused = kFramesUntilSpare;
    result->holds = std::move(cutOut);
    result->edition = newEdition();
    ++made_;
    return result;
}

} // namespace engine
