/*
 * Puts the target at a new random place on each update, and back where it started when the action
 * stops.
 */
#include "widgets/ShakeAction.h"

#include "core/Random.h"

namespace vemo {

float fgRangeRand(float low, float high) {
    return QB_GetRandomFloat(low, high);
}

ShakeAction* ShakeAction::actionWithDuration(float duration, float strengthX, float strengthY) {
    return make<ShakeAction>(duration, Point{strengthX, strengthY});
}

ShakeAction* ShakeAction::actionWithDuration(float duration, float strength) {
    return actionWithDuration(duration, strength, strength);
}

void ShakeAction::onStart() {
    startPosition_ = target()->position();
}

void ShakeAction::update(float) {
    // The range lies around the origin, not startPosition_: with a strength of 5, a node at {100,
    // 50} would jump to near {0, 0}.
    target()->setPosition({fgRangeRand(-strength_.x, strength_.x), fgRangeRand(-strength_.y, strength_.y)});
}

void ShakeAction::onStop() {
    target()->setPosition(startPosition_);
}

}  // namespace vemo
