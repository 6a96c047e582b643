#pragma once

#include "engine/Geometry.h"

#include <vector>

namespace engine {

/// The parts of the picture that have to be drawn again, in pixels of the target counted from its top left.
class Damage {
public:
    /// An empty area is ignored.
    void add(const Rect& area);
    void addWhole() { whole_ = true; }
    void add(const Damage& other);

    bool isWhole() const { return whole_; }
    bool empty() const { return !whole_ && areas_.empty(); }

    /// At most a few rectangles on whole pixels, within `bounds`, that together cover all that was added. Areas that
    /// lie close together are drawn as one, since each rectangle costs a pass over what is drawn.
    std::vector<Rect> rectangles(const Rect& bounds) const;

private:
    std::vector<Rect> areas_;
    bool whole_ = false;
};

} // namespace engine
