/*
 * Answers the client's platform requests on a desktop by their numeric id: callPlatform starts
 * work whose result, if there is one, comes through callbackPlatform, while callPlatformGetResult
 * replies at once with text. Outside programs go through run, which keeps a started one with its
 * exit handler in children_ until pollChildren sees it end. A picture takes the longest path:
 * pickPicture, pick and run, then usePicture, with PictureChooser standing in when the outside
 * picker fails. A picker that the player cancels brings neither a callback nor a dialog.
 */
#include "host/desktop/DesktopPlatformHelper.h"

#include "base/Log.h"
#include "base/Text.h"
#include "core/Settings.h"
#include "core/Z708Application.h"
#include "core/Z708LanguageManager.h"
#include "engine/scene/Stage.h"
#include "engine/services/Files.h"
#include "host/desktop/AvatarPicture.h"
#include "host/desktop/DatePicker.h"
#include "host/desktop/Device.h"
#include "host/desktop/PictureChooser.h"

#include <strings.h>

#include <algorithm>

using engine::Scene;
using engine::stage;
using Z708::Core::tr;

namespace {

constexpr double kNetworkCheckInterval = 2;
constexpr float kBatteryReportInterval = 60;
constexpr float kChildPollInterval = 0.1F;
// The exit status by which zenity says that the player cancelled or closed its window; pick must
// tell it from a failure, or cancelling would open the built-in chooser.
constexpr int kPickerCancelled = 1;
/// Over dialogs and the loading overlay.
constexpr int kChooserZ = 5000;
/// Each new choice replaces the last; the web client reads it before the next can be made.
constexpr const char* kAvatarFile = "avatar.png";
// Serves the guild avatar requests, while kNewGuildPictureFile serves the guild picture ones; with
// separate files neither choice overwrites the other.
constexpr const char* kGuildPictureFile = "guild.png";
constexpr const char* kNewGuildPictureFile = "new-guild.png";

/// In the next frame, for the caller may show the overlay after making its request.
void tellPlayer(const std::string& text)
{
    // The text is captured by value, since the caller's string may be gone when the posted call
    // runs.
    stage().post([text] {
        Z708Application::getInstance()->hideLoading();
        Z708Application::getInstance()->showDialogNotify(text);
    });
}

bool mayOpen(const std::string& url)
{
    constexpr std::string_view kSchemes[] = {"http://", "https://", "tel:", "mailto:"};
    const auto isScheme = [&](std::string_view scheme) {
        return strncasecmp(url.c_str(), scheme.data(), scheme.size()) == 0;
    };
    // Taking the character as unsigned keeps the bytes of UTF-8 letters, which are negative where
    // char is signed, from counting as control characters.
    const auto isControl = [](unsigned char c) { return c < ' '; };
    return std::ranges::any_of(kSchemes, isScheme) && std::ranges::none_of(url, isControl);
}

// The patterns name the same five kinds of file as PictureChooser::isPicture; change both
// together, or the two pickers will offer different files.
std::vector<std::string> pictureSelection()
{
    return {"zenity", "--file-selection", "--file-filter=*.png *.jpg *.jpeg *.gif *.bmp"};
}

// Drops everything but digits and plus signs, so "1900 12-34" becomes "tel:19001234".
std::string telephoneAddress(std::string number)
{
    std::erase_if(number, [](char c) { return c != '+' && (c < '0' || c > '9'); });
    return "tel:" + number;
}

} // namespace

