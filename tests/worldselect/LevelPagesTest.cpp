/*
 * Follows the level pages of a world from the list file they are read from to the level or world
 * they lead to. Progress goes into the store before the screen opens, because the boxes take their
 * looks from it. Touches then turn pages, press boxes or go back, and the checks look at the view,
 * the scene and the scroll position. Replaced or removed asset files stand for damaged lists.
 */
#include <limits>

#include "core/StoreKeys.h"
#include "engine/Store.h"
#include "screens/LoadingScene.h"
#include "support/TestWorldSelect.h"

namespace vemo {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::FieldsAre;

// Opens the levels up to count + 1, since a level opens once the one before it is finished.
void finishLevels(TestWorldSelect& game, int count) {
    for (int level = 1; level <= count; ++level) {
        game.run("set isfinished-upthehills-" + std::to_string(level) + " true");
    }
}

TEST(LevelList, KeepsClosedSectionsWithWholePositions) {
    const TestWorldSelect game(
        {.assets = {{"free-levels-x.dat",
                     "lvl 7\ndone\n"
                     "levels ahead\nlvl 2\npos 10.9 -20.2\nlevel\npage 3\ncolour red\ndone!\n"
                     "level\nlvl 5\npage 1\npage x\ndone\n"
                     "level\nlvl 2000000\npage 99999999999\npos 1e7 -2000001\ndone\n"
                     "level\nlvl 9\n"}}});
    // Lines before the first section are dropped, and so is the last section, which nothing
    // closes. Inside a section a second "level" starts nothing new and the colour is ignored.
    // Fractions are cut off, so 10.9 and -20.2 give 10 and -20. "page x" turns the page 1 before
    // it into 0, the huge page stops at the largest int, and 1e7 is read as 1, up to the e.
    EXPECT_THAT(readLevelList("x"),
                ElementsAre(FieldsAre(2, 3, Point{10, -20}, _, _), FieldsAre(5, 0, Point{0, 0}, _, _),
                            FieldsAre(2000000, std::numeric_limits<int>::max(), Point{1, -2000001}, _, _)));
}

TEST(LevelPages, ABoxShowsWhatIsStoredOfItsLevel) {
    const std::string full = "levelbox-star-f.png";
    const std::string empty = "levelbox-star-e.png";
    const std::string fresh = "levelbox-new.png";
    const std::string closed = "levelbox-disabled.png";
    struct Case {
        bool played;
        int stars;
        std::multiset<std::string> shown;
    };
    const Case levels[] = {
        {true, 2, {full, full, empty}},
        {true, -4, {empty, empty, empty}},
        {true, 99, {full, full, full}},
        {false, 3, {fresh}},
        {true, 3, {closed}},
    };
    TestWorldSelect game;
    // Three finished levels open boxes 1 to 4, so the fifth stays closed in spite of its three
    // stored stars. Star counts out of range go to the nearest end: -4 shows none, 99 shows three.
    finishLevels(game, 3);
    for (int level = 1; const Case& test : levels) {
        store().setBool(progressKey(kPlayedKey, "upthehills", level), test.played);
        store().setInt(progressKey(kStarsKey, "upthehills", level++), test.stars);
    }
    game.open();
    for (int level = 1; const Case& test : levels) {
        EXPECT_EQ(game.framesOnBox(level++, {full, empty, fresh, closed}), test.shown);
    }

    game.openLevelPages();
    game.tap(game.boxOf(5));
    game.run("frames 60\n expect scene worldselect");
}

TEST(LevelPages, TheyTakeSwipesWhileOpenAndASwipeStartsNoLevel) {
    TestWorldSelect game({.assets = {{levelFileName("upthehills", 20), "general\ndone\n"}}});
    finishLevels(game, 29);
    game.open();
    game.flick(-90);
    game.openLevelPages();
    EXPECT_EQ(game.world(0).levelPages->getCurrentScreen(), 0);

    // The finger comes down on one box and lifts on another; if either acted, the scene would
    // change within the 60 frames.
    game.swipe(game.boxOf(5), game.boxOf(1));
    game.run("frames 60\n expect view levels\n expect world upthehills");
    EXPECT_EQ(game.world(0).pageDots->currentDot, 1);

    game.tap(game.boxOf(20));
    game.run("until scene loading 20\n expect level 20");
}

TEST(LevelPages, ClosingThemInMidSwipeLeavesTheWorldsFreeToMove) {
    TestWorldSelect game;
    game.open();
    game.openLevelPages();
    game.drag(-300);
    game.run("back\n up\n frames 65\n expect view world\n expect exited false");
    EXPECT_EQ(game.world(0).levelPages->position().x, 0);
    game.flick(-300);
    game.expect("world", "inorbit");
}

TEST(LevelPages, OfTwoBoxesPressedInQuickSuccessionTheFirstStarts) {
    TestWorldSelect game;
    finishLevels(game, 1);
    game.open();
    game.openLevelPages();
    game.tap(game.boxOf(1));
    game.frames(5);
    game.tap(game.boxOf(2));
    game.until("scene", "loading", 10);
    // The reference keeps the first scene alive, so a second one could not pass the comparison
    // below by taking over its address.
    const Ref<Scene> first = game.scene<LoadingScene>();
    game.run("until fading false 60\n expect level 1");
    EXPECT_EQ(game.scene<LoadingScene>(), first);
}

TEST(LevelPages, AWorldWithoutItsListHasNoPagesAndNoDots) {
    // No file, an empty file and a section that is never closed come to the same: a world with no
    // pages.
    const TestSetup setups[] = {{.removed = {"free-levels-upthehills.dat"}},
                                {.assets = {{"free-levels-upthehills.dat", ""}}},
                                {.assets = {{"free-levels-upthehills.dat", "level\nlvl 1\n"}}}};
    for (const TestSetup& setup : setups) {
        TestWorldSelect game(setup);
        game.open();
        const World& world = *game.layer().currentWorld;
        ASSERT_EQ(world.name, "upthehills");
        EXPECT_TRUE(world.pageLayers.empty());
        EXPECT_TRUE(world.pageDotSprites.empty());
        EXPECT_EQ(world.levelPages->getTotalScreens(), 0);

        game.openLevelPages();
        game.flick(-300);
        game.run("tap 150 190\n frames 30\n expect view levels\n tap 60 60\n frames 1\n expect view world");
    }
}

TEST(LevelPages, TheWayBackFromALevelLeadsToItsPageOrTheNearest) {
    struct Case {
        std::string world;
        int level;
        std::string landsOn;
        std::optional<int> page;
    };
    // Page 0 ends with level 15. The world has 30 levels: 31 still leads to the last page, but 32
    // to the world's own view, as does a world without levels. An unknown world falls back to the
    // first, with the level still choosing the page.
    const Case cases[] = {
        {"inorbit", 15, "inorbit", 0},    {"inorbit", 16, "inorbit", 1},
        {"inorbit", 31, "inorbit", 1},    {"inorbit", 0, "inorbit", 0},
        {"inorbit", 32, "inorbit", {}},   {"ticktockland", 1, "ticktockland", {}},
        {"nowhere", 16, "upthehills", 1},
    };
    TestWorldSelect game;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.world + " " + std::to_string(test.level));
        ReturnToTitle(test.world, test.level);
        game.until("fading", "false", 60);
        const World& world = *game.layer().currentWorld;
        EXPECT_EQ(world.name, test.landsOn);
        EXPECT_EQ(game.state<std::string>("view"), test.page ? "levels" : "world");
        EXPECT_EQ(game.layer().camera().y, test.page ? world.levelpos.y : 0);
        EXPECT_EQ(game.layer().playSprite->opacity(), world.hasLevels() ? 255 : 0);
        if (!test.page) continue;
        EXPECT_EQ(world.levelPages->position().x, static_cast<float>(-960 * *test.page));
        EXPECT_EQ(world.pageDots->currentDot, test.page);
    }
}

}  // namespace
}  // namespace vemo
