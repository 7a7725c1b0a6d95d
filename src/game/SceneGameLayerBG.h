#pragma once

#include <string>

#include "core/Prelude.h"

namespace vemo {

// Lies behind a level. It holds the scenery's background colour, and what the level file says of the scenery.
class SceneGameLayerBG : public Layer {
public:
    static SceneGameLayerBG* node() { return makeNode<SceneGameLayerBG>(); }

    std::string bgName;  // only kept for the editor to save
    Point bgOffset;      // of the scenery, in design points
};

}  // namespace vemo
