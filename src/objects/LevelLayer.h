#pragma once

#include <memory>

#include "core/PhysicsWorld.h"
#include "objects/LevelCamera.h"
#include "objects/MorphClock.h"

namespace vemo {

// What a level object may ask of the level that it is in.
class LevelLayer : public Layer {
public:
    // Null until the ball has been added, which is after the objects.
    b2Body* ballBody() const { return ballFixture ? ballFixture->GetBody() : nullptr; }

    void setBallVisible(bool visible) {
        if (ballSprite) ballSprite->setVisible(visible);
        if (ballOverlay) ballOverlay->setVisible(visible);
    }

    // A well or a beam takes the ball's air resistance away while it holds it. Their holds may overlap, and
    // it comes back when the last one ends.
    void suspendBallDamping() {
        if (dampingHolds_++ == 0) savedDamping_ = ballBody()->GetLinearDamping();
        ballBody()->SetLinearDamping(0);
    }
    void resumeBallDamping() {
        if (--dampingHolds_ == 0) ballBody()->SetLinearDamping(savedDamping_);
    }

    // Null in the editor.
    virtual LevelCamera* levelCamera() = 0;
    // Hands the camera over smoothly, if there is one.
    void followWithCamera(b2Body* target) {
        if (LevelCamera* follower = levelCamera()) follower->SetTarget(target, false, false);
    }
    // The design point that the view would be centred on for a target, which is in metres.
    virtual b2Vec2 GetCameraForTarget_b2(b2Vec2 target) const = 0;

    // For an object that takes the ball over: every well, or every beam, lets it go.
    virtual void clearGravityWells() = 0;
    virtual void switchOffTractorBeams() = 0;

    std::unique_ptr<PhysicsWorld> physicsWorld;
    Size levelSize;      // design points
    Point cameraCenter;  // design points

    // Batches of the world's sheet.
    SpriteBatch* backSheet = nullptr;
    SpriteBatch* midSheet = nullptr;
    SpriteBatch* frontSheet = nullptr;

    b2Fixture* ballFixture = nullptr;
    Sprite* ballSprite = nullptr;
    Sprite* ballOverlay = nullptr;
    float ballSizeFactor = 1;       // of the ball's picture
    b2Vec2 lastBallVelocity{0, 0};  // m/s in the last drawn frame; a sudden change squashes the ball

    MorphDirection morphDirection = MorphDirection::None;
    bool editMode = false;
    bool teleporting = false;
    bool explodeRequested = false;
    bool exploded = false;

private:
    int dampingHolds_ = 0;
    float savedDamping_ = 0;
};

}  // namespace vemo
