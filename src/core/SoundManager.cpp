/*
 * Turns sound names into file paths and passes calls on to the audio service, holding back
 * effects, music starts and vibration while the stored switches are off. The manager lives in a
 * singleton slot, so it can be destroyed and made anew by the next `getInstance`. `playEffect`
 * remembers the last name, while `playEffect2d` collects ids that `stopEffect` later stops
 * together.
 */
#include "core/SoundManager.h"

#include "base/Log.h"
#include "core/SceneId.h"
#include "core/platform/PlatformHelper.h"
#include "engine/services/Audio.h"
#include "engine/services/KeyValueStore.h"

#include <optional>
#include <utility>

namespace {

constexpr float kMusicVolume = 0.25F;
/// More than can sound at once, so older ones have ended.
constexpr std::size_t kTimedEffectsKept = 64;

// `resetSingletons` destroys this slot and the manager with it, whereas `destroyInstance` only
// empties it.
struct SoundManagerSlot : Singleton<SoundManagerSlot> {
    std::optional<SoundManager> manager;
};

engine::Audio& audio()
{
    return *engine::Audio::getInstance();
}

bool isSoundOn()
{
    // Read from the store at each call, so a changed switch counts from the next sound on. Without
    // a stored value the sound is on.
    return engine::KeyValueStore::getInstance()->getBool("isSound", true);
}

int startEffect(std::string_view name)
{
    logs::debug("playEffect {}", name);
    return isSoundOn() ? audio().playEffect(SoundManager::getNameEffect(name)) : SoundManager::kNotPlayed;
}

} // namespace

SoundManager* SoundManager::getInstance(int sceneId)
{
    std::optional<SoundManager>& manager = SoundManagerSlot::getInstance()->manager;
    // Both branches give the address of the object inside the slot, so a pointer taken before
    // `destroyInstance` must not be used after it.
    return manager ? &*manager : &manager.emplace(sceneId);
}

void SoundManager::destroyInstance()
{
    SoundManagerSlot::getInstance()->manager.reset();
}

std::string SoundManager::getNameEffect(std::string_view name)
{
    return fmt::format("soundHQ/mp3/{}.mp3", name);
}

std::string SoundManager::getNameMusic(std::string_view name)
{
    return fmt::format("sound/mp3/{}.mp3", name);
}

SoundManager::SoundManager(int sceneId)
{
    if (sceneId != SceneId::TaiXiu)
        return;
    for (const char* name :
         {"nhacnen_benthuonghai", "nhacnen_tinhxuanghiacu1", "nhacnen_tinhxuanghiacu2", "phongcho_benthuonghai"})
        preloadMusic(std::string("taixiu/") + name);
}

int SoundManager::playEffect(std::string_view name)
{
    const int id = startEffect(name);
    // An effect that did not play is not remembered, so `playEffectEXIT` can still play it once
    // the sound is back on.
    if (id != kNotPlayed)
        lastEffect_ = name;
    return id;
}

int SoundManager::playEffectEXIT(std::string_view name)
{
    return name == lastEffect_ ? kNotPlayed : playEffect(name);
}

int SoundManager::playEffect2d(std::string_view name)
{
    const int id = startEffect(name);
    if (id != kNotPlayed)
        timedEffects_.push_back(id);
    // Each call adds at most one id, so dropping the oldest one is enough to hold the list at 64.
    if (timedEffects_.size() > kTimedEffectsKept)
        timedEffects_.erase(timedEffects_.begin());
    return id;
}

float SoundManager::playEffect2dTIME(std::string_view name)
{
    return name.empty() ? -1.0F : getDurationEffect2d(playEffect2d(name));
}

float SoundManager::getDurationEffect2d(int audioId) const
{
    return audio().effectDuration(audioId);
}

void SoundManager::stopEffect(int effectId)
{
    // The list is emptied as it is taken, so a later call does not stop the same ids again.
    for (const int id : std::exchange(timedEffects_, {}))
        audio().stopEffect(id);
    audio().stopEffect(effectId);
}

void SoundManager::stopAllEffect()
{
    timedEffects_.clear();
    audio().stopAllEffects();
}

void SoundManager::playMusic(std::string_view name)
{
    if (!isSoundOn())
        return;
    audio().setMusicVolume(kMusicVolume);
    audio().playMusic(getNameMusic(name), true);
}

// Does not ask the switch, so music that is already playing can still be paused after the sound is
// turned off.
void SoundManager::pauseMusic()
{
    audio().pauseMusic();
}

void SoundManager::resumeMusic()
{
    if (!isSoundOn())
        return;
    audio().setMusicVolume(kMusicVolume);
    audio().resumeMusic();
}

bool SoundManager::checkMusic() const
{
    return audio().isMusicPlaying();
}

void SoundManager::stopMusic()
{
    audio().stopMusic();
}

void SoundManager::changeMusic(std::string_view name)
{
    audio().stopMusic();
    audio().preload(name);
}

void SoundManager::preloadMusic(std::string_view name)
{
    audio().preload(getNameMusic(name));
}

void SoundManager::Shake()
{
    if (engine::KeyValueStore::getInstance()->getBool("isShake", true))
        PlatformHelper::getInstance()->TurnVibration();
}
