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

    std::vector<double> milliseconds;
    int mostDrawCalls = 0;
};

// The game at 1280x720 with a stopwatch on every frame, which stops when GL has finished drawing it.
class TimedGame : public Driver {
public:
    TimedGame(const std::filesystem::path& assets, bool drawing);

    Frames measure(const std::function<void()>& play);

private:
    void runFrame() override;

    Frames frames_;
};

}  // namespace vemo::bench
