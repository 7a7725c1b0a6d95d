/*
 * Checks how long the intro lasts whatever is pressed, that its logo keeps its size on each tested
 * screen, and that a missing or unfinished world file stops the start.
 */
#include "host/HostError.h"
#include "screens/SceneIntro.h"
#include "support/TestGame.h"

namespace vemo {
namespace {

TEST(Intro, LastsThreeSecondsWhateverIsTappedAndBackEndsTheGame) {
    TestGame game;
    game.run("set watched_cutscene-intro true\n frames 60\n tap\n expect music music-intro");
    // The 60 and 115 frames stay just under the 180 of three seconds, so the title is due within
    // 10 more.
    game.run("back\n expect exited true\n frames 115\n expect scene intro\n until view title 10");
    game.run("frames 140\n expect fading true\n until fading false 15\n expect music music-intro");
}

TEST(Intro, TheLogoHasOneSizeInDesignPointsOnEveryScreen) {
    std::optional<Rect> first;
    for (const SurfaceSize size : {SurfaceSize{960, 640}, {240, 160}, {480, 320}, {800, 480}, {1920, 1280}}) {
        TestGame game({.size = size});
        const Rect name =
            game.scene<SceneIntro>()->getLayer()->children().at(0)->children().at(0)->boundingBox();
        if (!first) first = name;
        // Otherwise widths of zero on all screens would pass as equal.
        EXPECT_GT(name.width, 0);
        EXPECT_NEAR(name.width, first->width, 0.01);
    }
}

TEST(Intro, TheGameDoesNotStartWithoutAWorld) {
    EXPECT_THROW(TestGame({.removed = {"free-worlds.dat"}}), HostError);
    EXPECT_THROW(TestGame({.assets = {{"free-worlds.dat", "world\nname unfinished\n"}}}), HostError);
}

}  // namespace
}  // namespace vemo
