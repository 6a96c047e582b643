#pragma once

#include "engine/scene/Layer.h"

/// Swallows every touch meant for what lies behind it.
class LockLayer : public engine::Layer {
public:
    void addTouchListener()
    {
        removeTouchListener();
        listener_ = blockInput();
    }
    void removeTouchListener() { removeListener(std::exchange(listener_, 0)); }

private:
    void setUp() override { addTouchListener(); }

    engine::ListenerId listener_ = 0;
};
