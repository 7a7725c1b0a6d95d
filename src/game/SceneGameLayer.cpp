/*
 * Sets up the level layer and holds small helpers that the rest of the class shares.
 */
#include "game/SceneGameLayer.h"

#include "game/LevelObjects.h"
#include "widgets/ShakeAction.h"

namespace vemo {

// Defined here because the header only declares many types that its unique_ptr members own.
SceneGameLayer::SceneGameLayer() = default;
SceneGameLayer::~SceneGameLayer() = default;

bool SceneGameLayer::init() {
    setKeypadEnabled(true);
    setTouchEnabled(true);
    setScale(GetOptimalScale());
    setAnchor({0, 0});
    return true;
}

void SceneGameLayer::clearGravityWells() {
    for (const auto& well : gravityWells) well->ClearBody();
}

void SceneGameLayer::switchOffTractorBeams() {
    for (const auto& beam : tractorBeams) beam->morphDecrease();
}

void SceneGameLayer::after(float seconds, void (SceneGameLayer::*step)()) {
    runAction(sequence(delay(seconds), call(this, step)));
}

void SceneGameLayer::shakeScreen() {
    // Run on the parent, so the overlays shake with the level.
    parent()->runAction(ShakeAction::actionWithDuration(0.2f, 6 * GetOptimalScale()));
}

}  // namespace vemo
