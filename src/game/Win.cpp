// SceneGameLayer: what follows once the hole has swallowed the ball.

#include "game/SceneGameLayer.h"

namespace vemo {

void SceneGameLayer::win() {
    won = true;
}

}  // namespace vemo
