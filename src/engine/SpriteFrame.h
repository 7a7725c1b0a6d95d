#pragma once

#include <vector>

#include "engine/Texture.h"

namespace engine {

// One picture of a sheet.
struct SpriteFrame : Object {
    SpriteFrame(Texture* texture, const Rect& rect) : texture(texture), rect(rect) {}

    Ref<Texture> texture;
    Rect rect;              // pixels, from the texture's top left corner
    bool backdrop = false;  // large and wholly opaque, so that it hides all that lies under it
};

// Frames shown one after another by the animate() action.
struct FrameAnimation : Object {
    FrameAnimation(std::vector<Ref<SpriteFrame>> frames, float frameDelay)
        : frames(std::move(frames)), frameDelay(frameDelay) {}

    std::vector<Ref<SpriteFrame>> frames;
    float frameDelay;  // seconds a frame
};

}  // namespace engine
