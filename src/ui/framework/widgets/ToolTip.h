#pragma once

#include "ui/framework/Ui.h"

/// A hint bubble that lies to the left of its position and points at it.
class ToolTip : public Node {
public:
    void show(const std::string& text);
    void hide() { setVisible(false); }

protected:
    void setUp() override;

private:
    Layout* layout_ = nullptr;
};
