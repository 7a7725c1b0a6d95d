#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "assetc/audio/Sound.h"

namespace assetc {

/// A two-pole state-variable filter, which stays stable while its frequency is swept.
class Filter {
public:
    struct Output {
        float low;
        float band;
        float high;
    };

    void tune(float hertz, float resonance) {
        constexpr float kHighestHertz = 0.45f * kSampleRate;
        slope = std::tan(std::numbers::pi_v<float> * std::min(hertz, kHighestHertz) / kSampleRate);
        damping = 1 / resonance;
        norm = 1 / (1 + slope * (slope + damping));
    }

    Output next(float input) {
        const float band = norm * (bandState + slope * (input - lowState));
        const float low = lowState + slope * band;
        bandState = 2 * band - bandState;
        lowState = 2 * low - lowState;
        return {low, damping * band, input - damping * band - low};
    }

private:
    float slope = 0;
    float damping = 1;
    float norm = 1;
    float bandState = 0;
    float lowState = 0;
};

}  // namespace assetc
