#pragma once

#include <SDL.h>

#include <memory>

#include "host/SurfaceSize.h"

namespace vemo {

// An SDL window with a current OpenGL ES 1.1 context.
class GlSurface {
public:
    enum class Kind {
        Offscreen,  // needs no display
        Window,
        Fullscreen,
    };

    // Throws a HostError when there is no such surface to be had.
    GlSurface(SurfaceSize size, Kind kind);

    SDL_Window* window() const { return window_.get(); }
    SurfaceSize size() const;

    // Destroys the context, with all that it holds, and makes a new one.
    void replaceContext();

private:
    struct Video {
        explicit Video(Kind kind);
        Video(const Video&) = delete;
        ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    };

    Video video_;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context_{nullptr, SDL_GL_DeleteContext};
};

}  // namespace vemo
