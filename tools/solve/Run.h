#pragma once

#include <string>
#include <vector>

#include "engine/Geometry.h"

namespace vemo::solve {

enum class Ending { Crashed, Hole, Fell, Burnt, Stuck, TooLong };

// How a run ended. Plain data, since it is passed from process to process.
struct Outcome {
    Ending ending = Ending::Crashed;
    int stars = 0;
    float seconds = 0;   // the game's own play time
    float holeMiss = 0;  // design points from the hole where the ball came nearest
    float starMiss = 0;  // likewise, summed over the stars that it left
    int cutShape = 0;    // a shape that outgrew its canvas, counted from 1; only a thorough run looks

    bool reachesHole() const { return ending == Ending::Hole; }
    bool wins(int wantedStars) const { return reachesHole() && stars >= wantedStars; }

    // As in "hole 3*".
    std::string text() const;
};

// Where things stood before a frame.
struct Moment {
    engine::Point ball;
    int stars = 0;
};

struct Run : Outcome {
    std::vector<Moment> route;  // by frame
};

inline constexpr int kAllStars = 3;

}  // namespace vemo::solve
