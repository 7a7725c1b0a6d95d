#pragma once

#include "screens/SceneProgressLayer.h"

namespace vemo {

// The star map: one tall picture of the three worlds, which fills in as their stars are collected.
class SceneProgress : public Scene {
public:
    static SceneProgress* node() { return makeNode<SceneProgress>(); }
    bool init() override;

    SceneProgressLayer* getLayer() const { return mainLayer; }

private:
    void addHud();

    SceneProgressLayer* mainLayer = nullptr;
};

}  // namespace vemo
