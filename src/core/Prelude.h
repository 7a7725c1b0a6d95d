#pragma once

// The engine's everyday types, for all of the game.

#include "engine/Actions.h"
#include "engine/ColorLayer.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteBatch.h"

namespace vemo {

using namespace engine;

// Whatever moves in the drawing pass advances by this many seconds a frame.
inline constexpr float kFrameTime = 1.0f / 60;

// Node tags that mean something to a FadeLayer or a ButtonControl.
enum Tag : int {
    TagNoFade = kNoTag,     // left alone with everything below it
    TagSprite = 0,          // fades with its direct children, as does any tag not listed here
    TagLabel = 1,           // fades
    TagColorLayer = 98,     // a scene file's background; fades
    TagFadeLayer = 99,      // a nested layer; fades in its own way
    TagButtonsInert = 560,  // no button below this node takes a touch
    TagFadeChildren = 999,  // a batch; only its children fade
};

}  // namespace vemo
