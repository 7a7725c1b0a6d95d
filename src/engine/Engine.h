#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/Application.h"
#include "engine/Host.h"
#include "engine/Touch.h"

namespace engine {

// In the data folder.
inline constexpr char kStoreFileName[] = "store.txt";

struct EngineOptions {
    std::vector<std::filesystem::path> assetFolders;  // searched in order
    std::filesystem::path dataFolder;                 // empty: nothing is saved
    Host* host = nullptr;
    bool drawing = true;  // true needs a current GL context for as long as the engine lives
    bool sound = true;
};

// What a host holds and talks to. While it lives, director(), renderer(), pictures(), scheduler(), input(),
// store(), files() and audio() give its services. There is one at a time.
class Engine {
public:
    explicit Engine(const EngineOptions& options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();

    // Takes the application over, initialises and launches it.
    bool run(std::unique_ptr<Application> application);

    // dt is in seconds. The host presents the surface afterwards.
    void frame(float dt);
    // Locations are in surface pixels, y downwards.
    void touches(TouchPhase phase, Touches touches);
    void backKey();
    // Both may be called twice in a row. The GL context may be lost in between, not before.
    void enterBackground();
    void enterForeground();
    bool isInBackground() const { return inBackground_; }

    struct Services;

private:
    bool takesInput() const;

    std::unique_ptr<Services> services_;
    std::unique_ptr<Application> application_;
    bool inBackground_ = false;
};

}  // namespace engine
