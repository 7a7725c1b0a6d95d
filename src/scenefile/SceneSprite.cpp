/*
 * Scales a requested opacity by orgOpacity before Animation gets it.
 */
#include "scenefile/SceneSprite.h"

#include "engine/Pictures.h"

namespace vemo {

SceneSprite* SceneSprite::withFrame(std::string_view frameName) {
    auto* sprite = make<SceneSprite>();
    sprite->setDisplayFrame(pictures().frame(frameName));
    return sprite;
}

void SceneSprite::setOpacity(std::uint8_t opacity) {
    // With orgOpacity at 128, a request for 100 shows 50, rounded down.
    Animation::setOpacity(static_cast<std::uint8_t>(orgOpacity * opacity / 255));
}

void SceneSprite::setOrgOpacity(std::uint8_t opacity) {
    orgOpacity = opacity;
    setOpacity(255);
}

}  // namespace vemo
