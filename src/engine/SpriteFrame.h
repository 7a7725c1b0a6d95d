#pragma once

#include <vector>

#include "engine/Texture.h"

namespace engine {

// One picture of a sheet.
struct SpriteFrame : Object {
    SpriteFrame(Texture* texture, const Rect& rect) : texture(texture), rect(rect) {}

    Ref<Texture> texture;
    Rect rect;  // pixels, from the texture's top left corner
    // Of a large one, what is to be drawn of it; none: all of it, blended.
    std::vector<InkPiece> pieces;
};

// Frames shown one after another by the animate() action.
struct FrameAnimation : Object {
    FrameAnimation(std::vector<Ref<SpriteFrame>> frames, float frameDelay)
        : frames(std::move(frames)), frameDelay(frameDelay) {}

    std::vector<Ref<SpriteFrame>> frames;
    float frameDelay;  // seconds a frame
};

}  // namespace engine
