#pragma once

#include <vector>

#include "core/Prelude.h"
#include "engine/RenderTexture.h"

namespace vemo {

// The pictures of all gravity wells of one radius, drawn ahead: textured rings at rest, and when active a
// loop in which thin pulses sink towards the centre.
class GravityWellLook {
public:
    // Drawn on first use, and kept for as long as the game runs.
    static const GravityWellLook& forRadius(float radius);

    explicit GravityWellLook(float radius);

    Texture* staticFrame() const { return staticFrame_->texture(); }
    Texture* activeFrame(float seconds) const;
    // Seconds until each pulse has taken the place of the next.
    float loopTime() const;

private:
    void DrawStatic() const;
    void DrawActive(float seconds) const;
    void drawRings(bool reversed) const;
    void DrawDonut(float outer, float inner, Texture* texture) const;
    void drawPulse(float share) const;
    Point onCircle(float share, int corner) const;

    float radius_;     // design points
    Size canvasSize_;  // pixels
    float frameTime_;  // seconds
    Ref<RenderTexture> staticFrame_;
    std::vector<Ref<RenderTexture>> activeFrames_;
};

}  // namespace vemo
