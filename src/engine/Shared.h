#pragma once

#include <functional>
#include <memory>

namespace engine {

// Runs a step when the engine ends, after the scenes are gone. Later steps run first.
void atShutdown(std::function<void()> step);

// The one T, made on first use. It ends with the engine, so the next engine in the process starts afresh.
template <class T>
T& shared() {
    static T* instance = nullptr;
    if (!instance) {
        auto owner = std::make_shared<T>();
        instance = owner.get();
        atShutdown([owner] { instance = nullptr; });
    }
    return *instance;
}

}  // namespace engine
