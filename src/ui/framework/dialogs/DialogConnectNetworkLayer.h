#pragma once

#include "ui/framework/dialogs/Z708BaseDialog.h"

/// The lost-connection box. It appears only after two seconds, so that a quick recovery is never seen, and retries by
/// itself while the device is online. It lets touches through.
class DialogConnectNetworkLayer : public Z708BaseDialog {
public:
    DialogConnectNetworkLayer() : Z708BaseDialog(DialogTag::LostConnection) {}

    void showDialog(IDialogConnectListener* listener, int retryTag = Retry::WebService);
    void show() override;
    void hide() override;
    /// Hides the box and drops any retry that is still to come.
    void connectSuccess();
    /// A web call got through: the box goes, and a web-service box stops retrying.
    void webServiceIsBack();
    /// Also in the moment before it appears, while it already retries.
    bool isShown() const { return shown_; }

protected:
    void setUp() override;

private:
    void tick();
    void retry(bool rest);
    void showRetrying();

    WeakListener<IDialogConnectListener> listener_;
    int retryTag_ = Retry::WebService;
    int counter_ = 0;
    bool retrying_ = false;
    bool shown_ = false;
    Label* message_ = nullptr;
    Label* countdown_ = nullptr;
    Button* retryButton_ = nullptr;
};
