#pragma once

#include <span>

#include "engine/Geometry.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

struct Touch {
    int id = 0;      // stays the same while the finger is down
    Point location;  // view points, y downwards
};

// The touches that changed in one event.
using Touches = std::span<const Touch>;

}  // namespace engine
