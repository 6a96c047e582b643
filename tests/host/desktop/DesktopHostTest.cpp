#include "engine/scene/Stage.h"
#include "engine/services/Files.h"
#include "fixtures/TemporaryHome.h"
#include "host/desktop/DesktopPlatformHelper.h"
#include "host/desktop/Device.h"
#include "recording/RecordingScreen.h"

#include <gmock/gmock.h>
#include <net/if.h>

#include <thread>

using testing::ElementsAre;

namespace {

/// Only the programs that a test installs are on the PATH.
class DesktopHost : public testing::Test {
protected:
    DesktopHost()
    {
        setenv("PATH", home.path().c_str(), 1);
        home.addAsset("lang/language_vi.json",
                      R"({"host_no_social":"social","host_no_store":"store","host_no_sms":"sms",
            "host_no_camera":"camera","host_no_picker":"picker","host_cannot_open":"open %s"})");
        PlatformHelper::install(std::make_unique<DesktopPlatformHelper>());
    }
    ~DesktopHost() override { setenv("PATH", path.c_str(), 1); }

    static PlatformHelper& host() { return *PlatformHelper::getInstance(); }

    void installProgram(const std::string& name, const std::string& script) const
    {
        std::filesystem::permissions(home.write(name, "#!/bin/sh\n" + script), std::filesystem::perms::owner_all);
    }

    static bool runUntil(const std::function<bool()>& condition)
    {
        for (int frame = 0; frame < 5000 && !condition(); ++frame) {
            engine::stage().step(0.1F);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return condition();
    }

    std::string path = std::getenv("PATH");
    TemporaryHome home;
    RefPtr<RecordingScreen> screen = RecordingScreen::show();
};

TEST_F(DesktopHost, WhatItCannotDoEndsTheOverlayAndIsSaid)
{
    const struct {
        int request;
        const char* text;
        const char* notice;
    } cases[] = {
        {PlatformRequest::FacebookSignIn, "", "notify social"},
        {PlatformRequest::GoogleSignIn, "", "notify social"},
        {PlatformRequest::LoadFacebookFriends, "", "notify social"},
        {PlatformRequest::StorePurchase, "gold", "notify store"},
        {PlatformRequest::SendTopUpSms, "8708,NAP", "notify sms"},
        {PlatformRequest::PickAvatarFromCamera, "", "notify camera"},
        {PlatformRequest::PickAvatarFromGallery, "", "notify picker"},
        {PlatformRequest::CallSupport, "1900 87.08", "notify open tel:19008708"},
    };
    for (const auto& [request, text, notice] : cases) {
        host().callPlatform(request, text);
        screen->calls = {"showLoading"};
        engine::stage().step(0);
        EXPECT_THAT(screen->calls, ElementsAre("showLoading", "hideLoading", notice)) << request;
    }
}

TEST_F(DesktopHost, OpensOnlyWebPhoneAndMailAddressesAndNeverThroughAShell)
{
    const std::string record = (home.path() / "opened").string();
    installProgram("xdg-open", "printf '%s|%s\\n' $# \"$1\" >> " + record + "\nexit 3");
    for (const char* refused : {"file:///etc/passwd", "--help", "/bin/sh", "http://a/\nb"})
        host().viewURL(refused);
    const std::string url = "https://example.org/?a=1&b=$(id); echo";
    host().viewURL(url);

    ASSERT_TRUE(runUntil([&] { return !screen->calls.empty() && screen->calls.back() == "notify open " + url; }));
    EXPECT_EQ(engine::Files::getInstance()->read(record), "1|" + url + "\n");
}

TEST_F(DesktopHost, APickedPictureAndTheBatteryComeBackAsCallbacks)
{
    struct : IAvagetParam, IGetBatery {
        void onAvaG(const std::string& picture) override { heard.push_back(picture); }
        void onBatery(const std::string&) override { heard.emplace_back("battery"); }
        std::vector<std::string> heard;
    } listener;
    installProgram("zenity", "echo '/ảnh/bang hội.png'");
    host().setAvaGListen(&listener);
    host().setBateryListener(&listener);

    host().callPlatform(PlatformRequest::PickGuildPictureFromGallery, "");
    ASSERT_TRUE(runUntil([&] { return !listener.heard.empty(); }));
    installProgram("zenity", "echo again.png");
    host().callPlatform(PlatformRequest::PickGuildPictureFromGallery, "");
    ASSERT_TRUE(runUntil([&] { return listener.heard.size() == 2; }));
    host().listenBatery();
    engine::stage().step(0);
    EXPECT_THAT(listener.heard, ElementsAre("/ảnh/bang hội.png", "again.png", "battery"));
}

TEST_F(DesktopHost, DescribesTheMachine)
{
    EXPECT_TRUE(host().isInternetConnection());
    char wired[] = "eth0";
    char loopback[] = "lo";
    ifaddrs down{.ifa_next = nullptr, .ifa_name = wired, .ifa_flags = 0};
    ifaddrs onlyLoopback{.ifa_next = &down, .ifa_name = loopback, .ifa_flags = IFF_UP | IFF_LOOPBACK};
    EXPECT_TRUE(device::hasNetwork(&onlyLoopback)) << "the servers may be on this machine";
    onlyLoopback.ifa_flags = IFF_LOOPBACK;
    EXPECT_FALSE(device::hasNetwork(&onlyLoopback));
    EXPECT_EQ(host().callPlatformGetResult(PlatformResult::StorageRoot, ""), home.path());

    const std::string id = host().callPlatformGetResult(PlatformResult::DeviceId, "");
    EXPECT_EQ(id.size(), 16U);
    resetSingletons();
    EXPECT_EQ(device::id(), id) << "in the next run";

    EXPECT_EQ(device::batteryPercent(home.path() / "power"), 100);
    home.write("power/AC/type", "Mains\n");
    home.write("power/BAT0/type", "Battery\n");
    home.write("power/BAT0/capacity", "37\n");
    EXPECT_EQ(device::batteryPercent(home.path() / "power"), 37);
}

} // namespace
