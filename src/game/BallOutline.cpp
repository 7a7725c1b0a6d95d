/*
 * Computes the corners of the ball's outline from its radius, its velocity and its last strong
 * change of velocity. The stretch follows from the current velocity alone, while the squash is
 * remembered between calls of reshape and fades with the time that passTime adds up.
 */
#include "game/BallOutline.h"

#include <algorithm>

#include "objects/Canvas.h"

namespace vemo {
namespace {

// Metres a second.
constexpr float kGentleSpeed = 5;
// Counted from kGentleSpeed: the squash is full at a change of 15 m/s, the stretch at 25 m/s.
constexpr float kFullSquashAbove = 10;
constexpr float kFullStretchAbove = 20;

constexpr float kMostAlong = 0.2f;
constexpr float kMostAcross = 0.1f;
constexpr float kImpactWobbleDecay = 0.4f;

float strengthOf(b2Vec2 velocity, float fullAbove) {
    return std::clamp((velocity.Length() - kGentleSpeed) / fullAbove, 0.0f, 1.0f);
}

float directionOf(b2Vec2 v) {
    return toDegrees(std::atan2(v.y, v.x));
}

}  // namespace

bool BallOutline::reshape(float radius, b2Vec2 velocity, b2Vec2 lastVelocity) {
    const Params params{radius, stretchAt(velocity), squashAfter(velocity - lastVelocity)};
    if (params == lastOutlineParams) return false;
    lastOutlineParams = params;

    const auto before = corners;
    const float degreesApart = 360.0f / static_cast<float>(corners.size());
    for (std::size_t i = 0; i < corners.size(); ++i) {
        corners[i] = cornerAt(degreesApart * static_cast<float>(i), params);
    }
    return corners != before;
}

BallOutline::Deformation BallOutline::stretchAt(b2Vec2 velocity) {
    const float strength = strengthOf(velocity, kFullStretchAbove);
    return {directionOf(velocity), 1 + kMostAlong * strength, 1 - kMostAcross * strength};
}

BallOutline::Deformation BallOutline::squashAfter(b2Vec2 velocityChange) {
    const float strength = strengthOf(velocityChange, kFullSquashAbove);
    if (strength > impactWobble) {
        impactWobble = strength;
        impactVector = velocityChange;
        timeSinceImpact = 0;
    }

    // The loss grows with the time since the impact and comes off the already reduced value. At 60
    // calls a second a wobble of 1 first loses 0.007, and is gone after 17 such losses.
    impactWobble = std::max(impactWobble - kImpactWobbleDecay * timeSinceImpact, 0.0f);
    if (impactWobble == 0) return {};
    return {directionOf(impactVector), 1 - kMostAlong * impactWobble, 1 + kMostAcross * impactWobble};
}

Point BallOutline::cornerAt(float degrees, const Params& params) {
    const auto& [radius, motion, impact] = params;
    Point p = onUnitCircle(degrees) * (radius / kArtScale);
    // Both scalings treat y as the deformation's axis. The impact's angle cancels out over the two
    // turns, leaving 90 - motion.angle, so motion straight up needs no turn.
    p = rotatePoint(Point{p.x * motion.across, p.y * motion.along}, impact.angle - motion.angle);
    p = rotatePoint(Point{p.x * impact.across, p.y * impact.along}, 90 - impact.angle);

    constexpr float kMiddle = kCanvasSide / 2.0f;
    return snappedCorner(p + Point{kMiddle, kMiddle});
}

}  // namespace vemo
