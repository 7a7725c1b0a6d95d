#pragma once

#include "engine/Node.h"

namespace engine {

// The root of what one screen shows.
class Scene : public Node {
public:
    Scene();

    // Called when the fade to this scene has ended, or right after onEnter() without one.
    virtual void onEnterTransitionDidFinish() {}
};

}  // namespace engine
