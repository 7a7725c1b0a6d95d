/*
 * Drops balls into the sea of a wide level and watches the splashes, the ball's speed and the
 * extent of the water sprite. Splashes are told from other nodes on the front sheet by their depth
 * and by still being visible.
 */
#include "engine/Audio.h"
#include "support/TestLevel.h"

namespace vemo {
namespace {

constexpr char kSea[] = "general; size 3000 900; start 2700 800; bg sea 0 64 1; done";
constexpr float kWaterLine = 114;
constexpr int kSplashZ = 200;

std::vector<Point> splashes(const TestLevel& level) {
    std::vector<Point> places;
    for (const Node* node : level.layer().frontSheet->children()) {
        if (node->z() == kSplashZ && node->opacity() > 0) places.push_back(node->position());
    }
    return places;
}

TEST(Water, SplashesWhereverTheBallEntersAndDoesNotSlowIt) {
    TestLevel level(kSea, "upthehills");
    for (const float x : {2900.0f, 40.0f}) {
        level.throwBall({x, 200}, {0, -3});
        ASSERT_TRUE(level.runUntil([&] { return !splashes(level).empty(); }));
        EXPECT_THAT(splashes(level), testing::ElementsAre(Point{x, kWaterLine}));
        EXPECT_NEAR(level.ballPosition().y, kWaterLine + 15, 10);
        EXPECT_EQ(audio().lastEffect(), "sound-ballinwater.ogg");

        // Gravity must go on speeding up the fall under water, so the downward velocity has to
        // grow by more than 0.5 in five frames.
        const float entering = level.ballVelocity().y;
        level.frames(5);
        EXPECT_LT(level.ballVelocity().y, entering - 0.5f);

        // Lifts the ball out and lets the splash fade; a leftover would end the next pass's wait
        // at once.
        level.throwBall({x, 800});
        level.frames(65);
        EXPECT_THAT(splashes(level), testing::IsEmpty());
    }
}

TEST(Water, SpansTheViewWhereverTheCameraIs) {
    TestLevel level(kSea, "upthehills");
    // Both ends and the middle of the 3000 point level, with a second each for the camera to catch
    // up.
    for (const float x : {2900.0f, 1500.0f, 100.0f}) {
        level.throwBall({x, 800});
        level.frames(60);
        const Rect sea = level.layer().water->fillNode->sprite->boundingBox();
        EXPECT_LE(sea.x, level.layer().camera().x);
        EXPECT_GE(sea.maxX(), level.layer().camera().x + ScreenSize(true).width);
        EXPECT_EQ(sea.maxY(), kWaterLine);
    }
}

TEST(Water, IsOnlyFoundInTheHills) {
    // The level text still asks for a sea, so it is the world name that decides.
    EXPECT_FALSE(TestLevel(kSea, "inorbit").layer().water);
}

}  // namespace
}  // namespace vemo
