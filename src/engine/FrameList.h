#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

// What a sheet's .plist file says.
struct FrameList {
    struct Frame {
        std::string name;
        Rect rect;
    };

    // Gives nothing unless the whole list is sound.
    static std::optional<FrameList> parse(std::string_view xml);

    std::string textureFile;
    std::vector<Frame> frames;
};

}  // namespace engine
