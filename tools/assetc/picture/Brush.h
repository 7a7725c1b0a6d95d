#pragma once

#include <optional>

#include "assetc/picture/Picture.h"

namespace assetc {

// How a pixel gets onto a canvas: which pixels it may touch, and what it does to them.
struct Brush {
    bool inside = false;  // only where something is drawn already
    bool behind = false;  // underneath what is drawn already
    bool erase = false;   // clears instead of colouring
    bool wrap = false;    // what leaves at one side comes back at the other
    double coverage = 1;  // the share of pixels touched, in a dither pattern
    double opacity = 1;
    std::optional<Ramp> over;  // only on these colours

    void plot(Picture& canvas, int x, int y, Colour colour) const;
    void stamp(Picture& canvas, const Picture& picture, int left, int top) const;
};

}  // namespace assetc
