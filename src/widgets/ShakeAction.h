#pragma once

#include "core/Prelude.h"

namespace vemo {

// From low up to, but not including, high.
float fgRangeRand(float low, float high);

// Throws a node that rests at the origin about, and then puts it back.
class ShakeAction : public Tween {
public:
    ShakeAction(float duration, Point strength) : Tween(duration), strength_(strength) {}

    static ShakeAction* actionWithDuration(float duration, float strengthX, float strengthY);
    static ShakeAction* actionWithDuration(float duration, float strength);
    Action* clone() const override { return make<ShakeAction>(*this); }

private:
    void onStart() override;
    void update(float t) override;
    void onStop() override;

    Point strength_;  // the furthest it goes on each axis
    Point startPosition_;
};

}  // namespace vemo
