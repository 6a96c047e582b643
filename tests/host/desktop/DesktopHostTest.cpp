/*
 * Checks the desktop host: its notices for what it cannot do, the opening of addresses, the choice
 * of pictures, and what it reports about the machine. The fixture points PATH at a temporary
 * folder, so the programs the host starts are small scripts written by the tests, and a program
 * that was not installed is missing. Results are observed through the recorded calls of the
 * screen, the listeners and a web client that notes uploads. Since other programs take real time,
 * many checks step the stage until a condition holds.
 */
#include "core/WebServiceLink.h"
#include "engine/graphics/Image.h"
#include "engine/scene/Stage.h"
#include "engine/services/Files.h"
#include "fixtures/TemporaryHome.h"
#include "host/desktop/DesktopPlatformHelper.h"
#include "host/desktop/Device.h"
#include "host/desktop/PictureChooser.h"
#include "recording/RecordingScreen.h"

#include <gmock/gmock.h>
#include <net/if.h>

#include <set>
#include <thread>

using testing::ElementsAre;

namespace {

/// Only the programs that a test installs are on the PATH.
class DesktopHost : public testing::Test {
protected:
    DesktopHost()
    {
        // The old PATH is already stored, because members are initialised before this body runs;
        // the destructor puts it back for the tests that follow.
        setenv("PATH", home.path().c_str(), 1);
        home.addAsset("lang/language_vi.json",
                      R"({"host_no_social":"social","host_no_store":"store","host_no_sms":"sms",
            "host_no_picker":"picker","host_cannot_open":"open %s",
            "host_bad_picture":"bad picture","host_choose_picture":"choose"})");
        PlatformHelper::install(std::make_unique<DesktopPlatformHelper>());
    }
    ~DesktopHost() override { setenv("PATH", path.c_str(), 1); }

    static PlatformHelper& host() { return *PlatformHelper::getInstance(); }

    void installProgram(const std::string& name, const std::string& script) const
    {
        // The file must be executable, otherwise the search along PATH would not start it.
        std::filesystem::permissions(home.write(name, "#!/bin/sh\n" + script), std::filesystem::perms::owner_all);
    }

    static bool runUntil(const std::function<bool()>& condition)
    {
        // Each round moves the stage by 0.1 seconds but also sleeps for 2 milliseconds, since a
        // started program needs real time. 5000 rounds therefore wait for at least 10 seconds
        // before giving up.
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
    // The notices are the short texts of the language file above. For the support call the number
    // loses its space and dots, and as no program for opening addresses is installed, the notice
    // names the address that failed.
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
        {PlatformRequest::CallSupport, "1900 87.08", "notify open tel:19008708"},
    };
    for (const auto& [request, text, notice] : cases) {
        host().callPlatform(request, text);
        // The list is replaced after the request, so the two calls expected behind showLoading
        // have to come from the next step of the stage, first the end of the overlay and then the
        // notice.
        screen->calls = {"showLoading"};
        engine::stage().step(0);
        EXPECT_THAT(screen->calls, ElementsAre("showLoading", "hideLoading", notice)) << request;
    }
}

TEST_F(DesktopHost, OpensOnlyWebPhoneAndMailAddressesAndNeverThroughAShell)
{
    const std::string record = (home.path() / "opened").string();
    // The script writes down how many arguments it got and the first of them, then fails with 3,
    // which has to lead to a notice.
    installProgram("xdg-open", "printf '%s|%s\\n' $# \"$1\" >> " + record + "\nexit 3");
    // A local file, an option, a bare path and an address with a line break are refused. Had one
    // of them been opened, the record read at the end would hold more than one line.
    for (const char* refused : {"file:///etc/passwd", "--help", "/bin/sh", "http://a/\nb"})
        host().viewURL(refused);
    // A shell would split this address at & and ; and run the part in brackets. It has to arrive
    // as one argument, unchanged.
    const std::string url = "https://example.org/?a=1&b=$(id); echo";
    host().viewURL(url);

    // The failure is known only once the script has ended, and by then it has written its record.
    ASSERT_TRUE(runUntil([&] { return !screen->calls.empty() && screen->calls.back() == "notify open " + url; }));
    EXPECT_EQ(engine::Files::getInstance()->read(record), "1|" + url + "\n");
}

TEST_F(DesktopHost, TheBatteryComesBackAsACallback)
{
    struct : IGetBatery {
        void onBatery(const std::string&) override { heard.emplace_back("battery"); }
        std::vector<std::string> heard;
    } listener;
    host().setBateryListener(&listener);
    host().listenBatery();
    engine::stage().step(0);
    EXPECT_THAT(listener.heard, ElementsAre("battery"));
}

