/*
 * Drives a whole game by text scripts and checks the replies, the error messages and the pictures.
 * A script's commands run in order against one running game, so state such as the frame count
 * carries over from one run call to the next. The later tests measure what long drawing costs in
 * memory and make sure that a missing asset fails a test.
 */
#include <gtest/gtest-spi.h>

#include <unistd.h>

#include <fstream>
#include <numeric>

#include "engine/Files.h"
#include "support/TestLevel.h"

namespace vemo {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

constexpr char kOpenSky[] = "general; size 960 640; start 480 500; bg sky 0 0; done";

TEST(DriveScript, NamesTheLineAndTheReasonOfAFailure) {
    const std::pair<const char*, const char*> cases[] = {
        {"# a comment\n\njump", "line 3: jump: unknown command"},
        {"frames", "an argument is missing"},
        {"frames -1", "not a count"},
        {"back 2", "too many arguments"},
        {"tap 1 nan", "not a coordinate"},
        {"up", "not down"},
        {"expect colour red", "no field \"colour\""},
        {"expect stars 0", "stars is null"},
        {"until exited true 3", "exited is false after 3 frames"},
        {"shot picture.png", "without drawing"},
    };
    // One game serves all the scripts, so a failed one must leave it usable for the next.
    TestGame game;
    for (const auto& [script, reason] : cases) {
        EXPECT_THAT([&] { game.run(script); }, ThrowsMessage<HostError>(HasSubstr(reason)));
    }
    // Only the "until" script lets frames pass, three of them before it gives up; "frames -1" is
    // refused without running any.
    EXPECT_EQ(game.frame(), 3);
}

TEST(DriveScript, StoresTypedKeysAndPrintsThemAsJson) {
    TestGame game;
    // The values must come back with their types after the restart. The comment behind -4 is no
    // part of the value, and the quote and backslash in the text are escaped again when printed.
    game.run("set flag true\nset count -4  # typed by its look\nset text say \"4\\");
    game.restart();

    EXPECT_EQ(game.run("get flag\nget count\nget text\nget other"),
              "{\"flag\": true}\n{\"count\": -4}\n{\"text\": \"say \\\"4\\\\\"}\n{\"other\": null}\n");
}

TEST(DriveScript, ReportsTheFieldsOfTheScreenOnShow) {
    // NotYet leaves the game on its intro, so the state has no ball to report.
    TestLevel level(kOpenSky, "inorbit", {}, TestLevel::Opening::NotYet);
    EXPECT_THAT(level.run("state"),
                AllOf(HasSubstr(R"({"frame": 0, "scene": "intro", )"), Not(HasSubstr("ball"))));

    level.run("level inorbit 99\nexpect fading false\nexpect music music-inorbit\ntap\nexpect started true");
    // No frame runs between the throw and the check, so the ball is still exactly where it was
    // put.
    level.throwBall({100.5f, 200});
    level.run("expect ball [100.5, 200]\nexpect world \"inorbit\"\nexpect missing []");
}

TEST(DriveScript, SavesTheSamePictureAfterLosingTheContext) {
    const TempFolder folder;
    const std::string png = folder / "shot.png";
    TestLevel level("general; size 960 640; start 480 500; done; shape; shapename slab; size 100 100; done",
                    "inorbit", {.size = {480, 320}, .drawing = true});
    // The pause menu keeps the level still, so that the pictures before and after the loss can be
    // compared.
    level.run("tap\nframes 30\nback\nframes 60");
    const Image before = level.screenshot();

    level.run("lose-context\nframes 1\nshot " + png);

    const Image after = decodeImage(readFile(png).value()).value();
    ASSERT_EQ(after.pixels.size(), before.pixels.size());
    // The hole's flag waves on behind the pause menu.
    const auto same = std::inner_product(before.pixels.begin(), before.pixels.end(), after.pixels.begin(), 0u,
                                         std::plus(), std::equal_to());
    EXPECT_GT(same, before.pixels.size() * 99 / 100);
    // A blank picture has its corner's colour everywhere and would fail here, so two equally empty
    // pictures cannot pass.
    EXPECT_LT(std::ranges::count(after.pixels, after.at(0, 0)), same);
}

double residentMegabytes() {
    double totalPages = 0;
    double residentPages = 0;
    // The second number in statm is the resident size in pages; the first is read only to get past
    // it.
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * static_cast<double>(getpagesize()) / 1e6;
}

// Each frame that nobody waited for used to stay queued in the driver, some 200 KB at this size.
TEST(DriveScript, KeepsItsMemoryOverManyDrawnFrames) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP()
        << "The address sanitizer holds freed memory back for a while, so the resident size says little.";
#endif
    TestGame game({.size = {240, 160}, .drawing = true});
    // The first 60 frames let loading and first-time allocations happen before the baseline is
    // taken.
    game.run("level upthehills 1\ntap\nframes 60");
    const double before = residentMegabytes();

    game.frames(600);

    // 600 frames at some 200 KB each would add about 120 MB, far above this limit.
    EXPECT_LT(residentMegabytes() - before, 20);
}

TEST(TestGame, FailsATestInWhichAnAssetWasMissing) {
    // The level is built and destroyed inside the macro, so the failure is caught whether it is
    // reported on the way in or out.
    EXPECT_NONFATAL_FAILURE(TestLevel("shape; shapename unicorn; done"), "shape-unicorn.dat");
}

}  // namespace
}  // namespace vemo
