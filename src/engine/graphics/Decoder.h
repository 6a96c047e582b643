#pragma once

#include "engine/graphics/Image.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace engine {

class Texture;

/// Turns textures into pixels on threads of its own.
class Decoder {
public:
    using Deadline = std::chrono::steady_clock::time_point;
    struct Job;
    /// A job that nobody holds any more is skipped.
    using Ticket = std::shared_ptr<Job>;

    Decoder();
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;
    ~Decoder();

    Ticket start(const Texture& texture, int level);
    /// Moves the job to the head of the queue.
    void hurry(const Ticket& ticket);
    /// Waits no longer than that for the pixels, and gives them once.
    std::optional<Image> take(const Ticket& ticket, Deadline deadline);
    /// Frees pixels on one of its threads: giving a large picture's memory back costs the caller's frame otherwise.
    void discard(Image pixels);

private:
    void serve();
    /// Null when it is time to stop. Frees what was discarded on the way.
    Ticket nextJob();

    std::mutex mutex_;
    std::condition_variable queued_;
    std::condition_variable finished_;
    std::deque<std::weak_ptr<Job>> queue_;
    std::vector<Image> discarded_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

} // namespace engine