/// Notes the avatars that the host's callbacks upload.
struct UploadingClient : Z708::Core::IPlatformWebClient {
    void saveAutoLogin(const std::string&, const std::string&, int, const std::string&) override {}
    void login(const std::string&, const std::string&, const std::string&, const std::string&) override {}
    void AutoMakeFriend(const std::string&) override {}
    void upAvatar(const std::string& path) override { uploads.push_back(path); }
    void UploadAvatarAssociation(const std::string&) override {}
    void AddAdWord(const std::string&, const std::string&) override {}
    void depositInAppApple(const std::string&, const std::string&, const std::string&) override {}
    void depositInAppGoogle(const std::string&, const std::string&, const std::string&) override {}
    std::string pendingInvitationIds() const override { return {}; }
    std::vector<std::string> uploads;
};

// Puts a recording web client into the shared WebServiceLink, where the host's upload callbacks
// find it. The client is removed again in the destructor, because the link is a singleton that is
// not part of the fixture.
class DesktopAvatar : public DesktopHost {
protected:
    DesktopAvatar() { Z708::Core::WebServiceLink::getInstance()->webClient = client; }
    ~DesktopAvatar() override { Z708::Core::WebServiceLink::getInstance()->webClient.reset(); }

    std::filesystem::path picture(const std::string& name, int width, int height) const
    {
        const auto file = home.path() / name;
        EXPECT_TRUE(
            engine::Image::fromRgba(width, height, std::vector<std::uint32_t>(width * height, 0xff3366cc).data())
                .savePng(file));
        return file;
    }

    static std::optional<engine::Image> uploaded(const std::string& path)
    {
        // Empty when the file cannot be read as well as when its bytes are no picture.
        const auto bytes = engine::Files::getInstance()->read(path);
        return bytes ? engine::Image::decode(*bytes) : std::nullopt;
    }

    std::shared_ptr<UploadingClient> client = std::make_shared<UploadingClient>();
};

TEST_F(DesktopAvatar, EveryPictureRequestChoosesAFileThatIsScaledAndSavedAsPng)
{
    // A new guild's picture goes to the creation pane, which sends it with the guild.
    struct : IAvagetParam {
        void onAvaG(const std::string& picture) override { uploads->push_back(picture); }
        std::vector<std::string>* uploads;
    } creation;
    // Guild pictures are noted in the same list as uploaded avatars, so the loop below can wait
    // for either in one way.
    creation.uploads = &client->uploads;
    host().setAvaGListen(&creation);

    const auto wide = picture("wide.png", 600, 300);
    const auto small = picture("small.png", 40, 50);
    std::set<std::string> files;
    // The longer side is brought down to 256 and the other follows: 600 by 300 becomes 256 by 128.
    // A picture of 40 by 50 is already small enough and is not enlarged.
    for (const auto& [request, file, width, height] :
         {std::tuple{PlatformRequest::PickAvatarFromGallery, wide, 256, 128},
          std::tuple{PlatformRequest::PickAvatarFromCamera, small, 40, 50},
          std::tuple{PlatformRequest::PickGuildPictureFromGallery, wide, 256, 128},
          std::tuple{PlatformRequest::PickGuildPictureFromCamera, small, 40, 50}}) {
        // Like the real program, the script prints the path of the chosen file. It is rewritten in
        // each round so that it names that round's picture.
        installProgram("zenity", "echo '" + file.string() + "'");
        client->uploads.clear();
        host().callPlatform(request, "");
        ASSERT_TRUE(runUntil([&] { return !client->uploads.empty(); })) << request;
        const std::string& saved = client->uploads.front();
        EXPECT_TRUE(saved.starts_with(engine::Files::getInstance()->dataFolder().string())) << saved;
        files.insert(saved);
        const auto image = uploaded(saved);
        ASSERT_TRUE(image) << request;
        EXPECT_EQ(std::pair(image->width, image->height), std::pair(width, height)) << request;
    }
    // Four requests give two file names, so gallery and camera share one file per purpose, and a
    // later picture replaces the earlier one.
    EXPECT_EQ(files.size(), 2U) << "the avatar and the new guild's picture are kept apart";
    // The listener is a local variable and must not stay registered after the test.
    host().setAvaGListen(nullptr);

    installProgram("zenity", "echo '" + (home.path() / "notes.txt").string() + "'");
    home.write("notes.txt", "no picture");
    host().callPlatform(PlatformRequest::PickAvatarFromGallery, "");
    // A chosen file that cannot be decoded ends in a notice instead of an upload.
    ASSERT_TRUE(runUntil([&] { return !screen->calls.empty() && screen->calls.back() == "notify bad picture"; }));

    installProgram("zenity", "exit 1"); // the player cancelled
    client->uploads.clear();
    screen->calls.clear();
    host().callPlatform(PlatformRequest::PickAvatarFromGallery, "");
    for (int frame = 0; frame < 30; ++frame)
        engine::stage().step(0.1F);
    // Cancelling is no error: there is no upload and no notice, and the host's own chooser does
    // not open in place of the program that was cancelled.
    EXPECT_TRUE(client->uploads.empty());
    EXPECT_TRUE(screen->calls.empty());
    EXPECT_FALSE(engine::stage().scene()->child(PictureChooser::kTag));
}

