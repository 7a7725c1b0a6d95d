/*
 * Each object owns a texture and a sprite child that shows it, and has the renderer draw into or
 * read back that texture. The constructor and destructor keep a list of the living objects,
 * through which one call backs up every picture.
 */
#include "engine/RenderTexture.h"

#include <algorithm>
#include <set>

#include "engine/Renderer.h"

namespace engine {
namespace {

std::set<RenderTexture*>& living() {
    static std::set<RenderTexture*> all;
    return all;
}

// A side of 0 or less becomes 1.
int sensibleSide(int pixels) {
    return std::clamp(pixels, 1, Image::kMaxSide);
}

}  // namespace

RenderTexture::RenderTexture(int width, int height)
    : texture_(makeRef<Texture>(sensibleSide(width), sensibleSide(height))),
      sprite_(Sprite::withTexture(texture_)) {
    texture_->setSmooth(false);
    sprite_->setBlend(Blend::Premultiplied);
    addChild(sprite_);
    living().insert(this);
}

RenderTexture::~RenderTexture() {
    living().erase(this);
}

void RenderTexture::redraw(const std::function<void()>& drawing) {
    renderer().withTarget(texture_, {}, drawing);
}

// Starts from the transform now in force, where redraw() starts from a default one.
void RenderTexture::capture(const std::function<void()>& drawing) {
    renderer().withTarget(texture_, Transform(renderer().transform()), drawing);
}

Image RenderTexture::read() const {
    return renderer().readTarget(texture_);
}

void RenderTexture::backUpAll() {
    // The renderer skips a texture that has no framebuffer yet.
    for (const RenderTexture* each : living()) renderer().backUp(each->texture_);
}

}  // namespace engine
