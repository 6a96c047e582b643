#pragma once

#include "ui/framework/seat/BottomPanelLayer.h"

class UserRoom;

/// The lobby's bottom bar: the player's own strip, with quick join, create room, users of the zone and buy gold.
class BottomLobbyPanel : public BottomPanelLayer {
public:
    void hideButtonForTour() { setButtonsVisible(false); }
    /// All of them, whatever the game.
    void showButton() { setButtonsVisible(true); }

    bool isUserRoomShown() const;
    void hideUserRoom();

protected:
    void setUp() override;

private:
    /// Adds a button whose right edge lies a margin to the left of `x`.
    Button* addButtonLeftOf(float x, const char* picture, const char* name);
    void addBuyGold();
    void handleButtonByGame();
    void setButtonsVisible(bool visible);
    void showUserRoom();

    Button* quickJoin_ = nullptr;
    Button* createRoom_ = nullptr;
    Button* users_ = nullptr;
    Button* buyGold_ = nullptr;
    Text* buyGoldCaption_ = nullptr;
    WeakPtr<UserRoom> userRoom_;
};
