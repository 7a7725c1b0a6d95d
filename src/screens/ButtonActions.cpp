// What each ButtonAction does, and to which kind of target.

#include "core/CurrentLevel.h"
#include "core/Navigation.h"
#include "game/SceneGameLayer.h"
#include "screens/SceneTutorialLayer.h"
#include "widgets/ButtonAction.h"
#include "worldselect/WorldSelectLayer.h"

namespace vemo {
namespace {

// Each overload of actOn handles the actions for one kind of target. An action meant for another
// kind ends in the default case and does nothing.
void actOn(SceneGameLayer& level, ButtonAction action) {
    switch (action) {
        case ActionEditLevel: return level.restartlevel(true);
        case ActionSaveLevel:
            // After a failure the edits exist nowhere else.
            if (level.savelevel()) level.restartlevel();
            return;
        case ActionPause: return level.pause(true);
        case ActionResume: return level.resume();
        case ActionNextLevel: return level.nextlevel();
        case ActionPrevLevel: return level.prevlevel();
        case ActionRestartLevel: return level.restartlevel();
        case ActionZoomOut: return level.zoomout();
        case ActionZoomIn: return level.zoomin();
        case ActionReturnToTitle: return level.returntotitle();
        case ActionToggleDebugDraw:
            // startLevel reads this flag while it sets up a level, so the flip has to come before
            // the restart.
            QB_SetForceDebugDraw(!QB_GetForceDebugDraw());
            return level.restartlevel();
        default: return;
    }
}

void actOn(SceneTutorialLayer& tutorial, ButtonAction action) {
    if (action == ActionReturnToLevel) tutorial.ReturnToLevel();
}

void actOn(WorldSelectLayer& worldSelect, ButtonAction action) {
    switch (action) {
        case ActionShowLevels: return worldSelect.showlevels(false);
        case ActionHideLevels: return worldSelect.hidelevels();
        case ActionHideTitle: return worldSelect.HideTitle(false);
        case ActionShowTitle: return worldSelect.ShowTitle(false);
        case ActionShowTutorial: return worldSelect.ShowTutorial();
        case ActionShowProgress: return worldSelect.showprogress();
        case ActionShowSettings: return worldSelect.showsettings();
        default: return;
    }
}

// The world and the level come from the box itself. startlevel is called on the class, so no
// WorldSelectLayer has to be passed along.
void actOn(const LevelButtonData& box, ButtonAction action) {
    if (action == ActionStartLevel) WorldSelectLayer::startlevel(box.world, box.level);
}

// The cast gives null for a null target and for an object of another type, and then nothing
// happens. Target also picks the actOn overload at compile time.
template <class Target>
void offerTo(Object* target, ButtonAction action) {
    if (auto* typed = dynamic_cast<Target*>(target)) actOn(*typed, action);
}

}  // namespace

// Offers the action to one kind of target after another and lets the casts decide.
// ActionReturnToWorld needs no target, so it works with null too, and no overload of actOn has a
// case for it.
void performButtonAction(ButtonAction action, Object* target) {
    if (action == ActionReturnToWorld) ReturnToWorld();
    offerTo<SceneGameLayer>(target, action);
    offerTo<SceneTutorialLayer>(target, action);
    offerTo<WorldSelectLayer>(target, action);
    offerTo<LevelButtonData>(target, action);
}

}  // namespace vemo
