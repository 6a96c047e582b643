/*
 * Runs SDL_mixer on one thread. Public calls wrap their arguments in a command and queue it under
 * a mutex; `serve` takes the commands in order and applies them to a `Mixer` that lives on that
 * thread alone, so the mixer's own state needs no lock. An empty command, posted by the
 * destructor, ends the loop after the earlier ones have been taken.
 */
#include "engine/services/AudioDevice.h"

#include "base/Log.h"
#include "engine/services/LoadedLibrary.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <array>
#include <list>

namespace engine {

namespace {

constexpr int kSampleRate = 44100;
// About 46 ms of sound at 44100 samples a second.
constexpr int kBufferSamples = 2048;
constexpr int kChannels = 24;
constexpr int kEveryChannel = -1;
constexpr int kAnyChannel = -1;
/// A decoded effect is several times the size of its file. These are enough for the few that a table keeps repeating.
constexpr std::size_t kSoundsKeptDecoded = 8;

// The stream reads the sound's bytes in place, so the sound must outlive it.
SDL_RWops* openBytes(const Sound& sound)
{
    return SDL_RWFromConstMem(sound.bytes.data(), static_cast<int>(sound.bytes.size()));
}

/// The mixer library and the decoders that it brings take a while to load, so it is loaded on the audio thread, once
/// the window shows its first frame.
class MixerLibrary : public LibraryFunctions {
public:
    static const MixerLibrary& get()
    {
        static const MixerLibrary library;
        return library;
    }

    decltype(&Mix_OpenAudio) openAudio = function("Mix_OpenAudio");
    decltype(&Mix_CloseAudio) closeAudio = function("Mix_CloseAudio");
    decltype(&Mix_Quit) quit = function("Mix_Quit");
    decltype(&Mix_AllocateChannels) allocateChannels = function("Mix_AllocateChannels");
    decltype(&Mix_LoadWAV_RW) loadWav = function("Mix_LoadWAV_RW");
    decltype(&Mix_FreeChunk) freeChunk = function("Mix_FreeChunk");
    decltype(&Mix_PlayChannelTimed) playChannel = function("Mix_PlayChannelTimed");
    decltype(&Mix_HaltChannel) haltChannel = function("Mix_HaltChannel");
    decltype(&Mix_LoadMUS_RW) loadMusic = function("Mix_LoadMUS_RW");
    decltype(&Mix_FreeMusic) freeMusic = function("Mix_FreeMusic");
    decltype(&Mix_PlayMusic) playMusic = function("Mix_PlayMusic");
    decltype(&Mix_PauseMusic) pauseMusic = function("Mix_PauseMusic");
    decltype(&Mix_ResumeMusic) resumeMusic = function("Mix_ResumeMusic");
    decltype(&Mix_VolumeMusic) volumeMusic = function("Mix_VolumeMusic");
    decltype(&Mix_HaltMusic) haltMusic = function("Mix_HaltMusic");

private:
    MixerLibrary() : LibraryFunctions("libSDL2_mixer-2.0.so.0", "No sound") {}
};

} // namespace

/// Lives on the audio thread while a device is open.
class AudioDevice::Mixer {
public:
    explicit Mixer(const MixerLibrary& library) : mix(library), music_(nullptr, Free{&library})
    {
        mix.allocateChannels(kChannels);
    }

    void playEffect(const SoundPtr& sound, int id)
    {
        const Chunk chunk = decoded(sound);
        // A channel of -1 means that the effect could not be started, for example because all
        // channels are busy, and it is dropped. Otherwise the channel's entry shares the chunk:
        // freeing a chunk that is still playing would cut it off when `recent_` lets it go.
        if (const int channel = chunk ? mix.playChannel(kAnyChannel, chunk.get(), 0, -1) : -1; channel >= 0)
            effects_.at(channel) = {id, chunk};
    }

    void stopEffect(int id)
    {
        // An effect that has ended keeps its entry until its channel is used again; halting it
        // then does nothing.
        for (int channel = 0; channel < kChannels; ++channel)
            if (effects_.at(channel).id == id)
                mix.haltChannel(channel);
    }

