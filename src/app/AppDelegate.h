#pragma once

#include "base/Singleton.h"
#include "engine/scene/Stage.h"

/// Starts the client, and follows it into the background and back. The host installs its `PlatformHelper` and gives
/// the stage its shape first, and runs the frames afterwards.
class AppDelegate final : public Singleton<AppDelegate>, private engine::LifecycleListener {
public:
    static constexpr const char* kWindowTitle = "My Game";

    /// Wires the layers together and shows the loading screen.
    void launch();

private:
    void onBackground() override;
    void onForeground() override;

    Registration lifecycle_;
};
