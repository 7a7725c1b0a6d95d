/*
 * Starts the music, fades the logo in and, when the intro's time is up, loads the assets and picks
 * the next screen: the title, or the cutscene if the store has no mark of it yet.
 */
#include "screens/SceneIntroLayer.h"

#include "core/Assets.h"
#include "core/Sound.h"
#include "core/StoreKeys.h"
#include "core/TumbleVemo.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "screens/MakerLogo.h"
#include "screens/MenuNavigation.h"
#include "screens/SceneCutsceneIntro.h"

namespace vemo {
namespace {

// Seconds.
constexpr float kMusicFade = 0.25f;
constexpr float kLogoFade = 1.5f;
constexpr float kIntroLength = 3;

}  // namespace

SceneIntroLayer* SceneIntroLayer::node() {
    return makeNode<SceneIntroLayer>();
}

bool SceneIntroLayer::init() {
    setKeypadEnabled(true);
    QB_PlayBGMusic("music-intro", 1, kMusicFade, kMusicFade, 0);
    addLogo();
    runAction(sequence(delay(kIntroLength), call(this, &SceneIntroLayer::load)));
    return true;
}

void SceneIntroLayer::addLogo() {
    SpriteBatch* batch = addMakerLogoBatch(this);
    const MakerLogo logo = makeMakerLogo();
    for (Sprite* sprite : logo.sprites()) {
        sprite->setOpacity(0);
        // The presents line fades from 1.5 to 3 seconds and so ends just as kIntroLength runs out;
        // the others are done at 2.
        sprite->runAction(sequence(delay(sprite == logo.presents ? 1.5f : 0.5f), fadeIn(kLogoFade)));
        batch->addChild(sprite);
    }
}

void SceneIntroLayer::load() {
    preload_assets();
    if (store().getBool(CutsceneWatchedKey)) {
        ShowTitleScreen(kFadeToTitle);
        return;
    }
    // Marked before it plays, so a cutscene that is broken off does not come again at the next
    // start.
    store().setBool(CutsceneWatchedKey, true);
    store().flush();
    // A cut and no fade, since the cutscene opens on this same picture.
    director().replaceScene(SceneCutsceneIntro::node());
}

void SceneIntroLayer::preload_assets() {
    QB_PreLoadAssets();
}

void SceneIntroLayer::keyBackClicked() {
    TumbleVemo::SharedVemo()->Exit();
}

}  // namespace vemo
