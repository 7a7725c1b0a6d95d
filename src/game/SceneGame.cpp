/*
 * Puts together the scene of a level: the background below the level layer, and over both a scaled
 * holder with the HUD and the two menus. The level layer is given pointers to the other layers, so
 * that it can show and hide them itself, and it is resumed only when the transition into the scene
 * has finished.
 */
#include "game/SceneGame.h"

#include "core/TumbleVemo.h"

namespace vemo {
namespace {

constexpr Color kDimming = kBlack.withAlpha(190);
constexpr float kShakeMargin = 100;  // design points

template <class T>
T* addLayer(Node* parent, T* layer, int z) {
    layer->setAnchor({0, 0});
    parent->addChild(layer, z);
    return layer;
}

}  // namespace

bool SceneGame::init() {
    // Made first because the next line and createOverlays() store pointers in it; the z values
    // decide what lies on top.
    gameLayer = addLayer(this, SceneGameLayer::node(), 2);
    gameLayer->bgLayer = bgLayer = addLayer(this, SceneGameLayerBG::node(), 1);
    createOverlays();
    TumbleVemo::SharedVemo()->Ads_HidePopup();
    return true;
}

void SceneGame::createOverlays() {
    Layer* holder = addLayer(this, makeNode<Layer>(), 4);
    holder->setScale(GetOptimalScale());

    const Size screen = ScreenSize(true);
    gameLayer->hudLayer = hudLayer = addLayer(holder, FadeLayer::node(), 5);
    gameLayer->pauseOverlay = pauseOverlay = addLayer(holder, makeNode<ColorLayer>(kDimming, screen), 3);
    gameLayer->winOverlay = winOverlay = addLayer(holder, makeNode<ColorLayer>(kTransparent, screen), 4);
    // Reaches only the holder's own children. The dimming added below stays visible itself, and so
    // appears together with winOverlay.
    for (Node* overlay : holder->children()) overlay->setVisible(false);

    // The win shakes the scene, so its dimming reaches beyond the screen.
    const Size oversize{screen.width + 2 * kShakeMargin, screen.height + 2 * kShakeMargin};
    Node* dimming = addLayer(winOverlay, makeNode<ColorLayer>(kDimming, oversize), -100);
    dimming->setPosition({-kShakeMargin, -kShakeMargin});
}

void SceneGame::onEnterTransitionDidFinish() {
    getLayer()->resume();
}

}  // namespace vemo
