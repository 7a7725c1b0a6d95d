#include "level/LevelLimits.h"

#include <cmath>
#include <numbers>

#include "support/TestLevel.h"

namespace vemo {
namespace {

using testing::HasSubstr;

// Sections of a kind, the same but for their place.
std::string times(std::size_t count, const std::function<std::string(std::size_t)>& section) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) text += section(i);
    return text;
}

std::string place(std::size_t i) {
    return std::to_string(100 + i % 30 * 60) + ' ' + std::to_string(200 + i / 30 * 60);
}

std::string positioned(const std::string& keyword, const std::string& more = "") {
    return keyword + "\nposition PLACE\n" + more + "done\n";
}

std::string level(const std::string& sections) {
    return "general\nsize 2000 2000\nstart 1000 1500\nbg hills 0 0\ndone\n" + sections;
}

// One more than the limit, each in the place of its own.
std::string overLimit(const std::string& section, std::size_t most) {
    return times(most + 1, [&](std::size_t i) {
        std::string text = section;
        text.replace(text.find("PLACE"), 5, place(i));
        return text;
    });
}

// Starts the level and returns what it said on standard error.
std::string startLevel(TestLevel& game, const std::string& text) {
    game.rewrite(text);
    testing::internal::CaptureStderr();
    game.level(game.id);
    return testing::internal::GetCapturedStderr();
}

constexpr char kFileName[] = "free-level-intothedeep-99.dat";

TEST(LevelLimits, TakeAsManyOfEachKindAsALevelMayHaveAndLeaveOutTheRestInOneLine) {
    struct Case {
        std::string section;
        std::size_t most;
        std::function<std::size_t(const SceneGameLayer&)> count;
        std::string said;
    };
    const Case cases[] = {
        {positioned("shape", "shapename slab\nsize 40 40\n"), 100,
         [](auto& l) { return l.morphShapes.size(); }, "1 of 101 shapes"},
        {positioned("point"), 100, [](auto& l) { return l.pointSprites.size(); }, "1 of 101 stars"},
        {positioned("wind", "size 50 50\n"), 64, [](auto& l) { return l.windBoxes.size(); },
         "1 of 65 wind boxes"},
        {positioned("gravitywell"), 64, [](auto& l) { return l.gravityWells.size(); },
         "1 of 65 gravity wells"},
        {positioned("volcano"), 64, [](auto& l) { return l.volcanoes.size(); }, "1 of 65 volcanoes"},
        {positioned("portal"), 64, [](auto& l) { return l.portals.size(); }, "1 of 65 portals"},
        {positioned("monsterplanet"), 64, [](auto& l) { return l.monsterPlanets.size(); }, "1 of 65 planets"},
        {"tractorbeam\npoint PLACE\npoint 0 0\ndone\n", 64, [](auto& l) { return l.tractorBeams.size(); },
         "1 of 65 tractor beams"},
        {"panpoints\ncoord PLACE\ndone\n", 64, [](auto& l) { return l.panTargets.size(); },
         "1 of 65 pan points"},
    };
    TestLevel game(level(""));
    for (const Case& test : cases) {
        SCOPED_TRACE(test.said);
        const std::string said = startLevel(game, level(overLimit(test.section, test.most)));
        EXPECT_EQ(test.count(game.layer()), test.most);
        EXPECT_EQ(said,
                  std::string(kFileName) + ": left out what is beyond a level's limits: " + test.said + "\n");
    }
    EXPECT_EQ(startLevel(game, level(overLimit(positioned("portal"), 63))), "")
        << "a level within its limits says nothing";
}

TEST(LevelLimits, ShapesShareTheirCornersAndCanvasesAndBeamsTheirPoints) {
    // A shape of 1000 x 1000 canvas pixels nearly fills that total, one of 512 corners a quarter.
    std::string outline = "size 100 100\n";
    for (int i = 0; i < 512; ++i) {
        const double angle = i * 2 * std::numbers::pi / 512;
        outline += "startshape " + std::to_string(50 + 40 * std::cos(angle)) + ' ' +
                   std::to_string(50 + 40 * std::sin(angle)) + '\n';
    }
    const std::string wide = "shapename slab\nsize 4000 4000\nanchorpoint 2000 2000\n";
    const std::string many = "shapename many\nsize 100 100\n";
    std::string beamPoints;
    for (int i = 0; i < 256; ++i) beamPoints += "point " + std::to_string(i) + " 0\n";
    struct Case {
        std::string sections;
        std::function<std::size_t(const SceneGameLayer&)> count;
        std::size_t taken;
        std::string said;
    };
    const Case cases[] = {
        {overLimit(positioned("shape", wide), 1), [](auto& l) { return l.morphShapes.size(); }, 1,
         "1 of 2 shapes"},
        {overLimit(positioned("shape", many), 4), [](auto& l) { return l.morphShapes.size(); }, 4,
         "1 of 5 shapes"},
        {overLimit(positioned("shape", "shapename slab\nsize 40 40\nrotatesec 10\n"), 32),
         [](auto& l) { return l.morphShapes.size(); }, 32, "1 of 33 shapes"},
        {overLimit(positioned("wind", "size 11136 5376\n"), 1), [](auto& l) { return l.windBoxes.size(); }, 1,
         "1 of 2 wind boxes"},
        {times(5, [&](auto) { return "tractorbeam\n" + beamPoints + "done\n"; }),
         [](auto& l) { return l.tractorBeams.size(); }, 4, "1 of 5 tractor beams"},
        // Too much of its own.
        {"tractorbeam\n" + beamPoints + "point 0 9\ndone\n", [](auto& l) { return l.tractorBeams.size(); }, 0,
         "1 of 1 tractor beams"},
        {positioned("point", times(1025, [](auto) { return "move 5 5 0 0 0\n"; })),
         [](auto& l) { return l.pointSprites.size(); }, 0, "1 of 1 stars"},
        {positioned("volcano", times(1025, [](auto) { return "timer 1\n"; })),
         [](auto& l) { return l.volcanoes.size(); }, 0, "1 of 1 volcanoes"},
    };
    TestLevel game(level(""));
    game.writeAsset("shape-many.dat", outline);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.said);
        const std::string said = startLevel(game, level(test.sections));
        EXPECT_EQ(test.count(game.layer()), test.taken);
        EXPECT_THAT(said, HasSubstr(": left out what is beyond a level's limits: " + test.said + "\n"));
    }
}

TEST(LevelLimits, ABeamPointCloserThanAPointToTheLastIsDropped) {
    std::string beam = "tractorbeam\n";
    for (int i = 0; i < 1000; ++i) beam += "point " + std::to_string(i * 0.25) + " 300\n";
    TestLevel game(level(beam + "done\n"));
    ASSERT_EQ(game.layer().tractorBeams.size(), 1u);
    EXPECT_EQ(game.layer().tractorBeams[0]->points.size(), 250u);
}

TEST(LevelLimits, ALevelFileLargerThanALevelMayTakeIsRefusedWhole) {
    TestLevel game(level(""));
    std::string text = level("point\nposition 300 300\ndone\n");
    text.resize(LevelLimits::kLargestFile + 1, '\n');
    EXPECT_EQ(startLevel(game, text),
              std::string(kFileName) + ": refused, as a level may take at most 4 MB\n");
    EXPECT_TRUE(game.layer().pointSprites.empty());
    EXPECT_EQ(game.layer().levelSize, Size{});
}

}  // namespace
}  // namespace vemo
