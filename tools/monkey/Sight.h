#pragma once

#include <string>
#include <vector>

#include "drive/Driver.h"

// What the monkey makes out on the screen. Places are surface pixels.
namespace vemo {

class SceneGameLayer;

// Null on other screens.
SceneGameLayer* levelOnShow();

// The scene's name, or within the world select and a level that of what lies on top, as in "pause menu".
std::string screenOnShow(const Driver& game);

// The middle of each visible button or, in the editor, of each thing that can be dragged as well.
std::vector<engine::Point> placesWorthTouching();

}  // namespace vemo
