#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

/// A sound file in memory. Never changed once made, so both threads may read it.
struct Sound {
    std::string name;
    std::string bytes;
    float duration = 0;
};
using SoundPtr = std::shared_ptr<const Sound>;

/// The mixer, on a thread of its own: opening a device or decoding a sound takes longer than a frame may.
/// Every call returns at once and is carried out in order; without a device they do nothing.
class AudioDevice {
public:
    AudioDevice();
    ~AudioDevice();

    void playEffect(SoundPtr sound, int id);
    void stopEffect(int id);
    void stopAllEffects();
    void playMusic(SoundPtr sound, bool loop);
    void setMusicPaused(bool paused);
    void setMusicVolume(float volume);
    void stopMusic();

private:
    class Mixer;
    using Command = std::function<void(Mixer&)>;

    void post(Command command);
    void serve();
    /// Waits for a command. An empty one ends the thread.
    Command take();

    std::mutex mutex_;
    std::condition_variable posted_;
    std::deque<Command> commands_;
    std::thread thread_;
};

} // namespace engine
