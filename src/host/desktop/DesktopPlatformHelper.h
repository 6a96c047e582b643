#pragma once

#include "base/ListenerList.h"
#include "core/platform/PlatformHelper.h"
#include "host/desktop/ChildProcess.h"

#include <functional>
#include <optional>
#include <vector>

/// The host on a desktop. Addresses open through xdg-open, and pictures and dates are picked through zenity. What it
/// cannot do, it tells the player, after ending the loading overlay.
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
    void pickPicture(int callback);
    void pick(std::vector<std::string> command, int callback);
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
