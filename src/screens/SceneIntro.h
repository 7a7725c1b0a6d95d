#pragma once

#include "core/Prelude.h"
#include "engine/Scene.h"
#include "screens/SceneIntroLayer.h"

namespace vemo {

// The maker's logo, with which every start of the game opens.
class SceneIntro : public Scene {
public:
    static SceneIntro* node();
    bool init() override;

    SceneIntroLayer* getLayer() const { return mainLayer; }

private:
    SceneIntroLayer* mainLayer = nullptr;
};

}  // namespace vemo
