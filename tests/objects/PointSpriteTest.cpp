/*
 * Checks how stars move, and how they are taken by the ball or run out of time. The movement tests
 * go through route(), which steps a star by hand in the editor and records where it is after equal
 * stretches of time. The others play the level frame by frame and read the star list, the star
 * count, the last sound or the drawn countdown bar.
 */
#include "engine/Audio.h"
#include "objects/OneScreen.h"

namespace vemo {
namespace {

// The ball hangs in a corner, out of the star's way.
std::string withStar(const std::string& keys) {
    return oneScreen("50 600", section("point", "position 400 300; " + keys), "0 0");
}

Point placeOf(const PointSprite* star) {
    return positionOf(star->fixture->GetBody());
}

// Where the star is after each of so many equal stretches of time.
std::vector<Point> route(const std::string& keys, float seconds, std::size_t stretches) {
    constexpr int kSteps = 50;
    TestLevel level(withStar(keys));
    // The editor leaves the star at its start.
    level.edit({level.state<std::string>("world"), TestLevel::kNumber});
    // The star is looked up after edit(), which loads the level anew.
    PointSprite* star = level.layer().pointSprites.at(0);
    std::vector<Point> places;
    while (places.size() < stretches) {
        // No frames run here, so these calls alone move the star, and the time that passes is
        // exact.
        for (int step = 0; step < kSteps; ++step) star->_movepoint(seconds / kSteps);
        places.push_back(placeOf(star));
    }
    return places;
}

TEST(Star, BobsEightPointsUpAndDown) {
    // Two hundred stretches of 0.02 s make 4 s, sampled finely enough to catch both ends of the
    // bob.
    const std::vector<Point> places = route("", 0.02f, 200);
    const auto [lowest, highest] = std::ranges::minmax(places, {}, &Point::y);
    EXPECT_GT(places.front().y, 300);
    EXPECT_THAT(lowest, IsNear(Point{400, 292}, 0.3f));
    EXPECT_THAT(highest, IsNear(Point{400, 308}, 0.3f));
}

TEST(Star, FollowsItsPath) {
    // Each side takes a second, as does the way from the start to the first corner.
    const Point a{500, 300}, b{600, 300}, c{550, 386.6f};
    const std::string triangle = "movespeed 100; move 500 300; move 600 300; move 550 386.6; ";
    // Direction 0 goes round, 1 goes to the last corner and back, and -1 goes round the other way
    // after the first corner. A move with five numbers is an arc on which the star starts: radius
    // 100 at angle 0 puts the centre at (300, 300), and at angle 90 at (400, 200). A quarter of
    // that circle is 157.08 points, one second's way, and a negative sweep runs clockwise.
    const struct {
        std::string keys;
        std::vector<Point> eachSecond;
        float tolerance = 0.5f;
    } cases[] = {
        {triangle + "movedirection 0", {a, b, c, a, b}},
        {triangle + "movedirection 1", {a, b, c, b, a, c, b}},
        {triangle + "movedirection -1", {a, c, b, a, c}},
        {"movespeed 100; move 500 300", {a, a, a}, 16},
        {"movespeed 157.08; move 400 300 100 360 0", {{300, 400}, {200, 300}, {300, 200}, {400, 300}}, 4},
        {"movespeed 157.08; move 400 300 100 -180 90", {{500, 200}, {400, 100}}, 4},
    };
    for (const auto& [keys, eachSecond, tolerance] : cases) {
        SCOPED_TRACE(keys);
        const std::vector<Point> places = route(keys, 1, eachSecond.size());
        for (std::size_t i = 0; i < places.size(); ++i)
            EXPECT_THAT(places[i], IsNear(eachSecond[i], tolerance)) << i;
    }
}

TEST(Star, StaysPutOnAPathThatMakesNoSense) {
    for (const char* keys :
         {"movespeed 100; move 400 300; move 400 300", "movespeed 100; move 400 300 0 90 0",
          "movespeed 900000; move 400 300; move 400.001 300", "movespeed -100; move 900 300"}) {
        // The tolerance of 16 leaves room for the bob of 8 points.
        EXPECT_THAT(route(keys, 1, 1).back(), IsNear(Point{400, 300}, 16)) << keys;
    }
}

TEST(Star, EachOneTakenSoundsHigherAndDisappears) {
    std::string stars;
    for (const int y : {540, 440, 300, 120}) stars += section("point", "position 480 " + std::to_string(y));
    TestLevel level(oneScreen("480 620", stars));
    // The pointer is used after the list has become empty, so the sprite must outlive its entry
    // there.
    const PointSprite* first = level.layer().pointSprites.at(0);
    level.tap();

    // The third sound is the highest and repeats for later stars.
    for (const int sound : {1, 2, 3, 3}) {
        const std::size_t left = level.layer().pointSprites.size();
        ASSERT_TRUE(level.runUntil([&] { return level.layer().pointSprites.size() < left; }));
        level.frames(5);
        EXPECT_EQ(audio().lastEffect(), "sound-collect_" + std::to_string(sound) + ".ogg");
    }
    EXPECT_TRUE(level.layer().pointSprites.empty());
    EXPECT_FALSE(first->isVisible());
}

TEST(Star, IsTakenWhenItRunsIntoABallAtRest) {
    TestLevel level(
        oneScreen("700 300", section("point", "position 400 300; movespeed 100; move 900 300"), "0 0"));
    // The star has 300 points to go at 100 a second, so it arrives within these four seconds.
    level.run("tap\n frames 240");
    EXPECT_EQ(level.state<int>("stars"), 1);
}

TEST(Star, CountsDownFromTheReleaseAndThenCannotBeTaken) {
    TestLevel level(oneScreen("400 600", section("point", "position 400 100; countdown 1")));
    // The bar is made of several pieces, told from the sheet's other sprites by their colour.
    const auto barLength = [&] {
        float length = 0;
        for (const Node* piece : level.layer().midSheet->children()) {
            if (piece->color() == Color{255, 202, 40}) length += piece->boundingBox().width;
        }
        return length;
    };
    // This wait is twice the countdown, and the bar must still be full because the ball has not
    // been released.
    level.frames(120);
    EXPECT_NEAR(barLength(), 84, 0.1f);
    level.run("tap\n frames 30");
    // Half of the one-second countdown is over, so half of 84 is left.
    EXPECT_NEAR(barLength(), 42, 0.1f);

    const PointSprite* star = level.layer().pointSprites.at(0);
    level.frames(90);
    // The ball has fallen through the star's place at y = 100 without taking it.
    EXPECT_LT(level.ballPosition().y, 100);
    EXPECT_EQ(level.state<int>("stars"), 0);
    EXPECT_EQ(star->opacity(), 0);
}

}  // namespace
}  // namespace vemo
