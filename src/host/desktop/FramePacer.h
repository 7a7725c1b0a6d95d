#pragma once

#include <chrono>

namespace vemo {

// Keeps frames to a fixed rate, whatever the monitor's.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    // When the next frame is due.
    Clock::time_point deadline() const { return deadline_; }

    // Starts a frame and gives its length in seconds. That is exactly `interval` while the machine keeps
    // pace, so that the same presses give the same run; a slow machine gets the time that really passed.
    float startFrame(Clock::time_point now, float interval);

private:
    Clock::time_point lastFrame_;
    Clock::time_point deadline_;
};

}  // namespace vemo
