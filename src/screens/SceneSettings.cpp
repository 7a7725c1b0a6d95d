/*
 * Lays the settings layer over a plain background and gives it a hidden dialog layer above, on
 * which it builds the reset confirmation.
 */
#include "screens/SceneSettings.h"

#include "core/Layout.h"
#include "core/Navigation.h"
#include "engine/Director.h"

namespace vemo {
namespace {

constexpr Color kBackground{249, 241, 230, 255};
constexpr Color kVeil{11, 8, 8, 100};

}  // namespace

void ShowSettingsScreen() {
    director().replaceScene(SceneSettings::node(), kScreenFade);
}

bool SceneSettings::init() {
    addChild(makeNode<ColorLayer>(kBackground));
    mainLayer_ = SceneSettingsLayer::node();
    fitToDesignArea(mainLayer_);
    addChild(mainLayer_, 1);
    mainLayer_->Initiate(addDialogLayer());
    return true;
}

Layer* SceneSettings::addDialogLayer() {
    auto* dialogLayer = makeNode<Layer>();
    fitToDesignArea(dialogLayer);
    dialogLayer->setVisible(false);
    addChild(dialogLayer, 10);

    auto* veil = makeNode<ColorLayer>(kVeil, ScreenSize(true));
    // The dialog layer is fitted to the design area, so the veil is moved back by the offset to
    // start at the screen's own corner and cover all of it.
    veil->setPosition(-GetOffsetXY());
    dialogLayer->addChild(veil);
    return dialogLayer;
}

}  // namespace vemo
