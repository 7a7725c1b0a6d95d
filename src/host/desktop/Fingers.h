#pragma once

#include <cstdint>
#include <map>

#include "engine/Engine.h"

namespace vemo {

// The fingers that are down, the mouse counting as one. Places are in surface pixels.
class Fingers {
public:
    using Id = std::int64_t;

    explicit Fingers(engine::Engine& engine) : engine_(engine) {}

    void press(Id finger, engine::Point place);
    // Both ignore a finger that is not down.
    void move(Id finger, engine::Point place);
    void lift(Id finger, engine::Point place);
    void liftAll();

private:
    int lowestFreeTouchId() const;
    void send(engine::TouchPhase phase, engine::Touch touch) { engine_.touches(phase, {&touch, 1}); }

    engine::Engine& engine_;
    std::map<Id, engine::Touch> down_;
};

}  // namespace vemo
