/*
 * Splits a signal into low, band and high parts around a frequency. Call tune before next, and
 * again whenever the frequency moves: the two states carry over, so a sweep does not restart the
 * filter.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "assetc/audio/Sound.h"

namespace assetc {

// A two-pole state-variable filter, which stays stable while its frequency is swept.
class Filter {
public:
    struct Output {
        float low;
        float band;
        float high;
    };

    void tune(float hertz, float resonance) {
        // The tangent runs off to infinity at half the sample rate, so the frequency stops short
        // of it.
        constexpr float kHighestHertz = 0.45f * kSampleRate;
        slope_ = std::tan(std::numbers::pi_v<float> * std::min(hertz, kHighestHertz) / kSampleRate);
        damping_ = 1 / resonance;
        norm_ = 1 / (1 + slope_ * (slope_ + damping_));
    }

    // The three outputs add up to the input.
    Output next(float input) {
        const float band = norm_ * (bandState_ + slope_ * (input - lowState_));
        const float low = lowState_ + slope_ * band;
        bandState_ = 2 * band - bandState_;
        lowState_ = 2 * low - lowState_;
        return {low, damping_ * band, input - damping_ * band - low};
    }

private:
    float slope_ = 0;
    float damping_ = 1;
    float norm_ = 1;
    float bandState_ = 0;
    float lowState_ = 0;
};

}  // namespace assetc
