#pragma once

#include "core/platform/PlatformHelper.h"
#include "games/protocol/GameEventRouter.h"
#include "ui/framework/Z708BaseScene.h"
#include "ui/framework/dialogs/ResultEndGameDialog.h"
#include "ui/tables/common/TableStyle.h"

class BatteryIndicator;
class ListChat;
class TournamentClock;

/// What every table does apart from its game: the top bar, the chat, the timers, the result board, the back key and
/// the way back to the lobby.
class TableScene : public Z708BaseScene,
                   public ISubMenuClickListener,
                   public IItemClick,
                   public IGetBatery,
                   public virtual IGameMessageListener {
public:
    ~TableScene() override;

    void onDispatchSystemEvent(ISystemDataModel* event) override;
    void onDispatchExtensionEvent(ExtensionEventModel* event) override;
    bool resumesTable() const override { return true; }
    void onWebserviceSuccess(const std::string& api, WebReply* reply) override;

    /// A row of the top bar's menu.
    void onItemClicked(int item) override;
    /// A button of the top bar.
    void onItemClick(int item) override;
    void onBatery(const std::string& level) override;
    void onChat(const ChatModel& chat) override;
    void onStar() override;

protected:
    TableScene(int sceneId, TableStyle style);

    void setUp() final;
    void onExit() override;
    void onBack() final;
    void ping(float elapsed) override;

    /// Builds what is the table's own. The room and the top bar are there by then.
    virtual void setUpTable() = 0;
    /// Makes the table its game's listener, and hands that game the extension events.
    template <class Manager, class Listener>
    void listenToGame(Manager* manager, Listener* table)
    {
        game_ = manager;
        gameRegistration_ = manager->subscribe(table);
    }
    /// The patterned floor that most tables stand on.
    void addBackground();

    /// Null when the room is unknown or was lost.
    Z708Room* room() const { return currentRoom_.get(); }
    TopPanelTLMN& topBar() const { return *topBar_; }
    ListChat& chatList() const { return *chatList_; }
    const TableStyle& tableStyle() const { return style_; }
    long long ownUserId() const { return ownUserId_; }
    /// The signed-in user's number in the match, never that of whoever is drawn at the bottom; below 1 if not in it.
    static int ownPlayerNo();
    bool isTournament() const { return currentRoom_ && currentRoom_->isRtiFive; }
    /// Writes the room's name and bet into the top bar.
    void showRoomTitle();
    /// Opens the player's profile once the web service has told it, unless one is open.
    void askForProfile(long long userId);

    /// Opens the one result board with `resultRows`, unless it is open.
    /// Opened from the menu it lies over everything; at the end of a match, under the top bar and the chat.
    void showResult(int z = ZOrder::Dialog);
    void closeResultBoard() { removeChildByTag(DialogTag::ResultBoard); }

    /// The menu's leave row, or the back key with nothing left to close.
    virtual void onLeaveWanted(bool byBackKey);
    /// Tells the server and opens the lobby: that of the current group, or of the group that the room was joined in.
    void leaveForLobby();
    void leaveForJoinedGroup();
    /// Closes what that step stands for, and says whether any of it was open.
    virtual bool closeOnBack(BackStep step);

    /// A match is running.
    bool playingFlag = false;
    /// The own user holds a seat.
    bool seatedPlayer = false;
    /// The rows of the last match.
    std::vector<ResultEndGameItemModel> resultRows;

private:
    void addTopBar();
    bool hasJackpot() const;
    void onTournamentInfo(const JsonReader& in);
    void checkTimeToPlay();
    void sendRequestExitRoomToLobby(const std::string& group);
    void leaveFor(const std::string& group);
    bool closeNotice();
    bool closeDialogs();

    TableStyle style_;
    RefPtr<Z708Room> currentRoom_;
    long long ownUserId_ = 0;
    GameEventRouter* game_ = nullptr;
    Registration gameRegistration_;

    TopPanelTLMN* topBar_ = nullptr;
    ListChat* chatList_ = nullptr;
    TournamentClock* clock_ = nullptr;
    BatteryIndicator* battery_ = nullptr;
    std::vector<ChatModel> chatHistory_;
    int unreadChats_ = 0;
    int playSeconds_ = 0;
};
