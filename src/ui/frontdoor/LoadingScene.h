#pragma once

#include "ui/framework/Z708BaseScene.h"
#include "webservice/ConfigManager.h"

/// The splash. When its bar has filled it loads the configuration, offers a newer build if there is one, and opens the
/// sign-in screen.
class LoadingScene : public Z708BaseScene, private IConfigListener {
public:
    using Z708BaseScene::Z708BaseScene;

    void releaseAllListener() override;
    void onDialogOK(int tag, int value, void* data) override;
    void onDialogCancel(int tag, int value, void* data) override;
    void onRetry(int /*tag*/) override { loadConfiguration(); }
    /// Without a configuration there is nothing to go on to.
    void onClose() override { stage().quit(); }

protected:
    void setUp() override;
    void onExit() override;

private:
    void runProcess();
    void loadConfiguration();
    void stopListening();
    void onLoadConfigError() override;
    void onLoadConfigSuccess() override;
    void offerUpdate();

    LoadingBar* bar_ = nullptr;
    Sprite* barIcon_ = nullptr;
    Label* percent_ = nullptr;
    bool isListening_ = false;
    bool isLoadUnderWay_ = false;
};
