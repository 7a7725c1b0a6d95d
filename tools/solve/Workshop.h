#pragma once

#include "drive/Driver.h"

namespace vemo {
class SceneGameLayer;
}

namespace vemo::solve {

// Solutions are made for the first size, and every level must be winnable at the second too. What is off the
// screen does not morph, so the two can differ.
inline constexpr SurfaceSize kUsualSize{1280, 720};
inline constexpr SurfaceSize kSmallSize{960, 640};

// Where the levels are being made. Levels and shapes are read from their sources, so an edit needs no build.
struct Workshop {
    std::filesystem::path content;
    std::filesystem::path assets;
    int jobs = 1;  // processes at a time

    // For a game that saves nothing.
    HeadlessOptions gameOptions(SurfaceSize size, bool drawing = false) const;

    std::filesystem::path solutionFile(const LevelId& level, SurfaceSize size = kUsualSize) const;

    // By world and number.
    std::vector<LevelId> levels() const;
};

// The level on show. Throws a HostError when there is none.
SceneGameLayer& runningLevel();

}  // namespace vemo::solve
