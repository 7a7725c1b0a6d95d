#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vemo {

// What an object takes of the whole level.
struct LevelNeeds {
    std::size_t corners = 0;
    double canvasPixels = 0;
    std::size_t beamPoints = 0;
    std::size_t windStreaks = 0;
};

// What one level may ask of the game. Each limit is many times what our levels or the editor make, and
// together they keep any level file within 2 s to load, 512 MB and 10 s for 600 frames. The reader leaves out
// whatever goes beyond them, and says so in one line.
class LevelLimits {
public:
    static constexpr std::uintmax_t kLargestFile = 4 << 20;  // bytes; ours are below 3 KB

    // Of one object.
    static constexpr std::size_t kMostBeamPoints = 256;
    static constexpr float kShortestBeamSegment = 1;  // design points; a point closer to the last is dropped
    static constexpr std::size_t kMostStarLegs = 1024;
    static constexpr std::size_t kMostTimers = 1024;

    enum class Kind { Shape, Star, Wind, Well, Volcano, Portal, Planet, Beam, PanPoint, Background, Count };

    using Needs = LevelNeeds;
    // For all objects together. Ours need at most 228 corners, 180,887 canvas pixels, 12 beam points and 720
    // wind streaks. Every corner is a body on a spring, which a turning shape moves at every step; a turning
    // shape draws its whole canvas again every frame, and each canvas on the screen fills it twice, with its
    // shadow; a streak is a sprite.
    static constexpr Needs kMostOfAll{
        .corners = 2048, .canvasPixels = 1 << 20, .beamPoints = 1024, .windStreaks = 16384};

    // Whether one more object of the kind fits, with what it needs. The object is counted either way, as
    // taken or as left out.
    bool take(Kind kind, const Needs& needs = {});
    // An object that asks too much all by itself.
    void leaveOut(Kind kind) { ++leftOut_[index(kind)]; }

    bool leftOutAny() const;
    // One line for standard error: what was left out.
    std::string report(std::string_view file) const;

private:
    static constexpr std::size_t index(Kind kind) { return static_cast<std::size_t>(kind); }

    std::array<std::size_t, static_cast<std::size_t>(Kind::Count)> count_{};
    std::array<std::size_t, static_cast<std::size_t>(Kind::Count)> leftOut_{};
    Needs taken_{};
};

}  // namespace vemo
