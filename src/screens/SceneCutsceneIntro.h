#pragma once

#include "screens/SceneCutsceneIntroLayer.h"

namespace vemo {

// The story of how the moon broke, shown once after the very first intro.
class SceneCutsceneIntro : public Scene {
public:
    static SceneCutsceneIntro* node() { return makeNode<SceneCutsceneIntro>(); }
    bool init() override;
    void onEnterTransitionDidFinish() override { mainLayer->StartCutscene(); }

    SceneCutsceneIntroLayer* getLayer() const { return mainLayer; }

private:
    Layer* addDesignLayer(int z);
    void addSkipButton();
    void skip() { mainLayer->loadaction(true); }

    SceneCutsceneIntroLayer* mainLayer = nullptr;
};

}  // namespace vemo
