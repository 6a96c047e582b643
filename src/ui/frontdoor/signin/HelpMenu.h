#pragma once

#include "ui/framework/Listeners.h"
#include "ui/framework/Ui.h"

class CustomMenu;

/// The tab on the right edge of the sign-in screen, which pulls out a menu with the feedback form and the guide.
class HelpMenu : public Button, private ISubMenuClickListener, private ISubMenuCloseListener {
public:
    HelpMenu() : Button("login/btn_help.png") {}

    bool isOpen() const;
    void onCloseMenu() override;

protected:
    void setUp() override;

private:
    void open();
    void onItemClicked(int id) override;

    CustomMenu* menu_ = nullptr;
};
