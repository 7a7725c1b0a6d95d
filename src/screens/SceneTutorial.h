#pragma once

#include "screens/SceneTutorialLayer.h"

namespace vemo {

// The tutorial screen: every topic's page, side by side.
class SceneTutorial : public Scene {
public:
    static SceneTutorial* node() { return makeNode<SceneTutorial>(); }
    bool init() override;
    void onEnter() override;

    SceneTutorialLayer* getLayer() const { return mainLayer_; }

private:
    SceneTutorialLayer* mainLayer_ = nullptr;
};

}  // namespace vemo
