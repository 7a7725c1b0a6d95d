/*
 * Throws the ball at tractor beams and follows it along their points while the finger is down. The
 * tests wait for the ball to come near chosen places in order, then check its velocity, its
 * damping and whether the beam's joint is gone.
 */
#include "support/TestLevel.h"

namespace vemo {
namespace {

std::string withBeam(const std::string& points) {
    return "general; size 2000 2000; start 100 1900; done; tractorbeam;" + points + "; done;";
}

bool passes(TestLevel& level, Point place) {
    // A radius of 35 points catches a moving ball without asking for an exact frame.
    return level.runUntil([&] { return (level.ballPosition() - place).length() < 35; });
}

TEST(TractorBeam, CarriesTheBallRoundACornerAndDropsItAtTheEnd) {
    // The doubled point is a segment of no length.
    TestLevel level(withBeam("point 300 600; point 800 600; point 800 600; point 800 1000"));
    const TractorBeam& beam = *level.layer().tractorBeams[0];
    level.throwBall({400, 700});
    level.down();

    ASSERT_TRUE(passes(level, {700, 600}));
    // The beam carries the ball at 200 points a second along the segment it is on.
    EXPECT_THAT(level.ballVelocity(), IsNear(Point{toMetres(200), 0}, 0.1f));
    EXPECT_NEAR(level.ballPosition().y, 600, 0.5);
    ASSERT_TRUE(passes(level, {800, 900}));
    EXPECT_THAT(level.ballVelocity(), IsNear(Point{0, toMetres(200)}, 0.1f));

    // The joint goes away once the ball is past the last point, about 25 points beyond it.
    ASSERT_TRUE(level.runUntil([&] { return !beam.joint; }));
    EXPECT_THAT(level.ballPosition(), IsNear(Point{800, 1025}, 10));
}

TEST(TractorBeam, CirclesALoopUntilTheFingerLifts) {
    TestLevel level(withBeam("point 500 500; point 900 500; point 900 900; point 500 900; point 500 500"));
    level.throwBall({600, 500});
    // The damping is noted before the beam sets it to 0, to be compared after the release.
    const float damping = level.ball()->GetLinearDamping();
    level.down();
    for (int lap = 0; lap < 2; ++lap) {
        // The sides are awaited in the order of the points, so a ball going the other way round
        // would take far longer.
        for (const Point side : {Point{900, 700}, {700, 900}, {500, 700}, {700, 500}}) {
            ASSERT_TRUE(passes(level, side));
        }
    }
    EXPECT_EQ(level.ball()->GetLinearDamping(), 0);

    level.up();
    level.frames(30);
    EXPECT_EQ(level.ball()->GetLinearDamping(), damping);
    // Half a second of falling, while the speed along the lower side is mostly kept.
    EXPECT_LT(level.ballVelocity().y, -4);
    EXPECT_GT(level.ballVelocity().x, 5);
    EXPECT_EQ(level.layer().tractorBeams[0]->fade, 0);
}

TEST(TractorBeam, LetsTheBallFallThroughWhileOff) {
    TestLevel level(withBeam("point 300 600; point 800 600"));
    level.throwBall({400, 700});
    ASSERT_TRUE(passes(level, {400, 400}));
    EXPECT_EQ(level.ballPosition().x, 400);
}

TEST(TractorBeam, TakesTheBallFromAGravityWellOnlyWhileOn) {
    TestLevel level(withBeam("point 500 600; point 1500 600") +
                    "gravitywell; position 600 600; radius 200; forcenormal 30; forceactive 30;"
                    "velocitymin 8; velocitymax 8; done");
    const GravityWell& well = *level.layer().gravityWells[0];
    level.throwBall({600, 680}, {8, 0});
    // This is the value from before the well took the ball. Neither the well nor the beam may
    // leave another one behind.
    const float damping = level.ball()->GetLinearDamping();
    level.frames(120);
    ASSERT_TRUE(well.heldBall);

    level.down();
    // This place is well outside the well's radius of 200.
    ASSERT_TRUE(passes(level, {1300, 600}));
    EXPECT_FALSE(well.heldBall);
    level.up();
    level.frames();
    EXPECT_EQ(level.ball()->GetLinearDamping(), damping);
}

TEST(TractorBeam, WithoutASegmentIsLeftOut) {
    // A beam needs two points that differ.
    for (const char* points : {"width 50", "point 5 5", "point 5 5; point 5 5"}) {
        EXPECT_THAT(TestLevel(withBeam(points)).layer().tractorBeams, testing::IsEmpty()) << points;
    }
}

}  // namespace
}  // namespace vemo
