/*
 * Builds the services, hands them out through free functions and passes the host's calls on to
 * them. Those functions read one global pointer, set once the services are built and cleared at
 * the end of the destructor, so they may be called only in between. Touches and the back key get
 * through only while there is a view and no fade.
 */
#include "engine/Engine.h"

#include <stdexcept>

#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/InputDispatcher.h"
#include "engine/Pictures.h"
#include "engine/Renderer.h"
#include "engine/Scheduler.h"
#include "engine/Shared.h"
#include "engine/Store.h"

namespace engine {

// Each may use those above it.
struct Engine::Services {
    Services(Engine& engine, const EngineOptions& options)
        : engine(engine),
          host(options.host),
          files(options.assetFolders),
          store(options.dataFolder.empty() ? "" : options.dataFolder / kStoreFileName),
          audio(files, options.sound),
          renderer(options.drawing) {}

    Engine& engine;
    Host* host;
    // Declared before audio and pictures, which are given a reference to it; members are destroyed
    // in reverse, so it outlives both.
    Files files;
    Store store;
    Audio audio;
    Renderer renderer;
    Pictures pictures{files};
    Scheduler scheduler;
    InputDispatcher input;
    Director director;
    std::vector<std::function<void()>> shutdownSteps;
};

namespace {

Engine::Services* services = nullptr;

}  // namespace

Files& files() {
    return services->files;
}
Store& store() {
    return services->store;
}
Audio& audio() {
    return services->audio;
}
Renderer& renderer() {
    return services->renderer;
}
Pictures& pictures() {
    return services->pictures;
}
Scheduler& scheduler() {
    return services->scheduler;
}
InputDispatcher& input() {
    return services->input;
}
Director& director() {
    return services->director;
}

bool callHost(const HostCall& call) {
    return services->host && services->host->callStatic(call);
}

void atShutdown(std::function<void()> step) {
    services->shutdownSteps.push_back(std::move(step));
}

Engine::Engine(const EngineOptions& options) {
    if (services) throw std::logic_error("There is an engine already");
    // If a service throws here, the global pointer stays null and another engine can still be
    // made.
    services_ = std::make_unique<Services>(*this, options);
    services = services_.get();
}

Engine::~Engine() {
    // Scenes, the application and the steps may still use the services, so all of them go first.
    director().endScenes();
    drainAutoreleasePool();
    application_.reset();
    for (auto& steps = services_->shutdownSteps; !steps.empty(); drainAutoreleasePool()) {
        // Taken off the list before it runs, so that a step may add others; the newest runs first.
        const std::function<void()> step = std::move(steps.back());
        steps.pop_back();
        step();
    }
    // Flushed after the steps, so that what they put in the store is saved too.
    store().flush();
    services_.reset();
    services = nullptr;
}

Engine& Engine::current() {
    return services->engine;
}

bool Engine::run(std::unique_ptr<Application> application) {
    application_ = std::move(application);
    return application_->initInstance() && application_->launch();
}

void Engine::frame(float dt) {
    director().runFrame(dt);
}

void Engine::touches(TouchPhase phase, Touches touches) {
    if (!takesInput()) return;
    // The caller's touches stay as they are; the copy is turned into points.
    std::vector<Touch> inView(touches.begin(), touches.end());
    for (Touch& touch : inView) touch.location = director().view().toPoints(touch.location);
    input().dispatch(phase, inView);
}

void Engine::backKey() {
    if (takesInput()) input().dispatchBackKey();
}

void Engine::enterBackground() {
    if (std::exchange(inBackground_, true)) return;
    if (application_) application_->enterBackground();
    // A process in the background may be ended without a word.
    store().flush();
}

void Engine::enterForeground() {
    // The exchange comes first, so that the flag is cleared even without an application.
    if (std::exchange(inBackground_, false) && application_) application_->enterForeground();
}

bool Engine::takesInput() const {
    return director().hasView() && !director().isFading();
}

}  // namespace engine
