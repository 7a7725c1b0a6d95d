#pragma once

#include "core/Prelude.h"

namespace vemo {

enum ButtonAction : int {
    ActionNone = 0,

    // On the game layer.
    ActionEditLevel = 1,
    ActionSaveLevel = 2,
    ActionPause = 3,
    ActionResume = 4,
    ActionNextLevel = 5,
    ActionPrevLevel = 6,
    ActionRestartLevel = 7,
    ActionZoomOut = 8,
    ActionZoomIn = 9,
    ActionToggleDebugDraw = 10,
    ActionReturnToTitle = 11,

    // On the world-select layer.
    ActionShowLevels = 13,
    ActionHideLevels = 14,
    ActionHideTitle = 16,
    ActionShowTitle = 17,
    ActionShowTutorial = 19,
    ActionShowProgress = 22,
    ActionShowSettings = 23,

    ActionStartLevel = 15,     // on a LevelButtonData
    ActionReturnToWorld = 20,  // needs no target
    ActionReturnToLevel = 21,  // on the tutorial layer
};

// The target of a level box.
struct LevelButtonData : Object {
    LevelButtonData(std::string world, int level) : world(std::move(world)), level(level) {}

    std::string world;
    int level;
};

// Does nothing when the target is not of the kind that the action needs. Defined where the screens are known.
void performButtonAction(ButtonAction action, Object* target);

}  // namespace vemo
