/*
 * Keeps a picture's pixels until GL needs them, and carries its settings over. bind() uploads if
 * there is no GL name yet, then sends the filter and wrap if they changed; the setters only note a
 * change, so they make no GL calls. bindAsTarget() builds a framebuffer on the same texture.
 */
#include "engine/Texture.h"

#include "engine/Gl.h"

namespace engine {

Texture::Texture(Image image, Reload reload)
    : width_(image.width),
      height_(image.height),
      backup_(std::move(image)),
      reload_(std::move(reload)),
      premultiplied_(true) {}

Texture::Texture(int width, int height) : width_(width), height_(height), premultiplied_(false) {}

std::vector<InkPiece> Texture::inkedPieces(const Rect& area) const {
    if (backup_.pixels.empty()) return {{area, false}};
    return findInk(backup_, area);
}

void Texture::setSmooth(bool smooth) {
    // The |= keeps an earlier change that bind() has not sent yet.
    parametersChanged_ |= std::exchange(smooth_, smooth) != smooth;
}

void Texture::setRepeat(bool repeat) {
    parametersChanged_ |= std::exchange(repeat_, repeat) != repeat;
}

void Texture::bind() {
    if (!name_.exists()) upload();
    name_.bind();
    if (!std::exchange(parametersChanged_, false)) return;

    const GLint filter = smooth_ ? GL_LINEAR : GL_NEAREST;
    const GLint wrap = repeat_ ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void Texture::bindAsTarget() {
    if (framebuffer_.exists()) {
        framebuffer_.bind();
        return;
    }
    // The texture needs its name and storage before it can be attached.
    bind();
    framebuffer_.create();
    framebuffer_.bind();
    framebuffers().attach(GL_FRAMEBUFFER_OES, GL_COLOR_ATTACHMENT0_OES, GL_TEXTURE_2D, name_.get(), 0);
}

void Texture::upload() {
    // Decided before a reload fills backup_. Pixels that cannot be loaded again are kept for the
    // next upload.
    const bool keepBackup = !reload_ && !backup_.pixels.empty();
    if (reload_ && backup_.pixels.empty()) backup_ = reload_().value_or(Image());
    // GL leaves a texture without data undefined, and a file may have changed since it was first read.
    if (backup_.width != width_ || backup_.height != height_) backup_ = Image(width_, height_);

    name_.create();
    name_.bind();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 backup_.pixels.data());
    // A new GL name starts with GL's own parameters, so ours must be sent even if unchanged.
    parametersChanged_ = true;
    if (!keepBackup) backup_ = Image();
}

}  // namespace engine
