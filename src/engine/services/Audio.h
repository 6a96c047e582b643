#pragma once

#include "base/Singleton.h"

#include <chrono>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioDevice;
struct Sound;

/// Overlapping effects and one music track, by file name. Ids, durations and states are the same with or without a
/// device.
class Audio : public Singleton<Audio> {
public:
    /// The id of an effect that could not be loaded. Real ids start at 1.
    static constexpr int kNoEffect = 0;

    Audio();
    ~Audio();

    /// Starts opening the device in the background; until then all is silent. For the main loop, after its first frame.
    void openDevice();
    /// Call before shutting SDL down.
    void closeDevice();

    int playEffect(std::string_view file);
    void stopEffect(int id);
    void stopAllEffects();
    /// Seconds; 0 for an id that is unknown or long past.
    float effectDuration(int id) const;
    /// Reads the file ahead of its use.
    void preload(std::string_view file) { load(file); }
    /// Forgets the files that nothing plays or keeps decoded, so that a screen left behind gives back the bytes of its
    /// sounds. They are read again if they are played again.
    void dropUnused();

    /// Replaces the current track.
    void playMusic(std::string_view file, bool loop);
    void pauseMusic();
    void resumeMusic();
    void stopMusic();
    bool isMusicPlaying() const;
    /// The file of the playing or paused track, else empty.
    std::string currentMusic() const;
    /// From 0 to 1.
    void setMusicVolume(float volume);
    float musicVolume() const { return musicVolume_; }

    /// The files of the latest effects, oldest first.
    std::vector<std::string> playedEffects() const;

private:
    using SteadyClock = std::chrono::steady_clock;

    struct Effect {
        int id;
        std::string file;
        float duration;
    };
    struct Music {
        std::shared_ptr<const Sound> sound;
        bool loop = false;
        bool paused = false;
        SteadyClock::time_point startedAt; ///< Moved on by the length of each pause.
        SteadyClock::time_point pausedAt;
    };

    std::shared_ptr<const Sound> load(std::string_view file);

    std::map<std::string, std::shared_ptr<const Sound>, std::less<>> sounds_;
    std::deque<Effect> effects_;
    int lastId_ = kNoEffect;
    Music music_;
    float musicVolume_ = 1;
    std::unique_ptr<AudioDevice> device_;
};

} // namespace engine
