#pragma once

#include <filesystem>
#include <string>

namespace vemo::bench {

struct Request {
    std::filesystem::path assets;
    std::filesystem::path solutions;
    std::string levelPrefix;  // of the levels to play, as in "inorbit-1"
    bool everyRow = false;    // or only the worst of the levels
};

// Measures the game, and prints each figure beside the one to reach.
void printFigures(const Request& request);

}  // namespace vemo::bench