void DesktopPlatformHelper::callPlatform(int id, const std::string& text)
{
    using namespace PlatformRequest;
    switch (id) {
    case OpenFanPage: return viewURL(text);
    case CallSupport: return viewURL(telephoneAddress(text));
    // The address comes from the settings; the text of the request is not used.
    case SendEmail: return viewURL("mailto:" + Z708::Core::Settings::getInstance()->getString("supportEmail"));
    case ListenBattery: return startBatteryReports();
    // A desktop has no camera of its own to ask, so the camera's requests open the picker too.
    case PickAvatarFromGallery:
    case PickAvatarFromCamera: return pickPicture(PlatformCallback::AvatarPicked, kAvatarFile);
    case PickGuildPictureFromGallery:
    case PickGuildPictureFromCamera: return pickPicture(PlatformCallback::GuildPicturePicked, kNewGuildPictureFile);
    case PickGuildAvatarFromGallery:
    case PickGuildAvatarFromCamera: return pickPicture(PlatformCallback::GuildAvatarPicked, kGuildPictureFile);
    case PickDate: return pickDate(text);
    case FacebookSignIn:
    case GoogleSignIn:
    case LoadFacebookFriends:
    case InviteFacebookFriends: return tellPlayer(tr("host_no_social"));
    case StorePurchase: return tellPlayer(tr("host_no_store"));
    case SendTopUpSms:
    case SendInvitationSms: return tellPlayer(tr("host_no_sms"));
    default: // vibration, and news that only a phone acts on; nobody waits for an answer
        logs::debug("Platform request {} means nothing on a desktop", id);
    }
}

// Every answer is text, so flags come back as "true" or "false" and the battery as a decimal
// number. An id that is not listed gives an empty string.
std::string DesktopPlatformHelper::callPlatformGetResult(int id, const std::string& /*text*/)
{
    switch (id) {
    case PlatformResult::NetworkReachable: return isNetworkUp() ? "true" : "false";
    case PlatformResult::StorageRoot: return engine::Files::getInstance()->dataFolder().string();
    case PlatformResult::DeviceId: return device::id();
    case PlatformResult::DeviceInfo: return device::description();
    case PlatformResult::HasSim: return "false";
    case PlatformResult::Battery: return std::to_string(device::batteryPercent());
    default: return {};
    }
}

void DesktopPlatformHelper::viewURL(const std::string& url)
{
    // Built before the program starts, because the exit handler needs it after url may have gone.
    const std::string failure = text::fill(tr("host_cannot_open"), url);
    if (!mayOpen(url)) {
        tellPlayer(failure);
        return;
    }
    run({"xdg-open", url}, ChildProcess::Output::Discard, [failure](int status, const std::string&) {
        if (status != 0)
            tellPlayer(failure);
    });
}

// The connection asks in every frame.
bool DesktopPlatformHelper::isNetworkUp()
{
    const double now = stage().now();
    // An empty networkCheckedAt_ forces the first check. After a check at 10.0, calls up to 12.0
    // get the stored answer, and the first call from 12.0 on looks at the interfaces again.
    if (!networkCheckedAt_ || now - *networkCheckedAt_ >= kNetworkCheckInterval) {
        isNetworkUp_ = device::hasNetwork();
        networkCheckedAt_ = now;
    }
    return isNetworkUp_;
}

void DesktopPlatformHelper::startBatteryReports()
{
    const auto report = [this] { callbackPlatform(PlatformCallback::Battery, getBatery()); };
    // The first report is posted rather than left to the timer, which would keep the client
    // waiting a whole interval for it.
    stage().post(report);
    batteryTimer_ = stage().every(kBatteryReportInterval, [report](float) { report(); });
}

void DesktopPlatformHelper::pickDate(const std::string& bounds)
{
    Scene* scene = stage().scene();
    // One calendar at a time: while one is open, found by its tag, a further request is dropped
    // without an answer.
    if (!scene || scene->child(DatePicker::kTag))
        return;
    const auto now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    // tm counts years from 1900 and months from 0, so 125 and 0 mean January 2025. The day is that
    // of the local time zone, not UTC.
    const DatePicker::Day today{std::chrono::year(local.tm_year + 1900),
                                std::chrono::month(static_cast<unsigned>(local.tm_mon + 1)),
                                std::chrono::day(static_cast<unsigned>(local.tm_mday))};
    scene->add<DatePicker>({.z = kChooserZ, .tag = DatePicker::kTag}, bounds, today,
                           [this](const std::string& day) { callbackPlatform(PlatformCallback::DatePicked, day); });
}

