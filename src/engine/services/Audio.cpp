/*
 * Keeps the state of sounds apart from the device that plays them: files are loaded into a map of
 * shared sounds, ids and durations are recorded here, and requests are passed on if a device is
 * open. Whether a track is over is judged by the steady clock, not by asking the device.
 */
#include "engine/services/Audio.h"

#include "engine/services/AudioDevice.h"
#include "engine/services/Files.h"
#include "engine/services/MissingAssets.h"
#include "engine/services/SoundDuration.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {
constexpr std::size_t kRememberedEffects = 512;
}

Audio::Audio() = default;
Audio::~Audio() = default;

void Audio::openDevice()
{
    if (device_)
        return;
    device_ = std::make_unique<AudioDevice>();
    device_->setMusicVolume(musicVolume_);
    // A track started while there was no device begins now, from its start. The pause state is
    // sent after it, so that it applies to this track.
    if (music_.sound) {
        device_->playMusic(music_.sound, music_.loop);
        device_->setMusicPaused(music_.paused);
    }
}

void Audio::closeDevice()
{
    device_.reset();
}

SoundPtr Audio::load(std::string_view file)
{
    if (const auto known = sounds_.find(file); known != sounds_.end())
        return known->second;
    // The entry is made before the file is read and stays null on failure, so later calls return
    // null without reading again.
    SoundPtr& sound = sounds_[std::string(file)];
    std::string bytes = Files::getInstance()->read(file).value_or("");
    if (const auto duration = soundDuration(bytes))
        sound = std::make_shared<Sound>(Sound{std::string(file), std::move(bytes), *duration});
    else
        reportMissing(AssetKind::Sound, file);
    return sound;
}

// A count of 1 is the map's own reference; the current track, a queued command or the mixer adds
// to it.
void Audio::dropUnused()
{
    // A file that is missing stays known as such, so that it is reported once.
    std::erase_if(sounds_, [](const auto& entry) { return entry.second && entry.second.use_count() == 1; });
}

int Audio::playEffect(std::string_view file)
{
    const SoundPtr sound = load(file);
    if (!sound)
        return kNoEffect;
    // Name and duration are copied, so this record does not keep a sound from being dropped. The
    // 513th effect pushes out the first, whose duration then reads as 0.
    effects_.push_back({++lastId_, sound->name, sound->duration});
    if (effects_.size() > kRememberedEffects)
        effects_.pop_front();
    if (device_)
        device_->playEffect(sound, lastId_);
    return lastId_;
}

void Audio::stopEffect(int id)
{
    if (device_)
        device_->stopEffect(id);
}

void Audio::stopAllEffects()
{
    if (device_)
        device_->stopAllEffects();
}

float Audio::effectDuration(int id) const
{
    const auto effect = std::ranges::find(effects_, id, &Effect::id);
    return effect == effects_.end() ? 0 : effect->duration;
}

std::vector<std::string> Audio::playedEffects() const
{
    std::vector<std::string> files;
    for (const Effect& effect : effects_)
        files.push_back(effect.file);
    return files;
}

void Audio::playMusic(std::string_view file, bool loop)
{
    stopMusic();
    music_ = {.sound = load(file), .loop = loop, .startedAt = SteadyClock::now()};
    if (device_ && music_.sound) {
        device_->playMusic(music_.sound, loop);
        device_->setMusicPaused(false);
    }
}

void Audio::pauseMusic()
{
    if (std::exchange(music_.paused, true))
        return;
    music_.pausedAt = SteadyClock::now();
    if (device_)
        device_->setMusicPaused(true);
}

void Audio::resumeMusic()
{
    if (!std::exchange(music_.paused, false))
        return;
    // A 30 second track started at 0 and paused from 10 to 15 counts as started at 5, and so ends
    // at 35.
    music_.startedAt += SteadyClock::now() - music_.pausedAt;
    if (device_)
        device_->setMusicPaused(false);
}

void Audio::stopMusic()
{
    music_ = {};
    if (device_)
        device_->stopMusic();
}

bool Audio::isMusicPlaying() const
{
    const std::chrono::duration<float> played = SteadyClock::now() - music_.startedAt;
    return music_.sound && !music_.paused && (music_.loop || played.count() < music_.sound->duration);
}

std::string Audio::currentMusic() const
{
    return music_.sound ? music_.sound->name : "";
}

void Audio::setMusicVolume(float volume)
{
    // Kept here too, so that a device opened later starts with it.
    musicVolume_ = std::clamp(volume, 0.0F, 1.0F);
    if (device_)
        device_->setMusicVolume(musicVolume_);
}

} // namespace engine
