#pragma once

#include <span>

#include "drive/Driver.h"

namespace vemo::bench {

// Some seconds on one screen. Each stop goes on from the one before it.
struct Stop {
    const char* name;
    void (*play)(Driver& game);
};

// Every screen outside the levels, from a first start on.
std::span<const Stop> tour();

// Replaces the game's screen by three translucent pictures that each fill it.
void showThreeLayers(Driver& game);

}  // namespace vemo::bench
