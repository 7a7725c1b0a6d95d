#include "game/CameraFollower.h"

#include "game/SceneGameLayer.h"
#include "objects/Bodies.h"

namespace vemo {
namespace {

constexpr float kFocusRadius = 0.5f;  // metres

// Design points, and design points a second.
constexpr float kHurriedLead = 1080;
constexpr float kSettlingLead = 80;
constexpr float kSettlingDistance = 75;
constexpr float kLeadAcceleration = 640;
constexpr float kDeadZone = 10;

// A looping pan over targets that coincide would never use up its frame.
constexpr int kMostLegsInAFrame = 16;

}  // namespace

CameraFollower::CameraFollower(b2World* world, SceneGameLayer* layer) : layer(layer) {
    CreateFocus(world);
    targetBody = focusBody;
}

void CameraFollower::CreateFocus(b2World* world) {
    focusBody = createBody(*world, b2_staticBody, {0, 0});
    // Kept out of the broad phase, whose layout decides the order of contacts: otherwise the ball's path
    // would depend on where the camera is, and so on the size of the screen.
    focusBody->SetEnabled(false);
    addCircle(focusBody, kFocusRadius, {.sensor = true, .mask = 0});
}

void CameraFollower::SetTarget(b2Body* body, bool resetFocus, bool keepLead) {
    layer->FocusCamera();
    focusBody->SetTransform(toMetres(layer->cameraCenter), 0);
    targetBody = body;
    SaveDist();
    if (!keepLead) lead = leadLimit;
    if (resetFocus) ResetFocusPos();
}

void CameraFollower::ResetFocusPos() {
    targetOffset.SetZero();
    UpdatePos(0);
}

void CameraFollower::UpdatePos(float dt) {
    float timeLeft = follow(dt);
    for (int leg = 1; timeLeft > 0 && leg < kMostLegsInAFrame; ++leg) {
        SaveDist();
        timeLeft = follow(timeLeft);
    }
}

// Returns the time that is left over when the focus reaches its target early.
float CameraFollower::follow(float dt) {
    layer->FocusCamera();
    const float distance = targetOffset.Length();
    if (panning && isOnLastTarget() && toPoints(distance) < kSettlingDistance) leadLimit = kSettlingLead;
    easeLead(dt);

    const float speed = targetBody->GetLinearVelocity().Length() + toMetres(lead);
    const float travel = speed * dt;
    const bool reaches = distance == 0 || travel > distance;
    const b2Vec2 gap = reaches ? b2Vec2_zero : (1 - travel / distance) * targetOffset;

    const b2Vec2 goal = targetBody->GetPosition();
    focusBody->SetTransform(goal - withoutHiddenGap(gap), 0);
    if (focus() == goal) arrive();
    return reaches && distance > 0 ? (travel - distance) / speed : 0;
}

void CameraFollower::easeLead(float dt) {
    const float step = kLeadAcceleration * dt;
    if (lead - step > leadLimit) leadRising = false;
    if (lead + step < leadLimit) leadRising = true;

    if (leadRising) {
        lead = lead < leadLimit ? lead + step : leadLimit;
    } else {
        lead = lead > leadLimit ? lead - step : leadLimit;
    }
}

// Beyond where the level's lower or left edge holds the camera, nobody would see the focus travel.
b2Vec2 CameraFollower::withoutHiddenGap(b2Vec2 gap) const {
    const Point heldBack = layer->cameraCenter - toPoints(focus());
    return {heldBack.x > kDeadZone ? 0 : gap.x, heldBack.y > kDeadZone ? 0 : gap.y};
}

void CameraFollower::arrive() {
    if (panning) {
        SetNextPanTarget();
    } else {
        leadLimit = kDefaultLeadLimit;
    }
}

void CameraFollower::InitPanTargetList(bool loop, bool start) {
    panFinished = false;
    loopPan = loop;
    panCursor = 0;
    if (start && !targetList.empty()) SetTarget(targetList.front(), true, false);
}

void CameraFollower::ActivatePanning() {
    // The timer that starts the pan may go off after a tap has already hurried it to its end.
    if (targetList.empty() || panning || panFinished) return;
    lead = 0;
    panning = true;
}

void CameraFollower::hurry() {
    lead = leadLimit = kHurriedLead;
}

void CameraFollower::SetNextPanTarget() {
    if (!isOnLastTarget()) {
        SetTarget(targetList[++panCursor], false, true);
    } else if (loopPan) {
        panCursor = 0;
    } else {
        panning = false;
        panFinished = true;
        leadLimit = kDefaultLeadLimit;
        if (donePanningCallback) donePanningCallback();
    }
}

}  // namespace vemo
