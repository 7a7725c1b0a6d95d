/*
 * Creates, binds and deletes a GL object's name through the calls that suit its kind.
 */
#include "engine/GlName.h"

#include "engine/Gl.h"

namespace engine {

GlName::~GlName() {
    // After a context is lost, the same number may belong to a new object, which deleting it would
    // destroy.
    if (!exists()) return;
    (kind_ == Kind::Texture ? glDeleteTextures : framebuffers().destroy)(1, &name_);
}

void GlName::create() {
    (kind_ == Kind::Texture ? glGenTextures : framebuffers().generate)(1, &name_);
    context_ = currentContext_;
}

void GlName::bind() const {
    if (kind_ == Kind::Texture) {
        glBindTexture(GL_TEXTURE_2D, name_);
    } else {
        framebuffers().bind(GL_FRAMEBUFFER_OES, name_);
    }
}

}  // namespace engine
