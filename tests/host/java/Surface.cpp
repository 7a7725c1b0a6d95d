// The native methods of TestHost.java: what a phone's view would give it.

#include <GLES/gl.h>
#include <jni.h>

#include <optional>
#include <set>
#include <vector>

#include "host/GlSurface.h"

namespace {

// Empty until the first makeContext and again after closeSurface; countColors needs it filled.
std::optional<vemo::GlSurface> surface;

}  // namespace

extern "C" JNIEXPORT void JNICALL Java_TestHost_makeContext(JNIEnv*, jclass, jint width, jint height) {
    // A later call keeps the surface and its first size and replaces just the context, with
    // everything drawn from it lost.
    if (surface) return surface->replaceContext();
    surface.emplace(vemo::SurfaceSize{width, height}, vemo::GlSurface::Kind::Offscreen);
}

extern "C" JNIEXPORT jint JNICALL Java_TestHost_countColors(JNIEnv*, jclass) {
    const auto [width, height] = surface->size();
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // Counts distinct pixel values, so an evenly filled screen gives 1.
    return static_cast<jint>(std::set(pixels.begin(), pixels.end()).size());
}

extern "C" JNIEXPORT void JNICALL Java_TestHost_closeSurface(JNIEnv*, jclass) {
    surface.reset();
}
