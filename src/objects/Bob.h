#pragma once

#include <cmath>

namespace vemo {

// The gentle up and down of something that floats in place: quickest in the middle, slow where it turns.
class Bob {
public:
    // Returns the rise in design points.
    float advance(float dt) {
        const float before = offset_;
        const float speed = kSlowest * std::sqrt(std::pow(10.0f, 1 - std::abs(offset_) / kHeight));
        offset_ += dt * speed * direction_;
        if (std::abs(offset_) > kHeight) {
            offset_ = std::copysign(kHeight, offset_);
            direction_ = -offset_ / kHeight;
        }
        return offset_ - before;
    }

private:
    static constexpr float kHeight = 8;   // design points to either side
    static constexpr float kSlowest = 8;  // design points a second

    float offset_ = 0;
    float direction_ = 1;
};

}  // namespace vemo
