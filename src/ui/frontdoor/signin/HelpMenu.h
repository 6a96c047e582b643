#pragma once

#include "ui/framework/Listeners.h"
#include "ui/framework/Ui.h"

class SlidingMenu;

/// The tab on the right edge of the sign-in screen, which pulls out a menu with the feedback form and the guide.
class HelpMenu : public Button, private ISubMenuClickListener {
public:
    HelpMenu() : Button("login/btn_help.png") {}

    /// Says whether it was open.
    bool closeMenu();

protected:
    void setUp() override;

private:
    void onBtnHelpClicked();
    void onItemClicked(int id) override;

    SlidingMenu* menu_ = nullptr;
};
