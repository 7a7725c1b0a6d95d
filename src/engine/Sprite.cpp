/*
 * Shows a rectangle of a texture by handing quads to the renderer. A sprite frame brings its
 * texture, its rectangle and the pieces worth drawing; draw() goes through those pieces while they
 * still fit what is shown, and otherwise draws the rectangle whole. Both ways end in drawPart(),
 * where the flips are applied.
 */
#include "engine/Sprite.h"

#include "engine/Pictures.h"
#include "engine/Renderer.h"

namespace engine {

Sprite* Sprite::withFrame(std::string_view frameName) {
    auto* sprite = make<Sprite>();
    sprite->setDisplayFrame(pictures().frame(frameName));
    return sprite;
}

Sprite* Sprite::withFile(std::string_view imageFile) {
    return withTexture(pictures().texture(imageFile));
}

Sprite* Sprite::withTexture(Texture* texture) {
    auto* sprite = make<Sprite>();
    sprite->setTexture(texture);
    if (texture) sprite->setTextureRect({0, 0, texture->size().width, texture->size().height});
    return sprite;
}

void Sprite::setTexture(Texture* texture) {
    // No texture counts as premultiplied, which matches the initial blend. A blend set by hand
    // therefore lasts until a texture of the other kind comes. This must be read before texture_
    // is replaced.
    const bool wasPremultiplied = !texture_ || texture_->isPremultiplied();
    if (texture && texture->isPremultiplied() != wasPremultiplied) {
        blend_ = texture->isPremultiplied() ? Blend::Premultiplied : Blend::Straight;
    }
    texture_ = texture;
}

void Sprite::setTextureRect(const Rect& rect) {
    rect_ = rect;
    setContentSize(rect.size());
}

void Sprite::setDisplayFrame(SpriteFrame* frame) {
    if (!frame) return;
    frame_ = frame;
    setTexture(frame->texture);
    setTextureRect(frame->rect);
}

void Sprite::setSmooth(bool smooth) {
    if (texture_) texture_->setSmooth(smooth);
}

void Sprite::draw() {
    const Color tint = blend_ == Blend::Premultiplied ? color().premultiplied() : color();
    const std::span<const InkPiece> pieces = inkedPieces();
    if (pieces.empty()) {
        drawPart(rect_, tint, blend_);
        return;
    }
    // Drawn unblended, an opaque piece changes no pixel. The pieces do not overlap, so they may go in any
    // order: one kind after the other, starting with the kind of the draw call under way, keeps the calls
    // few.
    const bool mayReplace = blend_ == Blend::Premultiplied && tint.a == 255;
    const bool opaqueFirst = mayReplace && renderer().continuesBatch(texture_, Blend::Replace);
    for (const bool opaque : {opaqueFirst, !opaqueFirst}) {
        for (const InkPiece& piece : pieces) {
            // The rectangle may have been narrowed since the frame was set, so each piece is cut
            // to it.
            const Rect part = piece.rect.overlap(rect_);
            if (piece.opaque != opaque || part.width == 0 || part.height == 0) continue;
            drawPart(part, tint, opaque && mayReplace ? Blend::Replace : blend_);
        }
    }
}

std::span<const InkPiece> Sprite::inkedPieces() const {
    // The pieces describe the frame's own texture inside the frame's rectangle. With another
    // texture or a rectangle reaching outside, the empty result makes draw() use one quad.
    if (!frame_ || texture_ != frame_->texture || !frame_->rect.contains(rect_)) return {};
    return frame_->pieces;
}

// With rect_ {10, 20, 100, 50}, the part {10, 20, 30, 10} lands at (0, 40); flipped in x at (70,
// 40), flipped in y at (0, 0).
void Sprite::drawPart(const Rect& part, Color tint, Blend blend) const {
    // The texture's rows run downwards, and y upwards.
    const Rect area{flipX_ ? rect_.maxX() - part.maxX() : part.x - rect_.x,
                    flipY_ ? part.y - rect_.y : rect_.maxY() - part.maxY(), part.width, part.height};
    Rect source = part;
    // A negative size reads the texture backwards from the far edge: {10, 20, 30, 10} becomes {40,
    // 20, -30, 10}.
    if (flipX_) source = {source.maxX(), source.y, -source.width, source.height};
    if (flipY_) source = {source.x, source.maxY(), source.width, -source.height};
    renderer().drawQuad(area, texture_, source, tint, blend);
}

}  // namespace engine
