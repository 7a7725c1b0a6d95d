#include "host/GlSurface.h"

#include <cstdlib>
#include <thread>

#include "engine/Gl.h"
#include "engine/MutedErrors.h"
#include "host/HostError.h"

// Nothing calls these by name, so in a file of their own the linker would leave them out.
#ifdef __SANITIZE_ADDRESS__
#pragma GCC visibility push(default)
extern "C" {

// The GL driver keeps a few tables for life. If it were unloaded at the end, its pointers to them would go
// with it and they would count as leaks.
int dlclose(void*) {
    return 0;
}

// SDL drops a message to the desktop's screen saver. That library never calls our code, so this hides
// nothing.
const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

const char* __lsan_default_options() {
    return "print_suppressions=0";
}
}
#pragma GCC visibility pop
#endif

namespace vemo {

namespace {

constexpr char kTitle[] = "Tumble Vemo";

[[noreturn]] void failWithSdlError(const std::string& what) {
    throw HostError(what + ": " + SDL_GetError());
}

// Unasked, SDL settles for a driver whose windows nobody can see.
bool fellBackToNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return !SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy");
}

void askForGles11() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
}

Uint32 windowFlags(GlSurface::Kind kind) {
    constexpr Uint32 kVisible = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (kind == GlSurface::Kind::Offscreen) return SDL_WINDOW_OPENGL;
    return kind == GlSurface::Kind::Fullscreen ? kVisible | SDL_WINDOW_FULLSCREEN_DESKTOP : kVisible;
}

// Mesa's software renderer starts a drawing thread for every core by default, and on frames of this size most
// of them wait on each other: fifteen cost 1.7 times the processor time a frame of drawing in the game's own
// thread. In the game's own thread, though, a window of 1920x1080 in a level whose camera moves takes about
// 30 ms a frame, twice what 60 frames a second allow. So a window asks for three drawing threads where there
// are cores to spare for them, and six where it opens larger than 1600x900: at 1920x1080 a level whose wind
// and camera redraw most of the window each frame takes 16 to 20 ms a frame with four, 13 to 14 with six and
// 12 with eight, and with it the frames a second go from 44 to 48, to 53 to 56, and 56. A tool draws in its
// own thread, since many run side by side. Only that renderer reads the setting, and one
// that the user has made stands. It is read once, when the window opens.
void chooseDrawingThreads(GlSurface::Kind kind, SurfaceSize size) {
    constexpr unsigned kLeastCoresForThreads = 4;
    constexpr long kLargeWindowPixels = 1600L * 900;
    if (kind == GlSurface::Kind::Fullscreen) {
        if (SDL_DisplayMode desktop{}; SDL_GetDesktopDisplayMode(0, &desktop) == 0)
            size = {desktop.w, desktop.h};
    }
    const bool spareCores = std::thread::hardware_concurrency() >= kLeastCoresForThreads;
    const bool large = static_cast<long>(size.width) * size.height > kLargeWindowPixels;
    const char* threads = kind == GlSurface::Kind::Offscreen || !spareCores ? "0" : large ? "6" : "3";
    setenv("LP_NUM_THREADS", threads, 0);
}

}  // namespace

GlSurface::Video::Video(Kind kind) {
    if (kind == Kind::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody polls for events here, so an interrupt that became one would be ignored.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    const engine::MutedErrors muted;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) failWithSdlError("no display");
    if (kind != Kind::Offscreen && fellBackToNoDisplay()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw HostError("no display to open a window on; drive plays the game without one");
    }
}

GlSurface::GlSurface(SurfaceSize size, Kind kind) : video_(kind) {
    chooseDrawingThreads(kind, size);
    askForGles11();
    window_.reset(SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                   size.height, windowFlags(kind)));
    if (!window_) failWithSdlError("no OpenGL ES 1.1 context");
    replaceContext();
    // Beyond its largest viewport, the renderer would draw only part of the picture.
    GLint largest[2] = {};
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, largest);
    this->size().checkDrawable({largest[0], largest[1]});
}

SurfaceSize GlSurface::size() const {
    SurfaceSize size;
    SDL_GL_GetDrawableSize(window(), &size.width, &size.height);
    return size;
}

void GlSurface::replaceContext() {
    context_.reset();
    context_.reset(SDL_GL_CreateContext(window()));
    if (!context_) failWithSdlError("no OpenGL ES 1.1 context");
}

}  // namespace vemo
