#pragma once

#include <cmath>

namespace vemo {

// The gentle up and down of something that floats in place: quickest in the middle, slow where it turns.
class Bob {
public:
    // Returns the rise in design points.
    float advance(float dt) {
        const float before = bobOffset_;
        const float speed = kSlowest * std::sqrt(std::pow(10.0f, 1 - std::abs(bobOffset_) / kHeight));
        bobOffset_ += dt * speed * bobDirection_;
        if (std::abs(bobOffset_) > kHeight) {
            bobOffset_ = std::copysign(kHeight, bobOffset_);
            bobDirection_ = -bobOffset_ / kHeight;
        }
        return bobOffset_ - before;
    }

private:
    static constexpr float kHeight = 8;   // design points to either side
    static constexpr float kSlowest = 8;  // design points a second

    float bobOffset_ = 0;
    float bobDirection_ = 1;
};

}  // namespace vemo
