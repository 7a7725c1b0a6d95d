/*
 * Pans a camera from wherever it stands when the action starts, not when it was made, so an action
 * may wait in a sequence behind others and still begin without a jump.
 */
#pragma once

#include "core/Prelude.h"

namespace vemo {

// Pans a node's camera in a straight line.
class ActionMod : public Tween {
public:
    ActionMod(float duration, Point camera) : Tween(duration), to_(camera) {}

    static ActionMod* actionWithDuration(float duration, Point camera) {
        return make<ActionMod>(duration, camera);
    }
    Action* clone() const override { return make<ActionMod>(*this); }

private:
    void onStart() override { from_ = target()->camera(); }
    void update(float t) override { target()->setCamera(mix(from_, to_, t)); }

    Point from_;
    Point to_;
};

}  // namespace vemo
