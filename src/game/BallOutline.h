#pragma once

#include <array>

#include "core/Physics.h"

namespace vemo {

// The shape in which the ball is drawn: stretched along its motion, and squashed for a moment by an impact.
class BallOutline {
public:
    static constexpr int kCanvasSide = 16;  // pixels

    void passTime(float dt) { timeSinceImpact += dt; }

    // Once a drawn frame. The radius is in design points, the velocities are in m/s. Returns whether a corner
    // has moved.
    bool reshape(float radius, b2Vec2 velocity, b2Vec2 lastVelocity);

    std::array<Point, 24> corners;  // in pixels of the canvas

private:
    struct Deformation {
        bool operator==(const Deformation&) const = default;

        float angle = 0;  // degrees, anticlockwise from the right
        float along = 1;
        float across = 1;
    };

    struct Params {
        bool operator==(const Params&) const = default;

        float radius = 0;
        Deformation motion;
        Deformation impact;
    };

    static Deformation stretchAt(b2Vec2 velocity);
    static Point cornerAt(float degrees, const Params& params);
    Deformation squashAfter(b2Vec2 velocityChange);

    Params lastOutlineParams;
    b2Vec2 impactVector{0, 0};
    float impactWobble = 0;  // 0 to 1
    float timeSinceImpact = 0;
};

}  // namespace vemo
