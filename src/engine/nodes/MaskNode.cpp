/*
 * Draws a node's children through another node's shape, and tells that node when the stage is
 * entered or left, since it is not among the children.
 */
#include "engine/nodes/MaskNode.h"

#include "engine/graphics/Canvas.h"

namespace engine {

MaskNode::MaskNode(Node* stencil, bool inverted) : stencil_(stencil), inverted_(inverted) {}

void MaskNode::setInverted(bool inverted)
{
    inverted_ = inverted;
    invalidate();
}

void MaskNode::onEnter()
{
    if (stencil_)
        stencil_->enter(*stage_);
}

void MaskNode::onExit()
{
    if (stencil_)
        stencil_->leave();
}

void MaskNode::drawWithChildren(Canvas& canvas)
{
    // Without a stencil the children show in full, even if inverted.
    if (stencil_)
        canvas.masked([&] { canvas.drawNode(*stencil_); }, inverted_, [&] { Node::drawWithChildren(canvas); });
    else
        Node::drawWithChildren(canvas);
}

} // namespace engine
