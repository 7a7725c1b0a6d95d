#include "game/SceneGameLayer.h"

#include "game/LevelObjects.h"

namespace vemo {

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

}  // namespace vemo
