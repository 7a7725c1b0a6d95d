/*
 * Shows the tutorial screen and builds its pages on entry only if there are none yet, so entering
 * again adds no duplicates.
 */
#include "screens/SceneTutorial.h"

#include "core/Navigation.h"
#include "engine/Director.h"

namespace vemo {

void ShowTutorialScreen() {
    director().replaceScene(SceneTutorial::node(), kScreenFade);
}

bool SceneTutorial::init() {
    mainLayer_ = SceneTutorialLayer::node();
    addChild(mainLayer_, 1);
    return true;
}

void SceneTutorial::onEnter() {
    Scene::onEnter();
    if (!mainLayer_->hasPages()) mainLayer_->PrepareNormal();
}

}  // namespace vemo
