#pragma once

#include "engine/scene/Layer.h"

/// Keeps the outgoing screen on top for half a second, in a band that closes toward the middle, and then lets it go.
/// No touch gets through meanwhile.
class ScrollSCreen : public engine::Layer {
public:
    static ScrollSCreen* create(engine::Size size, engine::Node* screen)
    {
        return engine::make<ScrollSCreen>(size, screen);
    }

    ScrollSCreen(engine::Size size, engine::Node* screen);

private:
    void setUp() override;
    void update(float seconds);
    void placeBand();

    engine::Node* screen_;
    engine::Node* topEdge_ = nullptr;
    engine::Node* bottomEdge_ = nullptr;
    float elapsed_ = 0;
};
