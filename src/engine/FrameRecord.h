#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/Damage.h"
#include "engine/DrawCall.h"
#include "engine/View.h"

namespace engine {

// The draw calls of a frame to the surface, as they wait for its end, and those of the last frame, with what
// changed between the two.
class FrameRecord {
public:
    // What changed since the last frame.
    struct Changes {
        Damage damage;
        std::size_t stillCalls;  // the first calls, drawn just as the last frame's were
    };

    // Takes the vertices, and leaves memory that earlier calls held in their place.
    void record(const Batch& batch, const Output& output, std::vector<Vertex>& vertices);
    std::vector<Call>& calls() { return frame_; }
    bool drawsFrom(const Texture* texture) const;

    // Where a target that a call shows changed between two of its drawings: boxes in texture coordinates,
    // or null where that is not known.
    using ChangedTexels =
        std::function<const std::vector<Rect>*(Texture& target, unsigned before, unsigned now)>;

    Changes changes(const View& view, const ChangedTexels& changedTexels = {}) const;

    // This frame's calls, seen in the view, become the last frame's.
    void keep(const View& view);
    // This frame's calls are dropped, and there is no last frame to compare the next one with.
    void drop();
    void forgetLastFrame() { lastFrameKept_ = false; }

private:
    static bool addChangedTexels(const Call& before, const Call& now, std::size_t at,
                                 const std::vector<Rect>& texels, const View& view, Damage& damage);
    static void addStillQuadsOnTexelEdges(const Call& before, const Call& now, std::size_t paired,
                                          const View& view, Damage& damage);
    void recycle(std::vector<Call>& calls);

    std::vector<Call> frame_;
    std::vector<Call> lastFrame_;
    bool lastFrameKept_ = false;
    View lastView_;
    std::vector<std::vector<Vertex>> spareVertices_;
};

}  // namespace engine
