/*
 * Replays the stored scripts that solve levels and requires three stars from each. The file names
 * supply the test parameters, so a new script in the folder becomes a test by itself. One script
 * is also replayed under several setups, and the ball's positions must match exactly.
 */
#include <regex>
#include <sstream>

#include "engine/Files.h"
#include "support/Folders.h"
#include "support/TestGame.h"

namespace vemo {
namespace {

std::filesystem::path solutionFolder() {
    return contentFolder() / "solutions";
}

std::string solutionOf(const std::string& level) {
    return readFile(solutionFolder() / (level + ".txt")).value();
}

// As "WORLD-N", or "WORLD-N-960x640" for a script that only that screen needs.
std::vector<std::string> solvedLevels() {
    std::vector<std::string> levels;
    for (const auto& file : std::filesystem::directory_iterator(solutionFolder())) {
        if (file.path().extension() == ".txt") levels.push_back(file.path().stem());
    }
    // A directory is listed in no fixed order; sorting keeps the order of the tests stable.
    std::ranges::sort(levels);
    return levels;
}

class Solution : public testing::TestWithParam<std::string> {};

TEST_P(Solution, WinsItsLevelWithThreeStars) {
    constexpr SurfaceSize kSmall{960, 640};
    const std::string smallSuffix = '-' + kSmall.text();
    // "upthehills-2-960x640" would be played at 960x640, "upthehills-2" at the default size.
    TestGame game({.size = GetParam().ends_with(smallSuffix) ? kSmall : SurfaceSize()});
    game.run(solutionOf(GetParam()));

    const LevelId played{game.state<std::string>("world"), game.state<int>("level")};
    // Keeps a script that opens another level from passing under the wrong name.
    EXPECT_THAT(GetParam(), testing::AnyOf(played.text(), played.text() + smallSuffix));
    EXPECT_TRUE(game.state<bool>("won"));
    EXPECT_EQ(game.state<int>("stars"), 3);
}

INSTANTIATE_TEST_SUITE_P(Levels, Solution, testing::ValuesIn(solvedLevels()), [](const auto& info) {
    // Test names may not contain hyphens.
    return std::regex_replace(info.param, std::regex("-"), "_");
});

// Where the ball is after each line of the script.
std::vector<Point> pathOf(const std::string& script, const TestSetup& setup) {
    TestGame game(setup);
    std::vector<Point> path;
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
        game.run(line);
        if (game.state<std::string>("scene") == "level") path.push_back(game.state<Point>("ball"));
    }
    return path;
}

TEST(Replay, TakesTheSamePathEveryTimeWithOrWithoutDrawingOnAnyScreen) {
    const std::string script = solutionOf("upthehills-2");
    const std::vector<Point> path = pathOf(script, {});

    // Two empty paths would be equal too, so the script must first have yielded some positions.
    ASSERT_GT(path.size(), 4u);
    EXPECT_EQ(pathOf(script, {}), path);
    EXPECT_EQ(pathOf(script, {.size = {480, 320}, .drawing = true}), path);
    EXPECT_EQ(pathOf(script, {.size = {1280, 960}}), path);
}

}  // namespace
}  // namespace vemo
