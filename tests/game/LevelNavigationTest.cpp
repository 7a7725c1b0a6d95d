/*
 * Checks how the player gets from one level or screen to another: by the buttons' actions, by
 * skipping and by going back. A request begins a fade, and the next level is there only when that
 * is over, so the tests run until the fade ends and then ask the game for its layer again. What
 * must outlast the game is read from the store. Going back has different effects before the
 * release, during play, in a pause and after the win, and each gets its own check.
 */
#include "core/Assets.h"
#include "core/Navigation.h"
#include "core/StoreKeys.h"
#include "support/TestLevel.h"

namespace vemo {
namespace {

// The pan point lies away from the ball, so a level that opens with its pan has one ahead. The
// finish is straight below the start, so a released ball reaches it without any steering.
const std::string kLevel =
    "general\nsize 960 640\nstart 480 600\nfinish 480 300\ndone\npanpoints\ncoord 0 0\ndone\n";

// Levels 98 and 100 lie on either side of the test's own.
TestSetup withNeighbours() {
    return {
        .assets = {{levelFileName("upthehills", 98), kLevel}, {levelFileName("upthehills", 100), kLevel}}};
}

bool isFinished(int level) {
    return store().getBool(progressKey(kFinishedKey, "upthehills", level));
}

TEST(LevelNavigation, EachActionLeadsToItsLevel) {
    using enum TestLevel::Opening;
    struct Case {
        TestLevel::Opening from;
        ButtonAction action;
        int level;
        bool edit, pan, debugDraw;
    };
    // A restart during play goes without the pan, while a restart from the editor shows it, as
    // does entering another level. Toggling the debug drawing opens the same level again, also
    // without the pan.
    const Case cases[] = {
        {Play, ActionRestartLevel, 99, false, false, false},
        {Play, ActionNextLevel, 100, false, true, false},
        {Play, ActionPrevLevel, 98, false, true, false},
        {Play, ActionEditLevel, 99, true, false, true},
        {Edit, ActionRestartLevel, 99, false, true, false},
        {Play, ActionToggleDebugDraw, 99, false, false, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.action);
        TestLevel game(kLevel, "upthehills", withNeighbours(), test.from);
        performButtonAction(test.action, &game.layer());
        game.run("expect fading true\n until fading false 60\n expect paused false");

        EXPECT_EQ(game.layer().levelNumber, test.level);
        EXPECT_EQ(game.layer().editMode, test.edit);
        EXPECT_EQ(game.layer().isPanAhead(), test.pan);
        EXPECT_EQ(game.layer().debugDraw, test.debugDraw);
    }
}

TEST(LevelNavigation, OnlyTheFirstRequestCountsAndASkipIsStoredAtOnce) {
    TestLevel game(kLevel, "upthehills", withNeighbours());
    // All three requests are made before a single frame passes. The first must win, or the game
    // would end up in level 99 or at the title.
    SceneGameLayer& first = game.layer();
    first.nextlevel();
    first.restartlevel();
    first.returntotitle();
    game.run("until fading false 60\n expect scene level\n expect level 100\n expect music music-upthehills");

    // A second store, read from the file while the game still runs, so it sees only what has been
    // written by then.
    const Store saved(game.dataFolder() / kStoreFileName);
    EXPECT_TRUE(saved.getBool("isfinished-upthehills-99"));
    EXPECT_TRUE(saved.getBool("played-upthehills-100"));
    EXPECT_EQ(saved.getInt("latest-level"), 100);
    EXPECT_EQ(saved.getString("latest-world"), "upthehills");
    // Entering a level marks it as played, not as finished.
    EXPECT_FALSE(isFinished(100));
}

TEST(LevelNavigation, SkippingTheLastLevelLeadsToTheNextWorld) {
    TestLevel game(kLevel, "upthehills", {.assets = {{levelFileName("upthehills", 100), ""}}});
    game.layer().nextlevel();
    game.run("until fading false 60\n expect scene worldselect\n expect world inorbit");
    // The skipped level counts as finished even though no further level follows it.
    EXPECT_TRUE(isFinished(99));
}

TEST(LevelNavigation, BackPausesAndResumesAPlayThatIsUnderWay) {
    TestLevel game(kLevel);
    game.run("tap\n frames 10\n back\n expect paused true");
    const Point ball = game.ballPosition();
    const float time = game.layer().playTime;
    EXPECT_TRUE(game.layer().pauseOverlay->isVisible());
    EXPECT_EQ(game.hostCalls("showAdsPopup").size(), 1u);

    // The finger goes down in the pause and stays there for 60 frames. The ball, the clock and the
    // morph must all ignore it.
    game.run("down 5 400\n frames 60");
    EXPECT_EQ(game.ballPosition(), ball);
    EXPECT_EQ(game.layer().playTime, time);
    EXPECT_EQ(game.layer().morphDirection, MorphDirection::None);

    // The finger is lifted while the game is still paused, so play goes on without a touch.
    game.run("up\n back\n expect paused false\n until won true 600");
    EXPECT_FALSE(game.layer().pauseOverlay->isVisible());
}

TEST(LevelNavigation, APauseHoldsTheSwallowBack) {
    TestLevel game(kLevel);
    game.tap();
    // The ball is swallowed some time before the win is declared, and the pause has to fall
    // between the two.
    ASSERT_TRUE(game.runUntil([&] { return game.layer().ballSwallowed; }));
    // The rest of the swallow takes at most 80 frames, so if it went on in the pause, 200 frames
    // would be enough to win.
    game.run("back\n frames 200\n expect won false\n back\n until won true 80");
}

TEST(LevelNavigation, BackLeavesBeforeTheReleaseAndAfterTheWin) {
    // With no play under way there is nothing to pause, so going back leads to the choice of
    // worlds at once.
    for (const std::string before : {"", "tap\n until won true 600\n"}) {
        TestLevel game(kLevel, "upthehills");
        game.run(before +
                 "back\n until fading false 60\n expect scene worldselect\n expect world upthehills");
    }
}

}  // namespace
}  // namespace vemo
