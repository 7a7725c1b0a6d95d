#pragma once

#include "engine/Geometry.h"

namespace engine {

// Where the game's window of points lies on the host's surface: scaled uniformly and centred.
struct View {
    Size surface;  // pixels
    Size points;

    // The part of the surface that shows the game, in whole pixels from the lower left corner.
    Rect viewport() const;

    // From surface pixels to view points, both with y downwards.
    Point toPoints(Point pixels) const;

    // Between view points and surface pixels, both with y upwards.
    Rect pixelsOf(const Rect& points) const;
    Rect pointsOf(const Rect& pixels) const;
};

}  // namespace engine
