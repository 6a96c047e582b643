/*
 * Starts the desktop client: it installs the platform helper, opens the window and runs it until
 * it ends.
 */
#include "app/AppDelegate.h"
#include "core/util/LogFile.h"
#include "engine/platform/Window.h"
#include "engine/services/Files.h"
#include "host/desktop/DesktopPlatformHelper.h"

#include <cstdlib>

namespace {

/// Long enough for the first frame not to wait for the icon.
constexpr float kIconDelaySeconds = 0.25F;

void giveIcon(engine::Window& window)
{
    const auto bytes = engine::Files::getInstance()->read("images/app.png");
    if (const auto icon = engine::Image::decode(bytes.value_or("")))
        window.setIcon(*icon);
}

} // namespace

int main()
{
    const Z708::Core::LogFile log;
    // Installed before the window opens, so that the launch callback finds the helper in place.
    PlatformHelper::install(std::make_unique<DesktopPlatformHelper>());
    const auto window = engine::Window::open(
        {.title = AppDelegate::kWindowTitle, .launch = [] { AppDelegate::getInstance()->launch(); }});
    if (!window)
        return EXIT_FAILURE;
    // The icon callback refers to the local window, which must therefore stay in scope until run
    // returns.
    engine::stage().after(kIconDelaySeconds, [&window] { giveIcon(*window); });
    window->run();
    return EXIT_SUCCESS;
}
