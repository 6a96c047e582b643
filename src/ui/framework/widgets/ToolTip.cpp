/*
 * Sizes a bubble to its text: the label is filled first, because the panel's width and then the
 * arrow's place follow from it.
 */
#include "ui/framework/widgets/ToolTip.h"

void ToolTip::setUp()
{
    layout_ = add<Layout>("tooltip.csb");
    hide();
}

void ToolTip::show(const std::string& text)
{
    setVisible(true);
    auto* label = layout_->get<Label>("panel_content/label");
    label->setText(text);
    Node* panel = label->parent();
    panel->setSize({label->width() + 20, panel->height()});
    layout_->get("arrow_tip")->setX(panel->width());
}
