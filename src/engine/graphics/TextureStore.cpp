#include "engine/graphics/TextureStore.h"

#include "base/Log.h"
#include "engine/graphics/Batch.h"

#include <SDL2/SDL_render.h>

#include <algorithm>
#include <utility>

namespace engine {

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds kFramePatience{8};
constexpr std::chrono::milliseconds kUpkeepTime{1};
constexpr std::chrono::hours kForEver{1};
/// What is prefetched counts as drawn for this many turns of the main loop, about a second, so that it outlasts the
/// screen that is on its way out. Turns rather than frames drawn: a still screen draws none, and would keep what was
/// prefetched for it beyond the budget for as long as it stays.
constexpr std::uint64_t kPrefetchTurns = 60;
/// Half a second of frames: how long a level must be wanted before another level stops standing in for it.
constexpr std::uint64_t kSettlingFrames = 30;
constexpr int kPixelsPerSlice = 256 * 256;
/// Room for the longest line of text on the largest screen.
constexpr int kMostPixelsAtOnce = 1024 * 1024;

bool hasAtMost(const Texture& texture, int pixels)
{
    return texture.size().width * texture.size().height <= static_cast<float>(pixels);
}

std::size_t bytesOf(const Texture& texture, int level)
{
    const Size covered = texture.coveredBy(level);
    return static_cast<std::size_t>(covered.width * covered.height) * sizeof(Color) >> 2 * level;
}

} // namespace

void TextureStore::Destroy::operator()(SDL_Texture* handle) const
{
    SDL_DestroyTexture(handle);
}

void TextureStore::prepare()
{
    if (!decoder_)
        decoder_ = std::make_unique<Decoder>();
}

void TextureStore::open(SDL_Renderer* device)
{
    if (device_)
        close();
    device_ = device;
    prepare();
}

void TextureStore::close()
{
    decoder_.reset();
    entries_.clear();
    device_ = nullptr;
}

void TextureStore::prefetch(const Texture& texture)
{
    if (!decoder_ || !texture.isFile())
        return;
    Level& level = want(texture, 0);
    if (level.state == Level::State::Absent && bytesHeld() + bytesOf(texture, 0) <= budgetForPictures())
        startDecoding(texture, 0, level);
    prefetchLater(texture);
}

void TextureStore::prefetchLater(const Texture& texture)
{
    if (decoder_)
        want(texture, 0).prefetchedUntil = turn_ + kPrefetchTurns;
}

void TextureStore::startPostponedPrefetches()
{
    for (auto& [address, entry] : entries_) {
        Level& level = entry.levels.front();
        if (level.state != Level::State::Absent || level.prefetchedUntil <= turn_)
            continue;
        const auto texture = entry.texture.lock();
        if (!texture || !makeRoom(bytesOf(*texture, 0)))
            return;
        startDecoding(*texture, 0, level);
    }
}

TextureStore::Level& TextureStore::want(const Texture& texture, int level)
{
    Entry& entry = entries_[&texture];
    if (entry.texture.expired())
        entry = {texture.weak_from_this()};
    Level& wanted = entry.levels.at(static_cast<std::size_t>(level));
    // Frames draw only where something changed, so a picture that stays is not wanted by every frame.
    if (wanted.lastWanted + kSettlingFrames < frame_)
        wanted.wantedSince = frame_;
    wanted.lastWanted = frame_;
    wanted.prefetchedUntil = 0; // once drawn, it is kept for as long as what else is drawn
    return wanted;
}

const TextureStore::Level* TextureStore::standIn(const Texture& texture, int level, const Level& wanted)
{
    if (late_ == LatePictures::Await || wanted.state != Level::State::Absent ||
        frame_ - wanted.wantedSince >= kSettlingFrames)
        return nullptr;
    Entry& entry = entries_[&texture];
    // The nearest level, the sharper first.
    for (int distance = 1; distance < Texture::kLevels; ++distance) {
        for (const int other : {level - distance, level + distance}) {
            if (other < 0 || other >= Texture::kLevels)
                continue;
            Level& candidate = entry.levels.at(static_cast<std::size_t>(other));
            if (candidate.state == Level::State::Done && candidate.handle) {
                candidate.lastWanted = frame_;
                return &candidate;
            }
        }
    }
    return nullptr;
}

void TextureStore::startDecoding(const Texture& texture, int index, Level& level)
{
    if (level.state != Level::State::Absent)
        return;
    level.ticket = decoder_->start(texture, index);
    level.bytes = bytesOf(texture, index);
    level.state = Level::State::Decoding;
}

void TextureStore::beginFrame(LatePictures late)
{
    freeMemory();
    ++frame_;
    late_ = late;
    frameDeadline_ = Clock::now() + (late == LatePictures::Await ? kForEver : kFramePatience);
    frameComplete_ = true;
}

TextureStore::Stored TextureStore::find(const Texture& texture, int level)
{
    Level& wanted = want(texture, level);
    if (wanted.state == Level::State::Done)
        return {wanted.handle.get(), level, wanted.edition};
    if (const Level* other = standIn(texture, level, wanted)) {
        frameComplete_ = false;
        return {other->handle.get(), static_cast<int>(other - entries_[&texture].levels.data()), other->edition};
    }
    if (finishForFrame(texture, level, wanted))
        return {wanted.handle.get(), level, wanted.edition};
    frameComplete_ = false;
    return level > 0 ? find(texture, 0) : Stored();
}

