#pragma once

#include "ui/framework/Listeners.h"
#include "ui/framework/Ui.h"

class ButtonChatNotify;
class SlidingMenu;

/// The lobby's top bar: back, the game's name, chat, and a menu that slides in from the right. It has no background,
/// for the group tabs lie behind it.
class TopLobbyPanel : public Layer {
public:
    /// What the item-click listener hears.
    static constexpr int kChatButton = 1;
    /// What the menu's listener hears. The menu flips the sound by itself.
    enum MenuItem { Support, Events, Sound };

    void setTitleName(const std::string& name);
    void notifyChat(int unread);
    void setItemClickListener(IItemClick* listener) { itemListener_ = listener; }
    void setSubMenuClickListener(ISubMenuClickListener* listener);

    /// Says whether it was open.
    bool closeMenu();

protected:
    void setUp() override;

private:
    void addChatButton();
    void addMenu();

    Label* title_ = nullptr;
    Node* menuPanel_ = nullptr;
    SlidingMenu* menu_ = nullptr;
    ButtonChatNotify* chatButton_ = nullptr;
    IItemClick* itemListener_ = nullptr;
};
