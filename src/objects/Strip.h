#pragma once

#include <algorithm>

#include "core/Prelude.h"

// A strip is a long frame of which a sprite shows as many pixels as it needs. One that is too short is
// stretched, since the pixels beyond it belong to other pictures of the sheet.
namespace vemo {

// The rows at the top of the frame.
inline void showStripRows(Sprite* sprite, float rows, float scale) {
    if (!sprite->displayFrame()) return;
    Rect rect = sprite->displayFrame()->rect;
    sprite->setScale(scale, scale * std::max(rows / rect.height, 1.0f));
    rect.height = std::min(rect.height, rows);
    sprite->setTextureRect(rect);
}

// The columns at the left of the frame.
inline void showStripColumns(Sprite* sprite, float columns, float scale) {
    if (!sprite->displayFrame()) return;
    Rect rect = sprite->displayFrame()->rect;
    sprite->setScale(scale * std::max(columns / rect.width, 1.0f), scale);
    rect.width = std::min(rect.width, columns);
    sprite->setTextureRect(rect);
}

}  // namespace vemo
