/*
 * Builds the home screen in a fixed order: the HUD layer first, because loadworlds hangs each
 * world's level overlay on it, then the worlds, then the title view.
 */
#include "worldselect/WorldSelect.h"

#include "core/Layout.h"
#include "worldselect/HudParts.h"

namespace vemo {

WorldSelect* WorldSelect::node() {
    return makeNode<WorldSelect>();
}

bool WorldSelect::init() {
    hudLayer = makeHudLayer();
    addChild(hudLayer, 10);

    mainLayer = WorldSelectLayer::node();
    addChild(mainLayer);
    mainLayer->loadworlds();
    if (mainLayer->worlds.empty()) return false;

    mainLayer->selectworld(0);
    hudLayer->addChild(mainLayer->hudRoot);
    mainLayer->ShowTitle(true);
    mainLayer->update(kFrameTime);
    return true;
}

}  // namespace vemo
