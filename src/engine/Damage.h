#pragma once

#include <vector>

#include "engine/Geometry.h"

namespace engine {

// Where a picture has to be drawn again: boxes of whole pixels within bounds that never overlap, so that no
// pixel is drawn twice. A box that overlaps one already there is joined with it where that adds few pixels,
// and otherwise only its parts beyond it are kept.
class Damage {
public:
    explicit Damage(const Rect& bounds) : bounds_(bounds) {}

    // The area widened to whole pixels and kept within the bounds, as it is added.
    Rect widened(const Rect& area) const;
    void add(const Rect& area);
    // Everything has changed. So it has, too, once there are more boxes than are worth drawing apart.
    void addAll() { all_ = true; }

    bool isAll() const { return all_; }
    // All of the bounds once everything has changed.
    const std::vector<Rect>& boxes();
    // Of the bounds, from 0 to 1.
    double share();

private:
    void keep(const Rect& box);

    Rect bounds_;
    std::vector<Rect> boxes_;
    bool all_ = false;
};

}  // namespace engine
