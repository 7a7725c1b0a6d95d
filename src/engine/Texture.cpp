#include "engine/Texture.h"

#include "engine/Gl.h"

namespace engine {

Texture::Texture(Image image)
    : width_(image.width), height_(image.height), backup_(std::move(image)), premultiplied_(true) {}

Texture::Texture(int width, int height) : width_(width), height_(height), premultiplied_(false) {}

void Texture::setSmooth(bool smooth) {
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
    bind();
    framebuffer_.create();
    framebuffer_.bind();
    framebuffers().attach(GL_FRAMEBUFFER_OES, GL_COLOR_ATTACHMENT0_OES, GL_TEXTURE_2D, name_.get(), 0);
}

void Texture::upload() {
    // GL leaves a texture without data undefined, not transparent.
    const Image blank = backup_.pixels.empty() ? Image(width_, height_) : Image();
    const Image& source = backup_.pixels.empty() ? blank : backup_;
    name_.create();
    name_.bind();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 source.pixels.data());
    parametersChanged_ = true;
}

}  // namespace engine
