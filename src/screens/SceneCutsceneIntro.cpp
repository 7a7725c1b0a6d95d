/*
 * Stacks the cutscene's layers, from the moving picture up through dawn and text to the skip
 * button. The main layer is handed the layers above it, since its stages draw on them too. The
 * story starts only when the transition into the scene has finished, and the screen is kept on
 * until loadaction lets it go.
 */
#include "screens/SceneCutsceneIntro.h"

#include "core/TumbleVemo.h"
#include "worldselect/HudParts.h"

namespace vemo {
namespace {

constexpr int kMainZ = 10;
constexpr int kDawnZ = 20;
constexpr int kTextZ = 25;
constexpr int kHudZ = 50;

constexpr float kSkipMargin = 20;

}  // namespace

bool SceneCutsceneIntro::init() {
    mainLayer = SceneCutsceneIntroLayer::node();
    fitToDesignArea(mainLayer);
    addChild(mainLayer, kMainZ);
    mainLayer->furnish(addDesignLayer(kDawnZ), addDesignLayer(kTextZ));
    mainLayer->Begin_AddSpritesAndStuff();
    addSkipButton();
    TumbleVemo::SharedVemo()->setKeepScreenOn(true);
    return true;
}

Layer* SceneCutsceneIntro::addDesignLayer(int z) {
    auto* layer = makeNode<Layer>();
    fitToDesignArea(layer);
    addChild(layer, z);
    return layer;
}

void SceneCutsceneIntro::addSkipButton() {
    Layer* hudLayer = makeHudLayer();
    addChild(hudLayer, kHudZ);

    const auto [width, height] = ScreenSize(true);
    // The anchor is the upper right corner, so the margin holds for a sprite of any size.
    Sprite* skipSprite = addHudSprite(hudLayer, "ui_button-skip_static.png",
                                      {width - kSkipMargin, height - kSkipMargin}, {1, 1});
    mainLayer->setSkipButton(skipSprite, [this] { skip(); });
}

}  // namespace vemo