// The handlers keep fileName as a bare pointer until the player has chosen, so it must outlive the
// picker, as the string constants passed by callPlatform do.
void DesktopPlatformHelper::pickPicture(int callback, const char* fileName)
{
    pick(
        pictureSelection(),
        [this, callback, fileName](const std::string& picture) { usePicture(picture, callback, fileName); },
        [this, callback, fileName] {
            // The scene is looked up only now, since it may have changed while the outside picker
            // ran. isPicking_ is already false here, so the tag is what prevents a second chooser
            // on the same scene.
            Scene* scene = stage().scene();
            if (!scene || scene->child(PictureChooser::kTag))
                return;
            auto* chooser =
                scene->add<PictureChooser>({.z = kChooserZ, .tag = PictureChooser::kTag},
                                           [this, callback, fileName](const std::filesystem::path& picture) {
                                               usePicture(picture, callback, fileName);
                                           });
            chooser->open(PictureChooser::startingFolder());
        });
}

// Both pickers end here. The client gets the path of the converted copy in the data folder, not of
// the player's own file; if the conversion fails, it gets no callback and the player sees a
// notice.
void DesktopPlatformHelper::usePicture(const std::filesystem::path& picture, int callback, const char* fileName)
{
    const auto saved = avatarpicture::convert(picture, engine::Files::getInstance()->dataFolder() / fileName);
    if (saved)
        callbackPlatform(callback, saved->string());
    else
        tellPlayer(tr("host_bad_picture"));
}

void DesktopPlatformHelper::pick(std::vector<std::string> command, std::function<void(const std::string&)> chosen,
                                 std::function<void()> unavailable)
{
    // Sets the flag and tests its former value in one step; a request made while a picker is open
    // is dropped. It must be set before run, which may call the exit handler, where it is cleared,
    // before returning.
    if (std::exchange(isPicking_, true))
        return;
    run(std::move(command), ChildProcess::Output::Keep,
        [this, chosen = std::move(chosen), unavailable = std::move(unavailable)](int status,
                                                                                 const std::string& output) {
            isPicking_ = false;
            // Without a line break find gives npos, and substr then takes the whole output. A
            // status of 0 with an empty first line counts as a failure and leads to unavailable.
            const std::string choice = output.substr(0, output.find('\n'));
            if (status == 0 && !choice.empty())
                chosen(choice);
            else if (status != kPickerCancelled)
                unavailable();
        });
}

void DesktopPlatformHelper::run(std::vector<std::string> command, ChildProcess::Output output, OnExit onExit)
{
    auto process = ChildProcess::start(std::move(command), output);
    if (!process) {
        // Here the handler runs before run returns, whereas for a started program it runs later,
        // from pollChildren; callers must be ready for both.
        onExit(-1, "");
        return;
    }
    children_.push_back({std::move(process), std::move(onExit)});
    // One timer serves all the children, and is started only when none is running.
    if (!childTimer_)
        childTimer_ = stage().every(kChildPollInterval, [this](float) { pollChildren(); });
}

// The list is emptied before the loop, so a handler that calls run appends to a fresh children_
// and does not disturb the iteration. Programs still running are moved back into it.
void DesktopPlatformHelper::pollChildren()
{
    // A handler may start another program.
    for (Child& child : std::exchange(children_, {})) {
        // An empty status means that the program is still running; a status of 0 is a value too
        // and ends the wait.
        if (const auto status = child.process->poll())
            child.onExit(*status, child.process->output());
        else
            children_.push_back(std::move(child));
    }
    // Checked after the loop, when programs started by handlers are in the list as well. Clearing
    // the timer lets the next run start a new one.
    if (children_.empty())
        childTimer_.reset();
}