    void playMusic(const SoundPtr& sound, bool loop)
    {
        // The old track is freed here, before `streamed_` lets go of the bytes that it was read
        // from.
        music_.reset(mix.loadMusic(openBytes(*sound), SDL_TRUE));
        streamed_ = sound;
        if (music_)
            mix.playMusic(music_.get(), loop ? -1 : 1);
    }

    const MixerLibrary& mix;

private:
    struct Free {
        const MixerLibrary* library;
        void operator()(Mix_Chunk* chunk) const { library->freeChunk(chunk); }
        void operator()(Mix_Music* music) const { library->freeMusic(music); }
    };

    using Chunk = std::shared_ptr<Mix_Chunk>;
    using Decoded = std::pair<SoundPtr, Chunk>;
    struct Effect {
        int id = 0;
        Chunk chunk;
    };

    Chunk decoded(const SoundPtr& sound)
    {
        // A ninth sound pushes out the one unused for longest. A sound that fails to decode is
        // kept as a null chunk, so it is not tried again while it stays in the list.
        if (const auto known = std::ranges::find(recent_, sound, &Decoded::first); known != recent_.end())
            recent_.splice(recent_.begin(), recent_, known);
        else
            recent_.emplace_front(sound, Chunk(mix.loadWav(openBytes(*sound), SDL_TRUE), Free{&mix}));
        if (recent_.size() > kSoundsKeptDecoded)
            recent_.pop_back();
        return recent_.front().second;
    }

    /// The one played last is first.
    std::list<Decoded> recent_;
    std::array<Effect, kChannels> effects_{};
    // Declared before `music_`, so destroyed after it: the music may read these bytes until it is
    // freed.
    SoundPtr streamed_;
    std::unique_ptr<Mix_Music, Free> music_;
};

// `thread_` is the last member, so the queue and its lock exist before `serve` starts.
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
    post([](Mixer& mixer) { mixer.mix.haltChannel(kEveryChannel); });
}

void AudioDevice::playMusic(SoundPtr sound, bool loop)
{
    post([sound = std::move(sound), loop](Mixer& mixer) { mixer.playMusic(sound, loop); });
}

void AudioDevice::setMusicPaused(bool paused)
{
    post([paused](Mixer& mixer) { paused ? mixer.mix.pauseMusic() : mixer.mix.resumeMusic(); });
}

void AudioDevice::setMusicVolume(float volume)
{
    // `MIX_MAX_VOLUME` is 128, so 0.5 becomes 64.
    post([volume](Mixer& mixer) { mixer.mix.volumeMusic(static_cast<int>(volume * MIX_MAX_VOLUME)); });
}

void AudioDevice::stopMusic()
{
    post([](Mixer& mixer) { mixer.mix.haltMusic(); });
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
    // Moved out so that it runs after the lock is released; a slow decode then does not hold up
    // `post`.
    Command command = std::move(commands_.front());
    commands_.pop_front();
    return command;
}

void AudioDevice::serve()
{
    const MixerLibrary& library = MixerLibrary::get();
    std::unique_ptr<Mixer> mixer;
    if (library && library.openAudio(kSampleRate, MIX_DEFAULT_FORMAT, MIX_DEFAULT_CHANNELS, kBufferSamples) == 0)
        mixer = std::make_unique<Mixer>(library);
    // Commands are taken even without a mixer, or the queue would grow and the destructor's empty
    // command would not be reached.
    while (const Command command = take())
        if (mixer)
            command(*mixer);
    if (mixer) {
        // Chunks and music are freed through the library, so this comes before it is closed.
        mixer.reset();
        library.closeAudio();
        library.quit();
    }
    if (SDL_WasInit(SDL_INIT_AUDIO))
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // SDL did not start this thread, so its thread-local data has to be freed by hand.
    SDL_TLSCleanup();
}

} // namespace engine
