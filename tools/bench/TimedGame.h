#pragma once

#include <functional>
#include <vector>

#include "drive/Driver.h"

namespace vemo::bench {

double millisecondsOf(const std::function<void()>& work);

// The value that this share of the values stay within.
double percentileOf(std::vector<double> values, double share);

// What a stretch of play cost.
struct Frames {
    // The time that this share of the frames stay within.
    double percentile(double share) const { return percentileOf(milliseconds, share); }
    // Of all the process's threads, in the median frame, so that the first sight of a sheet does not count.
    double cpuMillisecondsPerFrame() const { return percentileOf(cpuMilliseconds, 0.5); }
    // In the median frame, as the renderer counts them.
    double screensFilledPerFrame() const { return percentileOf(screensFilled, 0.5); }

    std::vector<double> milliseconds;
    std::vector<double> cpuMilliseconds;
    std::vector<double> screensFilled;
    int mostDrawCalls = 0;
};

// The game, at 1280x720 unless asked otherwise, with a stopwatch and a count of processor time on every
// frame, which stop when GL has finished drawing it.
class TimedGame : public Driver {
public:
    TimedGame(const std::filesystem::path& assets, bool drawing, SurfaceSize size = {});

    Frames measure(const std::function<void()>& play);

private:
    void runFrame() override;

    Frames frames_;
};

}  // namespace vemo::bench
