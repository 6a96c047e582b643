/*
 * Sounds are made up from repeated frames, so their durations are known from the frame count. The
 * first test reads durations from bytes alone; the others play short, long and corrupt files
 * through the one `Audio` object. They run twice, with SDL's dummy driver and with a driver name
 * that SDL does not have, and the same results must hold with no device open. State is read back
 * from `Audio`, the log and the list of missing assets.
 */
#include "engine/services/Audio.h"
#include "engine/services/MissingAssets.h"
#include "engine/services/SoundDuration.h"
#include "fixtures/LogCapture.h"
#include "fixtures/TemporaryHome.h"

#include <dlfcn.h>
#include <gmock/gmock.h>

using namespace engine;
using namespace std::string_literals;
using testing::ElementsAre;

namespace {

/// Silent frames of 1152 samples at 48 kHz, 24 ms each.
std::string mp3(int frames)
{
    std::string bytes;
    while (frames-- > 0)
        bytes += "\xFF\xFB\x94\x00"s + std::string(380, '\0');
    return bytes;
}

TEST(SoundDuration, IsReadFromTheFraming)
{
    // The `s` suffix keeps the zero bytes, at which a plain literal would end when turned into a
    // string.
    const std::string oggHead = "OggS\0\2"s + std::string(22, '\0') + "\x01vorbis\0\0\0\0\1\x44\xAC\0\0"s;
    // -1 stands for "no duration". 50 frames of 24 ms make 1.2 seconds, and the tags before and
    // after the 10 frames must not add to their 0.24.
    const struct {
        const char* what;
        std::string bytes;
        float seconds;
    } cases[] = {
        {"mp3", mp3(50), 1.2F},
        {"tagged mp3", "ID3\4\0\0\0\0\1\0"s + std::string(128, 'x') + mp3(10) + "TAG", 0.24F},
        {"ogg", oggHead + "OggS\0\4\x88\x58\x01\0\0\0\0\0"s, 2},
        {"cut ogg", oggHead.substr(0, 38), -1},
        {"tag longer than the file", "ID3\4\0\0\x7F\x7F\x7F\x7F"s, -1},
        {"empty", "", -1},
    };
    for (const auto& [what, bytes, seconds] : cases)
        EXPECT_NEAR(soundDuration(bytes).value_or(-1), seconds, 0.001) << what;
}

/// The parameter is SDL's audio driver.
class AudioTest : public testing::TestWithParam<const char*> {
protected:
    AudioTest()
    {
        // Has to be set before the device is opened, which is when SDL chooses its driver.
        setenv("SDL_AUDIODRIVER", GetParam(), 1);
        home.addAsset("short.mp3", mp3(10));
        home.addAsset("long.mp3", mp3(100));
        home.addAsset("corrupt.mp3", "not a sound");
        audio.openDevice();
    }

    TemporaryHome home;
    LogCapture log;
    Audio& audio = *Audio::getInstance();
};

TEST_P(AudioTest, EffectsOverlapAndKnowTheirDurationAtOnce)
{
    const int first = audio.playEffect("short.mp3");
    const int second = audio.playEffect("long.mp3");
    // A file that cannot be decoded gets no id and is left out of the played effects, but is
    // reported and logged.
    EXPECT_EQ(audio.playEffect("corrupt.mp3"), Audio::kNoEffect);
    audio.stopEffect(first);
    audio.stopAllEffects();

    // The ids still give their durations after both effects were stopped: 10 * 24 ms and 100 * 24
    // ms. An unknown id gives 0.
    EXPECT_NEAR(audio.effectDuration(first), 0.24, 0.001);
    EXPECT_NEAR(audio.effectDuration(second), 2.4, 0.001);
    EXPECT_EQ(audio.effectDuration(-1), 0);
    EXPECT_THAT(audio.playedEffects(), ElementsAre("short.mp3", "long.mp3"));
    EXPECT_THAT(MissingAssets::getInstance()->reported(), ElementsAre("sound \"corrupt.mp3\""));
    EXPECT_TRUE(log.contains("corrupt.mp3"));
}

TEST_P(AudioTest, ThereIsOneMusicTrack)
{
    audio.playMusic("short.mp3", true);
    audio.pauseMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    // Replaces the paused track and is not itself paused.
    audio.playMusic("long.mp3", true);
    EXPECT_TRUE(audio.isMusicPlaying());
    EXPECT_EQ(audio.currentMusic(), "long.mp3");
    audio.stopMusic();
    // After a stop there is nothing to resume, unlike after a pause.
    audio.resumeMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
}

TEST_P(AudioTest, AScreenLeftBehindGivesBackTheFilesThatNothingPlays)
{
    audio.playMusic("long.mp3", true);
    EXPECT_EQ(audio.playEffect("corrupt.mp3"), Audio::kNoEffect);
    // Changes the file on disk from 2.4 to 0.24 seconds, so that the duration shows whether the
    // old data or the new is in use. While the music holds the old data, dropping must leave it
    // alone.
    home.addAsset("long.mp3", mp3(10));
    audio.dropUnused();
    EXPECT_NEAR(audio.effectDuration(audio.playEffect("long.mp3")), 2.4, 0.001) << "the track keeps its file";

    audio.stopMusic();
    audio.closeDevice(); // which may keep a few decoded
    audio.dropUnused();
    EXPECT_NEAR(audio.effectDuration(audio.playEffect("long.mp3")), 0.24, 0.001) << "read again";
    EXPECT_EQ(audio.playEffect("corrupt.mp3"), Audio::kNoEffect);
    // One report, although the file failed twice with drops in between.
    EXPECT_THAT(MissingAssets::getInstance()->reported(), ElementsAre("sound \"corrupt.mp3\""));
}

/// The program does not link it, so that it loads only once the window shows its first frame.
TEST_P(AudioTest, TheMixerIsLoadedWithTheDevice)
{
    audio.closeDevice();
    // With `RTLD_NOLOAD` this gives a handle only if the library is already in the process, so the
    // check cannot load it by itself. A handle that is given counts as a reference and has to be
    // closed.
    void* mixer = dlopen("libSDL2_mixer-2.0.so.0", RTLD_LAZY | RTLD_NOLOAD);
    EXPECT_NE(mixer, nullptr);
    if (mixer)
        dlclose(mixer);
}

// Each value becomes `GetParam()` for the whole set of tests.
INSTANTIATE_TEST_SUITE_P(WithAndWithoutADevice, AudioTest, testing::Values("dummy", "absent"));

} // namespace
