#pragma once

#include <algorithm>

namespace vemo {

// Where the player's finger sends the level.
enum class MorphDirection {
    None,     // before the first touch
    Active,   // a finger is down
    Resting,  // it has been lifted
};

// One step of an object that has a morphIncrease() and a morphDecrease().
void morphTowards(MorphDirection direction, auto& object, auto... arguments) {
    if (direction == MorphDirection::Active) object.morphIncrease(arguments...);
    if (direction == MorphDirection::Resting) object.morphDecrease(arguments...);
}

// The way of an object from its resting to its active state and back: a base of all that morph gradually.
class MorphClock {
public:
    explicit MorphClock(float seconds) : morphtime(seconds) {}

    // Whether a step in that direction would change anything.
    bool canMorph(MorphDirection direction) const {
        return (direction == MorphDirection::Active && morphFraction != 1) ||
               (direction == MorphDirection::Resting && morphFraction != 0);
    }

    void morphIncrease(float dt) { setClock(morphClock + dt, 1); }
    void morphDecrease(float dt) { setClock(morphClock - dt, 0); }

    float morphtime;          // seconds for the whole way; 0 or less morphs at once
    float morphClock = 0;     // seconds, from 0 to morphtime
    float morphFraction = 0;  // 0 at rest, 1 when active

private:
    void setClock(float seconds, float goal) {
        morphClock = std::clamp(seconds, 0.0f, std::max(morphtime, 0.0f));
        morphFraction = morphtime > 0 ? morphClock / morphtime : goal;
    }
};

}  // namespace vemo
