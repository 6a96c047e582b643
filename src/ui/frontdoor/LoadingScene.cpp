/*
 * Runs the splash as a chain of timers and callbacks. A frame timer fills the bar, a short delay
 * follows, and then the configuration is loaded with this scene as its listener. Success leads to
 * the sign-in screen or to an update notice whose answers come back through the dialog callbacks;
 * failure shows a dialog from which a retry loads again. isLoadUnderWay_ keeps loads from
 * overlapping, and isListening_ records that this scene has registered itself with the manager.
 */
#include "ui/frontdoor/LoadingScene.h"

#include "core/platform/PlatformHelper.h"
#include "ui/frontdoor/FrontDoor.h"

namespace {

constexpr std::string_view kProgressTimer = "progress";
constexpr float kFullBarSeconds = 0.5F;
/// The logo's picture holds only the logo, whose middle lies there from the screen's.
constexpr engine::Vec2 kLogoOffset{-5, 57};
/// The lowest store version that is newer than this build.
constexpr int kNewerVersion = 3;

} // namespace

void LoadingScene::setUp()
{
    Z708BaseScene::setUp();
    addBackdrop(*this, "loading/bg_loading.jpg");
    add<Sprite>({.at = center() + kLogoOffset}, "loading/ng_mau.png");

    bar_ = add<LoadingBar>({.at = {center().x, height() / 4}, .tag = 0}, "loading/processbar.png");
    barIcon_ = bar_->add<Sprite>({.at = {-20, bar_->height() * 0.45F}}, "loading/scroll_icon.png");
    bar_->add<Sprite>({.at = bar_->center(), .z = -1}, "loading/processbar_under.png");
    percent_ = bar_->add<Label>({.at = bar_->center(), .z = 2}, "", kBoldFont, 25);
    everyFrame(kProgressTimer, [this](float) { runProcess(); });
}

void LoadingScene::onExit()
{
    stopListening();
    Z708BaseScene::onExit();
}

void LoadingScene::releaseAllListener()
{
    Z708BaseScene::releaseAllListener();
    stopListening();
    stopAllTimers();
}

void LoadingScene::stopListening()
{
    // Clears the manager's listener only if this scene set it, and just once, though both onExit
    // and releaseAllListener come here.
    if (std::exchange(isListening_, false))
        ConfigManager::getInstance()->setLoadConfigListener(nullptr);
}

void LoadingScene::runProcess()
{
    // One percent a frame, so the bar takes 100 frames: about 1.7 seconds at 60 a second.
    bar_->setPercent(bar_->percent() + 1);
    barIcon_->setX(bar_->width() * bar_->percent() / 100);
    percent_->setText(fmt::format("{}%", static_cast<int>(bar_->percent())));
    if (bar_->percent() < 100)
        return;
    stopTimer(kProgressTimer);
    once("load", kFullBarSeconds, [this] { loadConfiguration(); });
}

void LoadingScene::loadConfiguration()
{
    // A new load abandons the last, so retrying every second would never let a slow server finish.
    if (std::exchange(isLoadUnderWay_, true))
        return;
    isListening_ = true;
    ConfigManager::getInstance()->setLoadConfigListener(this);
    ConfigManager::getInstance()->loadconfig();
}

void LoadingScene::onLoadConfigError()
{
    // Cleared before the dialog appears, as a retry would otherwise return at once from
    // loadConfiguration.
    isLoadUnderWay_ = false;
    showDlgDisconnectNetwork(Retry::WebService);
}

void LoadingScene::onLoadConfigSuccess()
{
    isLoadUnderWay_ = false;
    hideLoading();
    webServiceIsBack();

    const ConfigGameModel& config = gameConfig();
    PlatformHelper::getInstance()->callPlatform(PlatformRequest::ConfigurationLoaded,
                                                config.getAppFlyerID() + ";" + config.getAppFlyerKey());
    // Version 2 goes straight on; 3 and above bring the notice.
    if (config.getVersionUpdate() < kNewerVersion)
        return app().goToScene(SceneId::SignIn);

    offerUpdate();
    // The notice is the only way on, so it comes back after the back key and after a visit to the store.
    every("offer", 1, [this](float) {
        if (!shownMessageBox())
            offerUpdate();
    });
}

void LoadingScene::offerUpdate()
{
    const std::string& text = gameConfig().getContentUpdate();
    // The question travels as the dialog's tag, by which onDialogOK and onDialogCancel tell a
    // forced update from an optional one.
    showDialogNotify(text.empty() ? tr("update_available") : text, true, this,
                     gameConfig().getForceUpdate() ? Question::ForcedUpdate : Question::OptionalUpdate);
}

void LoadingScene::onDialogOK(int tag, int value, void* data)
{
    Z708BaseScene::onDialogOK(tag, value, data);
    // OK on a dialog with another tag counts as a retry.
    if (tag != Question::ForcedUpdate && tag != Question::OptionalUpdate)
        return loadConfiguration();
    // After an optional update the scene stays, so the timer can bring the notice back.
    PlatformHelper::getInstance()->viewURL(gameConfig().getLinkUpdate());
    if (tag == Question::ForcedUpdate)
        onClose();
}

void LoadingScene::onDialogCancel(int tag, int /*value*/, void* /*data*/)
{
    // Refusing a forced update quits; tags other than these two are ignored.
    if (tag == Question::ForcedUpdate)
        onClose();
    else if (tag == Question::OptionalUpdate)
        app().goToScene(SceneId::SignIn);
}
