#pragma once

#include <memory>

#include "objects/GravityWellLook.h"
#include "objects/LevelLayer.h"

namespace vemo {

// A round area that takes hold of the ball and swings it round its centre, for as long as its force is not 0.
class GravityWell : public MorphClock {
public:
    explicit GravityWell(LevelLayer& level) : MorphClock(0.1f), level_(level) {}
    static std::unique_ptr<GravityWell> _initme(LevelLayer& level) {
        return std::make_unique<GravityWell>(level);
    }

    // Makes the sprites and the sensor. Gives false, and leaves the level as it was, for a radius out of all
    // reason.
    bool CreateFixture();

    // One physics sub-step.
    void step(float dt);
    // Also lets the ball go.
    void morphDecrease(float dt);

    // The ball touches the sensor.
    void LockBody(b2Body* ball);
    // Lets the ball go, if it is held.
    void ClearBody();

    // As the level file gives them.
    Point position;
    float radius = 10;        // design points
    float forcenormal = 0;    // m/s² towards the centre
    float forceactive = 10;   // the same with a finger down
    float velocitymin = 15;   // m/s
    float velocitymax = 15;   // m/s
    float acceleration = 10;  // m/s² with which the ball is brought between those speeds

    b2Fixture* sensorFixture = nullptr;
    b2Body* heldBall = nullptr;
    float force = 0;     // m/s²
    float activity = 0;  // how active it looks, from 0 to 1

private:
    void createSprites();
    void UpdateForce();
    void ApplyGravity();
    void visit(float dt);
    void UpdatePosition() const;

    LevelLayer& level_;
    std::shared_ptr<GravityWell_Cache> pictures_;
    Sprite* activeRingSprite_ = nullptr;
    Sprite* staticRingSprite_ = nullptr;
    Sprite* activeCentreSprite_ = nullptr;
    Sprite* staticCentreSprite_ = nullptr;

    // Seconds.
    float animClock_ = 0;
};

}  // namespace vemo
