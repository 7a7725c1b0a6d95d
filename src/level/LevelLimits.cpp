#include "level/LevelLimits.h"

#include <numeric>
#include <sstream>

namespace vemo {
namespace {

struct KindLimit {
    std::string_view name;  // of many
    std::size_t most;
};

// Our levels have at most 12 shapes, 7 portals, 6 beams and 5 of any other kind. A portal, which turns,
// streams and has many bodies, costs the most time without drawing.
constexpr KindLimit kKinds[] = {
    {"shapes", 100}, {"stars", 100},  {"wind boxes", 64},    {"gravity wells", 64}, {"volcanoes", 64},
    {"portals", 64}, {"planets", 64}, {"tractor beams", 64}, {"pan points", 64},    {"backgrounds", 4},
};
static_assert(std::size(kKinds) == static_cast<std::size_t>(LevelLimits::Kind::Count));

}  // namespace

bool LevelLimits::take(Kind kind, const Needs& needs) {
    const Needs& most = kMostOfAll;
    const bool fits = count_[index(kind)] < kKinds[index(kind)].most &&
                      taken_.corners + needs.corners <= most.corners &&
                      taken_.canvasPixels + needs.canvasPixels <= most.canvasPixels &&
                      taken_.beamPoints + needs.beamPoints <= most.beamPoints &&
                      taken_.windStreaks + needs.windStreaks <= most.windStreaks &&
                      taken_.turningShapes + needs.turningShapes <= most.turningShapes;
    if (!fits) {
        leaveOut(kind);
        return false;
    }
    ++count_[index(kind)];
    taken_.corners += needs.corners;
    taken_.canvasPixels += needs.canvasPixels;
    taken_.beamPoints += needs.beamPoints;
    taken_.windStreaks += needs.windStreaks;
    taken_.turningShapes += needs.turningShapes;
    return true;
}

bool LevelLimits::leftOutAny() const {
    return std::accumulate(leftOut_.begin(), leftOut_.end(), std::size_t{0}) > 0;
}

std::string LevelLimits::report(std::string_view file) const {
    std::ostringstream line;
    line << file << ": left out what is beyond a level's limits:";
    const char* separator = " ";
    for (std::size_t i = 0; i < leftOut_.size(); ++i) {
        if (leftOut_[i] == 0) continue;
        line << separator << leftOut_[i] << " of " << leftOut_[i] + count_[i] << ' ' << kKinds[i].name;
        separator = ", ";
    }
    return line.str();
}

}  // namespace vemo
