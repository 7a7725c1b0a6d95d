#pragma once

#include <span>

#include "engine/Geometry.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

struct Touch {
    // The lowest that was free when the finger came down. A layer that has missed a lift, being switched off
    // at the time, learns of it when the id comes down again.
    int id = 0;
    Point location;  // view points, y downwards
};

// The touches that changed in one event.
using Touches = std::span<const Touch>;

}  // namespace engine
