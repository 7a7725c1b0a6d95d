#pragma once

#include "screens/SceneSettingsLayer.h"

namespace vemo {

// The settings screen, with the reset confirmation on a layer above it.
class SceneSettings : public Scene {
public:
    static SceneSettings* node() { return makeNode<SceneSettings>(); }
    bool init() override;

    SceneSettingsLayer* getLayer() const { return mainLayer_; }

private:
    Layer* addDialogLayer();

    SceneSettingsLayer* mainLayer_ = nullptr;
};

}  // namespace vemo
