// SceneGameLayer: what is shown over the level.

#include "core/Assets.h"
#include "core/Drawing.h"
#include "game/SceneGameLayer.h"

namespace vemo {

void SceneGameLayer::createHudSheets() {
    hudSheet = SpriteBatch::withFile(QB_GetBatchNodeFile("sheet-hud", false));
    hudSheet->setTag(TagFadeChildren);
    hudLayer->addChild(hudSheet, -1);
}

// For the star that has just been collected.
void SceneGameLayer::addStarIcon() {
    const Point place = LSFix(static_cast<float>(collectedStars) * 44 + 4, 44);
    Sprite* icon = CreateSprite_FrameName("ui_amountpoints-star.png", place, kArtScale, {0, 0});
    icon->setOpacity(0);
    hudSheet->addChild(icon);
    icon->runAction(fadeIn(0.15f));
}

}  // namespace vemo
