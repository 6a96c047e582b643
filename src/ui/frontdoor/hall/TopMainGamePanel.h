#pragma once

#include "ui/framework/Listeners.h"
#include "ui/framework/Ui.h"

class CustomMenu;

/// The hall's top bar: the menu, which slides in from the left, and the running message.
class TopMainGamePanel : public Node, private ISubMenuCloseListener {
public:
    void setSubMenuClickListener(ISubMenuClickListener* listener);
    /// These two turn the alert mark on, but never off.
    void setCountMail(int count);
    void setCountFriendInvite(int count);
    void setIsNote(bool isNote) { alertMark_->setVisible(isNote); }

    bool isMenuShown() const;
    void onCloseMenu() override;

protected:
    void setUp() override;

private:
    void addMenu();
    void openMenu();
    void setCount(int item, int count);
    void runTitle(Label& message);

    Node* drawer_ = nullptr;
    Node* alertMark_ = nullptr;
    CustomMenu* menu_ = nullptr;
};
