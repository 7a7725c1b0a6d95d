#pragma once

#include "core/Prelude.h"
#include "engine/Scene.h"
#include "screens/LoadingSceneLayer.h"

namespace vemo {

// Stands between a level box and its level.
class LoadingScene : public Scene {
public:
    static LoadingScene* node();
    bool init() override;
    void onEnterTransitionDidFinish() override;

    LoadingSceneLayer* getLayer() const { return mainLayer; }

private:
    LoadingSceneLayer* mainLayer = nullptr;
};

}  // namespace vemo
