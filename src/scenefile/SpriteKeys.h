#pragma once

#include "core/LineReader.h"
#include "scenefile/SceneNode.h"

namespace vemo {

// Applies one line of a scene file's sprite section to its node. Unknown keys are ignored.
void readSpriteKey(Line& line, SceneNode& node, float positionScaleX);

}  // namespace vemo
