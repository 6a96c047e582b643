#include "app/AppDelegate.h"
#include "core/util/LogFile.h"
#include "engine/platform/Window.h"
#include "host/desktop/DesktopPlatformHelper.h"

#include <cstdlib>

int main()
{
    const Z708::Core::LogFile log;
    PlatformHelper::install(std::make_unique<DesktopPlatformHelper>());
    const auto window = engine::Window::open({.title = AppDelegate::kWindowTitle});
    if (!window)
        return EXIT_FAILURE;
    AppDelegate::getInstance()->launch();
    window->run();
    return EXIT_SUCCESS;
}
