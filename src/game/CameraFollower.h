#pragma once

#include <functional>
#include <vector>

#include "core/Physics.h"
#include "objects/LevelCamera.h"

namespace vemo {

class SceneGameLayer;

// What the camera of a level looks at: a focus that chases a body at that body's speed plus a smoothed lead.
// It can also pan over a list of bodies.
class CameraFollower : public LevelCamera {
public:
    CameraFollower(b2World* world, SceneGameLayer* layer);

    // Metres. The reference stays good as the focus moves.
    const b2Vec2& focus() const { return focusBody->GetPosition(); }

    // The chase starts from what the camera shows, or with `resetFocus` on the body itself.
    void SetTarget(b2Body* body, bool resetFocus, bool keepLead) override;
    // Before the physics of a frame moves the target.
    void SaveDist() { SetDistFromTarget(targetBody->GetPosition() - focus()); }
    void SetDistFromTarget(b2Vec2 offset) { targetOffset = offset; }
    // After it.
    void UpdatePos(float dt);
    void ResetFocusPos();

    void AddToTargetList(b2Body* body) { targetList.push_back(body); }
    // Prepares a pan. With `start` the focus waits on its first target.
    void InitPanTargetList(bool loop, bool start);
    void ActivatePanning();
    // Speeds the pan up until it nears its end.
    void hurry();
    void SetDonePanningCallback(std::function<void()> callback) { donePanningCallback = std::move(callback); }

    bool panning = false;
    bool panFinished = true;  // no pan is running or waiting to

private:
    void CreateFocus(b2World* world);
    float follow(float dt);
    void easeLead(float dt);
    b2Vec2 withoutHiddenGap(b2Vec2 gap) const;
    void arrive();
    void SetNextPanTarget();
    bool isOnLastTarget() const { return panCursor + 1 == targetList.size(); }

    SceneGameLayer* layer;
    b2Body* focusBody = nullptr;
    b2Body* targetBody = nullptr;
    b2Vec2 targetOffset{0, 0};  // from the focus to the target, as the frame began

    float lead = 0;  // design points a second, on its way to leadLimit
    bool leadRising = true;

    std::vector<b2Body*> targetList;
    std::size_t panCursor = 0;
    bool loopPan = false;
    std::function<void()> donePanningCallback;
};

}  // namespace vemo
