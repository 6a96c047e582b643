#include "engine/services/AudioDevice.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <array>
#include <list>

namespace engine {

namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 2048;
constexpr int kChannels = 24;
constexpr int kEveryChannel = -1;
constexpr int kAnyChannel = -1;
/// A decoded effect is several times the size of its file. These are enough for the few that a table keeps repeating.
constexpr std::size_t kSoundsKeptDecoded = 8;

SDL_RWops* openBytes(const Sound& sound)
{
    return SDL_RWFromConstMem(sound.bytes.data(), static_cast<int>(sound.bytes.size()));
}

} // namespace

/// Lives on the audio thread while a device is open.
class AudioDevice::Mixer {
public:
    Mixer() { Mix_AllocateChannels(kChannels); }

    void playEffect(const SoundPtr& sound, int id)
    {
        const Chunk chunk = decoded(sound);
        if (const int channel = chunk ? Mix_PlayChannel(kAnyChannel, chunk.get(), 0) : -1; channel >= 0)
            effects_.at(channel) = {id, chunk};
    }

    void stopEffect(int id)
    {
        for (int channel = 0; channel < kChannels; ++channel)
            if (effects_.at(channel).id == id)
                Mix_HaltChannel(channel);
    }

    void playMusic(const SoundPtr& sound, bool loop)
    {
        music_.reset(Mix_LoadMUS_RW(openBytes(*sound), SDL_TRUE));
        streamed_ = sound;
        if (music_)
            Mix_PlayMusic(music_.get(), loop ? -1 : 1);
    }

private:
    struct Free {
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
        void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    };

    using Chunk = std::shared_ptr<Mix_Chunk>;
    using Decoded = std::pair<SoundPtr, Chunk>;
    struct Effect {
        int id = 0;
        Chunk chunk;
    };

    Chunk decoded(const SoundPtr& sound)
    {
        if (const auto known = std::ranges::find(recent_, sound, &Decoded::first); known != recent_.end())
            recent_.splice(recent_.begin(), recent_, known);
        else
            recent_.emplace_front(sound, Chunk(Mix_LoadWAV_RW(openBytes(*sound), SDL_TRUE), Free()));
        if (recent_.size() > kSoundsKeptDecoded)
            recent_.pop_back();
        return recent_.front().second;
    }

    /// The one played last is first.
    std::list<Decoded> recent_;
    std::array<Effect, kChannels> effects_{};
    SoundPtr streamed_;
    std::unique_ptr<Mix_Music, Free> music_;
};

AudioDevice::AudioDevice() : thread_([this] { serve(); }) {}

AudioDevice::~AudioDevice()
{
    post(nullptr);
    thread_.join();
}

void AudioDevice::playEffect(SoundPtr sound, int id)
{
    post([sound = std::move(sound), id](Mixer& mixer) { mixer.playEffect(sound, id); });
}

void AudioDevice::stopEffect(int id)
{
    post([id](Mixer& mixer) { mixer.stopEffect(id); });
}

void AudioDevice::stopAllEffects()
{
    post([](Mixer&) { Mix_HaltChannel(kEveryChannel); });
}

void AudioDevice::playMusic(SoundPtr sound, bool loop)
{
    post([sound = std::move(sound), loop](Mixer& mixer) { mixer.playMusic(sound, loop); });
}

void AudioDevice::setMusicPaused(bool paused)
{
    post([paused](Mixer&) { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); });
}

void AudioDevice::setMusicVolume(float volume)
{
    post([volume](Mixer&) { Mix_VolumeMusic(static_cast<int>(volume * MIX_MAX_VOLUME)); });
}

void AudioDevice::stopMusic()
{
    post([](Mixer&) { Mix_HaltMusic(); });
}

void AudioDevice::post(Command command)
{
    const std::lock_guard lock(mutex_);
    commands_.push_back(std::move(command));
    posted_.notify_one();
}

AudioDevice::Command AudioDevice::take()
{
    std::unique_lock lock(mutex_);
    posted_.wait(lock, [this] { return !commands_.empty(); });
    Command command = std::move(commands_.front());
    commands_.pop_front();
    return command;
}

void AudioDevice::serve()
{
    std::unique_ptr<Mixer> mixer;
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, MIX_DEFAULT_CHANNELS, kBufferSamples) == 0)
        mixer = std::make_unique<Mixer>();
    while (const Command command = take())
        if (mixer)
            command(*mixer);
    if (mixer) {
        mixer.reset();
        Mix_CloseAudio();
        Mix_Quit();
    }
    if (SDL_WasInit(SDL_INIT_AUDIO))
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_TLSCleanup();
}

} // namespace engine
