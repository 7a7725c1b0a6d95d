#pragma once

#include <vector>

#include "engine/Geometry.h"
#include "engine/Image.h"

namespace engine {

// A part of a picture that has to be drawn.
struct InkPiece {
    Rect rect;  // pixels, from the image's top left corner
    bool opaque = false;

    bool operator==(const InkPiece&) const = default;
};

// Pieces that together cover every pixel of the area that is not wholly transparent, and little else. A piece
// is opaque only if its pixels and their neighbours within the area all are, so that neither filtering nor
// rounding at its edges can show a pixel of another kind. An area that is not whole pixels within the image
// gives one piece, the area itself, that is not opaque.
std::vector<InkPiece> findInk(const Image& image, const Rect& area);

}  // namespace engine
