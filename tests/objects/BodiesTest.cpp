/*
 * Places a turned body in a level for each of three rotation modes and checks where its node is
 * put and how far it turns.
 */
#include "objects/Bodies.h"
#include "support/TestLevel.h"

namespace vemo {
namespace {

TEST(Bodies, AreFollowedAsTheirRotationModeSays) {
    // The body at (10, 5) metres is at (320, 160) points, 32 to the metre. Mode 0 ignores its 30
    // degrees, and kRotateCentred shifts the node by half its 40 by 20 size, to (300, 150).
    const std::tuple<int, Point, float> cases[] = {
        {0, {320, 160}, 0},
        {1, {320, 160}, 30},
        {kRotateCentred, {300, 150}, 30},
    };
    TestLevel level("general; size 960 640; done");
    PhysicsWorld& world = *level.layer().physicsWorld;
    for (const auto& [mode, place, rotation] : cases) {
        const Ref<Sprite> node = makeRef<Sprite>();
        node->setContentSize({40, 20});
        b2Body* body = createBody(world, b2_staticBody, {10, 5}, toBodyAngle(30));
        world.addData(body, {.node = node.get(), .rotationMode = mode});
        level.frames();
        EXPECT_EQ(node->position(), place) << mode;
        EXPECT_NEAR(node->rotation(), rotation, 0.01f) << mode;
    }
}

}  // namespace
}  // namespace vemo
