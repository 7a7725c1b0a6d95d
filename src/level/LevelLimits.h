#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vemo {

// What an object takes of the whole level.
struct LevelNeeds {
    std::size_t corners = 0;
    double canvasPixels = 0;
    std::size_t beamPoints = 0;
    std::size_t windStreaks = 0;
    std::size_t turningShapes = 0;
};

// What one level may ask of the game. Each limit is well above what our levels use, and together they keep
// any level file within 2 s to load, 512 MB and 10 s for 600 frames (60 s when they are drawn). The reader
// leaves out whatever goes beyond them, and says so in one line.
class LevelLimits {
public:
    static constexpr std::uintmax_t kLargestFile = 4 << 20;  // bytes; ours are below 3 KB

    // Of one object.
    static constexpr std::size_t kMostBeamPoints = 256;
    static constexpr std::size_t kMostStarLegs = 1024;

    enum class Kind { Shape, Star, Wind, Well, Volcano, Portal, Planet, Beam, PanPoint, Background, Count };

    using Needs = LevelNeeds;
    // For all objects together. Ours need at most 228 corners, 180,887 canvas pixels, 12 beam points, 720
    // wind streaks and 4 shapes that turn by themselves. Every corner is a body on a spring, which a turning
    // shape moves at every step. Every canvas on the screen is filled twice a frame, with its shadow, and a
    // turning shape draws its canvas again as well. A streak is a sprite.
    static constexpr Needs kMostOfAll{.corners = 2048,
                                      .canvasPixels = 1 << 20,
                                      .beamPoints = 1024,
                                      .windStreaks = 16384,
                                      .turningShapes = 32};

    // Whether one more object of the kind fits, with what it needs. The object is counted either way, as
    // taken or as left out.
    bool take(Kind kind, const Needs& needs = {});
    // An object that is not built for a reason of its own, which completes "left out, as ...".
    void leaveOut(Kind kind, std::string why);
    // One that was taken, but could not be built after all.
    void cannotBuild(Kind kind, const Needs& needs, std::string why);
    // Parts that were left out of objects that were built, such as beam points; `what` names one of them.
    void leaveOutParts(std::size_t count, std::string_view what, std::string_view why);
    // The reading stopped at a line that is too long: its number from 1, its length, and how many lines
    // followed it.
    void stopAt(std::size_t line, std::size_t length, std::size_t linesAfter);

    bool leftOutAny() const { return !leftOut_.empty(); }
    // What was left out and why, in a few words each: "8 of 108 stars, as a level may have at most 100".
    std::string leftOut() const;
    // One line for standard error: the file and what was left out.
    std::string report(std::string_view file) const;

private:
    static constexpr std::size_t index(Kind kind) { return static_cast<std::size_t>(kind); }

    // So many of a kind were left out for one reason.
    struct LeftOut {
        std::optional<Kind> kind;  // none for parts of objects and for the rest of the file
        std::string what;          // one of the parts
        std::string why;
        std::size_t count = 0;
    };
    void add(LeftOut part);

    std::array<std::size_t, static_cast<std::size_t>(Kind::Count)> count_{};
    std::array<std::size_t, static_cast<std::size_t>(Kind::Count)> leftOutOfKind_{};
    std::vector<LeftOut> leftOut_;
    Needs taken_{};
};

}  // namespace vemo
