#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/Geometry.h"

namespace vemo {
class SceneGameLayer;
}

namespace vemo::solve {

// What a level holds, seen before it is played.
struct Survey {
    struct Thing {
        std::string kind;  // with the outline's name, for a shape
        engine::Point position;
    };

    Survey() = default;
    explicit Survey(const SceneGameLayer& level);

    // Whether the same things stand in the same places, but for a shift or a mirroring. Stars do not count.
    bool sharesLayoutWith(const Survey& other) const;

    engine::Size size;
    std::vector<Thing> layout;
    std::vector<engine::Point> stars;
    std::set<std::string> features;  // kinds of object, and the special things that they do
    bool hasPanPoints = false;
    bool movesByItself = false;

private:
    void addObjects(const SceneGameLayer& level);
    void addFeatures(const SceneGameLayer& level);
};

}  // namespace vemo::solve
