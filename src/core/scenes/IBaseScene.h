#pragma once

#include "core/scenes/DialogListeners.h"

#include <string>
#include <vector>

/// What the application asks of the screen on show: the layer that every scene holds under `kLayerTag`.
class IBaseScene {
public:
    static constexpr int kLayerTag = 1000;
    static constexpr int kTextDialogTag = 2000;

    /// Leaves every dispatcher and listener list; the screen is about to be replaced.
    virtual void releaseAllListener() = 0;

    virtual void showLoading(const std::string& text) = 0;
    virtual void hideLoading() = 0;
    /// True while the loading overlay is up, whatever the name suggests.
    virtual bool isHideLoading() = 0;

    virtual void showDialogNotify(const std::string& text, bool twoButtons, IDialogActionListener* listener) = 0;
    virtual void showDialogNotify(const std::string& text, bool twoButtons, IDialogActionListener* listener,
                                  int tag) = 0;
    virtual void showDialogNotifyData(const std::string& title, const std::string& text, long long bet,
                                      const std::vector<int>& ruleIds, bool solo, int gameId, int turnTime,
                                      bool withButtons, IDialogActionListener* listener) = 0;
    /// Adds a 500 x 300 `NotifyTextDialog` with a close button to the running scene, with `kTextDialogTag` as tag and
    /// z.
    virtual void showDialogTextNotify(const std::string& text, IDialogCloseListener* listener) = 0;

    virtual void onResume() = 0;
    virtual void onConnectSuccess() = 0;
    virtual void onDisConnectSuccess() = 0;

protected:
    ~IBaseScene() = default;
};
