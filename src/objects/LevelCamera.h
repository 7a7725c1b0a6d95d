#pragma once

class b2Body;

namespace vemo {

// The camera of a level, as its objects see it.
class LevelCamera {
public:
    static constexpr float kDefaultLeadLimit = 320;

    virtual ~LevelCamera() = default;

    // With `resetFocus` the camera jumps to the target. Without `keepLead` its lead starts over at the limit.
    virtual void SetTarget(b2Body* target, bool resetFocus, bool keepLead) = 0;

    // Design points. Falls back to its default once the camera has reached its target.
    float leadLimit = kDefaultLeadLimit;
};

}  // namespace vemo
