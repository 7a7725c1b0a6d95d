#pragma once

#include <vector>

#include "core/Prelude.h"

namespace vemo {

// Adds a row of unlit dots to `parent`, centred near the bottom of the screen.
std::vector<Ref<Sprite>> addDotRow(Node* parent, int count);

void setDotLit(Sprite* dot, bool lit);

}  // namespace vemo
