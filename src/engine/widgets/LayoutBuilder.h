#pragma once

#include "engine/widgets/Layout.h"

namespace engine {

/// Makes the nodes that a layout's file describes.
class LayoutBuilder {
public:
    explicit LayoutBuilder(Layout& layout) : layout_(layout) {}

    void build();
    /// Places and sizes a node within its parent. With `relativeOnly`, what the file gives in plain units is left as
    /// the screen's code may have set it since.
    static void arrange(Node& node, const LayoutNode& description, bool relativeOnly);

private:
    void add(Node& parent, const LayoutNode& description);

    Layout& layout_;
};

} // namespace engine
