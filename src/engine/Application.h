#pragma once

namespace engine {

// The game, as the engine sees it.
class Application {
public:
    virtual ~Application() = default;

    virtual bool initInstance() = 0;
    virtual bool launch() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
};

}  // namespace engine
