#pragma once

#include <string>
#include <vector>

#include "core/Prelude.h"

namespace vemo {

// One box of a world's level pages.
struct Level {
    int lvl = 0;   // the level's number, from 1
    int page = 0;  // from 1
    Point pos;     // the box's lower left corner on its page, in whole design points
    Sprite* box = nullptr;
    bool enabled = false;
};

// In the order of the file, which keeps the levels of a page together. Empty when the file is missing.
std::vector<Level> readLevelList(const std::string& world);

}  // namespace vemo
