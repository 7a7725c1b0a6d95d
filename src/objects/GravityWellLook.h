#pragma once

#include <array>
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

    // Both into the open canvas.
    void DrawStatic() const;
    void DrawActive(float dt);

    float radius() const { return radius_; }
    Size canvasSize() const;
    // Seconds until each pulse has taken the place of the next.
    float loopTime() const;
    // Seconds for which a frame of that loop shows.
    float frameTime() const;

private:
    void drawRings(bool reversed) const;
    void DrawDonut(float outer, float inner, Texture* texture) const;
    Point centre() const;

    float radius_;  // design points
    std::array<GravityWell_Pulse, 3> pulses_;
};

using GravityWellFrames = std::vector<Ref<RenderTexture>>;

// Drawn once for each radius, and kept for as long as the game runs. The static look is a single frame.
const GravityWellFrames& QB_LoadGravityWellActive(GravityWellLook look);
const GravityWellFrames& QB_LoadGravityWellStatic(const GravityWellLook& look);

}  // namespace vemo
