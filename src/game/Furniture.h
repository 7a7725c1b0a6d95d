#pragma once

#include "core/Drawing.h"
#include "widgets/Animation.h"

// How a level puts up its pictures: at the art's scale and with hard pixels. The parent holds them.
namespace vemo {

// Of the screen, in design points from its lower left corner.
inline Point screenMiddle() {
    const Size half = ScreenSize(true) / 2;
    return {half.width, half.height};
}

inline Sprite* addPicture(Node* parent, std::string_view frame, Point position, Point anchor = {0, 0},
                          int z = 0) {
    Sprite* picture = CreateSprite_FrameName(frame, LSFix(position), kArtScale, anchor);
    parent->addChild(picture, z);
    return picture;
}

inline Animation* addAnimation(Node* parent, const std::vector<std::string>& frames, float frameTime,
                               Playback playback = {}, int z = 0) {
    const Ref<Animation> animation = Animation::_initme(frames, frameTime, playback);
    parent->addChild(scaledAsArt<Animation>(animation), z);
    return animation;
}

}  // namespace vemo
