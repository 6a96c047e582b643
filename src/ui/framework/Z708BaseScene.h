#pragma once

#include "core/events/ExtensionEventModel.h"
#include "core/events/SystemEvents.h"
#include "core/notices/NoticeModels.h"
#include "core/scenes/IBaseScene.h"
#include "ui/framework/Listeners.h"
#include "ui/framework/Tags.h"
#include "ui/framework/Ui.h"
#include "webservice/IWebServiceListener.h"

class DialogConnectNetworkLayer;
class DialogNotifyDataLayer;
class DialogNotifyLayer;
class LoadingLayer;

/// The base of every screen. It drives the game connection, signs in again after a new handshake, owns the shared
/// overlays and shows the notices that may reach any screen. An override calls the base first unless it says why not.
class Z708BaseScene : public Layer,
                      public IBaseScene,
                      public IDialogActionListener,
                      public IDialogConnectListener,
                      public IDialogCloseListener,
                      public IExtensionEventListener,
                      public ISystemEventListener,
                      public IWebServiceListener,
                      public ICancelLoaddingListener {
public:
    explicit Z708BaseScene(int sceneId) : sceneId_(sceneId) {}
    ~Z708BaseScene() override;

    /// A scene that holds one new `Screen`.
    template <class Screen>
    static Scene* createScene(int sceneId)
    {
        const Z708BaseScene* screen = make<Screen>(sceneId);
        return screen->scene_.get();
    }

    static std::string replaceHtmlToText(std::string text);

    int sceneId() const { return sceneId_; }
    void releaseAllListener() override;

    void showLoading(const std::string& text = {}) override;
    void hideLoading() override;
    bool isHideLoading() override;
    void showDialogNotify(const std::string& text, bool twoButtons, IDialogActionListener* listener) override;
    void showDialogNotify(const std::string& text, bool twoButtons, IDialogActionListener* listener, int tag) override;
    void showDialogNotifyData(const std::string& title, const std::string& text, long long bet,
                              const std::vector<int>& ruleIds, bool solo, int gameId, int turnTime, bool withButtons,
                              IDialogActionListener* listener) override;
    void hideDialogNotifyData();
    void showDialogTextNotify(const std::string& text, IDialogCloseListener* listener) override;
    void showDlgDisconnectNetwork(int retryTag);
    virtual void hideDigDisconnect();
    void webServiceIsBack();

    void onDispatchSystemEvent(ISystemDataModel* event) override;
    void onDispatchExtensionEvent(ExtensionEventModel* event) override;
    /// Whether the server's resumed session has a table here to come back to.
    virtual bool resumesTable() const { return false; }
    /// The game server would not sign the player in, or answered with no user to be: past the hall, he is taken back
    /// there, signed in to no game, and told why.
    virtual void onSignInRefused(const std::string& reason);
    void onConnectSuccess() override;
    void onDisConnectSuccess() override;
    void onResume() override { resumed_ = true; }
    void onDialogOK(int tag, int value, void* data) override;
    void onDialogCancel(int tag, int value, void* data) override;
    void onDialogClosed(int /*tag*/, int /*value*/, void* /*data*/) override {}
    void onRetry(int tag) override;
    void onClose() override { playClick(); }
    void onCancelLoading() override {}
    void onWebserviceError(const std::string& /*api*/) override {}
    void onWebserviceSuccess(const std::string& api, WebReply* reply) override;

protected:
    void setUp() override;
    /// The colour of the backdrop's edges, which fills the bands of a window resized to another shape. The room's
    /// unless the screen says otherwise.
    void setSurroundColor(Color color);
    /// The back key, unless the lost-connection box took it.
    virtual void onBack() {}

    /// Starts polling the connection and hearing its events.
    void initConnect();
    /// Hears web replies until the screen is replaced.
    void listenToWebService();
    void sendRequestLogin();
    /// Asks for the battery state now and every five seconds.
    void startgetBaterry();

    /// Calls `ping` every second.
    void startPing();
    virtual void ping(float elapsed);
    /// For an override of `ping`: counts the silence, and at `limit` seconds gives the connection up.
    void watchConnection(float elapsed, int limit);
    /// The server has been heard from.
    void resetWatchdog() { silence_ = 0; }

    /// The message box while it is visible, else null.
    DialogNotifyLayer* shownMessageBox() const;
    /// Closes the message box unanswered, and says whether it was up.
    bool closeMessageBox();
    bool isDialogNotifyDataShown() const;
    bool isDisconnectShown() const;
    /// The application came back from the background, and no connection was made since.
    bool isResumed() const { return resumed_; }
    /// The screen has been replaced, and is only a picture that fades.
    bool isReleased() const { return released_; }

private:
    void leaveDispatchers();
    void onBackKey();
    Node& overlayParent();

    void answerFriendRequest(bool accept);
    void onFriendRequest(const std::string& json);
    void onFriendAnswer(const JsonReader& in);
    void onLevelUp(const std::string& json);

    int sceneId_;
    /// The screen's own scene, which is not yet the running one while the screen is being built.
    WeakPtr<Scene> scene_;
    bool resumed_ = false;
    bool released_ = false;
    float silence_ = 0;
    std::optional<AddFriendModel> friendRequest_;
    Registration webService_;
    WeakPtr<LoadingLayer> loading_;
    WeakPtr<DialogNotifyLayer> messageBox_;
    WeakPtr<DialogNotifyDataLayer> dataBox_;
    WeakPtr<DialogConnectNetworkLayer> disconnectBox_;
};
