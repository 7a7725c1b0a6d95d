#pragma once

#include <functional>
#include <vector>

#include "drive/Driver.h"

namespace vemo::bench {

double millisecondsOf(const std::function<void()>& work);

// What a stretch of play cost.
struct Frames {
    // The time that this share of the frames stay within.
    double percentile(double share) const;
    // Of all the process's threads, on average.
    double cpuMillisecondsPerFrame() const;

    std::vector<double> milliseconds;
    double cpuMilliseconds = 0;
    int mostDrawCalls = 0;
};

// The game at 1280x720 with a stopwatch and a count of processor time on every frame, which stop when GL has
// finished drawing it.
class TimedGame : public Driver {
public:
    TimedGame(const std::filesystem::path& assets, bool drawing);

    Frames measure(const std::function<void()>& play);

private:
    void runFrame() override;

    Frames frames_;
};

}  // namespace vemo::bench
