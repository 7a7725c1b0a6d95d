/*
 * Puts the star map together from three layers: the night sky at the back, the scrolling map over
 * it and the HUD on top. The map's layer is given pointers to the other two, because it loads part
 * of the picture into the sky and handles the HUD's buttons itself.
 */
#include "screens/SceneProgress.h"

#include "core/Drawing.h"
#include "core/Navigation.h"
#include "core/Sound.h"
#include "core/TumbleVemo.h"
#include "engine/Director.h"
#include "worldselect/HudParts.h"

namespace vemo {
namespace {

constexpr Color kNightSky{9, 0, 56};
constexpr float kMusicFade = 0.25f;  // seconds

}  // namespace

void ShowStarMapScreen() {
    director().replaceScene(SceneProgress::node(), kScreenFade);
}

bool SceneProgress::init() {
    QB_PlayBGMusic("music-starmap", 1, kMusicFade, 0, kMusicFade);

    mainLayer = SceneProgressLayer::node();
    fitToDesignArea(mainLayer);
    addChild(mainLayer, 1);
    // Must be set before LoadScene, which loads nodes into it.
    mainLayer->backgroundLayer = makeNode<ColorLayer>(kNightSky);
    // Lies under the map although it is added later, as the map has depth 1.
    addChild(mainLayer->backgroundLayer);
    mainLayer->LoadScene();
    addHud();
    return true;
}

void SceneProgress::addHud() {
    mainLayer->hudLayer = makeHudLayer();
    addChild(mainLayer->hudLayer, 2);
    SpriteBatch* batch = addSheetBatch(mainLayer->hudLayer, kHudSheet);

    // With its upper left corner as anchor, the back button keeps the same margin from the top and
    // the left edge.
    const Point topLeft{kHudMargin, ScreenSize(true).height - kHudMargin};
    mainLayer->addHudButton(addHudSprite(batch, "hud-btn_back.png", topLeft, {0, 1}), ReturnToWorld);
    addHudSprite(batch, "hud-icon_googleplaygames.png", {kHudMargin, 36});
    mainLayer->addHudButton(addHudSprite(batch, "hud-btn_gpg_achievements.png", {116, kHudMargin}),
                            [] { TumbleVemo::SharedVemo()->GameCenter_OpenAchievements(); });
    mainLayer->addHudButton(addHudSprite(batch, "hud-btn_gpg_leaderboard.png", {204, kHudMargin}),
                            [] { TumbleVemo::SharedVemo()->GameCenter_OpenRanking(); });
}

}  // namespace vemo
