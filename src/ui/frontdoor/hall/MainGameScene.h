#pragma once

#include "ui/framework/DialogRegistry.h"
#include "ui/framework/Z708BaseScene.h"
#include "webservice/models/GameListModels.h"

class BottomMainGamePanel;
class GameShelf;
class TopMainGamePanel;
namespace Z708::Core {
class ListMail;
class UserInfo;
} // namespace Z708::Core

/// The hall of games. It holds no game connection until a game is chosen; then it connects to that game's server and
/// opens the lobby as soon as that is listed.
class MainGameScene : public Z708BaseScene,
                      public IPlayerClickListener,
                      public ISubMenuClickListener,
                      public IGoToGameListener {
public:
    using Z708BaseScene::Z708BaseScene;

    void onItemClicked(int id) override;
    void onPlayerClicked(Z708Player* seat) override;
    void onGoToGame(int gameId) override;

    void releaseAllListener() override;
    void onDispatchSystemEvent(ISystemDataModel* event) override;
    void onDispatchExtensionEvent(ExtensionEventModel* event) override;
    void onConnectSuccess() override;
    void onDisConnectSuccess() override;
    void onSignInRefused(const std::string& reason) override;
    void onCancelLoading() override { stopWaiting(); }
    void onWebserviceSuccess(const std::string& api, WebReply* reply) override;
    void onWebserviceError(const std::string& api) override;
    void onDialogOK(int tag, int value, void* data) override;
    void onRetry(int tag) override;

    /// A game has been chosen and its lobby is still to come. A try at its server that fails is made again, with the
    /// lost-connection box shown or closed, until the lobby opens or the player gives the game up.
    bool isWaitingForLobby() const { return isWaiting_; }

protected:
    void setUp() override;
    void onBack() override;

private:
    void finishBuilding(Layout& layout);
    void addShelf(Node& parent);
    void addBars(Layout& layout);

    void connectTo(const GameInfo& game);
    void stopWaiting();
    void onServerSignIn(const LoginDataModel& answer);

    void onGameList(const ListGame& list);
    void onMailbox(const ListMail& mailbox);
    void onFriendRequests(int count);
    void onUserInfo(const UserInfo& info);
    void onEventList(bool hasEvents);

    GameShelf* shelf_ = nullptr;
    TopMainGamePanel* topBar_ = nullptr;
    BottomMainGamePanel* bottomBar_ = nullptr;
    int selectedGameId_ = -1;
    std::string selectedGameName_;
    /// A game has been chosen, and the player has not given up on it.
    bool isWaiting_ = false;
    bool hasUserInfo_ = false;
    int unreadMails_ = 0;
};
