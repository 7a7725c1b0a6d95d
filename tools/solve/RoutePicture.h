#pragma once

#include "solve/Run.h"
#include "solve/Timing.h"
#include "solve/Workshop.h"

namespace vemo::solve {

// Draws the whole level as the game does at the moment of the tap, but without scenery, and the run over it.
void saveRoutePicture(const Workshop& workshop, const LevelId& level, const Timing& timing, const Run& run,
                      const std::filesystem::path& png);

}  // namespace vemo::solve
