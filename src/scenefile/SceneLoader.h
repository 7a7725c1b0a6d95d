#pragma once

#include <span>

#include "scenefile/SceneNode.h"
#include "widgets/ButtonControl.h"

namespace vemo {

// Whatever is left out is done without; a depth band without a parent uses the default one.
struct SceneOptions {
    // Seen from this camera point, every node stands at its position plus the point, whatever its parallax.
    Point cameraOffset;
    float positionScaleX = 1;

    Node* upperParent = nullptr;       // for z above 100
    Node* midParent = nullptr;         // above 50
    Node* lowerParent = nullptr;       // below -100
    Node* backgroundParent = nullptr;  // for the "bgcolor" layer

    std::span<const int> showIfCounts;

    // Buttons need both a list and a target.
    ButtonList* buttons = nullptr;
    Object* buttonTarget = nullptr;
    ButtonControlDelegate* delegate = nullptr;
};

// Builds the scenery of a scene file (see content/scenes/README.md) under `parent` and appends its nodes:
//
//     SceneLoader("scene-inorbit_ingame.dat", backSheet, sceneNodes, {.upperParent = frontSheet});
void SceneLoader(const std::string& file, Node* parent, SceneNodeList& nodes,
                 const SceneOptions& options = {});

}  // namespace vemo
