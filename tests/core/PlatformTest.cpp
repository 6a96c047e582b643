/*
 * Sends numbered callbacks, as the host platform would, and checks what comes out: calls on the
 * web client, values in the key-value store, requests to the host and played sounds. The fixture
 * hands a recording web client to the link, and callBack() sends one callback and takes the calls
 * it caused, so each expectation starts from an empty list. The store and the host keep their
 * contents between the steps of a test, so later steps build on what earlier ones left there.
 */
#include "core/SoundManager.h"
#include "core/WebServiceLink.h"
#include "engine/scene/Stage.h"
#include "engine/services/Audio.h"
#include "engine/services/KeyValueStore.h"
#include "fixtures/LogCapture.h"
#include "fixtures/TemporaryHome.h"
#include "recording/RecordingHost.h"
#include "recording/RecordingScreen.h"

#include <gmock/gmock.h>

using namespace Z708::Core;
using namespace testing;

namespace {

struct WebCalls : IPlatformWebClient {
    using Text = const std::string&;
    // The number becomes text first, because note() makes a std::string of each argument.
    void saveAutoLogin(Text a, Text b, int c, Text d) override { note("save", a, b, std::to_string(c), d); }
    void login(Text a, Text b, Text c, Text d) override { note("login", a, b, c, d); }
    void AutoMakeFriend(Text a) override { note("friends", a); }
    void upAvatar(Text a) override { note("avatar", a); }
    void UploadAvatarAssociation(Text a) override { note("guild", a); }
    void AddAdWord(Text a, Text b) override { note("ad", a, b); }
    void depositInAppApple(Text a, Text b, Text c) override { note("apple", a, b, c); }
    void depositInAppGoogle(Text a, Text b, Text c) override { note("google", a, b, c); }
    std::string pendingInvitationIds() const override { return "b,c"; }

    template <class... Words>
    void note(const Words&... words)
    {
        // The words are joined by single spaces, so an empty argument shows as a doubled or
        // trailing space: "a", "" and "c" for apple give "apple a  c".
        calls.push_back(fmt::to_string(fmt::join(std::vector<std::string>{words...}, " ")));
    }
    std::vector<std::string> calls;
};

class Platform : public Test {
protected:
    // Members are initialized in the order of their declaration before this body runs, so home
    // comes first and web already exists when the link gets it.
    Platform() { WebServiceLink::getInstance()->webClient = web; }

    std::vector<std::string> callBack(int id, const std::string& text)
    {
        host.callbackPlatform(id, text);
        // Hands out the calls and leaves an empty list behind, so the next callback reports only
        // its own.
        return std::exchange(web->calls, {});
    }

