/*
 * A new scene takes the director's window size, anchored at its centre.
 */
#include "engine/Scene.h"

#include "engine/Director.h"

namespace engine {

Scene::Scene() {
    placeByCorner();
    setAnchor({0.5f, 0.5f});
    setContentSize(director().winSize());
}

}  // namespace engine
