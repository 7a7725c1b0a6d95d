/*
 * Brings in the GL headers and holds the framebuffer extension's entry points in one shared table.
 */
#pragma once

#define EGL_NO_X11
#include <EGL/egl.h>
#include <GLES/gl.h>
#include <GLES/glext.h>

namespace engine {

// OES_framebuffer_object. The GL library exports no extension functions, so they are looked up.
struct FramebufferFunctions {
    template <class Function>
    static Function find(const char* name) {
        return reinterpret_cast<Function>(eglGetProcAddress(name));
    }

    // Taking the type from the member itself keeps the cast in step with the declaration.
    PFNGLGENFRAMEBUFFERSOESPROC generate = find<decltype(generate)>("glGenFramebuffersOES");
    PFNGLDELETEFRAMEBUFFERSOESPROC destroy = find<decltype(destroy)>("glDeleteFramebuffersOES");
    PFNGLBINDFRAMEBUFFEROESPROC bind = find<decltype(bind)>("glBindFramebufferOES");
    PFNGLFRAMEBUFFERTEXTURE2DOESPROC attach = find<decltype(attach)>("glFramebufferTexture2DOES");
};

// The lookups run once, at the first call. A pointer that is not null does not by itself prove
// that the extension is supported.
inline const FramebufferFunctions& framebuffers() {
    static const FramebufferFunctions functions;
    return functions;
}

}  // namespace engine
