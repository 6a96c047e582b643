/*
 * Worker threads share a queue of jobs and a list of images to free, both guarded by `mutex_`.
 * `start` queues a job, a worker picks it in `nextJob`, gets its pixels in `serve` without the
 * lock, and stores them for `take`. The queue holds weak pointers, so dropping the ticket of a
 * waiting job cancels it.
 */
#include "engine/graphics/Decoder.h"

#include "engine/graphics/Texture.h"

#include <SDL2/SDL_thread.h>

#include <utility>

namespace engine {

namespace {
constexpr int kThreads = 2;
}

struct Decoder::Job {
    std::weak_ptr<const Texture> texture;
    int level = 0;
    bool begun = false;
    std::optional<Image> pixels;
};

Decoder::Decoder()
{
    for (int i = 0; i < kThreads; ++i)
        threads_.emplace_back([this] { serve(); });
}

Decoder::~Decoder()
{
    {
        // Set under the lock: a worker about to wait could otherwise miss the wake-up and never be
        // joined.
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    queued_.notify_all();
    for (std::thread& thread : threads_)
        thread.join();
}

Decoder::Ticket Decoder::start(const Texture& texture, int level)
{
    auto job = std::make_shared<Job>(Job{texture.weak_from_this(), level});
    const std::lock_guard lock(mutex_);
    queue_.push_back(job);
    queued_.notify_one();
    return job;
}

void Decoder::hurry(const Ticket& ticket)
{
    const std::lock_guard lock(mutex_);
    // The older entry stays queued and is skipped later, as `begun` is set by then. Its wake-up
    // serves this one too, so none is sent.
    if (!ticket->begun)
        queue_.push_front(ticket);
}

std::optional<Image> Decoder::take(const Ticket& ticket, Deadline deadline)
{
    std::unique_lock lock(mutex_);
    while (!ticket->pixels && std::chrono::steady_clock::now() < deadline)
        finished_.wait_until(lock, deadline);
    return std::exchange(ticket->pixels, std::nullopt);
}

void Decoder::discard(Image pixels)
{
    if (pixels.pixels.empty())
        return;
    const std::lock_guard lock(mutex_);
    discarded_.push_back(std::move(pixels));
    queued_.notify_one();
}

Decoder::Ticket Decoder::nextJob()
{
    std::unique_lock lock(mutex_);
    while (true) {
        queued_.wait(lock, [this] { return stopping_ || !queue_.empty() || !discarded_.empty(); });
        if (!discarded_.empty()) {
            std::vector<Image> freed = std::exchange(discarded_, {});
            // Freed without the lock, so that callers of `start` or `take` need not wait for it.
            lock.unlock();
            freed.clear();
            lock.lock();
            continue;
        }
        if (stopping_)
            return nullptr;
        Ticket job = queue_.front().lock();
        queue_.pop_front();
        if (job && !std::exchange(job->begun, true))
            return job;
    }
}

void Decoder::serve()
{
    while (const Ticket job = nextJob()) {
        const auto texture = job->texture.lock();
        // A texture that is gone gives an empty image, which still ends the wait in `take`.
        Image pixels = texture ? texture->pixels(job->level) : Image();
        const std::lock_guard lock(mutex_);
        job->pixels = std::move(pixels);
        finished_.notify_all();
    }
    SDL_TLSCleanup();
}

} // namespace engine
