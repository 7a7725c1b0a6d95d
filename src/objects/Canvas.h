#pragma once

#include "core/Layout.h"
#include "engine/RenderTexture.h"

// Pictures that an object draws for itself, in art pixels.
namespace vemo {

// The size, which must fit a texture, is cut to whole pixels.
inline Ref<RenderTexture> makeRenderTexture(Size size) {
    Ref<RenderTexture> canvas =
        makeRef<RenderTexture>(static_cast<int>(size.width), static_cast<int>(size.height));
    canvas->texture()->setSmooth(false);
    return canvas;
}

// An autoreleased sprite that shows such a picture upright and at its design size.
inline Sprite* makeCanvasSprite(Texture* picture) {
    Sprite* sprite = Sprite::withTexture(picture);
    sprite->setScale(kArtScale);
    sprite->setFlipY(true);
    return sprite;
}

// To a twentieth of a pixel, so that a trembling corner causes no redraw.
inline Point snappedCorner(Point pixel) {
    const auto snapped = [](float value) { return std::floor(value * 20 + 0.5f) / 20; };
    return {snapped(pixel.x), snapped(pixel.y)};
}

}  // namespace vemo
