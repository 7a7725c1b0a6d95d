#include "level/LevelLimits.h"

#include <sstream>

#include "core/LineReader.h"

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
    const auto why = [&]() -> std::string {
        if (count_[index(kind)] >= kKinds[index(kind)].most) {
            return "a level may have at most " + std::to_string(kKinds[index(kind)].most);
        }
        if (taken_.corners + needs.corners > most.corners) {
            return "all shapes together may have at most " + std::to_string(most.corners) + " corners";
        }
        if (taken_.canvasPixels + needs.canvasPixels > most.canvasPixels) {
            return "all shapes together may have at most 1024 x 1024 canvas pixels";
        }
        if (taken_.beamPoints + needs.beamPoints > most.beamPoints) {
            return "all tractor beams together may have at most " + std::to_string(most.beamPoints) +
                   " points";
        }
        if (taken_.windStreaks + needs.windStreaks > most.windStreaks) {
            return "all wind boxes together may show at most " + std::to_string(most.windStreaks) +
                   " streaks";
        }
        if (taken_.turningShapes + needs.turningShapes > most.turningShapes) {
            return "at most " + std::to_string(most.turningShapes) + " shapes may have a rotatesec";
        }
        return {};
    }();
    if (!why.empty()) {
        leaveOut(kind, why);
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

void LevelLimits::leaveOut(Kind kind, std::string why) {
    ++leftOutOfKind_[index(kind)];
    add({.kind = kind, .why = std::move(why), .count = 1});
}

void LevelLimits::cannotBuild(Kind kind, const Needs& needs, std::string why) {
    --count_[index(kind)];
    taken_.corners -= needs.corners;
    taken_.canvasPixels -= needs.canvasPixels;
    taken_.beamPoints -= needs.beamPoints;
    taken_.windStreaks -= needs.windStreaks;
    taken_.turningShapes -= needs.turningShapes;
    leaveOut(kind, std::move(why));
}

void LevelLimits::leaveOutParts(std::size_t count, std::string_view what, std::string_view why) {
    if (count > 0) add({.what = std::string(what), .why = std::string(why), .count = count});
}

void LevelLimits::stopAt(std::size_t line, std::size_t length, std::size_t linesAfter) {
    const std::string number = std::to_string(line);
    add({.why = "the rest of line " + number + " and the " + std::to_string(linesAfter) +
                " lines after it, as line " + number + " has " + std::to_string(length) +
                " characters and a line may have at most " + std::to_string(LineReader::kLongestLine)});
}

void LevelLimits::add(LeftOut part) {
    for (LeftOut& earlier : leftOut_) {
        if (earlier.kind == part.kind && earlier.what == part.what && earlier.why == part.why) {
            earlier.count += part.count;
            return;
        }
    }
    leftOut_.push_back(std::move(part));
}

std::string LevelLimits::leftOut() const {
    std::ostringstream text;
    const char* separator = "";
    for (const LeftOut& part : leftOut_) {
        text << separator;
        separator = "; ";
        if (!part.kind) {
            if (!part.what.empty())
                text << part.count << ' ' << part.what << (part.count > 1 ? "s" : "") << ", as ";
            text << part.why;
            continue;
        }
        const std::size_t i = index(*part.kind);
        text << part.count << " of " << count_[i] + leftOutOfKind_[i] << ' ' << kKinds[i].name << ", as "
             << part.why;
    }
    return text.str();
}

std::string LevelLimits::report(std::string_view file) const {
    return std::string(file) + ": left out what is beyond a level's limits: " + leftOut();
}

}  // namespace vemo
