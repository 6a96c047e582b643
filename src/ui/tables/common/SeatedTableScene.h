#pragma once

#include "ui/framework/rooms/RoomListeners.h"
#include "ui/tables/common/TableScene.h"
#include "ui/tables/common/TableSeats.h"

class UserRoom;

enum class UIGameType { Spectator = 1, Player };

/// How a start button's icon beats: up to `high`, down to `low`, `seconds` each way.
struct StartPulse {
    float high = 1.2F;
    float low = 0.9F;
    float seconds = 0.4F;
};

/// A table with seats: sitting down and standing up, invitations, the start of a match, turn timers, emoticons and
/// the jackpot. A game lays itself out in `layOutTable` and `addControls`, and follows the seats through the hooks.
class SeatedTableScene : public TableScene,
                         public IPlayerClickListener,
                         public ITimerTurnComplete,
                         public IMenuCloseCreateRoomListener,
                         public virtual ISeatedGameListener,
                         public virtual IJackpotListener {
public:
    /// The middle of the oval table, which the seats stand round.
    static Vec2 tableCenter();

    void onDispatchSystemEvent(ISystemDataModel* event) override;
    void onDispatchExtensionEvent(ExtensionEventModel* event) override;
    void onDialogOK(int tag, int value, void* data) override;
    void onDialogCancel(int tag, int value, void* data) override;

    void onItemClick(int item) override;
    void onCreateRoomClose() override;
    void onPlayerClicked(Z708Player* seat) override;
    void onTimerTurn5s() override;
    void onTimerTurnCompleted() override;

    void onConfirmStart(const RefPtr<ConfirmStartModel>& settings) override;
    void onDealerUser(long long userId) override;
    void onChat(const ChatModel& chat) override;
    void onEmotion(long long userId, const std::string& emoticon) override;
    void onJackpot() override;
    void onUpdateJackpot(long long amount) override;
    void onUpdateGoldUser(long long amount) override;
    void onWinJackpot(long long amount) override;

    const TableSeats& seats() const { return seats_; }

protected:
    /// The tag of a delayed showing of the start button, which the next dealer notice cancels.
    static constexpr int kRevealStartAction = 1000;
    static constexpr int kSeatZ = 1000;
    static constexpr int kEffectZ = 500;

    SeatedTableScene(int sceneId, SeatedTableStyle style);

    // Building, in this order. The room's users then take their seats, which already runs the hooks below.

    /// Calls `listenToGame`, and adds what lies under the seats.
    virtual void layOutTable() = 0;
    /// Adds a seat to the scene: by default one of four around `tableCenter`.
    virtual void placeSeat(Z708Player& seat);
    /// The tag that a seat carries in the scene.
    static int seatTag(int seatIndex);
    /// Adds the buttons, the start button among them, and whatever else needs the seats.
    virtual void addControls() = 0;

    /// The floor, and the oval table at `tableCenter`.
    void addTablePicture();
    /// The round start button in the middle of the screen, hidden.
    void addStartButton(int z, StartPulse pulse = {});
    /// Takes a layout's button for it; `icon` pulses.
    void useStartButton(Button* button, Node* icon, StartPulse pulse = {});

    // Hooks. They do nothing here.

    /// The seats were filled anew, and `uiGameType` may have changed.
    virtual void onSeatsFilled() {}
    /// `updatePlayerNo` is done.
    virtual void onPlayersNumbered() {}
    /// The user of this seat leaves or stands up, and is still on it.
    virtual void onSeatVacated(Z708Player& /*seat*/) {}
    /// Somebody entered the room or sat down, left it or stood up. The seats already show it.
    virtual void onUserCame(const Z708User& /*user*/) {}
    virtual void onUserWent(const Z708User& /*user*/) {}
    /// These follow `onUserCame` and `onUserWent` when the user only changed sides.
    virtual void onBecamePlayer(const Z708User& /*user*/) {}
    virtual void onBecameSpectator(const Z708User& /*user*/) {}

    /// Adds the jackpot's animation: by default to the effect layer, beside the bottom seat.
    virtual void placeJackpotWin(SkeletalAnimation& effect);
    /// The start request has gone out: by default the button hides.
    virtual void onStartRequested() { startButton().setVisible(false); }
    /// Whether the room's terms show on arrival now, are looked at again a moment later, or are not shown.
    enum class ArrivalInfo { Show, Wait, Skip };
    virtual ArrivalInfo arrivalInfo() { return ArrivalInfo::Show; }
    /// Shows or hides the star marker of a seat, the mark of the player who keeps the star (who lays down first).
    /// Nothing by default.
    virtual void showStarMarker(Z708Player& /*seat*/, bool /*visible*/) {}

    // For the game

    TableSeats& seats() { return seats_; }
    UIGameType uiGameType() const { return uiGameType_; }
    bool isPlayer() const { return uiGameType_ == UIGameType::Player; }
    /// The bottom seat if the own user sits, else null.
    Z708Player* getMainPlayer() const { return isPlayer() ? &seats_.bottom() : nullptr; }
    /// An empty node at `kEffectZ`.
    Node& effectLayer() const { return *effectLayer_; }
    Button& startButton() const { return *startButton_; }
    /// The room's seconds a turn.
    float turnTimeout() const { return room() ? static_cast<float>(room()->getTimeout()) : 0; }

    void updatePlayerSit();
    /// Gives the users their numbers and seats in a match, and fills the seats anew.
    void updatePlayerNo(const std::vector<MatchSeat>& players);
    template <class Model>
    void updatePlayerNo(const std::vector<RefPtr<Model>>& models)
    {
        std::vector<MatchSeat> players;
        players.reserve(models.size());
        for (const RefPtr<Model>& model : models)
            players.push_back(matchSeatOf(*model));
        updatePlayerNo(players);
    }

    /// For a deal: sets `playingFlag`, and takes away the start button, the data box, the result board and the
    /// jackpot's animation.
    void beginMatch();
    /// For the end of a match: asks to stand up if the player chose to leave after it, and says whether so.
    bool standUpIfAsked();
    /// Shows the start button to a seated player between matches, and hides it from anybody else.
    void showBtnDealCard();
    void removeJackpotWin();
    /// Takes the star marker from every seat and gives it to the seat of this player number, if a user sits there.
    void showStar(int playerNo);

    /// Somebody leaves or stands up. The seats do not show it until this has run.
    virtual void onNewUserExitRoom(const Z708User& user);
    void onLeaveWanted(bool byBackKey) override;
    bool closeOnBack(BackStep step) override;

private:
    void setUpTable() final;
    void initUIPlayerHUD();
    void onBtnChiaBaiClicked();
    void sendResponseConfirmStartNewGame(bool accept);
    void updateShowInfo();

    bool isThisRoom(const RoomUserDataModel& event) const { return room() && room()->id == event.roomId; }
    void handleSeatEvent(RoomUserDataModel& event);
    void handleEventPlayer2Spec(const RoomUserDataModel& event);
    void handleEventSpecToPlayer(const RoomUserDataModel& event);
    void onNewUserEnterRoom(const Z708User& user);
    void admitRoomUsers();
    void showGoldOf(const Z708User& user);
    void onKickNotice(const std::string& json);
    void showKickNotice();

    void requestSeat(int position);
    void inviteTo(int position);
    void openEmoticons(const Z708Player& seat);
    void chatPL(const std::string& line, const Z708Player& seat);

    SeatStyle seatStyle_;
    TableSeats seats_;
    UIGameType uiGameType_ = UIGameType::Spectator;
    bool leaveAfterMatch_ = false;
    /// The server will stand the own user up after this match.
    bool kickPending_ = false;
    Node* effectLayer_ = nullptr;
    Button* startButton_ = nullptr;
    WeakPtr<UserRoom> inviteDialog_;
    WeakPtr<SkeletalAnimation> jackpotWin_;
};
