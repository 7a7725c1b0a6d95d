// From a fresh start through the real first level, by finger alone.

#include <fstream>

#include "game/SceneGame.h"
#include "screens/SceneTutorialLayer.h"
#include "support/Folders.h"
#include "support/TestWorldSelect.h"

namespace vemo {
namespace {

// The stored way through, less its first line, which would open the level directly.
std::string solutionOfLevel1() {
    std::ifstream file(contentFolder() / "solutions/upthehills-1.txt");
    std::string opening;
    std::getline(file, opening);
    return {std::istreambuf_iterator(file), {}};
}

void closeTutorialPage(TestWorldSelect& game) {
    for (const Node* child : game.scene<SceneGame>()->children()) {
        const auto* page = dynamic_cast<const SceneTutorialLayer*>(child);
        if (!page) continue;
        const Sprite* ready = page->buttons.at(0)->sprite;
        const Rect box = ready->boundingBox();
        game.tap(game.pixelAt({box.x + box.width / 2, box.y + box.height / 2}));
        return;
    }
}

// From the first world's view to the success menu.
void winLevel1(TestWorldSelect& game) {
    game.openLevelPages();
    game.tap(game.boxOf(1));
    game.run("until scene loading 20\n until fading false 60\n tap 300 380");
    game.run("until scene level 60\n expect level 1\n frames 240");
    closeTutorialPage(game);
    game.frames(900);  // the opening pan
    game.run(solutionOfLevel1());
    if (game.isFingerDown()) game.up();
    game.frames(900);  // the tally
}

void leaveSuccessMenu(TestWorldSelect& game) {
    game.run("tap 480 470\n until view levels 60\n until fading false 60");
}

TEST(Journey, AWonLevelOpensTheNextAndKeepsItsStarsOverARestart) {
    TestWorldSelect game;
    game.waitAndTapToStart();
    EXPECT_FALSE(game.world(0).GetLevel(2)->enabled);
    winLevel1(game);
    leaveSuccessMenu(game);
    EXPECT_EQ(game.starsOnBox(1), 3);

    game.restart();
    game.waitAndTapToStart();
    game.openLevelPages();
    EXPECT_EQ(game.starsOnBox(1), 3);
    EXPECT_FALSE(game.world(0).GetLevel(3)->enabled);
    game.tap(game.boxOf(2));
    game.run("until scene level 120\n expect level 2");
}

TEST(Journey, TheFortiethStarUnlocksTheSecondWorld) {
    TestWorldSelect game;
    game.run("set collectedstars 37\n set collectedstars-upthehills 37");
    game.waitAndTapToStart();
    game.flick(-300);
    game.openLevelPages();
    game.run("expect world inorbit\n expect view world");

    game.flick(300);
    winLevel1(game);
    game.tap(Point{480, 390});  // the news of the world that has opened
    leaveSuccessMenu(game);
    game.run("tap 60 60\n frames 65");
    game.flick(-300);
    game.openLevelPages();
    game.run("expect world inorbit\n expect view levels");
    EXPECT_TRUE(game.world(1).GetLevel(1)->enabled);
}

}  // namespace
}  // namespace vemo
