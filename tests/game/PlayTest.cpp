/*
 * Plays short runs of small levels written as text and checks what physics, contacts, clock and
 * drawing make of them. A test joins sections with levelWith, opens the result in a TestLevel,
 * frees the ball and advances by frames, sixty to the second. State is then read from the layer or
 * through script lines given to run. Order counts: the ball hangs in its bubble until a finger
 * lifts, and play time and star countdowns start from that release.
 */
#include "engine/Audio.h"
#include "support/TestLevel.h"

namespace vemo {
namespace {

// The ball starts at (480, 500) of a level of one screen.
std::string levelWith(const std::string& sections, const std::string& finish = "900 600") {
    // The sections follow a general block that is already closed, so they may open another one, as
    // the tests with their own gravity do. The default finish is up at the right, out of the way
    // of a ball that falls along x = 480.
    return "general\nsize 960 640\nstart 480 500\nfinish " + finish + "\ndone\n" + sections;
}

std::string star(const std::string& position, const std::string& more = "") {
    return "point\nposition " + position + "\n" + more + "\ndone\n";
}

// Catches the ball dropped from the start, which comes to rest with its centre near y = 220. Stars
// meant for a resting ball are placed around that height.
const std::string kFloor = "shape\nshapename slab\nposition 280 100\nsize 400 100\nconstrain false\ndone\n";

TEST(Play, TheBallBobsInItsBubbleUntilAFingerLifts) {
    TestLevel game(levelWith(""));
    game.down();
    float lowest = 500;
    float highest = 500;
    // Four seconds, enough for the bob to reach both ends, 8 points below and above the start.
    for (int frame = 0; frame < 240; ++frame) {
        game.frames();
        lowest = std::min(lowest, game.ballPosition().y);
        highest = std::max(highest, game.ballPosition().y);
    }
    EXPECT_NEAR(lowest, 492, 0.01);
    EXPECT_NEAR(highest, 508, 0.01);
    EXPECT_EQ(game.layer().morphDirection, MorphDirection::None);
    EXPECT_EQ(game.layer().playTime, 0);

    game.up();
    EXPECT_EQ(audio().lastEffect(), "sound-bubblebreak.ogg");
    // Read after the release, because the bob may have left the ball anywhere from 492 to 508.
    const float released = game.ballPosition().y;
    game.frames(60);
    EXPECT_NEAR(released - game.ballPosition().y, 144, 2) << "a second of damped fall";
    EXPECT_NEAR(game.layer().playTime, 1, 0.001);
    // The bubble may stop or fade out first; only one that still runs and can be seen is wrong.
    EXPECT_FALSE(game.layer().startBubble->isRunning() && game.layer().startBubble->opacity() > 0);
}

TEST(Play, AHeldFingerRaisesAShapeUnderTheBall) {
    TestLevel game(levelWith(kFloor + "shape\nshapename slab\nposition 0 0\ndone\n"));
    // Fifteen seconds let the ball settle, so each height is one of rest: 220, then 320 on the
    // raised shape, then 220 again.
    game.run("tap\n frames 900");
    EXPECT_NEAR(game.ballPosition().y, 220, 3);

    game.run("down\n frames 900");
    EXPECT_NEAR(game.ballPosition().y, 320, 3);
    game.run("up\n frames 900");
    EXPECT_NEAR(game.ballPosition().y, 220, 3);
}

TEST(Play, LiftingOneOfTwoFingersLetsTheLevelRest) {
    TestLevel game(levelWith(kFloor));
    game.run("tap\n down");
    // This finger goes straight to the engine under its own id, while the one from `down` stays on
    // the screen. Lifting it must therefore bring the level to rest with a finger still held.
    const Touch second[] = {{.id = 7, .location = {600, 300}}};
    game.engine().touches(TouchPhase::Began, second);
    EXPECT_EQ(game.layer().morphDirection, MorphDirection::Active);
    game.engine().touches(TouchPhase::Ended, second);
    EXPECT_EQ(game.layer().morphDirection, MorphDirection::Resting);
}

TEST(Play, ALongFrameIsCutIntoStepsAndAHiccupIsNotCaughtUp) {
    // Each list of frame times gets a fresh level, so the falls start alike and can be compared.
    const auto fallAfter = [](std::initializer_list<float> frameTimes) {
        TestLevel game(levelWith(""));
        game.tap();
        const float start = game.ballPosition().y;
        for (float dt : frameTimes) game.engine().frame(dt);
        return start - game.ballPosition().y;
    };
    // No step is longer than 0.025 s, so a frame of 0.06 s is played as 0.025 + 0.025 + 0.01.
    EXPECT_NEAR(fallAfter({0.06f}), fallAfter({0.025f, 0.025f, 0.01f}), 0.001);
    // A frame of 0.6 s counts as one ordinary frame, while one of 0.5 s is still played in full
    // and drops the ball by about 39 points.
    EXPECT_EQ(fallAfter({0.6f}), fallAfter({kFrameTime}));
    EXPECT_NEAR(fallAfter({0.5f}), 39, 1);
}

TEST(Play, TheHoleDrawsTheBallInAndTheWinStopsTheClock) {
    // The hole lies 40 points to the right of the line of fall, so the ball gets there only if it
    // is drawn in. The star at 100 100 is out of its way, which leaves one star for the win.
    TestLevel game(levelWith(star("480 400") + star("100 100"), "520 250"));
    game.tap();
    ASSERT_TRUE(game.runUntil([&] { return game.layer().ballSwallowed; }));
    EXPECT_THAT(game.ballPosition(), IsNear(Point{520, 250}, 1));
    EXPECT_FALSE(game.layer().ballSprite->isVisible());
    EXPECT_EQ(audio().lastEffect(), "sound-ballinhole.ogg");

    // The win comes 77 to 80 frames after the ball is swallowed, not with it.
    game.run("frames 76\n expect won false\n until won true 4\n expect stars 1");
    const float time = game.layer().playTime;
    game.frames(30);
    EXPECT_EQ(game.layer().playTime, time);
}

TEST(Play, StarsCountOnceEachAndThreeAtMost) {
    // The first two stars lie 10 points to either side of the fall and are taken together. The
    // other two wait where the ball rests: four are touched and removed, but three count.
    TestLevel game(levelWith(kFloor + star("470 400") + star("490 400") + star("480 220") + star("480 230")));
    game.run("tap\n frames 50\n expect stars 2\n frames 300\n expect stars 3");
    EXPECT_TRUE(game.layer().pointSprites.empty());
}

TEST(Play, ATimedStarCountsDownFromTheReleaseAndIsThenOutOfReach) {
    const std::string brief = star("480 250", "countdown 0.5");
    TestLevel game(levelWith(kFloor + brief + brief + star("480 300", "countdown 2")));
    // The 200 frames before the tap must not use up any countdown. Half a second is 30 frames, so
    // both brief stars are there after 29 and gone after 31, when the ball has fallen only some 40
    // points. It later passes their empty place at y = 250 and has just the star at y = 300.
    game.run("frames 200\n tap\n frames 29");
    EXPECT_EQ(game.layer().pointSprites.size(), 3u);
    game.frames(2);
    EXPECT_EQ(game.layer().pointSprites.size(), 1u);
    game.run("frames 120\n expect stars 1");
}

// The fastest ball moves 64 points a step, further than it is wide, and passes an edge without touching it.
TEST(Play, ABallThatLeavesAtTheBottomOrASideRestartsTheLevel) {
    for (const std::string gravity : {"0 -20", "-20 0", "20 -5", "1000 0", "-1000 0", "0 -1000"}) {
        SCOPED_TRACE(gravity);
        TestLevel game(levelWith("general\ngravity " + gravity + "\ndone\npanpoints\ncoord 0 0\ndone\n"));
        game.run("tap\n until fading true 200");
        EXPECT_EQ(audio().lastEffect(), "sound-ballexitscreen.ogg");

        game.run("until fading false 60\n expect started false\n tap");
        EXPECT_TRUE(game.layer().started) << "a restart has no opening pan";
    }
}

// The side edges end 2000 above the level, and the hole keeps no ball that something carries away from it.
TEST(Play, TheBoundsAreWhereTheirEdgesAreWhereverTheBallHasBeen) {
    const struct {
        std::string gravity;
        b2Vec2 kickFromTheHole;  // m/s, once the hole has taken hold of the ball
        bool restarts;
    } cases[] = {
        {"-3 30", {}, false},  // passes x = -300 at y = 8300, over the left edge
        {"30 3", {}, true},    // across the right edge, low down
        {"0 -9.81", {-60, 0}, true}, {"0 -9.81", {0, -60}, true},
        {"0 -9.81", {300, 0}, true},  // too fast to touch the edge
    };
    for (const auto& [gravity, kick, restarts] : cases) {
        SCOPED_TRACE(gravity + " " + std::to_string(kick.x) + " " + std::to_string(kick.y));
        // A kick of zero marks a case without the hole, which is then put out of the way at 100
        // 100.
        const bool toTheHole = kick.LengthSquared() > 0;
        TestLevel game(
            levelWith("general\ngravity " + gravity + "\ndone\n", toTheHole ? "480 420" : "100 100"));
        game.tap();
        if (toTheHole) {
            ASSERT_TRUE(game.runUntil([&] { return game.layer().ballInHole; }, 60));
            game.ball()->SetLinearVelocity(kick);
        }
        // runUntil tells whether the fade came within 900 frames, so the case that must not
        // restart has to last all of them.
        EXPECT_EQ(game.runUntil([&] { return game.state<bool>("fading"); }, 900), restarts);
    }
}

// Which of two circles comes first in their contact depends on numbers that a volcano's beam frees for reuse.
TEST(Play, ContactsCountWhicheverFixtureComesFirst) {
    TestLevel game(levelWith(star("480 400"), "480 250"));
    SceneGameLayer& level = game.layer();
    b2Body* starBody = level.pointSprites[0]->fixture->GetBody();
    b2Body* holeBody = level.holeFixture->GetBody();
    // Numbers are reused latest first, so these three come back with theirs reversed.
    for (bool enabled : {false, true}) {
        // Disabling gives the numbers back and enabling takes new ones. If star, ball and hole had
        // 1, 2 and 3, they return with 3, 2 and 1, and the lower number comes first in a contact:
        // the ball before the star, but the hole before the ball.
        for (b2Body* body : {starBody, game.ball(), holeBody}) body->SetEnabled(enabled);
    }
    const auto firstInContactWith = [](b2Body* body) {
        // The body needs a contact at this moment, since the list is null without one.
        return body->GetContactList()->contact->GetFixtureA()->GetBody();
    };

    game.run("tap\n until stars 1 60");
    EXPECT_EQ(firstInContactWith(starBody), game.ball());
    ASSERT_TRUE(game.runUntil([&] { return level.ballInHole; }));
    EXPECT_EQ(firstInContactWith(holeBody), holeBody);
}

TEST(Play, OnlyOneOfTwoOverlappingWellsHoldsTheBall) {
    const std::string well = "gravitywell\nradius 200\nforcenormal 10\nposition ";
    // The ball starts 60 points to the side of each centre and 50 above it, about 78 away and well
    // inside both radii of 200.
    TestLevel game(levelWith(well + "420 450\ndone\n" + well + "540 450\ndone\n"));
    game.run("tap\n frames 5");
    const auto holds = [](const auto& each) { return each->heldBall != nullptr; };
    EXPECT_EQ(std::ranges::count_if(game.layer().gravityWells, holds), 1);
}

TEST(Play, AVolcanoBurstsTheBallIntoItsPixelsAndTheLevelRestarts) {
    TestLevel game(
        levelWith(star("480 330") + "volcano\nposition 200 400\nrotation 90\nelapsed 9\ntimer 1 99\ndone\n"),
        "upthehills", {.size = {480, 320}, .drawing = true});
    // Counted before the burst, so that the difference is the pieces: one body a pixel, and 3.14 *
    // 6.75 * 6.75 is about 143.
    const int bodiesBefore = game.layer().physicsWorld->GetBodyCount();
    game.tap();
    ASSERT_TRUE(game.runUntil([&] { return game.layer().exploded; }));

    const Point deathPlace = game.ballPosition();
    EXPECT_NEAR(deathPlace.y, 430, 10);
    EXPECT_NEAR(game.layer().physicsWorld->GetBodyCount() - bodiesBefore, 143, 10) << "a disc of 6.75 pixels";
    EXPECT_FALSE(game.layer().ballSprite->isVisible());
    EXPECT_EQ(audio().lastEffect(), "sound-death_volcano.ogg");

    // The star lies below the place of the burst, so a dead ball that went on falling could still
    // collect it. The restart waits about two seconds, 119 to 122 frames.
    game.run("frames 118\n expect fading false\n expect stars 0");
    EXPECT_EQ(game.ballPosition(), deathPlace);
    game.run("until fading true 4\n expect started false");
}

TEST(Play, TheBallIsDrawnWhiteOverItsShadowAndAgainAfterALostContext) {
    TestLevel game(levelWith(kFloor), "upthehills", {.size = {960, 640}, .drawing = true});
    game.run("tap\n frames 45");
    // Paused, the ball stays where it is, and both pictures can be held to the same expectations.
    game.layer().pause(false);
    const auto expectBall = [&] {
        game.frames();
        const Image shot = game.screenshot();
        const auto at = [&](Point offset) {
            const Point pixel = game.pixelAt(game.ballPosition() + offset);
            return shot.at(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
        };
        // The white must reach 21 points from the centre and end before 31; the offset {25, 25} is
        // about 35 away.
        for (Point inside : {Point{0, 0}, {-21, 0}, {21, 0}, {0, 21}, {0, -21}})
            EXPECT_EQ(at(inside), kWhite);
        for (Point outside : {Point{-31, 0}, {31, 0}, {25, 25}}) EXPECT_NE(at(outside), kWhite);
    };
    expectBall();
    game.loseContext();
    expectBall();
}

TEST(Play, TheEditorHasAStillBallAndGripsInPlaceOfBounds) {
    // The star sits on the ball's own start, so the count of 0 after 60 frames shows that the
    // editor collects nothing.
    TestLevel game(levelWith(kFloor + star("480 500")), TestLevel::Opening::Edit);
    game.run("expect edit true\n expect started true\n frames 60\n expect stars 0");
    SceneGameLayer& level = game.layer();
    const auto placeOf = [](b2Fixture* fixture) { return positionOf(fixture->GetBody()); };

    EXPECT_EQ(game.ballPosition(), (Point{480, 500}));
    EXPECT_EQ(level.groundBody->GetFixtureList(), nullptr);
    EXPECT_EQ(placeOf(level.topRightMarker), (Point{960, 640}));

    MorphShape& shape = *level.morphShapes.at(0);
    EXPECT_EQ(placeOf(shape.editHandle(BodyKind::ShapeBody)), (Point{280, 100}));
    // The grip for the size is half the size from the position, up and to the left: 280 - 200 = 80
    // and 100 + 50 = 150. The one for turning is 195 points away in both directions.
    EXPECT_EQ(placeOf(shape.editHandle(BodyKind::ShapeResize)), (Point{80, 150}));
    EXPECT_THAT(placeOf(shape.editHandle(BodyKind::ShapeRotate)), IsNear(Point{85, 295}, 1));
}

}  // namespace
}  // namespace vemo
