#pragma once

#include "scenefile/SceneNode.h"
#include "widgets/ButtonControl.h"

namespace vemo {

// A toy on the star map: a tree that a tap sets alight or puts out, or the windmill that it starts or stops.
class StarMapTouchObjects {
public:
    static bool reactsToTouch(const SceneNode& node);

    // A windmill gets its sails, and starts switched off.
    explicit StarMapTouchObjects(SceneNode& node);
    StarMapTouchObjects(const StarMapTouchObjects&) = delete;

    // The button must not outlive this object.
    Ref<ButtonControl> makeButton(ButtonControlDelegate* delegate);
    void Callback();

private:
    void toggleFire();
    void switchWindmill(bool on);

    SceneNode& node;
    Sprite* sails = nullptr;  // null for a tree
};

}  // namespace vemo
