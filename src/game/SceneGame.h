#pragma once

#include "game/SceneGameLayer.h"

namespace vemo {

// A running level: its background, the level itself, and over them the HUD and the two menus.
class SceneGame : public Scene {
public:
    static SceneGame* node() { return makeNode<SceneGame>(); }
    bool init() override;

    void onEnterTransitionDidFinish() override;

    SceneGameLayer* getLayer() const { return gameLayer; }
    SceneGameLayerBG* getLayerBG() const { return bgLayer; }
    FadeLayer* getLayerHUD() const { return hudLayer; }

private:
    void createOverlays();

    SceneGameLayer* gameLayer = nullptr;
    SceneGameLayerBG* bgLayer = nullptr;
    FadeLayer* hudLayer = nullptr;
    ColorLayer* pauseOverlay = nullptr;
    ColorLayer* winOverlay = nullptr;
};

}  // namespace vemo
