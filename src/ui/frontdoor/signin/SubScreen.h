#pragma once

#include "ui/framework/Ui.h"

/// One of the three faces of the sign-in screen. Its children come and go one after another.
class SubScreen : public Layer {
public:
    virtual void appear();
    virtual void disappear() = 0;

protected:
    /// Fades the children out, and hides the whole after that many seconds.
    void fadeAway(float hideSeconds);
};
