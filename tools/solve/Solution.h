#pragma once

#include "solve/Timing.h"
#include "solve/Workshop.h"

// A solution is a script for drive that wins a level with three stars. Its first line is a comment that
// states the level's idea.
namespace vemo::solve {

// Empty when the file or its comment is missing.
std::string readIdea(const std::filesystem::path& file);

void writeSolution(const std::filesystem::path& file, const LevelId& level, const Timing& timing,
                   const std::string& idea);

struct Replay {
    Timing timing;      // the inputs that the script made, as far as it got
    std::string fault;  // empty when it won with three stars
};

// Runs the script in a game of its own.
Replay replaySolution(const Workshop& workshop, const std::filesystem::path& file, const LevelId& level,
                      SurfaceSize size);

}  // namespace vemo::solve
