// The changes between the title, the worlds and the level pages.

#include "core/CurrentLevel.h"
#include "core/Layout.h"
#include "core/Navigation.h"
#include "core/Sound.h"
#include "core/TumbleVemo.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "widgets/ActionMod.h"
#include "worldselect/WorldSelectLayer.h"

namespace vemo {
namespace {

// Seconds.
constexpr float kHudFade = 0.5f;
constexpr float kMusicFade = 0.25f;
constexpr float kDescent = 2;  // from the title to the hills
constexpr float kBlink = 0.15f;

// Eleven rounds of two 0.15-second waits last 3.3 seconds. That outlasts the 0.25-second pause and
// the 2-second descent, so the text keeps blinking until the camera has left it.
constexpr int kBlinks = 11;

// The track starts as the camera arrives.
void playMusic(float wait) {
    QB_PlayBGMusic("music-worldselect", 1, kMusicFade, 0, wait);
}

// Actions still running on the HUD are stopped first, or a fade out begun by conceal would fight
// with this one. The opacity then starts from 0 whatever the old fade had reached.
void revealAfter(FadeLayer* hud, float wait, bool instant) {
    hud->stopAllActions();
    hud->setOpacity(instant ? 255 : 0);
    if (!instant) hud->runAction(sequence(delay(wait), fadeIn(kHudFade)));
}

void conceal(FadeLayer* hud, bool instant) {
    hud->stopAllActions();
    hud->setOpacity(instant ? 0 : 255);
    if (!instant) hud->runAction(fadeOut(kHudFade));
}

// A world may have no level pages, so the pointer is checked here.
void setPagesVisible(const World& world, bool visible) {
    if (world.levelPages) world.levelPages->setVisible(visible);
}

void setTapToStartOpacity(const World& world, std::uint8_t opacity) {
    for (SceneNode* node : world.nodesNamed(kTapToStartFrame)) node->sprite->setOpacity(opacity);
}

}  // namespace

// View::Levels needs a world with level pages, because they are used here unchecked; showlevels
// returns early when there are none. Each other view locks the pages.
void WorldSelectLayer::enterView(View next) {
    view = next;
    if (view == View::Worlds) {
        currentWorld->win_startfireworks();
    } else {
        currentWorld->win_stopfireworks();
    }
    if (view == View::Levels) {
        currentWorld->levelPages->setTouchEnabled(true);
    } else {
        currentWorld->lockPages();
    }
}

// SetCameraCenter jumps to the goal so that camera() can be read there as the end of the move, and
// setCamera then puts the old camera back before anything animates. An instant change simply stays
// at the goal. An earlier move must be stopped first, or it would go on pulling the camera
// elsewhere.
void WorldSelectLayer::lookAt(Point center, bool instant, float duration, float rate) {
    stopAction(cameraMove_);
    const Point from = camera();
    SetCameraCenter(this, center);
    if (instant) return;
    Action* move = ActionMod::actionWithDuration(duration, camera());
    setCamera(from);
    cameraMove_ = runAction(easeInOut(move, rate));
}

void WorldSelectLayer::ShowTitle(bool instant) {
    enterView(View::Title);
    setPagesVisible(*currentWorld, false);
    lookAt(currentWorld->titlepos + kDesignCenter, instant);
    conceal(worldHud, instant);
}

void WorldSelectLayer::HideTitle(bool instant) {
    // The animated wait is 2 - 0.25 = 1.75 seconds, which leaves one music fade before the descent
    // ends.
    playMusic(instant ? kMusicFade : kDescent - kMusicFade);
    enterView(View::Worlds);
    setPagesVisible(*currentWorld, false);
    lookAt(kDesignCenter, instant, kDescent, 4);
    // Waiting 2 - 0.5 = 1.5 seconds makes the HUD fully opaque just as the camera stops.
    revealAfter(worldHud, kDescent - kHudFade, instant);
    if (instant) resetHudOpacity();
}

void WorldSelectLayer::tapToStart() {
    // Set directly and not through enterView, which first runs when HideTitle enters the worlds a
    // quarter of a second later.
    view = View::LeavingTitle;
    currentWorld->hidetitleactions();
    QB_PlayEffect("sound-taptostart");
    runAction(repeat(sequence(call(this, &WorldSelectLayer::HideTapToStart), delay(kBlink),
                              call(this, &WorldSelectLayer::ShowTapToStart), delay(kBlink)),
                     kBlinks));
    runAction(sequence(delay(0.25f), call(this, &WorldSelectLayer::HideTitleCall)));
}

void WorldSelectLayer::HideTitleCall() {
    HideTitle(false);
}

void WorldSelectLayer::HideTapToStart() {
    setTapToStartOpacity(*currentWorld, 0);
}

void WorldSelectLayer::ShowTapToStart() {
    setTapToStartOpacity(*currentWorld, 255);
}

// Without level pages nothing may change, so the check comes before the popup, the music and the
// view.
void WorldSelectLayer::showlevels(bool instant) {
    if (!currentWorld->levelPages) return;
    TumbleVemo::SharedVemo()->Ads_ShowPopup();
    playMusic(kMusicFade);
    enterView(View::Levels);
    setPagesVisible(*currentWorld, true);
    lookAt(kDesignCenter + Point{0, currentWorld->levelpos.y}, instant);
    // The HUD takes half a second to go and the overlay waits that long, so the two never overlap.
    conceal(hudRoot, instant);
    revealAfter(currentWorld->levelOverlay, kHudFade, instant);
}

void WorldSelectLayer::hidelevels() {
    TumbleVemo::SharedVemo()->Ads_HidePopup();
    enterView(View::Worlds);
    lookAt(kDesignCenter, false);
    conceal(currentWorld->levelOverlay, false);
    if (currentWorld->levelPages) revealAfter(hudRoot, kHudFade, false);
}

void WorldSelectLayer::startlevel(const std::string& world, int level) {
    // A box acts a moment after its press, and in that moment another may have been pressed.
    if (director().isFading()) return;
    QB_SetCurrentWorld(world);
    QB_SetCurrentLevel(level);
    LoadLevel(world, level, false, false, false);
}

}  // namespace vemo
