/*
 * Moves between the title, the world view, the level pages and the screens reached from the hud,
 * by taps and the back key. ShowTitleScreen has to be followed by a frame before the title can be
 * looked at, which openTitle sees to. The moves between views take time, so the tests run a set
 * number of frames to look at them halfway or at their end.
 */
#include "screens/MenuNavigation.h"
#include "support/TestWorldSelect.h"

namespace vemo {
namespace {

using testing::ElementsAre;

void openTitle(TestWorldSelect& game) {
    ShowTitleScreen(0);
    game.frames();
}

TEST(WorldSelectViews, TheCreditsTakeTurnsAndStartOver) {
    TestWorldSelect game;
    openTitle(game);
    // Times count from the start of the game at 60 frames a second, with the frames already run
    // taken off. They have to ascend, because frames cannot be taken back.
    const auto opacitiesAt = [&](double seconds) {
        game.frames(static_cast<int>(seconds * 60) - game.frame());
        std::vector<int> opacities;
        for (const Sprite* credit : game.world(0).titleCredits) opacities.push_back(credit->opacity());
        return opacities;
    };
    EXPECT_THAT(opacitiesAt(2.5), ElementsAre(255, 0, 0, 0, 0));
    EXPECT_THAT(opacitiesAt(5.5), ElementsAre(0, 0, 0, 0, 0));
    EXPECT_THAT(opacitiesAt(9), ElementsAre(0, 255, 0, 0, 0));
    EXPECT_THAT(opacitiesAt(34), ElementsAre(0, 0, 0, 0, 255));
    EXPECT_THAT(opacitiesAt(39.5), ElementsAre(0, 0, 0, 0, 0));
    EXPECT_THAT(opacitiesAt(43), ElementsAre(255, 0, 0, 0, 0));
}

TEST(WorldSelectViews, ATitleWithoutCreditsStillStarts) {
    TestWorldSelect game({.removed = {"scene-upthehills_title.dat"}});
    openTitle(game);
    game.run("frames 600\n tap\n until view world 20");
}

TEST(WorldSelectViews, ATapGlidesDownFromTheTitleAndNothingInterruptsIt) {
    TestWorldSelect game;
    openTitle(game);
    const WorldSelectLayer& layer = game.layer();
    const Sprite* ray = game.world(0).nodesNamed("upthehills-ray_").at(0)->sprite;
    const float titleHeight = game.world(0).titlepos.y;
    EXPECT_EQ(layer.camera().y, titleHeight);
    EXPECT_FALSE(ray->isVisible());

    game.drag(-300);
    game.run("up\n frames 5\n tap 850 60\n expect view title\n frames 70\n expect view world");
    // The view counts as the world's while the camera is still about halfway down, and the hud is
    // not shown yet.
    EXPECT_NEAR(layer.camera().y, titleHeight / 2, titleHeight / 10);
    EXPECT_FALSE(layer.worldHud->isVisible());

    // Falls into the glide; taken as a swipe, it would lead to inorbit.
    game.flick(-300);
    game.run("expect world upthehills\n expect music music-worldselect");
    EXPECT_EQ(layer.camera().y, 0);
    EXPECT_EQ(layer.worldHud->opacity(), 255);
    EXPECT_TRUE(ray->isVisible());
}

TEST(WorldSelectViews, BackClosesTheLevelPagesEvenAsTheyOpenAndThenEndsTheGame) {
    TestWorldSelect game;
    game.open();
    game.tap(TestWorldSelect::kPlayButton);
    game.run("frames 20\n expect view levels");
    EXPECT_EQ(game.hostCalls().back().method, "showAdsPopup");

    // Back comes 20 frames into the opening, and the pages must still close completely, with the
    // camera at 0 and the hud opaque. The next back then ends the game.
    game.run("back\n frames 65\n expect view world\n expect exited false");
    EXPECT_EQ(game.hostCalls().back().method, "hideAdsPopup");
    EXPECT_EQ(game.layer().camera().y, 0);
    EXPECT_EQ(game.layer().hudRoot->opacity(), 255);
    EXPECT_FALSE(game.world(0).levelOverlay->isVisible());
    game.run("back\n expect exited true");
}

TEST(WorldSelectViews, TheHudLeadsToTheServicesAndToScreensThatReturnToTheSameWorld) {
    TestWorldSelect game;
    game.open();
    // Leaves the first world, so that a return which lost its place would show.
    game.flick(-300);
    game.run("tap 50 60\n tap 160 60");
    EXPECT_EQ(game.hostCalls("showAchievements").size(), 1u);
    EXPECT_EQ(game.hostCalls("showLeaderboards").size(), 1u);

    const std::string andBack =
        "\n until fading false 60\n back\n until fading false 60\n expect world inorbit";
    game.run("tap 60 580\n expect scene tutorial" + andBack);
    game.run("tap 900 580\n expect scene settings" + andBack);

    // A world without levels has no buttons.
    game.flick(-300);
    game.flick(-300);
    game.run("tap 850 60\n tap 60 580\n tap 900 580\n expect view world");
}

}  // namespace
}  // namespace vemo
