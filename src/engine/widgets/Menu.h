#pragma once

#include "engine/widgets/Button.h"

namespace engine {

/// Buttons that are shown, faded and disabled as one. It has no size, and lies at its parent's origin at first.
class Menu : public Widget {
public:
    static constexpr float kItemZoom = 1.05F;

    Menu() { setPassesOpacity(true); }

    /// Adds a button that grows a little while pressed.
    Button* addItem(const Placement& placement, Picture picture, std::function<void()> onClick);
};

} // namespace engine
