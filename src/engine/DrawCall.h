#pragma once

#include <vector>

#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/Texture.h"

namespace engine {

// A corner of a triangle, as GL is handed it: in the output's points, with a texture coordinate (1 is the
// texture's size).
struct Vertex {
    Point position;
    Point coordinate;
    Color color;

    bool operator==(const Vertex&) const = default;
};

// What a run of vertices must share to go in one draw call.
struct Batch {
    Ref<Texture> texture;
    Blend blend = Blend::Premultiplied;
    bool untinted = true;  // every vertex white so far, so that the texels can be taken as they are
};

// Where and how pixels land.
struct Output {
    Texture* target = nullptr;  // null for the surface
    bool alphaOnly = false;
    bool clipped = false;
    Rect clip;  // in points of the output

    bool operator==(const Output&) const = default;
};

// A draw call to the surface, as it waits for the end of the frame and is then compared with the next.
struct Call {
    Batch batch;
    Output output;
    std::vector<Vertex> vertices;
    // What else decides its pixels.
    unsigned drawings = 0;
    bool smooth = false;
    bool repeat = false;

    bool drawsLike(const Call& other) const {
        return drawsLikeButForItsTarget(other) && drawings == other.drawings;
    }
    // Alike, though the target that it shows may have been drawn anew.
    bool drawsLikeButForItsTarget(const Call& other) const {
        return batch.texture == other.batch.texture && batch.blend == other.batch.blend &&
               batch.untinted == other.batch.untinted && output == other.output && smooth == other.smooth &&
               repeat == other.repeat;
    }
};

}  // namespace engine
