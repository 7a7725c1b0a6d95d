/*
 * Opens the window, builds the engine on it and runs the loop that feeds SDL's input to the game
 * and draws. Each step() sleeps until the pacer's deadline, drains the event queue through
 * handle(), advances the engine and swaps the buffers. Mouse and touch both reach fingers_ in
 * surface pixels, so the game sees one kind of input. prepare() has to run before the window
 * exists, and startGame() after the engine does.
 */
#include "host/desktop/DesktopHost.h"

#include <thread>

#include "core/GameApplication.h"
#include "engine/Director.h"
#include "host/HostError.h"
#include "host/Launch.h"

namespace vemo {

namespace {

// The mouse shares one map with SDL's finger ids, so it needs a key apart from theirs.
constexpr Fingers::Id kMouse = -1;

// Waiting for the blank of a slower monitor would hold the game below its rate.
constexpr int kSlowestSyncedHz = 59;

std::filesystem::path userDataFolder() {
    // SDL allocates this string and leaves it to the caller to free; the returned path holds its
    // own copy.
    const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("Kettleharp", "TumbleVemo"),
                                                          SDL_free);
    if (!path)
        throw HostError(std::string("no folder for saved data; name one with --data: ") + SDL_GetError());
    return path.get();
}

// Whatever can fail without a window does so before one flashes up.
DesktopOptions prepare(DesktopOptions options) {
    checkAssetFolder(options.assetFolder);
    if (options.dataFolder.empty()) options.dataFolder = userDataFolder();
    // By default SDL holds the screen saver off as soon as its video starts, so this comes before
    // the window. Later the game switches it through setKeepScreenOn.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Otherwise SDL would report a touch as a mouse press as well, and one finger would reach the
    // game twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front counts as a press too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    return options;
}

}  // namespace

// Members are built in the order of the class. The later ones take the data folder from options_,
// where prepare() has filled it in, and not from the argument, where it may still be empty.
DesktopHost::DesktopHost(const DesktopOptions& options)
    : options_(prepare(options)),
      dataFolder_(options_.dataFolder),
      surface_(options.size, options.fullscreen ? GlSurface::Kind::Fullscreen : GlSurface::Kind::Window),
      services_(options_.dataFolder, surface_.window()),
      engine_(
          {.assetFolders = {options_.assetFolder}, .dataFolder = options_.dataFolder, .host = &services_}) {
    SDL_SetWindowMinimumSize(surface_.window(), kMinSurfaceWidth, kMinSurfaceHeight);
    matchRefreshRate();
    startGame(surface_.size());
}

void DesktopHost::run() {
    while (!isOver()) {
        // A background step() draws nothing, so the loop blocks here instead of spinning. The null
        // leaves the event in the queue for step() to handle.
        if (engine_.isInBackground()) SDL_WaitEvent(nullptr);
        step();
    }
}

void DesktopHost::step() {
    std::this_thread::sleep_until(pacer_.deadline());
    const FramePacer::Clock::time_point started = FramePacer::Clock::now();
    const float dt = pacer_.startFrame(started, director().frameInterval());
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
    // Asked after the events, since one of them may just have sent the engine to the background.
    if (engine_.isInBackground()) return;
    engine_.frame(dt);
    SDL_GL_SwapWindow(surface_.window());
    swapLog_.swapped(started);
}

void DesktopHost::handle(const SDL_Event& event) {
    // Both are views into one union; only the one that fits event.type may be read.
    const SDL_MouseButtonEvent& click = event.button;
    const SDL_TouchFingerEvent& touch = event.tfinger;
    switch (event.type) {
        case SDL_QUIT: closed_ = true; break;
        case SDL_WINDOWEVENT: handleWindow(event.window); break;
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat) engine_.backKey();
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (click.button == SDL_BUTTON_LEFT) fingers_.press(kMouse, mousePlace(click.x, click.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (click.button == SDL_BUTTON_LEFT) fingers_.lift(kMouse, mousePlace(click.x, click.y));
            break;
        // Motion with no button held comes here too, and Fingers drops it because kMouse is not
        // down.
        case SDL_MOUSEMOTION: fingers_.move(kMouse, mousePlace(event.motion.x, event.motion.y)); break;
        case SDL_FINGERDOWN: fingers_.press(touch.fingerId, fingerPlace(touch.x, touch.y)); break;
        case SDL_FINGERUP: fingers_.lift(touch.fingerId, fingerPlace(touch.x, touch.y)); break;
        case SDL_FINGERMOTION: fingers_.move(touch.fingerId, fingerPlace(touch.x, touch.y)); break;
        default: break;
    }
}

void DesktopHost::handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: director().setSurfaceSize(surface_.size().toSize()); break;
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: matchRefreshRate(); break;
        // Without the focus a release may never arrive, so whatever is down is lifted now, at its
        // last place.
        case SDL_WINDOWEVENT_FOCUS_LOST: fingers_.liftAll(); break;
        case SDL_WINDOWEVENT_MINIMIZED:
            fingers_.liftAll();
            engine_.enterBackground();
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: engine_.enterForeground(); break;
        default: break;
    }
}

void DesktopHost::matchRefreshRate() {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(surface_.window()), &mode);
    // A 60 Hz monitor sets the swap waiting for its blank; a 50 Hz one, or one whose rate is given
    // as 0 for unknown, leaves the timing to the pacer.
    SDL_GL_SetSwapInterval(mode.refresh_rate >= kSlowestSyncedHz ? 1 : 0);
}

// On a dense display the window's coordinates are coarser than its pixels.
Point DesktopHost::mousePlace(int x, int y) const {
    SurfaceSize window;
    SDL_GetWindowSize(surface_.window(), &window.width, &window.height);
    const Size size = window.toSize();
    // With two pixels to a coordinate, x = 400 in a window 800 wide is the fraction 0.5, and so
    // pixel 800 of 1600.
    return fingerPlace(static_cast<float>(x) / size.width, static_cast<float>(y) / size.height);
}

Point DesktopHost::fingerPlace(float xFraction, float yFraction) const {
    const Size pixels = surface_.size().toSize();
    return {xFraction * pixels.width, yFraction * pixels.height};
}

}  // namespace vemo
