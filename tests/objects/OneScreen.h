#pragma once

#include "support/TestLevel.h"

namespace vemo {

inline std::string section(const std::string& keyword, const std::string& keys) {
    return keyword + "; " + keys + "; done; ";
}

// A level of one screen with the given sections, no scenery, and its hole out of the way.
inline std::string oneScreen(const std::string& start, const std::string& sections,
                             const std::string& gravity = "0 -9.81") {
    return section("general", "size 960 640; finish 5000 5000; start " + start + "; gravity " + gravity) +
           sections;
}

}  // namespace vemo
