#pragma once

#include "objects/LevelLayer.h"
#include "widgets/Animation.h"

namespace vemo {

// Carries the ball on its back, swimming to and fro or bobbing in place, until the first tap launches the
// ball. Then it sinks out of the level.
class Whale : public Object {
public:
    // Puts the whale under the level's ball. It waits for _resumemovement().
    void init(LevelLayer& level);

    // Once a frame, ahead of the physics.
    void update(float dt);
    void launch();

    void _resumemovement();
    void _pausemovement();

    // As the level file gives them.
    b2Vec2 force{0, 0};   // the ball's velocity at the launch, in m/s
    float movespeed = 0;  // design points per second, sideways
    Point moveone;        // the ends of the swim; it makes for the second one first
    Point movetwo;

    b2Body* whaleBody = nullptr;
    Sprite* whaleSprite = nullptr;

private:
    void createSprites(Node* batch);
    void prepareSwim(float legTime);
    void prepareBob();

    // Towards `moveone`, and towards `movetwo`.
    void FlipX_1();
    void FlipX_2();
    void FlipX_Left() { face(false); }
    void FlipX_Right() { face(true); }
    void face(bool right);

    void turnSolidOnceClear();
    Action* dive() const;
    void Sink();
    void SinkEase();

    b2Fixture* ballFixture_ = nullptr;
    Sprite* whaleShadow_ = nullptr;
    Ref<Animation> spout_;
    Ref<Action> swimAction_;  // it has one of these two
    Ref<Action> bobAction_;
    b2Vec2 velocity_{0, 0};  // m/s
    bool movementStarted_ = false;
    bool launched_ = false;
};

}  // namespace vemo
