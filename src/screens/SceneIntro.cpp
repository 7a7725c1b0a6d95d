/*
 * Shows the intro layer over a plain backdrop in the logo's colour; only the layer is fitted to
 * the design area.
 */
#include "screens/SceneIntro.h"

#include "core/Layout.h"
#include "engine/ColorLayer.h"
#include "screens/MakerLogo.h"

namespace vemo {

SceneIntro* SceneIntro::node() {
    return makeNode<SceneIntro>();
}

bool SceneIntro::init() {
    addChild(makeNode<ColorLayer>(kMakerLogoBackground));
    mainLayer = SceneIntroLayer::node();
    fitToDesignArea(mainLayer);
    addChild(mainLayer, 1);
    return true;
}

}  // namespace vemo
