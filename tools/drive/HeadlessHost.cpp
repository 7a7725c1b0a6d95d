/*
 * Runs the engine in frames of a fixed length that the caller counts out, and feeds it the touches
 * of one finger. Options, data folder and surface are set up once; restartEngine() ends the engine
 * and makes another on top of them. The host also receives the engine's calls to the platform and
 * records each one, which is how hasExited() finds out about an exit.
 */
#include "drive/HeadlessHost.h"

#include <algorithm>
#include <cstdlib>

#include "SavePng.h"
#include "core/Prelude.h"
#include "engine/Renderer.h"
#include "host/GlSurface.h"
#include "host/HostError.h"
#include "host/Launch.h"

namespace vemo {

namespace {

// The same script gives the same run, whatever ran in the process before.
constexpr long kRandomSeed = 1;

}  // namespace

HeadlessHost::HeadlessHost(HeadlessOptions options) : options_(std::move(options)) {
    std::ranges::for_each(options_.assetFolders, checkAssetFolder);
    // From here on the option has a value, which dataFolder() relies on when it dereferences it.
    // An empty path stays as it is, and then no folder is held.
    if (!options_.dataFolder) options_.dataFolder = temporaryData_.emplace().path();
    if (!dataFolder().empty()) heldData_.emplace(dataFolder());
    if (options_.drawing) surface_ = std::make_unique<GlSurface>(options_.size, GlSurface::Kind::Offscreen);
    restartEngine();
}

// Defined here, where GlSurface is a complete type, as the unique_ptr needs that to delete it.
HeadlessHost::~HeadlessHost() = default;

void HeadlessHost::restartEngine() {
    // The old engine must end before the new one is made, since both use this host and the same
    // data folder. The list is cleared afterwards, so calls that the old one makes while ending
    // are dropped too. A sign-in is not reset here.
    engine_.reset();
    hostCalls_.clear();
    const Size size = options_.size.toSize();
    finger_ = {size.width / 2, size.height / 2};
    fingerDown_ = false;
    frame_ = 0;
    // Seeded before the engine is made, so random numbers drawn during its construction repeat as
    // well.
    srand48(kRandomSeed);
    engine_.emplace(EngineOptions{.assetFolders = options_.assetFolders,
                                  .dataFolder = dataFolder(),
                                  .host = this,
                                  .drawing = options_.drawing,
                                  .sound = options_.sound});
}

void HeadlessHost::frames(int count) {
    // The number grows after the frame has run, so afterFrame still sees the count of the frames
    // before it: 0 during the first.
    for (int i = 0; i < count; ++i, ++frame_) runFrame();
}

void HeadlessHost::runFrame() {
    engine_->frame(kFrameTime);
    // Unwaited for, the drawn frames would queue up in the driver without end. A window waits in its swap.
    renderer().finish();
    if (options_.afterFrame) options_.afterFrame();
}

void HeadlessHost::down(std::optional<Point> place) {
    if (fingerDown_) throw HostError("the finger is already down");
    fingerDown_ = true;
    touch(TouchPhase::Began, place);
}

// While the finger is up, this only sets where the next touch without a place begins.
void HeadlessHost::move(Point place) {
    finger_ = place;
    if (fingerDown_) touch(TouchPhase::Moved, place);
}

void HeadlessHost::up(std::optional<Point> place) {
    if (!fingerDown_) throw HostError("the finger is not down");
    fingerDown_ = false;
    touch(TouchPhase::Ended, place);
}

void HeadlessHost::tap(std::optional<Point> place) {
    down(place);
    // Without a place, the finger lifts where it came down. No frame runs between the two touches.
    up();
}

void HeadlessHost::touch(TouchPhase phase, std::optional<Point> place) {
    finger_ = place.value_or(finger_);
    const Touch touches[] = {{.id = 0, .location = finger_}};
    engine_->touches(phase, touches);
}

void HeadlessHost::loseContext() {
    // Asked first, because background() changes the answer: a game that was already in the
    // background stays there.
    const bool inForeground = !engine_->isInBackground();
    background();
    // Without drawing there is no surface to replace, but the rest of the sequence still runs.
    if (surface_) surface_->replaceContext();
    restorePictures();
    if (inForeground) foreground();
}

void HeadlessHost::restorePictures() {
    renderer().resetContext();
}

Image HeadlessHost::screenshot() const {
    if (!surface_) throw HostError("there is no picture without drawing");
    return renderer().readSurface();
}

void HeadlessHost::saveScreenshot(const std::filesystem::path& png) const {
    savePng(screenshot(), png);
}

std::vector<HostCall> HeadlessHost::hostCalls(std::string_view method) const {
    std::vector<HostCall> calls;
    std::ranges::copy_if(hostCalls_, std::back_inserter(calls),
                         [method](const HostCall& call) { return call.method == method; });
    return calls;
}

bool HeadlessHost::callStatic(const HostCall& call) {
    hostCalls_.push_back(call);
    if (call.method == "gameServicesSignIn") signedIn_ = true;
    // True is the answer to this one question alone, and only once signed in. The sign-in call
    // itself changes the flag but returns false.
    return call.method == "GooglePlus_isSignedin" && signedIn_;
}

void savePng(const Image& image, const std::filesystem::path& file) {
    if (!saveRgbaAsPng(image.pixels.data(), image.width, image.height, file)) {
        throw HostError("cannot write " + file.string() + ": " + SDL_GetError());
    }
}

}  // namespace vemo
