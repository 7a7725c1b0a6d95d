#pragma once

#include <span>

#include "assetc/audio/Sound.h"

// What surrounds the voices. `sent` is as long as the mix that it is added to.
namespace assetc {

// Repeats that cross from side to side, each duller than the last.
void addEcho(Sound& mix, std::span<const float> sent, double delaySeconds, float feedback);

// A wash of reflections that falls by 60 dB in the given time.
void addRoom(Sound& mix, std::span<const float> sent, float decaySeconds);

}  // namespace assetc
