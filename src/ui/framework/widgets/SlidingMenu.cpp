/*
 * Fills the menu with its rows, then slides its parent between two x positions. A tap on a row or
 * outside the menu reaches close through the inherited close listener, which setUp points at this
 * object.
 */
#include "ui/framework/widgets/SlidingMenu.h"

void SlidingMenu::setUp()
{
    CustomMenu::setUp();
    const int rowCount = static_cast<int>(rows_.size());
    // Height, item count and style must stand before the first addNewItem, which reads them to
    // place and stripe the row.
    setSize({width(), kRowHeight * static_cast<float>(rowCount)});
    // Counting one row more swaps the stripes: of 4 rows, places 1 and 3 get the line instead of 0
    // and 2.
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
    dimTheScreen();
    slideHandleTo(openX_);
}

void SlidingMenu::dimTheScreen()
{
    // The veil slides along with the menu, so it reaches a screen beyond the screen on every side.
    const Size screen = screenSize();
    if (!veil_)
        veil_ = add<ColorLayer>({.z = -1, .name = "veil"}, colors::kBlack.withAlpha(127),
                                Size(screen.width * 3, screen.height * 3));
    veil_->setPosition(toLocal({-screen.width, -screen.height}));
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
    // Drops a closing slide still under way, so that its hide cannot strike a menu that was opened
    // again.
    handle.stopAllActions();
    handle.run(sequence(moveTo(kSlideSeconds, {x, handle.y()}), then));
}
