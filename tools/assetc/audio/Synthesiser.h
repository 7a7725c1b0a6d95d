#pragma once

#include "assetc/audio/Score.h"
#include "assetc/audio/Sound.h"

namespace assetc {

// Plays a score at its loudness. A loop is exactly as long as its bars, and what rings on past its end is
// heard at its start; an effect lasts until it has died away.
Sound synthesise(const Score& score);

// The height of the highest sample.
float peakOf(const Sound& sound);

}  // namespace assetc
