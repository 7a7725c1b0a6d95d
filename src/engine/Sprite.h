#pragma once

#include <span>

#include "engine/Node.h"
#include "engine/SpriteFrame.h"

namespace engine {

// Shows a rectangle of a texture. Without a texture it shows nothing, so the factories never give null.
class Sprite : public Node {
public:
    Sprite() { setAnchor({0.5f, 0.5f}); }

    static Sprite* withFrame(std::string_view frameName);
    static Sprite* withFile(std::string_view imageFile);
    static Sprite* withTexture(Texture* texture);

    Texture* texture() const { return texture_; }
    // Keeps the rectangle. A texture of another kind (loaded or drawn into) brings its own blend.
    void setTexture(Texture* texture);
    // Pixels from the texture's top left corner. Setting it sets the content size.
    const Rect& textureRect() const { return rect_; }
    void setTextureRect(const Rect& rect);
    // The frame last set, even if the rectangle has been changed since. Setting null changes nothing.
    SpriteFrame* displayFrame() const { return frame_; }
    void setDisplayFrame(SpriteFrame* frame);

    // The filtering of the whole texture, so of every sprite on it.
    void setSmooth(bool smooth);

    // A flip mirrors the picture within its place, and leaves the children alone.
    bool isFlippedX() const { return flipX_; }
    void setFlipX(bool flip) { flipX_ = flip; }
    void setFlipY(bool flip) { flipY_ = flip; }

    // With Blend::Premultiplied the opacity scales the colour too.
    Blend blend() const { return blend_; }
    void setBlend(Blend blend) { blend_ = blend; }

    void draw() override;

private:
    std::span<const InkPiece> inkedPieces() const;
    // Of the texture rectangle, flipped as the whole is.
    void drawPart(const Rect& part, Color tint, Blend blend) const;

    Ref<Texture> texture_;
    Ref<SpriteFrame> frame_;
    Rect rect_;
    Blend blend_ = Blend::Premultiplied;
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace engine
