#pragma once

#include "host/DataFolder.h"
#include "host/GlSurface.h"
#include "host/desktop/DesktopServices.h"
#include "host/desktop/Fingers.h"
#include "host/desktop/FramePacer.h"
#include "host/desktop/SwapLog.h"

namespace vemo {

struct DesktopOptions {
    SurfaceSize size;
    bool fullscreen = false;
    std::filesystem::path assetFolder;
    std::filesystem::path dataFolder;  // empty: the user's
};

// The window that people play in.
class DesktopHost {
public:
    // Opens the window and starts the game, or throws a HostError.
    explicit DesktopHost(const DesktopOptions& options);

    // Until the window is closed or the game asks to exit.
    void run();

    // One turn of run(): waits for the frame's time, takes the input and draws.
    void step();
    bool isOver() const { return closed_ || services_.isExitRequested(); }

private:
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_WindowEvent& event);
    void matchRefreshRate();
    engine::Point mousePlace(int x, int y) const;
    engine::Point fingerPlace(float xFraction, float yFraction) const;

    DesktopOptions options_;
    DataFolder dataFolder_;  // before anything that reads or writes in it
    GlSurface surface_;
    DesktopServices services_;
    engine::Engine engine_;
    Fingers fingers_{engine_};
    FramePacer pacer_;
    SwapLog swapLog_;
    bool closed_ = false;
};

}  // namespace vemo
