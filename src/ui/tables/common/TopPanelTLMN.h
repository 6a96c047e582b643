#pragma once

#include "ui/framework/Listeners.h"
#include "ui/framework/Ui.h"

class ButtonChatNotify;
class ChanPotBox;
class SlidingMenu;
class SwitchPlate;

/// The strip along the top of every table: the menu, the chat button, the star and jackpot switches, and the room
/// plate, which opens the table's settings.
class TopPanelTLMN : public Layer {
public:
    // What `IItemClick` hears.
    static constexpr int kChatButton = 1;
    static constexpr int kSettingsButton = 100;

    // What `ISubMenuClickListener` hears. Tai Xiu's menu has no result row, and its own numbers for two others.
    static constexpr int kResultItem = 0;
    static constexpr int kSoundItem = 1;
    static constexpr int kLeaveItem = 2;
    static constexpr int kTopUpItem = 4;
    static constexpr int kShakeItem = 5;
    static constexpr int kTaiXiuSoundItem = 0;
    static constexpr int kTaiXiuLeaveItem = 1;

    explicit TopPanelTLMN(int sceneId) : sceneId_(sceneId) {}

    void setSubMenuClickListener(ISubMenuClickListener* listener);
    void setItemClickListener(IItemClick* listener) { itemListener_ = listener; }

    bool isMenuOpen() const;
    /// Says whether it was open.
    bool closeMenu();

    /// The title gains the current room's match id.
    void setNameAndGold(const std::string& name, const std::string& betText);
    /// Slides the room plate back from where its tap took it.
    void closeSetting();

    /// Shows what `StarManager` holds.
    void updateStar();
    void updateJackpot(long long amount);
    void setVisibleJactpot(bool visible);
    bool getStatusJackpot() const;
    void setEnableStarAndJackpot(bool enabled);
    /// A tournament has no stars.
    void setTour(bool tournament);

    /// The height of the world that something rising under the strip between `left` and `right` of the world may
    /// reach before a plate of the strip lies over it: the screen's top where none does.
    float roomAbove(float left, float right) const;

    void notifyChat(int count);
    void ChatVisible(bool visible);

    // The arrangements of the tables that cannot use the first one.
    void setPosForU9La();
    void setPosForLieng();
    void setPosForPoker();
    void rePosition();
    void visibleforTaiXiu();
    void visibleforCoTuong();

    // Chan's pot, which is there once it has been enabled.
    void setEnableTotalGa();
    void setDisableTotalGa();
    void setTotalGa(long long total);

protected:
    void setUp() override;

private:
    void addMenu();
    void addSwitches();
    void addRoomPlate();
    void layOutRoomPlate();
    /// Where the room plate slides to when the settings come in.
    float roomPlateOutX() const;
    void putJackpotBesideStar();

    void onChatTapped();
    void onRoomPlateTapped();

    int sceneId_;
    IItemClick* itemListener_ = nullptr;
    Button* menuButton_ = nullptr;
    SlidingMenu* menu_ = nullptr;
    ButtonChatNotify* chatButton_ = nullptr;
    SwitchPlate* star_ = nullptr;
    SwitchPlate* jackpot_ = nullptr;
    Button* roomPlate_ = nullptr;
    Label* roomTitle_ = nullptr;
    Label* bet_ = nullptr;
    Sprite* betIcon_ = nullptr;
    ChanPotBox* pot_ = nullptr;
};
