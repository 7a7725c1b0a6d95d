/*
 * Steps a weightless Box2D world and checks which contact hooks run when bodies meet and part,
 * each hook adding its letter to one shared log.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "core/PhysicsWorld.h"

namespace vemo {
namespace {

TEST(Contacts, ReachTheHooksOfBothBodiesAndSkipBodiesWithoutARecord) {
    PhysicsWorld world({0, 0});
    std::string log;
    const auto addBall = [&](float x, b2BodyType type) {
        b2BodyDef definition;
        definition.type = type;
        definition.position = {x, 0};
        b2CircleShape circle;
        circle.m_radius = 1;
        b2Body* body = world.CreateBody(&definition);
        body->CreateFixture(&circle, 1);
        return body;
    };
    const auto note = [&log](char letter) { return [&log, letter](b2Contact*) { log += letter; }; };
    world.addData(addBall(0, b2_staticBody), {.beginContactHook = note('a'), .postSolveHook = note('s')});
    // The centres lie 1.9 apart and the radii add up to 2, so the balls overlap from the first
    // step.
    b2Body* middle = addBall(1.9f, b2_dynamicBody);
    world.addData(middle, {.beginContactHook = note('b'), .endContactHook = note('e')});
    world.Step(0.01f, 8, 2);
    EXPECT_THAT(std::exchange(log, ""), testing::MatchesRegex("abs+"));

    // This ball gets no record, so only the middle ball's hooks write: e for leaving the first
    // ball, b for reaching this one. The sort leaves their order open.
    addBall(11, b2_staticBody);
    middle->SetTransform({10, 0}, 0);
    world.Step(0.01f, 8, 2);
    std::ranges::sort(log);
    EXPECT_EQ(log, "be");
}

}  // namespace
}  // namespace vemo
