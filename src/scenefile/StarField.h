#pragma once

#include "scenefile/SceneNode.h"

namespace vemo {

// Scatters the distant stars of the orbit world, the same way every time. Its sheet must be loaded.
void addStarField(Node* parent, SceneNodeList& nodes);

}  // namespace vemo
