#pragma once

#include "base/Singleton.h"
#include "engine/graphics/Decoder.h"
#include "engine/graphics/Texture.h"

#include <algorithm>
#include <array>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

/// What a frame does about pictures that are not on the graphics card yet.
enum class LatePictures {
    /// It waits a few milliseconds and then goes on without them.
    Skip,
    Await,
};

/// Brings textures to the graphics card without holding up a frame. They are decoded on other threads and copied over
/// in slices; when the card's share of memory is full, those that have not been drawn for longest are given up.
class TextureStore : public Singleton<TextureStore> {
public:
    /// Room for the busiest table's pictures, about 28 MB at Mau Binh's arrangement. Within less, a picture that comes
    /// and goes (the frame around a dragged card) is given up each time it goes, and decoded and copied again when it
    /// comes back.
    static constexpr std::size_t kDefaultBudget = std::size_t{32} << 20;

    /// One level of a texture on the card.
    struct Stored {
        SDL_Texture* handle = nullptr;
        int level = 0;
        std::uint64_t edition = 0;
    };

    /// Nothing is decoded before one of these two. `prepare` lets decoding start while the device is still loading.
    void prepare();
    void open(SDL_Renderer* device);
    void close();

    /// Starts on a texture that is likely to be drawn soon, as soon as the budget has room for it.
    void prefetch(const Texture& texture);
    /// The same, but only after the coming frame, which keeps the threads free for the pictures that it shows.
    void prefetchLater(const Texture& texture);

    void beginFrame(LatePictures late);
    /// That level, or the full size while that level is late. No handle if that is late too, or damaged. A picture
    /// whose size on the screen keeps changing (one that grows, shrinks or flies) would want another level every few
    /// frames, each decoded anew: a level that it already has stands in until the new one has been wanted for a while.
    Stored find(const Texture& texture, int level);
    /// Whether `find` has had all that was asked of it in this frame.
    bool isFrameComplete() const { return frameComplete_; }
    /// Between frames, at each turn of the main loop whether it draws or not: copies over a little of what has been
    /// decoded, and frees memory.
    void upkeep();

    /// What the latest frame has drawn stays even beyond the budget.
    void setBudget(std::size_t bytes) { budget_ = bytes; }
    /// What else the renderer keeps on the card, such as the picture kept between frames, which the budget makes room
    /// for.
    void setHeldElsewhere(std::size_t bytes) { heldElsewhere_ = bytes; }
    /// On the card or on its way there.
    std::size_t bytesHeld() const;

private:
    using Deadline = Decoder::Deadline;

    struct Destroy {
        void operator()(SDL_Texture* handle) const;
    };
    struct Level {
        enum class State { Absent, Decoding, Copying, Done };

        State state = State::Absent;
        Decoder::Ticket ticket;
        Image pixels;
        int rowsCopied = 0;
        std::size_t bytes = 0;
        /// Null in a level that is done if it has failed.
        std::unique_ptr<SDL_Texture, Destroy> handle;
        std::uint64_t edition = 0;
        std::uint64_t lastWanted = 0;
        /// The first of the frames that have wanted it without a long break.
        std::uint64_t wantedSince = 0;
        /// The turn of the main loop until which it is likely to be drawn soon, and kept as if it were.
        std::uint64_t prefetchedUntil = 0;

        /// While it is being copied, its pixels and its texture on the card are both held.
        std::size_t held() const { return state == State::Copying && handle ? 2 * bytes : bytes; }
    };
    struct Entry {
        std::weak_ptr<const Texture> texture;
        std::array<Level, Texture::kLevels> levels;
    };

    Level& want(const Texture& texture, int level);
    /// Another level of the texture that is on the card, while the wanted one is absent and has not settled.
    const Level* standIn(const Texture& texture, int level, const Level& wanted);
    void startDecoding(const Texture& texture, int index, Level& level);
    bool finishForFrame(const Texture& texture, int index, Level& level);
    static void accept(const Texture& texture, Level& level, Image pixels);
    void collect(const Texture& texture, Level& level, Deadline deadline);
    void copyUntil(const Texture& texture, Level& level, Deadline deadline);
    void copySlice(const Texture& texture, Level& level);
    void startPostponedPrefetches();
    void freeMemory();
    /// Gives up what is not being drawn until that much more fits the budget. False if it still does not.
    bool makeRoom(std::size_t bytes);
    std::size_t budgetForPictures() const { return budget_ - std::min(heldElsewhere_, budget_); }

    SDL_Renderer* device_ = nullptr;
    std::unique_ptr<Decoder> decoder_;
    std::unordered_map<const Texture*, Entry> entries_;
    std::size_t budget_ = kDefaultBudget;
    std::size_t heldElsewhere_ = 0;
    std::uint64_t frame_ = 0;
    /// Of the main loop, one for each `upkeep`, whether or not a frame was drawn.
    std::uint64_t turn_ = 0;
    LatePictures late_ = LatePictures::Skip;
    Deadline frameDeadline_;
    bool frameComplete_ = true;
    /// Then it has had its share of the work, and the upkeep after it copies nothing.
    bool frameHasLoaded_ = false;
};

} // namespace engine
