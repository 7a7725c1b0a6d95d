/*
 * Plays levels whose shapes morph between a resting and an active outline as the finger goes up
 * and down, and checks corners, collisions and pixels. Each test supplies its own outline text in
 * place of an asset, builds shape sections that name it, then runs frames and reads the bodies
 * behind the edges. Most expected places are worked out by hand from the outline's corners, the
 * shape's position and its keys, so a change to either outline constant changes the expected
 * numbers too.
 */
#include "core/TumbleVemo.h"
#include "objects/OneScreen.h"

namespace vemo {
namespace {

const std::string kWorld = "upthehills";

// 200 x 100, with one corner that rises.
const std::string kSpike =
    "size 200 100\nstartshape 0 0\nstartshape 200 0\nstartshape 20 40\n"
    "endshape 0 0\nendshape 200 0\nendshape 20 100\n";

const std::string kLift =
    "size 400 100\nstartshape 0 0\nstartshape 400 0\nstartshape 400 100\nstartshape 0 100\n"
    "endshape 0 0\nendshape 400 0\nendshape 400 200\nendshape 0 200\n";

// With that outline, a floor from x = 280 to 680 whose top rises from y = 200 to 300.
std::string lift(const std::string& keys = "") {
    return section("shape", "shapename test; position 280 100; size 400 100; constrain false; " + keys);
}

// The outline is served as shape-test.dat, which is what a section with "shapename test" loads.
TestSetup withOutline(const std::string& outline, bool drawing = false) {
    return {.size = {960, 640}, .drawing = drawing, .assets = {{"shape-test.dat", outline}}};
}

// Edge i hangs on the body of corner i, so that body's position is the corner's place in the
// level.
Point cornerInLevel(const MorphShape& shape, std::size_t index) {
    return positionOf(shape.edgeFixtures.at(index)->GetBody());
}

TEST(MorphShape, PutsACornerWhereItsKeysSay) {
    // Places are offsets of corner 2 from the shape's position, for a corner that goes from (20,
    // 40) to (20, 100). Without a size the scale is 2.5 about the centre: the rise of 60 becomes
    // 150. Size 400 100 keeps the scale at 1 unless constrain is false, which doubles x to 40.
    // Size 100 50 halves the corner to (10, 20), and the anchor (10, 5) leaves (0, 15). A rotation
    // of 90 is clockwise and takes (x, y) to (y, -x).
    const struct {
        std::string keys;
        Point resting;
        Point active;
    } cases[] = {
        {"size 200 100", {20, 40}, {20, 100}},
        {"", {-200, -25}, {-200, 125}},
        {"size 400 100", {20, 40}, {20, 100}},
        {"size 400 100; constrain false", {40, 40}, {40, 100}},
        {"size 100 50; anchorpoint 10 5", {0, 15}, {0, 45}},
        {"size 200 100; mirrorshape true", {180, 40}, {180, 100}},
        {"size 200 100; invert true", {20, 100}, {20, 40}},
        {"size 200 100; rotation 90", {40, -20}, {100, -20}},
        {"size 200 100; morph false; rotatemorph 90", {20, 40}, {40, -20}},
        {"size 200 100; scalemorph 1.5", {20, 40}, {30, 150}},
        {"size 200 100; morphtime 0", {20, 40}, {20, 100}},
        {"size 200 100; morphtime -1", {20, 40}, {20, 100}},
    };
    std::string shapes;
    for (const auto& row : cases) shapes += section("shape", "shapename test; " + row.keys);
    // Without gravity the ball stays in its corner, away from the shapes that are piled up on the
    // centre.
    TestLevel level(oneScreen("50 600", shapes, "0 0"), kWorld, withOutline(kSpike));
    // The loops below pair shape i with case i, so no shape may have been left out.
    ASSERT_EQ(level.layer().morphShapes.size(), std::size(cases));

    const auto expectCorners = [&](bool active) {
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            const Point expected = kDesignCenter + (active ? cases[i].active : cases[i].resting);
            EXPECT_THAT(cornerInLevel(*level.layer().morphShapes[i], 2), IsNear(expected, 0.5f))
                << cases[i].keys;
        }
    };
    expectCorners(false);
    level.run("tap\n down\n frames 60");
    expectCorners(true);
    level.run("up\n frames 60");
    expectCorners(false);
}

TEST(MorphShape, SpinsWithoutAFinger) {
    TestLevel level(oneScreen("50 600", section("shape", "shapename test; size 200 100; rotatesec 90")),
                    kWorld, withOutline(kSpike));
    const MorphShape& shape = *level.layer().morphShapes.at(0);
    // The outline is relative to the shape's position and in metres, hence the conversion here and
    // the centre added below.
    const Point before = toPoints(shape.currentOutline[1]);
    level.frames(60);
    // Sixty frames are one second, a quarter turn here. Corner 1 is 200 points out, so a tolerance
    // of 10 allows about 3 degrees, or two frames of spin.
    EXPECT_THAT(cornerInLevel(shape, 1), IsNear(kDesignCenter + rotatePoint(before, 90), 10));
}

TEST(MorphShape, LiftsARestingBallAndLetsItDown) {
    TestLevel level(oneScreen("480 222", lift("morphtime 1")), kWorld, withOutline(kLift));
    level.run("tap\n frames 120");
    EXPECT_THAT(level.ballPosition(), IsNear(Point{480, 220}, 2));
    level.run("down\n frames 240");
    // The top has risen from 200 to 300, and the ball's centre stays 20 points above it.
    EXPECT_THAT(level.ballPosition(), IsNear(Point{480, 320}, 4));
    level.run("up\n frames 240");
    EXPECT_THAT(level.ballPosition(), IsNear(Point{480, 220}, 4));
}

TEST(MorphShape, CatchesTheBallOnAnEdgeThatGrewFromASleepingCorner) {
    // The top edge hangs on the corner at (0, 40), which never moves.
    const std::string drawer =
        "size 400 40\nstartshape 0 40\nstartshape 40 40\nstartshape 0 0\n"
        "endshape 0 40\nendshape 400 40\nendshape 0 0\n";
    // The top edge lies at y = 200 and reaches from x = 200 to 240 at rest, but to 600 once grown.
    // The ball falls at x = 500, so it can land only on the grown part.
    TestLevel level(oneScreen("500 500", section("shape", "shapename test; position 200 160; size 400 40")),
                    kWorld, withOutline(drawer));
    level.frames(60);
    // The case depends on this body being asleep before the edge starts to move.
    ASSERT_FALSE(level.layer().morphShapes.at(0)->edgeFixtures[0]->GetBody()->IsAwake());

    level.run("tap\n down");
    // The height is checked after each frame, so that a ball that sinks through is noticed at
    // once.
    for (int frame = 0; frame < 120; ++frame) {
        level.frames();
        ASSERT_GT(level.ballPosition().y, 200);
    }
}

TEST(MorphShape, WaitsOffScreenAndCatchesUpInView) {
    TestLevel level(
        oneScreen("50 600", section("shape", "shapename test; position 3000 100; size 200 100"), "0 0"),
        kWorld, withOutline(kSpike));
    MorphShape& shape = *level.layer().morphShapes.at(0);
    level.run("tap\n down\n frames 60");
    // The finger has been down for a second, yet the corner is still at its resting offset of (20,
    // 40).
    EXPECT_THAT(cornerInLevel(shape, 2), IsNear(Point{3020, 140}, 0.5f));

    // Only the sprite is moved into view. The corners still count from (3000, 100), so the active
    // place is (3020, 200).
    shape.shapeSprite->setPosition(kDesignCenter);
    level.frames(60);
    EXPECT_THAT(cornerInLevel(shape, 2), IsNear(Point{3020, 200}, 0.5f));
}

TEST(MorphShape, IsDrawnWhereItIsSolidWhetherCachedOrNot) {
    for (const bool cached : {false, true}) {
        SCOPED_TRACE(cached ? "cached" : "live");
        TestLevel level(
            oneScreen("50 600", lift("renderoffset 3 0 2 25; color 255 0 0 1; shadowcolor 0 0 255 1"), "0 0"),
            kWorld, withOutline(kLift, true));
        TumbleVemo::SharedVemo()->cachedMorphShapes = cached;
        // The level is loaded again because the first load happened before the flag was set.
        level.level({kWorld, TestLevel::kNumber});
        EXPECT_EQ(level.layer().morphShapes.at(0)->cacheFrames.size(), cached ? 15u : 0u);

        const auto expectTopAt = [&](int y) {
            const Image picture = level.screenshot();
            const Color red{255, 0, 0}, blue{0, 0, 255};
            // Picture rows count downwards, so level height y is row 640 - y. Two pixels below the
            // top edge must be red and two above it must not, which pins the drawn top to the
            // solid one.
            EXPECT_EQ(picture.at(282, 640 - y + 2), red);
            EXPECT_NE(picture.at(282, 640 - y - 2), red);
            EXPECT_EQ(picture.at(678, 538), red);
            // This pixel is 6 points to the left of and below the box's corner at (280, 100),
            // where only the shadow reaches.
            EXPECT_EQ(picture.at(274, 546), blue);
        };
        expectTopAt(200);
        level.run("tap\n down\n frames 40");
        expectTopAt(300);
    }
}

TEST(MorphShape, SurvivesAnyOutlineFile) {
    std::string crowded = "size 200 100\n";
    for (int i = 0; i < 2000; ++i)
        crowded += "startshape " + std::to_string(i % 200) + " " + std::to_string(i % 7) + "\n";
    // The longer of the two corner lists sets the count, and lines with broken numbers add no
    // corner. In the box next to nothing, the scale of 200 / 1e-37 = 2e39 is more than a float can
    // hold, so the shape is left out.
    const struct {
        const char* name;
        std::string outline;
        std::optional<std::size_t> corners;  // absent: the shape is left out
    } cases[] = {
        {"empty", "", 0},
        {"more resting corners", kSpike + "startshape 0 30\n", 4},
        {"more active corners", kSpike + "endshape 0 30\n", 4},
        {"one corner", "startshape 5 5\n", 1},
        {"the same corner thrice", "startshape 5 5\nstartshape 5 5\nstartshape 5 5\n", 3},
        {"broken numbers", kSpike + "startshape nan 1\nendshape 1e30 1\nstartshape 7\n", 3},
        {"a box without height", "size 200 0\nstartshape 0 0\nstartshape 90 0\nstartshape 0 90\n", 3},
        {"a box next to nothing", "size 1e-37 1e-37\nstartshape 0 0\nstartshape 90 0\nstartshape 0 90\n", {}},
        {"too many corners", crowded, {}},
    };
    for (const auto& [name, outline, corners] : cases) {
        SCOPED_TRACE(name);
        // The ball starts inside the shape's box, 5 points from its left side, so that it meets
        // whatever edges the file gives.
        TestLevel level(oneScreen("485 350", section("shape", "shapename test; size 200 100")), kWorld,
                        withOutline(outline));
        const auto& shapes = level.layer().morphShapes;
        EXPECT_EQ(shapes.empty() ? std::nullopt : std::optional(shapes[0]->edgeFixtures.size()), corners);
        level.run("tap\n down\n frames 30\n up\n frames 10");
    }
}

TEST(MorphShape, WithoutAnOutlineFileItIsKeptAndShowsNothing) {
    const std::string empty = oneScreen("485 350", "");
    TestSetup setup = withOutline("", true);
    // This makes "nowhere" a file that is missing, while "test" is one that is there but empty.
    setup.removed = {"shape-nowhere.dat"};
    TestLevel level(empty, kWorld, setup);
    level.frames(5);
    const Image bare = level.screenshot();

    for (const char* name : {"nowhere", "test"}) {
        SCOPED_TRACE(name);
        // One shape has no size key and the other has one, since the scale is found differently
        // for the two.
        level.rewrite(
            empty + section("shape", std::string("shapename ") + name + "; position 480 320") +
            section("shape", std::string("shapename ") + name + "; position 200 100; size 300 200"));
        level.level(level.id);
        level.frames(5);
        ASSERT_EQ(level.layer().morphShapes.size(), 2u);
        EXPECT_TRUE(level.layer().morphShapes[0]->edgeFixtures.empty());
        EXPECT_TRUE(level.screenshot().pixels == bare.pixels);
    }
}

TEST(MorphShape, IsLeftOutWhenItCannotBeDrawn) {
    std::string shapes;
    for (const char* keys : {"size -400 100", "size 400 0", "size 900000 900000", "size 16000 16000",
                             "scalemorph 100000", "renderoffset -500 0 0 0", "renderoffset 0 0 0 900000"}) {
        // The keys come after those that lift() sets itself, so a second size replaces the first.
        shapes += lift(keys);
    }
    // The good shape comes last, which shows that the ones before it do not stop the reading of
    // the level.
    const TestLevel level(oneScreen("50 600", shapes + lift()), kWorld, withOutline(kLift));
    EXPECT_EQ(level.layer().morphShapes.size(), 1u);
}

}  // namespace
}  // namespace vemo
