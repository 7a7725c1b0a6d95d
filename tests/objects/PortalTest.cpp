/*
 * Throws the ball into portals and checks where, how fast and how solid it comes out of the
 * partner. Most tests place two or three portals, drop the ball from above the first and wait for
 * the layer's teleporting flag to rise and fall. Levels of one screen end the trip without a
 * camera flight, while wide ones add the flight, during which the finger can change the pairing.
 * The ball's collision mask is read to see that it is solid again afterwards.
 */
#include "support/TestLevel.h"

namespace vemo {
namespace {

constexpr Point kFirst{300, 300};
constexpr float kLeastExitSpeed = 9.375f;

// In a level of one screen the camera has nowhere to fly.
constexpr char kOneScreen[] = "general; size 1280 720; start 60 660; gravity 0 0; done;";
constexpr char kWide[] = "general; size 4000 720; start 60 660; gravity 0 0; done;";

std::string portal(Point position, const std::string& keys = "") {
    return "portal; position " + std::to_string(position.x) + " " + std::to_string(position.y) + ";" + keys +
           "; done;";
}

// The mask differs from kMaskAll while a portal lets the ball through, and must be back to it
// afterwards.
uint16 ballMask(const TestLevel& level) {
    return level.layer().ballFixture->GetFilterData().maskBits;
}

// From above, so that it is `across` points off the middle of the first portal when it is taken.
void dropIntoFirst(TestLevel& level, Point velocity = {0, -8}, float across = 0) {
    // The ball starts 150 points above the centre and is taken at 50, so it falls 100. With a
    // velocity of (4, -8) it drifts 50 to the right on the way, and the start is therefore shifted
    // by 100 * 4 / -8 = -50.
    level.throwBall(kFirst + Point{across + 100 * velocity.x / velocity.y, 150}, velocity);
    // Without damping the ball arrives at the speed it was thrown with, which the expected exit
    // speeds rely on.
    level.ball()->SetLinearDamping(0);
}

bool teleports(TestLevel& level) {
    // The end is awaited only after a start was seen, because the flag is also false before the
    // ball is taken.
    return level.runUntil([&] { return level.layer().teleporting; }, 180) &&
           level.runUntil([&] { return !level.layer().teleporting; });
}

TEST(Portal, TurnsTheBallsWayIntoItsPartnersFrame) {
    constexpr Point kSecond{900, 300};
    const auto heading = [](float degrees, float speed) { return rotatePoint(Point{0, speed}, degrees); };
    // A ball that comes in at 160 degrees leaves at 180 - 160 = 20, plus the partner's rotation.
    // At 140 the result of 40 is cut to 33, or with flip and alloweddegrees 10 turned to -40 and
    // cut to -10. The distance from the middle is likewise cut, from 55 to 35 or to allowedxexit.
    // A partner turned by 180 is special: the ball keeps its side and its heading, where plain
    // turning would give x = -20 and 200 degrees.
    const struct {
        const char* partner;
        Point in;
        float across;
        Point place;  // from the partner's centre
        Point out;
    } cases[] = {
        {"", {0, -3}, 0, {0, 53}, {0, kLeastExitSpeed}},
        {"", {0, -20}, 20, {20, 53}, {0, 20}},
        {"", {0, -10}, -55, {-35, 53}, {0, 10}},
        {"allowedxexit 10", {0, -10}, 55, {10, 53}, {0, 10}},
        {"flip 1", {0, -10}, 20, {-20, 53}, {0, 10}},
        {"", heading(160, 12), 0, {0, 53}, heading(20, 12)},
        {"", heading(140, 12), 0, {0, 53}, heading(33, 12)},
        {"flip 1; alloweddegrees 10", heading(140, 12), 0, {0, 53}, heading(-10, 12)},
        {"rotation 60", heading(160, 12), 0, heading(60, 53), heading(80, 12)},
        {"rotation 180", heading(160, 12), 20, {20, -53}, heading(160, 12)},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << "case " << &test - cases);
        TestLevel level(kOneScreen + portal(kFirst) + portal(kSecond, test.partner));
        dropIntoFirst(level, test.in, test.across);
        ASSERT_TRUE(teleports(level));
        EXPECT_THAT(level.ballVelocity(), IsNear(test.out, 0.01f));
        // It has flown on for a frame, and a slanting ball drifted sideways before it was taken.
        const Point exit = level.ballPosition() - test.out * toPoints(kFrameTime);
        EXPECT_THAT(exit - kSecond, IsNear(test.place, test.in.x == 0 ? 0.1f : 7));
    }
}

TEST(Portal, TakesTheBallExactlyOnceAtAnySpeedWithOrWithoutAFlight) {
    for (const auto& [general, second] : {std::pair{kOneScreen, Point{900, 300}}, {kWide, {3000, 300}}}) {
        TestLevel level(general + portal(kFirst) + portal(second));
        // The same level is used for 22 speeds from 4 to 35.5, so anything left over from one trip
        // would upset the next.
        for (float speed = 4; speed < 37; speed += 1.5f) {
            SCOPED_TRACE(testing::Message() << speed << " m/s to x " << second.x);
            dropIntoFirst(level, {0, -speed});
            ASSERT_TRUE(teleports(level));
            // This stops either when the ball is taken a second time or when it is well clear of
            // the partner. If the partner had taken it back, the checks below would fail.
            ASSERT_TRUE(
                level.runUntil([&] { return level.layer().teleporting || level.ballPosition().y > 500; }));
            EXPECT_NEAR(level.ballPosition().x, second.x, 0.1);
            EXPECT_TRUE(level.layer().ballSprite->isVisible());
            EXPECT_EQ(ballMask(level), kMaskAll);
        }
    }
}

TEST(Portal, SendsABallThatFallsBackInBackAgain) {
    TestLevel level("general; size 1280 720; start 60 660; done;" + portal(kFirst) + portal({900, 300}));
    level.throwBall(kFirst + Point{0, 150});
    // The ball leaves upwards, slows and falls back into the portal it came from, so the two take
    // turns.
    for (const float x : {900, 300, 900}) {
        ASSERT_TRUE(teleports(level));
        EXPECT_NEAR(level.ballPosition().x, x, 0.1);
    }
}

TEST(Portal, KeepsTheBallAndItsPartnerWhileTheCameraFliesOver) {
    TestLevel level(kWide + portal(kFirst, "groupactive 1") + portal({2560, 300}, "groupactive 2"));
    dropIntoFirst(level);
    ASSERT_TRUE(level.runUntil([&] { return level.layer().teleporting; }));
    // With the finger down the groups are 1 and 2, which would part the two portals in the middle
    // of the trip.
    level.down();

    // The camera has 1920 points to go, which is allowed 2.4 s.
    level.frames(142);
    EXPECT_TRUE(level.layer().teleporting);
    EXPECT_FALSE(level.layer().ballSprite->isVisible());
    EXPECT_TRUE(level.layer().portals[0]->currentPartner);
    EXPECT_NEAR(level.layer().cameraCenter.x, 2560, 200);

    // The finger switches the way out off under the ball, which must be solid again all the same.
    level.frames(6);
    EXPECT_NEAR(level.ballPosition().x, 2560, 0.1);
    EXPECT_FALSE(level.layer().portals[1]->currentPartner);
    EXPECT_EQ(ballMask(level), kMaskAll);
}

TEST(Portal, ChangesPartnerAndColourWhileHeld) {
    // At rest the first two portals are a pair. While held the first pairs with the third, and the
    // second, in group -1, has no partner.
    TestLevel level(kOneScreen + portal(kFirst, "groupnormal 1; groupactive 7") +
                    portal({700, 300}, "groupnormal 1; groupactive -1") +
                    portal({1100, 300}, "groupnormal 3; groupactive 7"));
    const auto colourOf = [&](int index) { return level.layer().portals[index]->openingSprite->color(); };
    level.tap();
    level.down();
    dropIntoFirst(level);
    ASSERT_TRUE(teleports(level));
    EXPECT_NEAR(level.ballPosition().x, 1100, 0.1);
    EXPECT_EQ(colourOf(0), (Color{226, 121, 27}));
    // A portal without a partner is drawn at about half opacity.
    EXPECT_EQ(colourOf(1), (Color{206, 72, 226, 127}));

    level.up();
    dropIntoFirst(level);
    ASSERT_TRUE(teleports(level));
    EXPECT_NEAR(level.ballPosition().x, 700, 0.1);
    EXPECT_EQ(colourOf(0), (Color{65, 155, 208}));
}

TEST(Portal, ThreeOfAGroupLeadToTheLastAndThatToTheOneBefore) {
    // The last block's "done" is missing, after a line too long for any other section.
    TestLevel level(kOneScreen + portal(kFirst) + portal({700, 300}) + "portal; note " +
                    std::string(3000, 'x') + "; position 1100 300");
    const auto& portals = level.layer().portals;
    ASSERT_EQ(portals.size(), 3u);
    EXPECT_EQ(portals[2]->position, (Point{1100, 300}));
    // The partner is the last other portal of the group, so links need not run both ways: nothing
    // leads to the first portal.
    EXPECT_EQ(portals[0]->currentPartner, portals[2].get());
    EXPECT_EQ(portals[1]->currentPartner, portals[2].get());
    EXPECT_EQ(portals[2]->currentPartner, portals[1].get());
}

TEST(Portal, LetsTheBallThroughUnpairedAndLeavesItSolidAfterPairingAroundIt) {
    TestLevel level(kOneScreen + portal(kFirst, "groupnormal 1") + portal({900, 300}, "groupnormal 2"));
    dropIntoFirst(level);
    ASSERT_TRUE(level.runUntil([&] { return level.ballPosition().y < kFirst.y + 30; }));
    // An unpaired portal does not touch the ball, so its velocity is exactly the one it was thrown
    // with.
    EXPECT_EQ(level.ballVelocity(), (Point{0, -8}));

    // With the finger down the two portals have a common group and become partners while the ball
    // is already inside the first.
    level.down();
    level.frames(3);
    EXPECT_NE(ballMask(level), kMaskAll);
    ASSERT_TRUE(level.runUntil([&] { return level.ballPosition().y < 150; }));
    // The ball went on downwards under the first portal and was not sent to the partner.
    EXPECT_NEAR(level.ballPosition().x, kFirst.x, 1);
    EXPECT_EQ(ballMask(level), kMaskAll);
}

TEST(Portal, TakesTheBallFromATractorBeamForGood) {
    for (const auto& [general, second] : {std::pair{kOneScreen, Point{900, 300}}, {kWide, {3000, 300}}}) {
        TestLevel level(general + portal(kFirst) + portal(second) +
                        "tractorbeam; point 300 700; point 300 100; done");
        level.throwBall({300, 600});
        level.down();
        ASSERT_TRUE(level.runUntil([&] { return level.ballPosition().y < 450; }));
        ASSERT_TRUE(teleports(level));
        level.frames(30);
        // The finger is still down, so the beam is on but must not catch the ball again.
        EXPECT_FALSE(level.layer().tractorBeams[0]->joint);
        EXPECT_THAT(level.ballPosition(), IsNear(second + Point{0, 195}, 10));
    }
}

TEST(Portal, DoesNotReviveABallThatExplodesInItsMouth) {
    // At 90 the ball has yet to be taken, and 50 is the height at which that happens.
    for (const float height : {90.0f, 50.0f}) {
        TestLevel level(kOneScreen + portal(kFirst) + portal({900, 300}));
        dropIntoFirst(level);
        ASSERT_TRUE(level.runUntil([&] { return level.ballPosition().y < kFirst.y + height; }));
        level.layer().explodeRequested = true;
        level.frames(30);
        // An exploded ball must neither move to the partner nor be shown again.
        EXPECT_EQ(level.ballPosition().x, kFirst.x);
        EXPECT_FALSE(level.layer().ballSprite->isVisible());
    }
}

TEST(Portal, IsTurnedByAHandleInTheEditorWhichFollowsItWhenDragged) {
    TestLevel level(kOneScreen + portal(kFirst, "rotation 90"));
    EXPECT_FALSE(level.layer().portals[0]->rotationHandle);
    level.edit({"intothedeep", TestLevel::kNumber});
    const Portal& edited = *level.layer().portals[0];
    const auto drag = [](b2Body* body, Point to) {
        body->SetTransform(toMetres(to), body->GetAngle());
        // Setting the transform alone tells the portal nothing, so the hook is called as a drag
        // would do.
        dataOf(body)->movedHook();
    };
    EXPECT_THAT(positionOf(edited.rotationHandle), IsNear(Point{500, 300}, 0.1f));
    // The handle is now to the left of the centre, which turns the portal from 90 degrees to the
    // left.
    drag(edited.rotationHandle, {250, 300});
    drag(edited.body, {700, 400});
    // The handle keeps a distance of 200 points, however near it was dropped: first 300 + 200, now
    // 700 - 200 on the other side.
    EXPECT_THAT(positionOf(edited.rotationHandle), IsNear(Point{500, 400}, 0.1f));
}

}  // namespace
}  // namespace vemo
