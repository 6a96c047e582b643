/*
 * Makes menu buttons, giving each its press zoom and click handler before handing it back.
 */
#include "engine/widgets/Menu.h"

namespace engine {

Button* Menu::addItem(const Placement& placement, Picture picture, std::function<void()> onClick)
{
    auto* item = add<Button>(placement, std::move(picture));
    item->setPressZoom(kItemZoom);
    item->onClick(std::move(onClick));
    return item;
}

} // namespace engine
