/*
 * Launches the app delegate with a recording host and a temporary home, then checks the file
 * search order, the web service link, and what going to the background and back does to music and
 * screen.
 */
#include "app/AppDelegate.h"
#include "core/SoundManager.h"
#include "core/WebServiceLink.h"
#include "engine/services/Files.h"
#include "fixtures/TemporaryHome.h"
#include "recording/RecordingHost.h"
#include "recording/RecordingScreen.h"

#include <gmock/gmock.h>

namespace {

class Launch : public testing::Test {
protected:
    Launch()
    {
        RecordingHost::install();
        AppDelegate::getInstance()->launch();
    }

    // As a member it is constructed before the constructor body runs, so the temporary home is in
    // place when launch() is called.
    TemporaryHome home;
};

TEST_F(Launch, DownloadsComeBeforeAssetsAndTheWebServiceIsLinked)
{
    const engine::Files& files = *engine::Files::getInstance();
    home.write(".vorn/Resources/gameconfig.txt", "resources");
    EXPECT_EQ(files.read("gameconfig.txt"), "resources");
    // The name now exists in both folders, and the copy in the root must win.
    home.write(".vorn/gameconfig.txt", "root");
    EXPECT_EQ(files.read("gameconfig.txt"), "root");

    EXPECT_TRUE(Z708::Core::WebServiceLink::getInstance()->signInSource);
    EXPECT_TRUE(Z708::Core::WebServiceLink::getInstance()->webClient);
}

TEST_F(Launch, TheBackgroundPausesTheMusicAndTheReturnResumesTheScreenOnce)
{
    const auto screen = RecordingScreen::show();
    SoundManager& sound = *SoundManager::getInstance();
    sound.playMusic("taixiu/nhacnen_benthuonghai");

    engine::stage().setInBackground(true);
    EXPECT_FALSE(sound.checkMusic());
    engine::stage().setInBackground(false);
    EXPECT_TRUE(sound.checkMusic());
    // ElementsAre matches the whole list, so a second resume would fail as well.
    EXPECT_THAT(screen->calls, testing::ElementsAre("resume"));
}

} // namespace
