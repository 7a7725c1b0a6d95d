#pragma once

#include <array>
#include <memory>
#include <vector>

#include "core/Prelude.h"
#include "engine/RenderTexture.h"

namespace vemo {

// A thin ring that sinks from a well's rim towards its centre, and starts over.
struct GravityWell_Pulse {
    static constexpr float kSpeed = 50;  // design points a second

    // Moves on, and draws itself around that pixel.
    void visit(float dt, Point centre);

    float radius;  // design points
    float maxRadius;
};

// Paints a gravity well of one radius: textured rings at rest, and when active a loop of pulses over them.
class GravityWellLook {
public:
    explicit GravityWellLook(float radius);

    // All into the open canvas.
    void DrawStatic() const;
    void drawRings(bool reversed) const;
    // `rings` is a canvas that holds them reversed.
    void DrawActive(float dt, Texture* rings);

    float radius() const { return radius_; }
    Size canvasSize() const;
    // Design points that a pulse travels until it has taken the place of the next.
    float loopLength() const;
    // Seconds for which a frame of that loop shows: a sixtieth, but longer for a huge well.
    float frameTime() const;
    std::size_t frameCount() const;

    // Animation time that has gone round the loop is taken back to its start.
    float wrapped(float seconds) const;
    // The frame that shows after so many seconds of the loop.
    std::size_t frameAt(float seconds) const;

private:
    void DrawDonut(float outer, float inner, Texture* texture) const;
    Point centre() const;

    float radius_;  // design points
    std::array<GravityWell_Pulse, 3> pulses_;
};

// The pictures that all wells of one radius share. Each is drawn once, when it is first asked for.
struct GravityWell_Cache {
    // Kept for later levels too, until so many radii have been asked for that the memory is needed.
    static std::shared_ptr<GravityWell_Cache> of(float radius);

    GravityWellLook look;  // its pulses are where the last of the active frames shows them
    Ref<RenderTexture> activeRings;
    std::vector<Ref<RenderTexture>> activeFrames;
    Ref<RenderTexture> staticFrame;
};

// Beyond the end of the loop it is the last frame.
Texture* QB_LoadGravityWellActive(GravityWell_Cache& cache, std::size_t frame);
Texture* QB_LoadGravityWellStatic(GravityWell_Cache& cache);

}  // namespace vemo
