#include "ui/framework/widgets/SlidingMenu.h"

void SlidingMenu::setUp()
{
    CustomMenu::setUp();
    const int rowCount = static_cast<int>(rows_.size());
    setSize({width(), kRowHeight * static_cast<float>(rowCount)});
    setInfoMenu(stripesLastRow_ ? rowCount + 1 : rowCount, edge_ == Edge::Right ? 1 : 0);
    for (const Row& row : rows_)
        addNewItem(row.id, tr(row.textKey), row.icon);
    setCloseListener(this);
}

void SlidingMenu::setTravel(float closedX, float openX)
{
    closedX_ = closedX;
    openX_ = openX;
}

void SlidingMenu::open()
{
    open_ = true;
    show();
    slideHandleTo(openX_);
}

bool SlidingMenu::close()
{
    if (!std::exchange(open_, false))
        return false;
    slideHandleTo(closedX_, call([this] { hide(); }));
    return true;
}

void SlidingMenu::slideHandleTo(float x, const Action& then)
{
    constexpr float kSlideSeconds = 0.2F;
    Node& handle = *parent();
    handle.stopAllActions();
    handle.run(sequence(moveTo(kSlideSeconds, {x, handle.y()}), then));
}
