#pragma once

#include <memory>

#include "objects/LevelLayer.h"
#include "widgets/Animation.h"

namespace vemo {

// A planet that keeps its mouth turned to the ball. While a finger is down it sucks the ball in and spins;
// when the finger lifts it spits the ball out the way it is facing, which is its body's x axis.
class MonsterPlanet {
public:
    explicit MonsterPlanet(LevelLayer& level) : level_(level) {}
    static std::unique_ptr<MonsterPlanet> _initme(LevelLayer& level) {
        return std::make_unique<MonsterPlanet>(level);
    }

    // Makes the sprites and the body. Gives false, and leaves the level as it was, for a radius out of all
    // reason.
    bool CreateFixture();

    // One physics sub-step.
    void step();

    // Opens the mouth.
    void morphIncrease();
    // Closes it, and spits out what it holds.
    void morphDecrease();
    // The ball touches the area in front of the mouth.
    void ApplyForce(b2Body* ball);

    // As the level file gives them.
    Point position;
    float radius = 120;                  // design points; the picture is always that of the default
    float spitvelocity = 20;             // m/s
    float rotationvelocitytarget = 3;    // rad/s, counter-clockwise
    float rotationacceleration = 0.05f;  // rad/s gained in each sub-step

    b2Fixture* planetFixture = nullptr;
    b2Fixture* mouthFixture = nullptr;
    bool open = false;
    bool swallowed = false;

private:
    enum Clip { Closed, Opening, Closing, Spitting, Swallowing };

    void createSprites();
    Ref<Animation> makeMouth() const;
    void addPart(Sprite* part, Point offset, float rotation, int z = 0);
    void createFixtures();

    void UpdatePlanet(const b2Body* ball);
    void UpdatePosition();

    b2Vec2 mouthPoint() const;
    void shrinkBall(float gap);
    void startPulling(b2Body* ball);
    void swallow(b2Body* ball);
    void spit();
    void fadeSuckIn(std::uint8_t opacity);

    LevelLayer& level_;
    b2Body* body_ = nullptr;
    b2Body* ball_ = nullptr;  // the one last swallowed
    b2Joint* pullJoint_ = nullptr;
    b2Joint* weldJoint_ = nullptr;

    Node* container_ = nullptr;
    Sprite* shadowSprite_ = nullptr;
    Ref<Animation> mouth_;
    Ref<Animation> suckInOverlay_;
    Ref<Animation> blowDust_;
};

}  // namespace vemo
