/*
 * Places the help button on the right edge and hangs a sliding menu on it, whose choices come back
 * through onItemClicked() and open a dialog. The button only opens the menu; closeMenu() lets the
 * owning scene close it.
 */
#include "ui/frontdoor/signin/HelpMenu.h"

#include "ui/framework/DialogRegistry.h"
#include "ui/framework/widgets/SlidingMenu.h"

namespace {

enum Item { kFeedback, kGuide };

/// The button's right edge, a little inside the window, where it rests while its menu is closed.
constexpr float kHomeX = kDesignWidth - 10;

} // namespace

void HelpMenu::setUp()
{
    Button::setUp();
    place({.at = {kHomeX, screenSize().height - 34}, .anchor = anchors::kRight, .name = "help"});
    onTap(this, [this] { onBtnHelpClicked(); });

    menu_ = add<SlidingMenu>(SlidingMenu::Edge::Right,
                             std::vector<SlidingMenu::Row>{{kFeedback, "title_feedback", "login/icon_gopy.png"},
                                                           {kGuide, "title_guide", "login/icon_huongdan.png"}});
    menu_->setPosition(width(), height() - menu_->height());
    // Both ends are places for the button's right edge, where the menu begins. With a menu 300
    // wide it goes from 10 inside the window to 300 inside, which leaves room for the whole menu.
    menu_->setTravel(kHomeX, kDesignWidth - menu_->width());
    menu_->setSubMenuClickListener(this);
}

void HelpMenu::onBtnHelpClicked()
{
    menu_->open();
}

bool HelpMenu::closeMenu()
{
    return menu_->close();
}

void HelpMenu::onItemClicked(int id)
{
    // The guide's tag is what the sign-in scene's onBack() looks for to close it.
    if (id == kFeedback)
        openDialog(dialogs::Feedback{});
    else
        openDialog(dialogs::Guide{.tag = DialogTag::SignInGuide});
}
