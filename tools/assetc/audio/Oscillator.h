#pragma once

#include <algorithm>
#include <cmath>
#include <random>

#include "assetc/audio/Score.h"
#include "assetc/audio/Sound.h"

namespace assetc {

// One waveform, centred on zero.
class Oscillator {
public:
    explicit Oscillator(Wave wave, float width = 0.5f, unsigned seed = 1)
        : wave_(wave), width_(width), random_(seed) {}

    void tune(float hertz) { stride_ = std::min(hertz / kSampleRate, 0.5f); }

    float next() {
        phase_ = wrap(phase_ + stride_);
        switch (wave_) {
            case Wave::Sine: return sine();
            case Wave::Triangle: return triangle();
            case Wave::Pulse: return pulse();
            case Wave::Noise: break;
        }
        return 2 * static_cast<float>(random_()) / static_cast<float>(random_.max()) - 1;
    }

private:
    static float wrap(float turns) { return turns >= 1 ? turns - 1 : turns; }

    float triangle() const { return 1 - 4 * std::abs(wrap(phase_ + 0.25f) - 0.5f); }

    // A triangle rounded off by a polynomial: within 0.02 % of a sine, at a fraction of the cost.
    float sine() const {
        const float x = triangle();
        return x * (1.5706268f + x * x * (-0.6432292f + x * x * 0.0727102f));
    }

    // The difference of two saws has no DC whatever the width.
    float pulse() const { return saw(wrap(phase_ + 1 - width_)) - saw(phase_); }

    // The jump is spread over two samples, or high notes would alias into a whine.
    float saw(float at) const {
        const float fromJump = std::min(at, 1 - at);
        const float nearness = fromJump < stride_ ? 1 - fromJump / stride_ : 0;
        return 2 * at - 1 + std::copysign(nearness * nearness, 0.5f - at);
    }

    Wave wave_;
    float width_;
    std::minstd_rand random_;
    float phase_ = 0;   // turns
    float stride_ = 0;  // turns a sample
};

}  // namespace assetc
