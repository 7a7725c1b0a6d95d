// SceneGameLayer: the finger, the back key and the ways out of the level.

#include <utility>

#include "core/CurrentLevel.h"
#include "core/Navigation.h"
#include "core/StoreKeys.h"
#include "game/SceneGameLayer.h"
#include "objects/Whale.h"

namespace vemo {

void SceneGameLayer::ccTouchesBegan(Touches touches) {
    if (!started) return;
    for (const Touch& touch : touches) {
        offerToButtons(touch, TouchPhase::Began);
        if (editor) editor->pick(touch);
    }
    // Asked only after the buttons have had the touches, so that a finger on a button does not
    // morph the shapes as well.
    if (!buttonDelegate.pressedButton && !won && !paused) morphDirection = MorphDirection::Active;
}

void SceneGameLayer::ccTouchesMoved(Touches touches) {
    if (!started) return;
    for (const Touch& touch : touches) {
        offerToButtons(touch, TouchPhase::Moved);
        if (editor) editor->drag(touch);
    }
    buttonDelegate.TouchMoveDone();
}

// Before the start it is the lifting of the finger that counts, not its landing. Afterwards any
// lifted finger sends the shapes back to rest, even if another is still down.
void SceneGameLayer::ccTouchesEnded(Touches touches) {
    if (!started) {
        tapBeforeRelease();
        return;
    }
    if (editor) editor->release();
    morphDirection = MorphDirection::Resting;
    for (const Touch& touch : touches) offerToButtons(touch, TouchPhase::Ended);
    buttonDelegate.TouchFinished();
}

void SceneGameLayer::offerToButtons(const Touch& touch, TouchPhase phase) {
    const Point location = TranslateLocFix(touch.location, hudLayer, false, GetOptimalScale());
    ButtonControl::checktouchesvec(gameButtons, location, phase);
}

// While a pan is ahead, a tap only starts it and hurries it along. The level itself starts with a
// tap that finds no pan ahead.
void SceneGameLayer::tapBeforeRelease() {
    if (isPanAhead()) {
        StartPan();
        cameraFollower->hurry();
        return;
    }
    startgame();
    if (levelWhale) levelWhale->launch();
}

// The pause is tested first, so the key closes an open pause before it can leave the level.
void SceneGameLayer::keyBackClicked() {
    if (paused) {
        resume();
    } else if (!started || won) {
        returntotitle();
    } else {
        pause(true);
    }
}

// Returns true to the first caller only, since the exchange hands back the old flag while setting
// it. A second tap during the change of scene thus cannot load another level.
bool SceneGameLayer::claimNavigation() {
    return !std::exchange(levelSwitching, true);
}

void SceneGameLayer::startthislevel(int level, bool edit, bool skipPan) {
    if (!claimNavigation()) return;

    // This is how a skip opens the next level.
    if (level > 1) {
        // Starting level 5 marks level 4 as finished, and level 1 has none before it. A restart
        // comes through here too.
        store().setBool(progressKey(kFinishedKey, worldName, level - 1), true);
        store().flush();
    }
    LoadLevel(QB_GetCurrentWorld(), level, true, edit, skipPan);
}

void SceneGameLayer::restartlevel(bool edit) {
    // A plain restart skips the pan, as the player has just seen the level. Going from the editor
    // to play shows it.
    const bool leavesEditor = editMode && !edit;
    startthislevel(levelNumber, edit, !leavesEditor);
}

void SceneGameLayer::nextlevel() {
    startthislevel(levelNumber + 1, false, false);
}

void SceneGameLayer::prevlevel() {
    startthislevel(levelNumber - 1, false, false);
}

void SceneGameLayer::returntotitle() {
    if (!claimNavigation()) return;
    pause(false);
    ReturnToTitle(worldName, levelNumber);
}

}  // namespace vemo
