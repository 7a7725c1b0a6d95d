/*
 * Drives a planet that swallows the ball while a finger is down, and checks the ball and the
 * planet's body in each state. The tests play a scripted one-screen level and share helpers that
 * find its only planet and turn the body's angle into a direction.
 */
#include "objects/OneScreen.h"

namespace vemo {
namespace {

// The ball hangs 280 points above the planet's centre.
std::string withPlanet(const std::string& keys = "") {
    return oneScreen("480 600", section("monsterplanet", "position 480 320; " + keys));
}

MonsterPlanet& planetOf(const TestLevel& level) {
    return *level.layer().monsterPlanets.at(0);
}

Point facing(const TestLevel& level) {
    // The body's own x axis counts as ahead, so with the ball straight above the planet the result
    // is about (0, 1).
    const b2Vec2 ahead = planetOf(level).planetFixture->GetBody()->GetWorldVector({1, 0});
    return {ahead.x, ahead.y};
}

TEST(MonsterPlanet, FacesTheBallAndBouncesItWhileClosed) {
    TestLevel level(withPlanet());
    EXPECT_THAT(facing(level), IsNear(Point{0, 1}, 0.01f));
    level.run("tap\n frames 240");
    EXPECT_THAT(level.ballPosition(), IsNear(Point{480, 460}, 2));
    EXPECT_EQ(level.layer().ballSizeFactor, 1);
}

TEST(MonsterPlanet, SwallowsSpinsAndSpitsTheWayItFaces) {
    TestLevel level(withPlanet("spitvelocity 12; rotationvelocitytarget -2"));
    const SceneGameLayer& layer = level.layer();
    const MonsterPlanet& planet = planetOf(level);
    level.run("tap\n down\n frames 120");
    ASSERT_TRUE(planet.swallowed);
    EXPECT_FALSE(layer.ballSprite->isVisible());
    EXPECT_EQ(planet.planetFixture->GetBody()->GetAngularVelocity(), -2);
    EXPECT_THAT(level.ballPosition(), IsNear(kDesignCenter + facing(level) * 80, 3));

    // The aim is read before the finger lifts, because the planet turns for as long as it holds
    // the ball.
    const Point aim = facing(level);
    level.run("up\n frames 1");
    EXPECT_THAT(level.ballVelocity(), IsNear(aim * 12, 0.3f));

    level.frames(25);
    EXPECT_TRUE(layer.ballSprite->isVisible());
    EXPECT_EQ(layer.ballSizeFactor, 1);
    EXPECT_FALSE(planet.planetFixture->IsSensor());
    EXPECT_EQ(planet.planetFixture->GetBody()->GetAngularVelocity(), 0);
}

TEST(MonsterPlanet, DropsABallThatItHasNotSwallowedYet) {
    TestLevel level(withPlanet());
    level.run("tap\n down");
    ASSERT_TRUE(level.runUntil([&] { return level.layer().ballSizeFactor < 1; }));

    // A size factor below 1 shows that swallowing has begun. Lifting the finger now must leave the
    // ball above the planet with no joint on it.
    level.run("up\n frames 60");
    EXPECT_FALSE(planetOf(level).swallowed);
    EXPECT_GT(level.ballPosition().y, 455);
    EXPECT_EQ(level.ball()->GetJointList(), nullptr);
}

TEST(MonsterPlanet, SurvivesAnyRadius) {
    // The first three radii leave the planet out, and the level must still run without it.
    for (const auto& [radius, planets] :
         {std::pair{"-120", 0u}, {"0", 0u}, {"900000", 0u}, {"10", 1u}, {"2000", 1u}}) {
        TestLevel level(withPlanet(std::string("radius ") + radius));
        EXPECT_EQ(level.layer().monsterPlanets.size(), planets) << radius;
        level.run("tap\n down\n frames 90\n up\n frames 10");
    }
}

}  // namespace
}  // namespace vemo
