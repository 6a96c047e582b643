#pragma once

#include "ui/framework/Listeners.h"
#include "ui/framework/Ui.h"

/// Asks where a new picture should come from. It only reports the choice, and hides.
class MenuSelectImage : public Node {
public:
    static constexpr int kLibrary = 1;
    static constexpr int kCamera = 2;

    void setSubMenuClickListener(ISubMenuClickListener* listener) { listener_ = listener; }
    void show() { setVisible(true); }
    void hide() { setVisible(false); }

protected:
    void setUp() override;

private:
    void choose(int source);

    ISubMenuClickListener* listener_ = nullptr;
};
