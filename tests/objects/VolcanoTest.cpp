/*
 * Runs levels with one volcano and no gravity, frame by frame, to check its timetable, its beam
 * and what the beam does to a ball. The level text comes from withVolcano, to which a test adds
 * its own keys, and explodes waits for the layer's exploded flag. That flag goes up when the beam
 * gets the ball and drops again when the level restarts, so tests that follow a death have to look
 * at the wreckage before then.
 */
#include "engine/Audio.h"
#include "support/TestLevel.h"

namespace vemo {
namespace {

constexpr float kFullBeam = 428;

std::string withVolcano(const std::string& keys) {
    return "general; size 1600 1200; start 100 1100; gravity 0 0; done; volcano; position 800 200;" + keys +
           "; done;";
}

bool explodes(TestLevel& level, int frames = 600) {
    return level.runUntil([&] { return level.layer().exploded; }, frames);
}

// The three entries 2, 3, 4 are an odd number, so a duration that is a quiet phase in one round is
// an active one in the next: off 2, on 3, off 4, on 2, off 3, on 4, off 2.
TEST(Volcano, AlternatesItsPhasesThroughAnOddTimetable) {
    TestLevel level(withVolcano("timer 2 3; timer 4"));
    const Volcano& volcano = *level.layer().volcanoes[0];
    bool active = false;
    for (const int seconds : {2, 3, 4, 2, 3, 4, 2}) {
        const int start = level.frame();
        ASSERT_TRUE(level.runUntil([&] { return volcano.active != active; }));
        EXPECT_NEAR(level.frame() - start, seconds * 60, 3);
        // The beam grows and shrinks gradually, so its length is checked just at the end of phases
        // long enough for it to settle.
        if (seconds > 2) {
            EXPECT_NEAR(volcano.beamLength, active ? kFullBeam : 0, 1);
        }
        active = !active;
    }
}

TEST(Volcano, StartsWhereItsTimetableHasGotTo) {
    // With 10 20 30 the pattern repeats after two rounds, 120 s. 999985 leaves 25, inside the
    // active stretch from 10 to 30; 999925 leaves 85, inside the quiet one from 70 to 90.
    // Timetables that are absent, negative or as good as zero leave the volcano off, as does a
    // negative elapsed time.
    const std::tuple<std::string, bool, float> cases[] = {
        {"timer 2 3; elapsed 3", true, 25},
        {"timer 2 9; elapsed 8; height 150", true, 292},
        {"timer 10 20 30; elapsed 999985", true, kFullBeam},  // 25 s into a double round
        {"timer 10 20 30; elapsed 999925", false, 0},         // 85 s
        {"timer 2 3; elapsed -5", false, 0},
        {"elapsed 50", false, 0},
        {"timer 0 0; elapsed 50", false, 0},
        {"timer 1e-30 1e-30; elapsed 50", false, 0},
        {"timer -1 9; elapsed 5", false, 0},
    };
    for (const auto& [keys, active, length] : cases) {
        TestLevel level(withVolcano(keys));
        EXPECT_EQ(level.layer().volcanoes[0]->active, active) << keys;
        EXPECT_NEAR(level.layer().volcanoes[0]->beamLength, length, 1.5) << keys;
    }
}

TEST(Volcano, OnlyItsBeamIsDeadly) {
    TestLevel level(withVolcano("timer 0 99; elapsed 9"));
    level.throwBall({600, 200}, {10, 0});
    EXPECT_FALSE(explodes(level, 40));
    EXPECT_LT(level.ballVelocity().x, 0);
    // The ball flies level, as there is no gravity. 25 points above the tip it passes, 15 points
    // above it touches.
    level.throwBall({700, 200 + kFullBeam + 25}, {10, 0});
    EXPECT_FALSE(explodes(level, 40));
    level.throwBall({700, 200 + kFullBeam + 15}, {10, 0});
    EXPECT_TRUE(explodes(level, 40));
}

TEST(Volcano, BlowsUpASleepingBallCharsTheDebrisAndTheLevelRestarts) {
    TestLevel level(withVolcano("timer 2 99"), "intothedeep", {.size = {240, 160}, .drawing = true});
    level.throwBall({800, 450});
    // The ball has to fall asleep within the two quiet seconds, so that the beam meets a body that
    // Box2D no longer moves.
    ASSERT_TRUE(level.runUntil([&] { return !level.ball()->IsAwake(); }));
    ASSERT_TRUE(explodes(level));
    EXPECT_EQ(audio().lastEffect(), "sound-death_volcano.ogg");

    level.frames(30);
    int blownUpAndBlack = 0;
    for (b2Body* body = level.layer().physicsWorld->GetBodyList(); body; body = body->GetNext()) {
        if (body->GetLinearVelocity().y > 5 && dataOf(body) && dataOf(body)->node->color() == kBlack) {
            ++blownUpAndBlack;
        }
    }
    EXPECT_GT(blownUpAndBlack, 20);

    ASSERT_TRUE(level.runUntil([&] { return !level.layer().exploded; }, 100));
    EXPECT_THAT(level.ballPosition(), IsNear(Point{100, 1100}, 10));
}

TEST(Volcano, BlowsUpABallInsideAMonsterPlanetWhichThenLetsItBe) {
    TestLevel level(withVolcano("timer 3 99; height 700") + "monsterplanet; position 800 700; done");
    const MonsterPlanet& planet = *level.layer().monsterPlanets[0];
    level.throwBall({1000, 700});
    level.down();
    // The planet must swallow the ball before the eruption at 3 s, or frame 180, hence the limit
    // of 170.
    ASSERT_TRUE(level.runUntil([&] { return planet.swallowed; }, 170));
    ASSERT_TRUE(explodes(level));

    const Point grave = level.ballPosition();
    level.frames(30);
    // Letting go would normally release a swallowed ball; here it must neither move nor show the
    // dead one.
    level.up();
    level.frames(30);
    EXPECT_FALSE(planet.swallowed);
    EXPECT_FALSE(level.layer().ballSprite->isVisible());
    EXPECT_EQ(level.ballPosition(), grave);
    EXPECT_TRUE(level.runUntil([&] { return !level.layer().exploded; }, 70));
}

TEST(Volcano, ShowsItsBeamWhereItIsDeadlyHoweverLongAndHoweverItSpins) {
    for (const char* height : {"336", "3000"}) {
        TestLevel level(
            withVolcano(std::string("timer 0 99; elapsed 20; angularvelocity 32; height ") + height));
        level.frames(50);
        const Volcano& volcano = *level.layer().volcanoes[0];
        const Size picture = volcano.beamSprite->contentSize();
        // Takes the top centre of the picture through the sprite's own transform and compares it
        // with the beam's end as the physics body has it. The angle check below makes sure the
        // volcano has really turned by then.
        const Point tip = volcano.beamSprite->transformToParent().apply({picture.width / 2, picture.height});
        EXPECT_THAT(tip,
                    IsNear(toPoints(volcano.body->GetWorldPoint({0, toMetres(volcano.height + 92)})), 1));
        EXPECT_GT(volcano.body->GetAngle(), 0.8);
        // A long beam has to be stretched, since a picture taller than its frame would show
        // neighbouring parts of the texture.
        EXPECT_LE(picture.height, volcano.beamSprite->displayFrame()->rect.height);
    }
}

}  // namespace
}  // namespace vemo
