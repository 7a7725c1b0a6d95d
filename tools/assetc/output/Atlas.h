#pragma once

#include <map>
#include <string>
#include <vector>

#include "assetc/picture/Picture.h"

namespace assetc {

// Frames packed into one texture, as wide as a power of two. Each has its edge pixels extruded.
struct Atlas {
    Picture texture;
    std::map<std::string, Box> places;
};

Atlas packAtlas(const std::vector<Frame>& frames);

}  // namespace assetc