    TemporaryHome home;
    RecordingHost& host = RecordingHost::install();
    engine::KeyValueStore& store = *engine::KeyValueStore::getInstance();
    std::shared_ptr<WebCalls> web = std::make_shared<WebCalls>();
};

TEST_F(Platform, CallbacksBecomeWebCallsUnlessPartsAreMissing)
{
    const LogCapture log;
    // Parts are separated by a bar. An empty part in the middle still counts, as in "a||c", but a
    // text with too few parts causes no call. Callback 6 takes its text whole, bar included.
    const std::tuple<int, const char*, std::vector<std::string>> cases[] = {
        {10, "id|secret", {"save id secret 1 google", "login id secret 1 google"}},
        {8, "a||c", {"apple a  c"}},
        {60, "x|a|b|c", {"google a b c"}},
        {6, "/a|b.png", {"avatar /a|b.png"}},
        {30, "/g.png", {"guild /g.png"}},
        {50, "spring", {"ad spring "}},
        {5, "secret", {}},
        {10, "secret", {}},
        {8, "a|secret", {}},
        {60, "a|b|secret", {}},
        {28, "no listener", {}},
        {999, "", {}},
    };
    for (const auto& [id, text, calls] : cases)
        EXPECT_EQ(callBack(id, text), calls) << id << ' ' << text;
    // Left by callback 6, which stores its text besides sending it.
    EXPECT_EQ(store.getString("paramfb"), "/a|b.png");
    EXPECT_TRUE(log.contains("callback 60"));
    // The word stands in complete and in incomplete texts, so neither kind may reach the log,
    // although the callback's number does.
    EXPECT_FALSE(log.contains("secret"));
}

TEST_F(Platform, AFacebookSignInMakesFriendsOnceADay)
{
    const auto screen = RecordingScreen::show();
    // A fixed date makes the result independent of the day on which the test runs; it moves only
    // when the test sets it again.
    engine::stage().setDate(std::chrono::system_clock::from_time_t(1700000000));
    EXPECT_THAT(callBack(5, "id|t"), ElementsAre("save id t 1 facebook", "login id t 1 facebook", "friends t"));
    EXPECT_THAT(screen->calls, ElementsAre("showLoading"));
    EXPECT_EQ(host.socialAccount.token, "t");
    EXPECT_THAT(callBack(5, "id|t"), Not(Contains("friends t")));
    engine::stage().setDate(engine::stage().date() + std::chrono::hours(24));
    EXPECT_THAT(callBack(5, "id|t"), Contains("friends t"));
}

TEST_F(Platform, OnlyAnotherTokenForgetsTheInvitationsAndReloadsTheFriends)
{
    callBack(66, "abc");
    callBack(65, "");
    // The same token again neither clears the invitations nor asks for the friends: the second 65
    // adds "b,c" behind the first, and request 64 has gone out once.
    callBack(66, "abc");
    callBack(65, "");
    EXPECT_EQ(store.getString("invitefb"), "b,c,b,c");
    EXPECT_EQ(host.textsOf(64).size(), 1U);

    // An empty token differs from "abc" as well, so the list is emptied and request 64 goes out a
    // second time.
    callBack(66, "");
    EXPECT_EQ(store.getString("invitefb"), "");
    EXPECT_EQ(host.textsOf(64).size(), 2U);
    EXPECT_EQ(store.getString("cachetokenfb"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST_F(Platform, SoundsAndVibrationFollowThePlayersSwitches)
{
    // Forty silent MPEG frames: about a second.
    std::string silence;
    for (int i = 0; i < 40; ++i)
        silence += "\xFF\xFB\x90\x64" + std::string(413, '\0');
    // Effects are looked up under soundHQ/mp3 and music under sound/mp3. The names used below
    // leave out that folder and the extension.
    for (const char* file : {"soundHQ/mp3/x/a.mp3", "soundHQ/mp3/b.mp3", "sound/mp3/m.mp3"})
        home.addAsset(file, silence);
    SoundManager& sound = *SoundManager::getInstance();
    const engine::Audio& audio = *engine::Audio::getInstance();

    sound.playEffect("x/a");
    // Forty frames of 1152 samples at 44100 samples a second last about 1.04 seconds.
    EXPECT_NEAR(sound.playEffect2dTIME("b"), 1.04, 0.1);
    // The effect was started just above, so this gives -1 and adds no third entry to the played
    // effects.
    EXPECT_EQ(sound.playEffectEXIT("x/a"), -1);
    sound.playMusic("m");
    sound.Shake();
    EXPECT_TRUE(sound.checkMusic());
    EXPECT_EQ(audio.musicVolume(), 0.25F);

    // From here on both switches are off. The one Vibrate request and the two effects found at the
    // end all come from before this line.
    store.setBool("isSound", false);
    store.setBool("isShake", false);
    sound.pauseMusic();
    sound.resumeMusic();
    sound.Shake();
    EXPECT_FALSE(sound.checkMusic());
    EXPECT_EQ(sound.playEffect("b"), -1);
    // With the sound off a known name gives 0 seconds, while an empty name gives -1.
    EXPECT_EQ(sound.playEffect2dTIME("b"), 0);
    EXPECT_EQ(sound.playEffect2dTIME(""), -1);
    EXPECT_THAT(audio.playedEffects(), ElementsAre("soundHQ/mp3/x/a.mp3", "soundHQ/mp3/b.mp3"));
    EXPECT_EQ(host.textsOf(PlatformRequest::Vibrate).size(), 1U);
}

} // namespace
