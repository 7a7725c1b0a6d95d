/*
 * Puts a ball on a whale and checks how it is carried, launched and caught again. The whale swims
 * between two stops, or bobs on the spot if its keys give no usable course, and mostly the ball's
 * position shows where it is.
 */
#include "objects/OneScreen.h"

namespace vemo {
namespace {

// Two seconds each way.
const std::string kSwim = "movespeed 200; moveone 300 400; movetwo 700 400; ";

std::string withWhale(const std::string& keys) {
    return oneScreen("300 400", section("whale", keys));
}

Sprite& whaleOf(const TestLevel& level) {
    return *level.layer().levelWhale->whaleSprite;
}

TEST(Whale, CarriesTheBallToAndFroFacingItsWay) {
    TestLevel level(withWhale(kSwim));
    // One way is 400 points at 200 a second, or 120 frames. Frames 115 and 235 fall just before
    // the turns, while the whale still faces the way it came.
    level.frames(115);
    EXPECT_THAT(level.ballPosition(), IsNear(Point{700, 400}, 3));
    EXPECT_TRUE(whaleOf(level).isFlippedX());
    level.frames(120);
    EXPECT_THAT(level.ballPosition(), IsNear(Point{300, 400}, 3));
    EXPECT_FALSE(whaleOf(level).isFlippedX());
}

TEST(Whale, WaitsWhileTheGameIsPaused) {
    TestLevel level(withWhale(kSwim));
    level.frames(60);
    const Point before = whaleOf(level).position();
    level.layer().pause(false);
    level.frames(30);
    EXPECT_EQ(whaleOf(level).position(), before);
    level.layer().resume();
    // The whale must go on from where it stopped, not jump to where it would have been.
    level.frames(10);
    EXPECT_GT(level.ballPosition().x, before.x + 30);
}

TEST(Whale, BobsWhenItHasNowhereToSwim) {
    // Later keys override those in kSwim. The courses fail for different reasons: no stops, no
    // sideways distance, a negative speed, and a trip too short to take any time.
    for (const std::string& keys : {std::string(), kSwim + "movetwo 300 100", kSwim + "movespeed -5",
                                    kSwim + "movetwo 300.001 400; movespeed 900000"}) {
        SCOPED_TRACE(keys);
        TestLevel level(withWhale(keys));
        level.frames(90);
        EXPECT_THAT(level.ballPosition(), IsNear(Point{300, 384}, 1));
        level.frames(90);
        EXPECT_THAT(level.ballPosition(), IsNear(Point{300, 400}, 1));
    }
}

TEST(Whale, LaunchesTheBallAndSinksOnItsCourse) {
    TestLevel level(withWhale(kSwim + "force -2 14"));
    level.tap();
    EXPECT_EQ(level.ballVelocity(), (Point{-2, 14}));

    // About half way across, so some 200 points remain to the second stop, while the whale sinks 2
    // points a frame.
    level.frames(62);
    const Point before = whaleOf(level).position();
    level.frames(30);
    const Point moved = whaleOf(level).position() - before;
    EXPECT_THAT(moved, IsNear(Point{200, -60}, 25));
    EXPECT_NEAR(moved.y, -60, 1);
}

TEST(Whale, BouncesABallThatComesBack) {
    TestLevel level(withWhale("force 0 5"));
    level.run("tap\n frames 40");
    ASSERT_LT(level.ballVelocity().y, 0);
    level.frames(80);
    // Without a bounce the falling ball would be far below the whale's height of 400 by now.
    EXPECT_GT(level.ballPosition().y, 330);
}

}  // namespace
}  // namespace vemo
