#include "host/desktop/FramePacer.h"

#include <algorithm>
#include <utility>

namespace vemo {

namespace {

using Seconds = std::chrono::duration<float>;

// A frame up to this many intervals long is jitter, which the next ones make up for.
constexpr float kJitter = 1.5f;
// After a longer gap (a dialogue, a dragged window) the game goes on where it stood.
constexpr float kStallSeconds = 0.25f;

}  // namespace

float FramePacer::startFrame(Clock::time_point now, float interval) {
    const float elapsed = Seconds(now - std::exchange(lastFrame_, now)).count();
    const auto step = std::chrono::duration_cast<Clock::duration>(Seconds(interval));
    if (elapsed <= interval * kJitter) {
        deadline_ = std::max(deadline_, now - step / 2) + step;
        return interval;
    }
    deadline_ = now + step;
    return elapsed < kStallSeconds ? elapsed : interval;
}

}  // namespace vemo