TEST_F(DesktopAvatar, WithoutAFileChooserItsOwnListsFoldersAndPictures)
{
    const auto pictures = home.path() / "Ảnh";
    std::filesystem::create_directories(pictures / "Tết");
    home.write("Ảnh/notes.txt", "text");
    home.write("Ảnh/.hidden.png", "");
    // The ending in capitals has to count as a picture too. The next file holds PNG data under a
    // .jpg name, and the list goes by the name.
    std::filesystem::copy_file(picture("face.png", 300, 300), pictures / "B face.PNG");
    std::filesystem::copy_file(picture("other.png", 10, 10), pictures / "a.jpg");
    // Tells the host's own chooser in which folder to begin.
    setenv("XDG_PICTURES_DIR", pictures.c_str(), 1);

    host().callPlatform(PlatformRequest::PickAvatarFromGallery, ""); // no zenity on the PATH
    PictureChooser* chooser = nullptr;
    ASSERT_TRUE(runUntil([&] {
        chooser = engine::stage().scene()->child<PictureChooser>(PictureChooser::kTag);
        return chooser != nullptr;
    }));
    unsetenv("XDG_PICTURES_DIR");
    // The parent comes first, then folders with a slash, then pictures. Case is ignored in the
    // order, as a capital B would otherwise stand before a small a. The text file and the hidden
    // picture are left out.
    EXPECT_THAT(chooser->entries(), ElementsAre("..", "Tết/", "a.jpg", "B face.PNG"));
    chooser->open(pictures / "Tết");
    // The parent entry remains even in an empty folder, so there is a way back.
    EXPECT_THAT(chooser->entries(), ElementsAre(".."));
    chooser->open(pictures);

    host().callPlatform(PlatformRequest::PickAvatarFromGallery, ""); // one chooser at a time
    for (int frame = 0; frame < 10; ++frame)
        engine::stage().step(0.1F);
    // The second request must neither replace the open chooser nor add another beside it, hence
    // the comparison of the pointer and the count.
    EXPECT_EQ(engine::stage().scene()->child<PictureChooser>(PictureChooser::kTag), chooser);
    int choosers = 0;
    for (const auto& child : engine::stage().scene()->children())
        choosers += child->tag() == PictureChooser::kTag ? 1 : 0;
    EXPECT_EQ(choosers, 1);
}

TEST_F(DesktopHost, DescribesTheMachine)
{
    EXPECT_TRUE(host().isInternetConnection());
    // The interface names are arrays because ifa_name points to characters that may be changed,
    // which a string literal does not allow.
    char wired[] = "eth0";
    char loopback[] = "lo";
    ifaddrs down{.ifa_next = nullptr, .ifa_name = wired, .ifa_flags = 0};
    // The list is built by hand: a loopback interface that is up, followed by a wired one that is
    // down. When the loopback loses IFF_UP, no interface is up and the answer turns to false.
    ifaddrs onlyLoopback{.ifa_next = &down, .ifa_name = loopback, .ifa_flags = IFF_UP | IFF_LOOPBACK};
    EXPECT_TRUE(device::hasNetwork(&onlyLoopback)) << "the servers may be on this machine";
    onlyLoopback.ifa_flags = IFF_LOOPBACK;
    EXPECT_FALSE(device::hasNetwork(&onlyLoopback));
    EXPECT_EQ(host().callPlatformGetResult(PlatformResult::StorageRoot, ""), home.path());

    const std::string id = host().callPlatformGetResult(PlatformResult::DeviceId, "");
    EXPECT_EQ(id.size(), 16U);
    // Drops what the singletons hold in memory, so the same id afterwards cannot come from them.
    resetSingletons();
    EXPECT_EQ(device::id(), id) << "in the next run";

    // The folder does not exist yet, and a machine without a battery counts as full.
    EXPECT_EQ(device::batteryPercent(home.path() / "power"), 100);
    home.write("power/AC/type", "Mains\n");
    home.write("power/BAT0/type", "Battery\n");
    home.write("power/BAT0/capacity", "37\n");
    // The mains supply has a type but no capacity, so it has to be passed over; the 37 comes from
    // the entry whose type is Battery, read without its line break.
    EXPECT_EQ(device::batteryPercent(home.path() / "power"), 37);
}

} // namespace
