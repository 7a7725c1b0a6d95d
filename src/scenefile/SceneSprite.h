#pragma once

#include "widgets/Animation.h"

namespace vemo {

// A sprite that can follow a SceneNode at an offset, and that scales every opacity by a factor of its own.
class SceneSprite : public Animation {
public:
    // Autoreleased. For an animated one, make<SceneSprite>() and _init() it.
    static SceneSprite* withFrame(std::string_view frameName);

    void setOpacity(std::uint8_t opacity) override;
    // Shows this opacity, and makes it the most that a fade reaches.
    void setOrgOpacity(std::uint8_t opacity);

    Point offset;
    std::uint8_t orgOpacity = 255;
};

}  // namespace vemo
