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
    Rect source = rect_;
    if (flipX_) source = {source.maxX(), source.y, -source.width, source.height};
    if (flipY_) source = {source.x, source.maxY(), source.width, -source.height};
    const Color tint = blend_ == Blend::Premultiplied ? color().premultiplied() : color();
    const Blend blend = hidesWhatIsUnder(tint) ? Blend::Replace : blend_;
    renderer().drawQuad({0, 0, rect_.width, rect_.height}, texture_, source, tint, blend);
}

// Then drawing it unblended changes no pixel.
bool Sprite::hidesWhatIsUnder(Color tint) const {
    return frame_ && frame_->backdrop && texture_ == frame_->texture && frame_->rect.contains(rect_) &&
           blend_ == Blend::Premultiplied && tint.a == 255;
}

}  // namespace engine
