#pragma once

#include "engine/Director.h"

namespace vemo {

// From the scene's points, y upwards, to the surface pixels that a finger is given in.
inline engine::Transform sceneToSurface() {
    const engine::View& view = engine::director().view();
    const engine::Rect viewport = view.viewport();
    const float zoom = viewport.width / view.points.width;
    return {{zoom, 0}, {0, -zoom}, {viewport.x, view.surface.height - viewport.y}};
}

}  // namespace vemo