bool TextureStore::finishForFrame(const Texture& texture, int index, Level& level)
{
    // Text must not flicker when it changes, so pixels that are at hand go over at once.
    const bool atOnce = !texture.isFile() && hasAtMost(texture, kMostPixelsAtOnce);
    // A reduced level is not worth waiting for, since the full size stands in.
    const bool worthWaiting = index == 0 || late_ == LatePictures::Await;
    const Deadline deadline = atOnce ? Clock::now() + kForEver : worthWaiting ? frameDeadline_ : Deadline();

    // Decoding a small file here is quicker than waiting for a thread that is busy with a large one.
    if (level.state != Level::State::Copying && (atOnce || hasAtMost(texture, kPixelsPerSlice)) &&
        Clock::now() < deadline) {
        collect(texture, level, Deadline());
        if (level.state != Level::State::Copying)
            accept(texture, level, texture.pixels(index));
    }
    frameHasLoaded_ = frameHasLoaded_ || (worthWaiting && !atOnce);
    startDecoding(texture, index, level);
    if (level.ticket && worthWaiting)
        decoder_->hurry(level.ticket);
    collect(texture, level, deadline);
    copyUntil(texture, level, deadline);
    return level.state == Level::State::Done;
}

void TextureStore::accept(const Texture& texture, Level& level, Image pixels)
{
    if (pixels.pixels.empty())
        logUnusableImage(texture.name());
    level.ticket.reset();
    level.bytes = pixels.pixels.size() * sizeof(Color);
    level.pixels = std::move(pixels);
    level.state = Level::State::Copying;
}

void TextureStore::collect(const Texture& texture, Level& level, Deadline deadline)
{
    if (auto pixels = level.ticket ? decoder_->take(level.ticket, deadline) : std::nullopt)
        accept(texture, level, std::move(*pixels));
}

void TextureStore::copyUntil(const Texture& texture, Level& level, Deadline deadline)
{
    while (level.state == Level::State::Copying && Clock::now() < deadline)
        copySlice(texture, level);
}

void TextureStore::copySlice(const Texture& texture, Level& level)
{
    const Image& image = level.pixels;
    if (!level.handle && !image.pixels.empty()) {
        level.handle.reset(
            SDL_CreateTexture(device_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height));
        if (!level.handle)
            logs::error("No texture for image \"{}\": {}", texture.name(), SDL_GetError());
    }
    if (level.handle) {
        const SDL_Rect slice{0, level.rowsCopied, image.width,
                             std::clamp(kPixelsPerSlice / image.width, 1, image.height - level.rowsCopied)};
        SDL_UpdateTexture(level.handle.get(), &slice,
                          image.pixels.data() + static_cast<std::ptrdiff_t>(slice.y) * slice.w,
                          slice.w * static_cast<int>(sizeof(Color)));
        level.rowsCopied += slice.h;
    }
    if (!level.handle || level.rowsCopied == image.height) {
        decoder_->discard(std::exchange(level.pixels, {}));
        level.edition = newEdition();
        level.state = Level::State::Done;
    }
}

void TextureStore::upkeep()
{
    ++turn_;
    const Deadline deadline = std::exchange(frameHasLoaded_, false) ? Deadline() : Clock::now() + kUpkeepTime;
    for (auto& [address, entry] : entries_) {
        for (Level& level : entry.levels) {
            if (level.state == Level::State::Absent || level.state == Level::State::Done)
                continue;
            if (const auto texture = entry.texture.lock()) {
                collect(*texture, level, Deadline());
                copyUntil(*texture, level, deadline);
            }
        }
    }
    freeMemory();
    startPostponedPrefetches();
}

std::size_t TextureStore::bytesHeld() const
{
    std::size_t bytes = 0;
    for (const auto& [address, entry] : entries_)
        for (const Level& level : entry.levels)
            bytes += level.held();
    return bytes;
}

void TextureStore::freeMemory()
{
    std::erase_if(entries_, [](const auto& entry) { return entry.second.texture.expired(); });
    makeRoom(0);
}

bool TextureStore::makeRoom(std::size_t bytes)
{
    std::size_t held = bytesHeld() + bytes;
    const std::size_t budget = budgetForPictures();
    if (held <= budget)
        return true;
    std::vector<Level*> undrawn;
    for (auto& [address, entry] : entries_)
        for (Level& level : entry.levels)
            if (level.bytes > 0 && level.lastWanted < frame_ && level.prefetchedUntil <= turn_)
                undrawn.push_back(&level);
    std::ranges::sort(undrawn, {}, &Level::lastWanted);
    for (auto level = undrawn.begin(); level != undrawn.end() && held > budget; ++level) {
        // It is given up, but not forgotten: whether it is still wanted.
        Level given = std::exchange(**level, {.lastWanted = (*level)->lastWanted,
                                              .wantedSince = (*level)->wantedSince,
                                              .prefetchedUntil = (*level)->prefetchedUntil});
        held -= given.held();
        if (decoder_)
            decoder_->discard(std::move(given.pixels));
    }
    return held <= budget;
}

} // namespace engine
