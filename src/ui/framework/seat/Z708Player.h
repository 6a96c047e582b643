#pragma once

#include "ui/framework/Listeners.h"
#include "ui/framework/Ui.h"

#include <optional>

class MyProgressTimer;
class Z708BaseAvatar;
namespace Z708::Core {
class ResultRowModel;
}

/// A badge is the avatar of the hall, the lobby and the user lists, and the own seat of a player yet to play. Its type
/// hides the name, gold and plate before the UI type is applied: a badge that is seated shows them again, and those
/// that must stay bare hide them with `toogleVisibleInfo(false)`. Only a seat shows and hides its level with them.
enum class Z708PlayerType { Badge, Seat };
enum class Z708PlayerUIType { Sit, Invite, Seated };

/// A seat: one user's avatar, name, gold, level and turn timer, and the effects that belong to that user.
/// It is placed by its bottom-left corner. An effect that names another user or seat does nothing.
class Z708Player : public Layer {
public:
    static constexpr Size kSize{130, 135};

    /// With `showTableGold`, the gold shown and changed is what the user brought to the table.
    Z708Player(Z708PlayerType playerType, Z708PlayerUIType uiType, bool showTableGold = false);

    /// The user takes part in the running match.
    Z708_PROPERTY(bool, IsPlaying)
    Z708_PROPERTY(bool, IsTournament)

    /// Null forgets the user, and leaves it to `updateWithUIType` what the empty seat offers.
    void setUser(Z708User* user);
    Z708User* getUserInfo() const { return user_.get(); }
    Z708PlayerUIType uiType() const { return uiType_; }
    void updateWithUIType(Z708PlayerUIType uiType);
    void updateWithPlayerType();
    Z708PlayerType playerType() const { return playerType_; }
    void setPlayerType(Z708PlayerType playerType);
    /// Loads the avatar and shows nothing else.
    void setUserInfo();
    void updateInfo();
    void updateElo();
    void updatelv(int level);
    /// An empty text hides the level.
    void setlevel(const std::string& level);
    /// The address counts only for the signed-in player and for an empty seat.
    void loadAvatar(const std::string& url);
    void updateCB(long long ownerId);
    /// The gold that the seat shows for a user.
    double goldOf(const Z708User& user) const;

    void setAvatarOpacity(int opacity);
    void setVisibleAvatar(bool visible);
    void toogleVisibleInfo(bool visible);
    void toogleVisibleInfo2(bool visible);
    void showStatus(bool visible) { statusLabel_->setVisible(visible); }
    Size getSizeInfo() const { return infoPlate_->size(); }
    /// The middle of the avatar, from the corner of the seat.
    Vec2 avatarPosition() const;
    void setColorForGiveUp();
    void resetColor();

    void setPlayerClickListener(IPlayerClickListener* listener) { clickListener_ = listener; }
    void setTimerTurnCompleteListener(ITimerTurnComplete* listener) { timerListener_ = listener; }
    void removeTouch() { removeListener(std::exchange(touchListener_, 0)); }

    // Layouts of particular tables. Set `seatIndex` first.
    void playerIngame();
    void editUIForChess();
    void setPositionOwnerIconRightSide();
    /// A seat that reaches past the screen's left edge, at `left` in its own space, keeps its plate and its level
    /// badge on the screen.
    void keepOnScreenRightOf(float left);
    void setPositionForPoker(int index);

    void startTurnTimer(float seconds);
    void stopTurnTimer();
    bool isTurnTimerRunning() const;
    void effectTurn();

    void chat(const std::string& text, long long userId, float seconds);
    void chatEmotion(const std::string& code, long long userId);
    /// Shows the change. Only table gold is changed by it: the server sends the account's. Given a `reach`, in the
    /// seat's own space, the change keeps its plate left of it, drawn smaller where its figure is wider, down to a
    /// floor.
    void updateGold(long long delta, long long userId, std::optional<float> reach = std::nullopt);
    void updateGold(const ResultRowModel* row, std::optional<float> reach = std::nullopt);
    void updateGoldJackpot(long long delta, int seat, bool jackpot);
    void updateGoldNoFly(long long delta, int seat);
    void setGold(long long gold, int seat);
    /// Stores the account's gold and shows nothing.
    void updateGoldPurchase(long long gold, int seat);

    /// The user's seat on the server and number in the match, as of `setUser`.
    int secondId = -1;
    int playerNumber = -1;
    /// The place on the screen; 0 is at the bottom.
    int seatIndex = 0;

protected:
    void setUp() override;

private:
    void addPlate();
    void listenToTaps();
    void showEmpty(bool invites);
    void showVipFrame();
    /// The own seat can shrink to its plate, to make room for the hand.
    void collapse(bool collapsed);
    /// The own seat's avatar, opened again by the player, stands left of the plate, under the hand above the seat.
    void standBesidePlate(bool beside);
    float avatarRadius() const;
    bool isOnAvatar(Vec2 world) const;
    void showAvatarAgain();
    void placeTimer(bool onPlate);
    void setGrey(bool grey);
    float plateEdge(float side) const { return infoPlate_->x() + side * infoPlate_->width() / 2; }

    bool holdsUser(long long userId) const { return user_ && user_->id == userId; }
    bool holdsSeat(int seat) const { return user_ && user_->seat == seat; }
    void storeGold(double gold);
    void flyGold(long long delta, const std::string& suffix, Vec2 from, std::optional<float> reach = std::nullopt);
    void onTurnProgressTimerCompleted();
    void onTurnProgressTimer5s();

    Z708PlayerType playerType_;
    Z708PlayerUIType uiType_;
    bool showTableGold_;
    bool avatarShown_ = true;
    bool besidePlate_ = false;
    Vec2 avatarHome_;
    float avatarScaleHome_ = 1;
    Vec2 levelBadgeHome_;
    bool inGame_ = false;
    RefPtr<Z708User> user_;
    IPlayerClickListener* clickListener_ = nullptr;
    ITimerTurnComplete* timerListener_ = nullptr;
    ListenerId touchListener_ = 0;

    Z708BaseAvatar* avatar_ = nullptr;
    MyProgressTimer* turnTimer_ = nullptr;
    SkeletalAnimation* highlight_ = nullptr;
    CheckBox* avatarToggle_ = nullptr;
    Sprite* inviteIcon_ = nullptr;
    Sprite* infoPlate_ = nullptr;
    Sprite* levelBadge_ = nullptr;
    Sprite* ownerIcon_ = nullptr;
    Label* levelLabel_ = nullptr;
    Label* nameLabel_ = nullptr;
    Label* goldLabel_ = nullptr;
    Label* letSitLabel_ = nullptr;
    Label* statusLabel_ = nullptr;
    Label* eloLabel_ = nullptr;
};

/// A name of up to seven letters as it is; a longer one as its first seven letters and "...".
std::string abbreviateName(std::string_view name);
