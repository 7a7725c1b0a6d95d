#pragma once

#include <vector>

#include "engine/Geometry.h"

namespace engine {

// Where a picture has to be drawn again: boxes of whole pixels within bounds, joined wherever they overlap
// so that no pixel is drawn twice.
class Damage {
public:
    explicit Damage(const Rect& bounds) : bounds_(bounds) {}

    // The area widened to whole pixels and kept within the bounds, as it is added.
    Rect widened(const Rect& area) const;
    void add(const Rect& area);
    // Everything has changed. So it has, too, once there are more boxes than are worth joining.
    void addAll() { all_ = true; }

    bool isAll() const { return all_; }
    // Apart from each other, and all of the bounds once everything has changed.
    const std::vector<Rect>& boxes();
    // Of the bounds, from 0 to 1.
    double share();

private:
    void join();

    Rect bounds_;
    std::vector<Rect> boxes_;
    bool all_ = false;
    bool joined_ = true;
};

}  // namespace engine
