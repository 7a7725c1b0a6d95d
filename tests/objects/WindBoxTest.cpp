/*
 * Places a ball in a 600 x 400 wind box centred on (1000, 1000), without gravity, so that the wind
 * alone moves it. Direction is measured as acceleration through pushOnBall, while the rise and
 * fall of the wind is read from the box's speed. Keys given to withWind come after the defaults
 * and can override them.
 */
#include "support/TestLevel.h"

namespace vemo {
namespace {

std::string withWind(const std::string& keys) {
    return "general; size 2000 2000; start 100 1900; gravity 0 0; done;"
           "wind; position 1000 1000; size 600 400;" +
           keys + "; done";
}

// In m/s², from rest in the middle of the box.
Point pushOnBall(TestLevel& level) {
    level.throwBall({1000, 1000});
    // Lets the throw take effect first, so that the difference below holds a single frame of wind.
    level.frames(2);
    const Point before = level.ballVelocity();
    level.frames();
    return (level.ballVelocity() - before) / kFrameTime;
}

TEST(WindBox, BlowsTheWayTheBoxAndTheWindWithinItAreTurned) {
    // Angles run clockwise and the two rotations add up: 90 blows down, and 135 + 135 = 270 blows
    // up.
    const std::pair<std::string, Point> cases[] = {
        {"speednormal 10", {10, 0}},
        {"speednormal -10", {-10, 0}},
        {"speednormal 10; internalrotation 90", {0, -10}},
        {"speednormal 10; rotation 135; internalrotation 135", {0, 10}},
    };
    for (const auto& [keys, push] : cases) {
        TestLevel level(withWind(keys));
        EXPECT_THAT(pushOnBall(level), IsNear(push, 0.2f)) << keys;
    }
}

TEST(WindBox, TurnsItsWindButNotItsBox) {
    TestLevel level(withWind("speednormal 10; rotatesec 30"));
    // With the three frames inside pushOnBall this makes 180, or 3 s at 30 degrees a second: a
    // quarter turn, so the wind blows down.
    level.frames(177);
    EXPECT_THAT(pushOnBall(level), IsNear(Point{0, -10}, 0.5f));
    EXPECT_EQ(level.layer().windBoxes[0]->container->rotation(), 0);
}

TEST(WindBox, RisesWhileHeldAndPushesOnlyInsideTheBox) {
    TestLevel level(withWind("speedactive 10; morphtime 0.1"));
    const WindBox& wind = *level.layer().windBoxes[0];
    level.throwBall({1000, 1000});
    level.frames(60);
    EXPECT_EQ(level.ballPosition(), (Point{1000, 1000}));

    level.down();
    level.frames(3);
    // Half of the 0.1 s morph time, which is 6 frames, has passed, so the speed is half of 10.
    EXPECT_NEAR(wind.speed, 5, 0.01);
    // The box ends at x = 1300; at 1340 the whole ball is outside, where it should slow down
    // instead of being pushed.
    ASSERT_TRUE(level.runUntil([&] { return level.ballPosition().x > 1340; }));
    const float leavingSpeed = level.ballVelocity().x;
    level.frames(5);
    EXPECT_LT(level.ballVelocity().x, leavingSpeed);

    level.up();
    level.frames(7);
    EXPECT_EQ(wind.speed, 0);
}

TEST(WindBox, WithoutAMorphTimeChangesAtOnce) {
    TestLevel level(withWind("speedactive 10; morphtime 0"));
    level.tap();
    level.down();
    // One frame must be enough for the full speed.
    level.frames();
    EXPECT_EQ(level.layer().windBoxes[0]->speed, 10);
}

TEST(WindBox, KeepsItsStreaksComingAndShowsThemOnlyInsideTheBox) {
    for (const char* direction : {"0", "135", "290"}) {
        TestLevel level(withWind(std::string("size 300 200; speednormal 40; internalrotation ") + direction));
        level.frames(600);
        const auto& streaks = level.layer().windBoxes[0]->container->children();
        ASSERT_EQ(streaks.size(), 16u);
        const auto shows = [](const Node* streak) { return streak->opacity() > 0; };
        EXPECT_GE(std::ranges::count_if(streaks, shows), 4) << direction;
        for (const Node* streak : streaks) {
            // Streaks are placed in the container's own coordinates, whose origin is a corner of
            // the box, so the visible area is the same for any wind direction.
            EXPECT_TRUE(!shows(streak) || (Rect{0, 0, 300, 200}.contains(streak->position()))) << direction;
        }
    }
}

}  // namespace
}  // namespace vemo
