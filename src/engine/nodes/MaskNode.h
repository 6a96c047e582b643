#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Shows its children only where the stencil is opaque or, inverted, only where it is not. The stencil is placed like
/// a child but is none, and is never seen itself. For a rectangle, Node::setClipping is cheaper.
class MaskNode : public Node {
public:
    explicit MaskNode(Node* stencil = nullptr, bool inverted = false);

    Node* stencil() const { return stencil_.get(); }
    void setInverted(bool inverted);

protected:
    void onEnter() override;
    void onExit() override;
    void drawWithChildren(Canvas& canvas) override;

private:
    RefPtr<Node> stencil_;
    bool inverted_;
};

} // namespace engine
