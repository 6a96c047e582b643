#pragma once

#include "ui/framework/Listeners.h"
#include "ui/framework/Ui.h"

class SlidingMenu;

/// The hall's top bar: the menu, which slides in from the left, and the running message.
class TopMainGamePanel : public Node {
public:
    void setSubMenuClickListener(ISubMenuClickListener* listener);
    /// These two turn the alert mark on, but never off.
    void setCountMail(int count);
    void setCountFriendInvite(int count);
    void setIsNote(bool isNote) { alertMark_->setVisible(isNote); }

    /// Says whether it was open.
    bool closeMenu();

protected:
    void setUp() override;

private:
    void addMenu(Layout& layout);
    void setCount(int item, int count);
    void runTitle(Label& message);

    Node* alertMark_ = nullptr;
    SlidingMenu* menu_ = nullptr;
};
