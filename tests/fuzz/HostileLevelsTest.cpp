// Levels that ask for far more than a level may have, as someone out to break the game would write them. Each
// once crashed the game, filled gigabytes or took minutes; they are made here, as some would be large files.

#include <cmath>
#include <numbers>

#include "fuzz/Targets.h"
#include "support/Folders.h"
#include "support/Matchers.h"

namespace vemo {
namespace {

using testing::HasSubstr;

const std::string kGeneral =
    "general\nsize 4000 3000\nstart 300 2000\nfinish 3800 200\nbg upthehills 0 0 1\ndone\n";

// Joins what the section function returns for 0 up to count - 1. A count of 0 gives an empty text.
std::string times(int count, const std::function<std::string(int)>& section) {
    std::string text;
    for (int i = 0; i < count; ++i) text += section(i);
    return text;
}

// Fills rows from the left, and each full row is followed by one with a larger y. With the
// defaults, 53 is column 3 of row 1 and gives "310 170".
std::string at(int i, int perRow = 50, int spacing = 70) {
    return std::to_string(100 + i % perRow * spacing) + ' ' + std::to_string(100 + i / perRow * spacing);
}

// One line per point, evenly spread. The angle stops one step short of the full turn, so the first
// point is not repeated at the end.
std::string circle(int count, double radius, const std::string& key, double centre = 1000) {
    return times(count, [&](int i) {
        const double angle = 2 * std::numbers::pi * i / count;
        return key + ' ' + std::to_string(centre + radius * std::cos(angle)) + ' ' +
               std::to_string(centre + radius * std::sin(angle)) + '\n';
    });
}

// The anchor is half the size, the middle of the square. What is passed as more goes right before
// "done", so it has to be whole lines, each with its line end.
std::string shapes(int count, const std::string& name, int size, const std::string& more = "") {
    const std::string half = std::to_string(size / 2);
    return times(count, [&](int i) {
        return "shape\nshapename " + name + "\nposition " + at(i, 20, 180) + "\nsize " +
               std::to_string(size) + ' ' + std::to_string(size) + "\nanchorpoint " + half + ' ' + half +
               '\n' + more + "done\n";
    });
}

// Every kind at its limit and each object as large as it may be, all in one place.
std::string everythingAtItsLimits() {
    // Does not build on kGeneral, whose section is already closed: the four backgrounds have to
    // stand before its "done".
    std::string text = "general\nsize 4000 3000\nstart 1000 2500\nfinish 3800 200\n";
    text += times(4, [](int) { return "bg upthehills 0 0 1\n"; }) + "done\n";
    text += "panpoints\n" + times(64, [](int i) { return "coord " + at(i, 8, 400) + '\n'; }) + "done\n";
    // As many corners and canvas pixels as all shapes may have.
    text += shapes(1, "hostile", 4000, "rotatesec 30\n") + shapes(3, "hostile", 100, "rotatesec 30\n");
    // All 128 moves of a star lead to the same place, that of the next star in the grid.
    text += times(100, [](int i) {
        return "point\nposition " + at(i, 10, 300) + "\nmovespeed 100\n" +
               times(128, [i](int) { return "move " + at(i + 1, 10, 300) + " 50 180 0\n"; }) + "done\n";
    });
    // This large one and the 63 below make 64 winds, as many as there are wells, volcanoes,
    // portals and monster planets.
    text += "wind\nposition 2000 1500\nsize 11136 5376\nrotatesec 20\nspeednormal 5\ndone\n";
    text += times(63, [](int i) { return "wind\nposition " + at(i, 8, 500) + "\nsize 1600 600\ndone\n"; });
    const std::string timers = "timer" + times(256, [](int) { return " 0.5"; }) + '\n';
    // Halving the index puts two portals in each group: 0 and 1 share group 0, 62 and 63 share
    // group 31.
    text += times(64, [&](int i) {
        return "gravitywell\nposition " + at(i, 8, 500) + "\nradius 400\ndone\nvolcano\nposition " +
               at(i, 8, 500) + "\nangularvelocity 8\n" + timers + "done\nportal\nposition " + at(i, 8, 500) +
               "\ngroupnormal " + std::to_string(i / 2) +
               "\nangularvelocity 20\ndone\nmonsterplanet\nposition " + at(i, 8, 500) + "\ndone\n";
    });
    // Four rings of 256 points in the same place, and with the 60 short beams below 64 beams of
    // 1144 points in all.
    text += times(4, [](int) { return "tractorbeam\n" + circle(256, 45, "point") + "done\n"; });
    text += times(60, [](int i) { return "tractorbeam\npoint " + at(i, 8, 500) + "\npoint 0 0\ndone\n"; });
    return text;
}

// The level is a function, so that its text, megabytes for some, is built when its own test runs
// and not while the tests are being registered.
struct Hostile {
    std::string name;
    std::function<std::string()> level;
};

const Hostile kHostileLevels[] = {
    {"BeamOf100000Points001Apart",
     [] {
         // From x 200 to 1199.99. The steps of 0.01 survive the conversion, as std::to_string
         // writes six decimals.
         return kGeneral + "tractorbeam\n" +
                times(100'000, [](int i) { return "point " + std::to_string(200 + i * 0.01) + " 300\n"; }) +
                "done\n";
     }},
    {"BeamOf100000PointsOnACircle",
     [] { return kGeneral + "tractorbeam\n" + circle(100'000, 159, "point") + "done\n"; }},
    {"HundredShapesOfCanvasesNear2048", [] { return kGeneral + shapes(100, "block", 8188); }},
    {"ThousandShapesOf500", [] { return kGeneral + shapes(1000, "block", 500); }},
    {"TwoThousandTurningPlanks", [] { return kGeneral + shapes(2000, "plank", 320, "rotatesec 90\n"); }},
    {"ThreeHundredSpinningGears", [] { return kGeneral + shapes(300, "gear", 256, "rotatesec 60\n"); }},
    {"TwoHundredShapesOf512Corners", [] { return kGeneral + shapes(200, "hostile", 256, "rotatesec 30\n"); }},
    {"TwoThousandPortals",
     [] {
         return kGeneral + times(2000, [](int i) {
                    return "portal\nposition " + at(i) + "\ngroupnormal " + std::to_string(i / 2) +
                           "\nangularvelocity 20\ndone\n";
                });
     }},
    // Just under the largest file, and each star made and left out in turn.
    {"HundredAndThirtyThousandStars",
     [] {
         // The places repeat after 2000 stars, so 65 stars lie on each.
         return kGeneral +
                times(130'000, [](int i) { return "point\nposition " + at(i % 2000) + "\ndone\n"; });
     }},
    {"TwoThousandGravityWells",
     [] {
         return kGeneral +
                times(2000, [](int i) { return "gravitywell\nposition " + at(i) + "\nradius 100\ndone\n"; });
     }},
    {"EveryKindAtItsLimitsAndMore",
     [] {
         // The limits are already reached, so this fifth shape and 65th portal are what has to be
         // left out. Without them the test would wait for a message that has no cause.
         return everythingAtItsLimits() + shapes(1, "block", 100) +
                times(1, [](int) { return "portal\nposition 500 500\ndone\n"; });
     }},
};

class HostileLevel : public testing::TestWithParam<Hostile> {};

// Surviving is not enough: each level must also be reported as cut down, so an entry that keeps
// within every limit fails here.
TEST_P(HostileLevel, IsPlayedWithoutWhatIsBeyondTheLimits) {
    const std::string level = GetParam().level();
    for (const bool drawing : {false, true}) {
        fuzz::Bench bench(assetFolder(), drawing);
        // The outline that shapes named "hostile" refer to, so it has to be there before the level
        // is run. Its 512 corners lie 120 around the middle at 128, from 8 to 248 of 256.
        bench.write("shape-hostile.dat", "size 256 256\n" + circle(512, 120, "startshape", 128));
        // Captured anew in each pass, so that both must report. The capture has to be fetched
        // before the next one begins, as googletest allows one at a time.
        testing::internal::CaptureStderr();
        EXPECT_NO_THROW(fuzz::targetNamed("level").run(bench, level));
        EXPECT_THAT(testing::internal::GetCapturedStderr(),
                    HasSubstr("free-level-upthehills-1.dat: left out what is beyond a level's limits: "));
    }
}

INSTANTIATE_TEST_SUITE_P(Fuzz, HostileLevel, testing::ValuesIn(kHostileLevels),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace vemo
