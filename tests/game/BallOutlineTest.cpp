/*
 * Feeds a ball's outline a velocity and the one before it, then measures the box around its
 * corners as a share of a round ball's. A fresh outline shows the shape for one pair of
 * velocities, and one that is kept shows how a squash lasts and fades.
 */
#include "game/BallOutline.h"

#include <algorithm>

#include "support/Matchers.h"

namespace vemo {
namespace {

constexpr float kRadius = 27;

// Width and height, as parts of those of a round ball.
Point extentOf(const BallOutline& outline) {
    // The projection picks the corners with the least and greatest x, not the numbers themselves.
    const auto [left, right] = std::ranges::minmax(outline.corners, {}, &Point::x);
    const auto [bottom, top] = std::ranges::minmax(outline.corners, {}, &Point::y);
    return Point{right.x - left.x, top.y - bottom.y} * kArtScale / (2 * kRadius);
}

TEST(BallOutline, StretchesAlongItsMotionAndSquashesAlongAnImpact) {
    struct Case {
        const char* name;
        b2Vec2 velocity, before;
        Point extent;
    };
    const Case cases[] = {
        {"slow", {5, 0}, {0, 0}, {1, 1}},
        {"rolling fast", {15, 0}, {15, 0}, {1.1f, 0.95f}},
        {"plunging", {0, -40}, {0, -40}, {0.9f, 1.2f}},
        {"landed", {0, 0}, {0, -15}, {1.1f, 0.8f}},
        {"stopped by a wall", {0, 0}, {10, 0}, {0.9f, 1.05f}},
    };
    for (const Case& test : cases) {
        // A new outline for each case, as a squash would still show in the next one.
        BallOutline outline;
        EXPECT_TRUE(outline.reshape(kRadius, test.velocity, test.before));
        EXPECT_THAT(extentOf(outline), IsNear(test.extent, 0.01f)) << test.name;
    }
}

TEST(BallOutline, ASquashOutlastsAWeakerOneAndThenComesToRest) {
    BallOutline outline;
    outline.reshape(kRadius, {0, 0}, {0, -15});
    // The impact at 8 comes from the side and alone would make the ball narrower. The stronger one
    // at 15 has to stay in force.
    outline.reshape(kRadius, {0, 0}, {8, 0});
    EXPECT_THAT(extentOf(outline), IsNear(Point{1.1f, 0.8f}, 0.01f));

    int lastRedraw = 0;
    for (int frame = 1; frame <= 60; ++frame) {
        outline.passTime(kFrameTime);
        // The result tells whether the outline changed, so this keeps the last frame that still
        // needed a redraw.
        if (outline.reshape(kRadius, {0, 0}, {0, 0})) lastRedraw = frame;
    }
    EXPECT_EQ(lastRedraw, 17);
    EXPECT_THAT(extentOf(outline), IsNear(Point{1, 1}, 0.01f));
}

}  // namespace
}  // namespace vemo
