#include "ui/frontdoor/signin/HelpMenu.h"

#include "ui/framework/DialogRegistry.h"
#include "ui/framework/widgets/CustomMenu.h"

namespace {

enum Item { kFeedback, kGuide, kItemCount };
constexpr float kSlideSeconds = 0.2F;

} // namespace

void HelpMenu::setUp()
{
    Button::setUp();
    place({.at = {kDesignWidth + 2, screenSize().height - 30}, .anchor = anchors::kRight, .name = "help"});
    onTap(this, [this] { isOpen() ? onCloseMenu() : open(); });

    menu_ = add<CustomMenu>();
    menu_->setSize({menu_->width(), static_cast<int>(kItemCount) * CustomMenu::kRowHeight});
    menu_->setPosition(width(), height() - menu_->height());
    menu_->setInfoMenu(kItemCount, 1);
    menu_->addNewItem(kFeedback, tr("title_feedback"), "login/icon_gopy.png");
    menu_->addNewItem(kGuide, tr("title_guide"), "login/icon_huongdan.png");
    menu_->setSubMenuClickListener(this);
    menu_->setCloseListener(this);
}

bool HelpMenu::isOpen() const
{
    return menu_->isVisible();
}

void HelpMenu::open()
{
    stopAllActions();
    menu_->show();
    run(moveTo(kSlideSeconds, {kDesignWidth - menu_->width(), y()}));
}

void HelpMenu::onCloseMenu()
{
    stopAllActions();
    run(sequence(moveTo(kSlideSeconds, {kDesignWidth + 1, y()}), call([this] { menu_->hide(); })));
}

void HelpMenu::onItemClicked(int id)
{
    if (id == kFeedback)
        openDialog(dialogs::Feedback{});
    else
        openDialog(dialogs::Guide{.tag = DialogTag::SignInGuide});
}
