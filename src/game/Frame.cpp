// SceneGameLayer: the update and the drawing pass of one frame.

#include "core/TumbleVemo.h"
#include "game/LevelObjects.h"
#include "game/SceneGameLayer.h"

namespace vemo {
namespace {

// Seconds.
constexpr float kLongestFrame = 0.5f;  // a longer one is a hiccup, and is not caught up
constexpr float kLongestStep = 0.025f;
constexpr float kLongestDebrisStep = 0.05f;

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 2;
constexpr int kUpdatePriority = 1000;

}  // namespace

void SceneGameLayer::update(float dt) {
    if (dt > kLongestFrame) dt = kFrameTime;
    updateStuffPre(dt);

    // Chosen once a frame, so a burst in the middle of one coarsens the steps from the next frame
    // on. The longer step means fewer passes while the debris is in the world.
    const float step = exploded ? kLongestDebrisStep : kLongestStep;
    float remaining = dt;
    // A frame of 0.06 s runs as 0.025, 0.025 and 0.01, or after a burst as 0.05 and 0.01. The last
    // call takes what remains, so even a short frame gets one step.
    for (; remaining > step; remaining -= step) updateStuff(step);
    updateStuff(remaining);

    updateStuffAfter(dt);
    if (started && !won) playTime += dt;
    if (tallyRunning) updateTally(dt);
}

void SceneGameLayer::updateStuffPre(float dt) {
    if (editMode) return;
    cameraFollower->SaveDist();
    if (levelWhale) levelWhale->update(dt);
    MovePoints(dt);
    if (!started && startBubble) WobbleBall(dt);
}

void SceneGameLayer::MovePoints(float dt) {
    for (auto next = pointSprites.begin(); next != pointSprites.end();) {
        PointSprite* star = *next;
        star->_movepoint(dt);
        // Before the start the countdown is not even called, so stars move but cannot expire while
        // the ball waits.
        const bool expired = started && star->_countdownpoint(dt);
        if (expired) star->_removepoint();
        // erase invalidates the iterator, so the loop goes on from the one it returns.
        next = expired ? pointSprites.erase(next) : next + 1;
    }
}

void SceneGameLayer::updateStuff(float step) {
    if (!editMode && !exploded) {
        // Works on the contacts that the previous Step left behind. It may set ballInHole, in
        // which case the pull towards the centre begins in this same step.
        CheckCollisions();
        if (ballInHole) suckintohole();
        // The burst creates bodies and changes the ball's type, which Box2D forbids during Step,
        // so the request is carried out here, between two steps.
        if (explodeRequested) ExplodeBall();
    }
    UpdateShapes_1(step);
    physicsWorld->Step(step, kVelocityIterations, kPositionIterations);
}

void SceneGameLayer::UpdateShapes_1(float step) {
    const auto stepAll = [step](const auto& objects) {
        for (const auto& object : objects) object->step(step);
    };
    stepAll(morphShapes);
    stepAll(windBoxes);
    stepAll(gravityWells);
    for (const auto& planet : monsterPlanets) planet->step();
    stepAll(portals);
    stepAll(tractorBeams);
    stepAll(volcanoes);
}

void SceneGameLayer::updateStuffAfter(float dt) {
    updatePhysics(dt);
    if (cameraFollower) cameraFollower->UpdatePos(dt);
}

void SceneGameLayer::updatePhysics(float dt) {
    Update_SceneNodes(sceneNodes, dt);
    for (const auto& wind : windBoxes) wind->BlowWind(dt);
    ballOutline.passTime(dt);
}

void SceneGameLayer::visit() {
    if (!ballFixture) return;  // no level has been started

    FocusCamera();
    // The order matters down to drawball: the portals' masks must be ready before it uses and
    // clears them, and placeBallSprites must set the position that paintBall measures the mask
    // from.
    UpdateShapes_2();
    UpdateSprites();
    drawshapes();
    placeBallSprites();
    drawball();
    // Drawing has no dt of its own, so each pass counts as one nominal frame.
    MoveNodes(kFrameTime);
    LevelLayer::visit();
}

void SceneGameLayer::UpdateShapes_2() {
    for (const auto& portal : portals) portal->UpdateVectorMask();
}

void SceneGameLayer::UpdateSprites() {
    for (b2Body* body = physicsWorld->GetBodyList(); body; body = body->GetNext()) {
        const box2dData* data = dataOf(body);
        if (!data) continue;
        // A hook replaces the usual following, so it has to place the body's sprites itself.
        if (data->updateHook) {
            data->updateHook();
        } else {
            followBody(body);
        }
    }
}

void SceneGameLayer::drawshapes() {
    for (const auto& shape : morphShapes) shape->visit();
}

void SceneGameLayer::MoveNodes(float dt) {
    Move_SceneNodes(sceneNodes, dt, camera(), {}, bgLayer->bgOffset);
}

void SceneGameLayer::draw() {
    if (debugDraw) physicsWorld->DebugDraw();
    if (editor) editor->drawGuides();
}

void SceneGameLayer::pause(bool showMenu) {
    paused = true;
    if (pauseButton) pauseButton->setVisible(false);
    if (showMenu && !editMode) {
        pauseOverlay->setVisible(true);
        TumbleVemo::SharedVemo()->Ads_ShowPopup();
    }
    if (levelWhale) levelWhale->_pausemovement();
    // Stopping the update does not cover actions. holeBase runs the sequence that ends in win, so
    // it is suspended separately, as the whale is.
    holeBase->setSuspended(true);
    unscheduleUpdate();
}

void SceneGameLayer::resume() {
    TumbleVemo::SharedVemo()->Ads_HidePopup();
    paused = false;
    if (pauseButton) pauseButton->setVisible(true);
    pauseOverlay->setVisible(false);
    if (levelWhale) levelWhale->_resumemovement();
    holeBase->setSuspended(false);
    // Undoes unscheduleUpdate in pause; until then update does not run, so physics and playTime
    // stand still.
    scheduleUpdate(kUpdatePriority);
}

}  // namespace vemo
