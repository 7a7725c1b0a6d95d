#pragma once

#include <string_view>

#include "core/Assets.h"
#include "core/Prelude.h"
#include "engine/SpriteBatch.h"

// What the world select and its level pages are put together from.
namespace vemo {

// Design points between the screen's edges and the HUD.
inline constexpr float kHudMargin = 28;

// A layer in design points whose origin is the lower left corner of the screen.
Layer* makeHudLayer();

// Adds a frame at the art's scale, snapped to whole pixels.
Sprite* addHudSprite(Node* parent, std::string_view frame, Point position, Point anchor = {0, 0}, int z = 0);

// Adds a count of stars that fades with its parent.
Label* addCounter(Node* parent, std::string text, Point position, Point anchor);

}  // namespace vemo
