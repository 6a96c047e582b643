#pragma once

#include "base/ListenerList.h"
#include "core/platform/PlatformHelper.h"
#include "host/desktop/ChildProcess.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

/// The host on a desktop. Addresses open through xdg-open, pictures are picked through zenity, and days on a calendar
/// of the host's own. An avatar, whether "from the library" or "from the camera", is a picture file that the player
/// chooses, through zenity or, where that cannot run, through a chooser of the host's own; it is scaled and saved as
/// PNG before it is handed on. What it cannot do, it tells the player, after ending the loading overlay.
class DesktopPlatformHelper : public PlatformHelper {
public:
    void callPlatform(int id, const std::string& text) override;
    std::string callPlatformGetResult(int id, const std::string& text) override;
    /// Only http, https, tel and mailto addresses are opened.
    void viewURL(const std::string& url) override;

private:
    using OnExit = std::function<void(int status, const std::string& output)>;
    struct Child {
        std::unique_ptr<ChildProcess> process;
        OnExit onExit;
    };

    bool isNetworkUp();
    void startBatteryReports();
    /// Shows the host's own calendar, within the bounds "earliest,latest" that the request gives.
    void pickDate(const std::string& bounds);
    /// Asks the player for a picture, from the desktop's picker or else the built-in chooser, converts it into the
    /// data folder as `fileName` and answers with `callback` and its path.
    void pickPicture(int callback, const char* fileName);
    void usePicture(const std::filesystem::path& picture, int callback, const char* fileName);
    /// `chosen` hears the first line of what the program wrote, when it ended well; `unavailable` hears that it could
    /// not run, or failed otherwise than by the player's cancelling.
    void pick(std::vector<std::string> command, std::function<void(const std::string& chosen)> chosen,
              std::function<void()> unavailable);
    /// A program that cannot be started ends at once, with -1.
    void run(std::vector<std::string> command, ChildProcess::Output output, OnExit onExit);
    void pollChildren();

    std::vector<Child> children_;
    Registration childTimer_;
    Registration batteryTimer_;
    bool isPicking_ = false;
    bool isNetworkUp_ = false;
    std::optional<double> networkCheckedAt_;
};
