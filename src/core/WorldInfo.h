#pragma once

#include <string>
#include <vector>

#include "core/Prelude.h"

namespace vemo {

// What the world list says about a world. The world select's World adds what is shown of it.
struct WorldInfo {
    std::string name;
    int index = 0;   // in the world list
    int levels = 0;  // how many
    int points = 0;  // the stars in all its levels
    int unlock = 0;  // the stars of all worlds from which it is open

    // Design points.
    Point titlepos;
    Point worldpos;
    Point levelpos;

    Color bgcolor = kTransparent;  // of the loading screen
    Color floorcolor = kBlack;
};

inline constexpr char kWorldListFile[] = "free-worlds.dat";

// Empty when the file is missing.
std::vector<WorldInfo> readWorldList();

}  // namespace vemo
