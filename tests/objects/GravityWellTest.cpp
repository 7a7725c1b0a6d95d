/*
 * Drops a ball into a gravity well and follows how the well catches it, carries it round and lets
 * it go, then checks the pictures that the well is drawn with. Most of the play tests start from
 * withWell(), whose well sits in the middle of the screen, and read the outcome through wellOf()
 * or from the ball itself. The tests of the look need no level: they ask GravityWell_Cache for a
 * radius, but a TestEngine has to exist first.
 */
#include "engine/Renderer.h"
#include "objects/OneScreen.h"
#include "support/TestEngine.h"

namespace vemo {
namespace {

// The ball falls into the right half of the well. At 8 m/s its force makes a circle of about 100 points.
std::string withWell(const std::string& keys = "") {
    // The extra keys come last so that they can replace those before them: with "forceactive 0"
    // the well ends up without force although 20 was given first.
    return oneScreen("580 480", section("gravitywell",
                                        "position 480 320; radius 150; forceactive 20; "
                                        "velocitymin 8; velocitymax 8; " +
                                            keys));
}

GravityWell& wellOf(const TestLevel& level) {
    return *level.layer().gravityWells.at(0);
}

TEST(GravityWell, LetsTheBallFallThroughWithoutAFinger) {
    TestLevel level(withWell());
    level.run("tap\n frames 100");
    // Exactly 580, as an idle well must not pull sideways at all. The well reaches down to 320 -
    // 150 = 170, so below 150 the ball has left it.
    EXPECT_EQ(level.ballPosition().x, 580);
    EXPECT_LT(level.ballPosition().y, 150);
}

TEST(GravityWell, SwingsTheBallRoundWhileHeldAndLetsItFly) {
    TestLevel level(withWell());
    const b2Body* ball = level.ball();
    // The first 55 frames let the ball fall into the well, and the next 60 let its orbit settle
    // before it is measured.
    level.run("tap\n frames 55\n down\n frames 60");

    float turned = 0;
    for (int frame = 0; frame < 300; ++frame) {
        const float before = GetRotationBetweenPoints(level.ballPosition(), kDesignCenter);
        level.frames();
        // The angle jumps by 360 where it wraps, and remainder() takes that out: a step from 179
        // to -179 is -358 and counts as 2.
        turned +=
            std::remainder(GetRotationBetweenPoints(level.ballPosition(), kDesignCenter) - before, 360.0f);
        ASSERT_THAT(level.ballPosition(), IsNear(kDesignCenter, 150));
    }
    // At 8 m/s, or 256 points a second, the ball covers 1280 points in the 5 seconds. On a circle
    // with a radius of 100 that is about 730 degrees.
    EXPECT_GT(turned, 600);
    EXPECT_NEAR(level.ballVelocity().length(), 8, 0.5f);
    EXPECT_EQ(ball->GetLinearDamping(), 0);

    const Point atRelease = level.ballVelocity();
    level.run("up\n frames 12");
    // Twelve frames are a fifth of a second, in which gravity adds -9.81 / 5 to the speed. The
    // drag of 0.3 is back as well and takes about 8 * 0.3 / 5 = 0.5, which the tolerance has to
    // cover.
    EXPECT_THAT(level.ballVelocity(), IsNear(atRelease + Point{0, -9.81f / 5}, 0.8f));
    EXPECT_EQ(ball->GetLinearDamping(), 0.3f);
}

TEST(GravityWell, OneThatPullsAtRestLetsGoUnderAFinger) {
    // The morphtime of 0 makes the change of force immediate, so a single frame after the finger
    // comes down is enough to see the ball let go.
    TestLevel level(withWell("forcenormal 20; forceactive 0; morphtime 0"));
    level.run("tap\n frames 120");
    EXPECT_TRUE(wellOf(level).heldBall);
    EXPECT_EQ(wellOf(level).activity, 1);
    level.run("down\n frames 1");
    EXPECT_FALSE(wellOf(level).heldBall);
    EXPECT_EQ(wellOf(level).activity, 0);
}

// The hole lies on the ball's orbit, so the ball soon reaches it.
TEST(GravityWell, KeepsTheBallFromAHoleWithinItUntilTheFingerMakesItLetGo) {
    TestLevel level(section("general", "size 960 640; start 580 480; finish 480 220") +
                    section("gravitywell",
                            "position 480 320; radius 150; forcenormal 20; forceactive 0; "
                            "morphtime 0; velocitymin 8; velocitymax 8"));
    level.run("tap\n frames 600");
    // The ball is in the hole and held by the well at the same time, and the hold wins. The level
    // is won once the finger takes the well's force to 0.
    EXPECT_TRUE(level.layer().ballInHole);
    EXPECT_EQ(wellOf(level).heldBall, level.ball());
    EXPECT_FALSE(level.state<bool>("won"));

    level.run("down\n until won true 300");
}

TEST(GravityWell, WithoutAnyForceLooksInactive) {
    TestLevel level(withWell("forceactive 0"));
    level.run("tap\n down\n frames 30");
    EXPECT_EQ(wellOf(level).activity, 0);
}

TEST(GravityWell, TheBallGetsItsDragBackFromWellsThatOverlap) {
    // While held, the ball has no drag. A second well that took this 0 for the ball's own drag and
    // put it back last would leave the ball without any.
    TestLevel level(withWell() + section("gravitywell", "position 480 300; radius 150"));
    level.run("tap\n frames 55\n down\n frames 20");
    EXPECT_EQ(level.ball()->GetLinearDamping(), 0);
    level.run("up\n frames 10");
    EXPECT_EQ(level.ball()->GetLinearDamping(), 0.3f);
}

TEST(GravityWell, IsLeftOutWhenItsRadiusMakesNoSense) {
    std::string wells;
    // The first three are refused. A radius of 1 or 2000 is unusual but valid, which makes two
    // wells.
    for (const char* radius : {"radius -50", "radius 0", "radius 900000", "radius 1", "radius 2000"}) {
        wells += section("gravitywell", radius);
    }
    TestLevel level(oneScreen("50 600", wells));
    level.run("tap\n down\n frames 30");
    EXPECT_EQ(level.layer().gravityWells.size(), 2u);
}

TEST(GravityWellLook, FillsItsCircleAtAnyRadiusAndPulses) {
    const TestEngine engine({.size = {64, 64}, .drawing = true});
    for (const auto& [radius, frames] : {std::pair{10.0f, 5u}, {57.0f, 24u}, {100.0f, 41u}, {250.0f, 102u}}) {
        SCOPED_TRACE(radius);
        const std::shared_ptr<GravityWell_Cache> cache = GravityWell_Cache::of(radius);
        EXPECT_EQ(cache, GravityWell_Cache::of(radius));
        // Fills activeFrames, so it has to run before they are counted.
        QB_LoadGravityWellActive(*cache, 1000);
        const auto& active = cache->activeFrames;
        ASSERT_EQ(active.size(), frames);

        const Image rings = renderer().readTarget(QB_LoadGravityWellStatic(*cache));
        // The picture is drawn at a quarter of the size with a margin of 6 pixels, so its centre
        // is at radius / 4 + 6 on both axes.
        const float centre = radius / 4 + 6;
        for (int y = 0; y < rings.height; ++y) {
            for (int x = 0; x < rings.width; ++x) {
                const float fromRim =
                    std::hypot(x + 0.5f - centre, rings.height - y - 0.5f - centre) - radius / 4;
                // Inside the rim each pixel must have some alpha and outside it none. Within half
                // a pixel of the rim either is accepted. Rows count from the top, hence the
                // flipped y above.
                ASSERT_TRUE(std::abs(fromRim) < 0.5f || (rings.at(x, y).a > 0) == (fromRim < 0))
                    << x << ", " << y;
            }
        }
        EXPECT_NE(renderer().readTarget(active.front()->texture()).pixels,
                  renderer().readTarget(active[frames / 2]->texture()).pixels);
    }
}

// A pulse moves 5/6 of a point in a sixtieth of a second, and the loop is a third of the radius long.
TEST(GravityWellLook, HasAFrameForEverySixtiethOfItsLoop) {
    const TestEngine engine;
    // The counts fit a loop of 0.34 of the radius, rounded up to whole frames: 0.34 * 100 / (5 /
    // 6) is 40.8 and gives 41, and a radius of 600 gives 244.8 and so 245.
    const std::pair<float, std::size_t> cases[] = {
        {10, 5}, {57, 24}, {100, 41}, {250, 102}, {340, 139}, {440, 180}, {600, 245},
    };
    for (const auto& [radius, frames] : cases) {
        EXPECT_EQ(GravityWell_Cache::of(radius)->look.frameCount(), frames) << radius;
        EXPECT_EQ(GravityWell_Cache::of(radius)->look.frameTime(), kFrameTime) << radius;
    }
    // Larger ones keep to the memory of the largest that has them all.
    const GravityWellLook huge(2000);
    EXPECT_GE(huge.frameCount(), 1u);
    // A radius of 600 has 245 frames of 2 * (600 / 4 + 6) = 312 pixels a side, and a larger well
    // may not use more pixels than that in all.
    EXPECT_LE(huge.frameCount() * huge.canvasSize().width * huge.canvasSize().height, 245 * 312 * 312);
}

// Over two rounds of its loop, with the odd frame held twice where the clock's rounding falls short.
TEST(GravityWell, ShowsTheNextFrameEverySixtiethOfASecond) {
    for (const auto& [radius, frames] : {std::pair{340, 139}, {440, 180}, {600, 245}}) {
        SCOPED_TRACE(radius);
        // The forcenormal of 10 makes the well pulse without a finger.
        TestLevel level(oneScreen(
            "50 600",
            section("gravitywell", "position 480 320; forcenormal 10; radius " + std::to_string(radius))));
        const Sprite* rings = dataOf(wellOf(level).sensorFixture->GetBody())->sprites.at(1);
        std::set<const Texture*> shown;
        int held = 0;
        for (int frame = 0; frame < 2 * frames; ++frame) {
            const Texture* before = rings->texture();
            level.frames();
            held += rings->texture() == before;
            shown.insert(rings->texture());
        }
        // A skipped frame would be missing from the set in both rounds only if it were skipped
        // twice, so the limit on held frames below is needed too.
        EXPECT_EQ(shown.size(), frames);
        EXPECT_LE(held, 2);
    }
}

TEST(GravityWellLook, PicturesThatNoWellUsesMakeWayForNewOnes) {
    const TestEngine engine;
    // The returned pointer is gone at the end of this line, so it is the cache itself that keeps
    // the pictures alive for the next check.
    const std::weak_ptr<GravityWell_Cache> unused = GravityWell_Cache::of(200);
    EXPECT_FALSE(unused.expired());
    for (const float radius : {300.0f, 320.0f, 440.0f}) GravityWell_Cache::of(radius);
    EXPECT_TRUE(unused.expired());
}

}  // namespace
}  // namespace vemo
