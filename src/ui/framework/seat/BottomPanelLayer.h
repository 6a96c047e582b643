#pragma once

#include "ui/framework/seat/Z708Player.h"

/// The strip at the bottom of the lobby: the player's own avatar, name and gold.
class BottomPanelLayer : public Layer, public IPlayerClickListener {
public:
    /// While set, a tap on the avatar opens the emoticons.
    Z708_PROPERTY(bool, IsIngame)

    Z708Player* seat() const { return seat_; }
    /// Shows the application's own user, if there is one.
    void reloadData();
    void hideBG() { background_->setVisible(false); }

    // As on the seat; the bar's own gold text follows.
    void setGold(long long gold, int seat);
    void updateGoldNoFly(long long delta, int seat);
    void updategold(long long delta, long long userId);
    void updategold(const ResultRowModel* row);
    void updategoldJackpot(long long delta, int seat, bool jackpot);

    void chat(const std::string& text, long long userId) { seat_->chat(text, userId, 3); }
    void emotion(const std::string& code, long long userId) { seat_->chatEmotion(code, userId); }
    void updateAtavar(const std::string& url) { seat_->loadAvatar(url); }
    void stopTimer() { seat_->stopTurnTimer(); }

    void onPlayerClicked(Z708Player* seat) override;

protected:
    void setUp() override;

private:
    void showGold();

    NineSlice* background_ = nullptr;
    Z708Player* seat_ = nullptr;
    Label* nameLabel_ = nullptr;
    Label* goldLabel_ = nullptr;
};
