#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "engine/DrawCall.h"
#include "engine/View.h"

namespace engine {

// The shapes of a draw call as the renderer lays them out: a quad is six corners, two triangles that share
// the diagonal from its bottom right to its top left corner.

// Whether these six corners are a quad as the renderer lays it out, in one colour and with its edges
// upright, though perhaps turned by a right angle, so that any part of it is a quad too.
bool isUprightQuad(std::span<const Vertex> corners);

// Calls visit(at, count, upright) for each shape of the corners, in their order: an upright quad wherever six
// corners, as quads are laid out, make one, and a triangle elsewhere.
template <typename Visit>
void forEachShape(const std::vector<Vertex>& corners, Visit&& visit) {
    const bool inQuads = corners.size() % 6 == 0;
    for (std::size_t at = 0; at + 3 <= corners.size();) {
        const bool quad =
            inQuads && at % 6 == 0 && isUprightQuad(std::span<const Vertex>(corners.data() + at, 6));
        const std::size_t count = quad ? 6 : 3;
        visit(at, count, quad);
        at += count;
    }
}

// A white quad over all of a view of this many points, that shows the whole of a copy of the surface (whose
// row 0 is its bottom) where it was taken.
std::array<Vertex, 6> wholeViewQuad(Size points);

// The smallest upright rectangle around the corners.
Rect around(std::span<const Vertex> corners);

// Adds the part of an upright quad within the box, laid out the same way, if there is any.
bool cropQuad(std::span<const Vertex> quad, const Rect& box, std::vector<Vertex>& into);

// Where an upright quad shows the texels within the box, which is in texture coordinates: the box may lie
// partly or wholly beyond the quad, which is then taken to go on as it runs.
Rect pointsShowing(std::span<const Vertex> quad, const Rect& texels);

// Whether two upright quads show the texture in the same place and way, one perhaps cut otherwise than the
// other: the same texel lands on the same point in both, as near as a texel's edge is ever doubted.
bool showTexelsAlike(std::span<const Vertex> a, std::span<const Vertex> b, Size textureSize);

// Whether cutting the quad of the call to a box might show other texels on the view's surface than drawing
// it whole. Where a texel's edge (or, filtered, a step of the weights of its neighbours) meets the centre of
// a pixel, the rounding of the corners decides between the two, and the corners of a part are not those of
// the whole.
bool mayTexelsFallOtherwise(const Call& call, std::span<const Vertex> quad, const View& view);

}  // namespace engine
