/*
 * Checks what happens to a level that asks for more than the limits allow. Small helpers build
 * level texts with one section too many; startLevel loads such a text and returns what was written
 * to standard error, and the tests compare that message and the number of objects built. Tables of
 * cases share one game, whose file is rewritten for each. The last two tests turn to the editor,
 * which must refuse to save what it couldn't read whole, since saving would destroy the author's
 * file.
 */
#include "level/LevelLimits.h"

#include <cmath>
#include <numbers>

#include "core/Navigation.h"
#include "core/StoreKeys.h"
#include "host/HostError.h"
#include "support/TestEditor.h"

namespace vemo {
namespace {

using testing::HasSubstr;

// Sections of a kind, the same but for their place.
std::string times(std::size_t count, const std::function<std::string(std::size_t)>& section) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) text += section(i);
    return text;
}

// Lays the objects out in rows of 30, 60 apart: number 31 gives "160 260". Even number 100, at
// "700 380", lies within the 2000 x 2000 level.
std::string place(std::size_t i) {
    return std::to_string(100 + i % 30 * 60) + ' ' + std::to_string(200 + i / 30 * 60);
}

// PLACE is a marker that overLimit replaces. `more` holds whole lines, each with its line break,
// as "done" follows directly.
std::string positioned(const std::string& keyword, const std::string& more = "") {
    return keyword + "\nposition PLACE\n" + more + "done\n";
}

std::string level(const std::string& sections) {
    return "general\nsize 2000 2000\nstart 1000 1500\nbg hills 0 0\ndone\n" + sections;
}

// One more than the limit, each in the place of its own.
std::string overLimit(const std::string& section, std::size_t most) {
    // Builds most + 1 sections, so a limit of 100 gives 101. Each starts from a fresh copy, as the
    // marker is used up by the replacement. The section must contain PLACE, or replace throws for
    // a position past the end.
    return times(most + 1, [&](std::size_t i) {
        std::string text = section;
        text.replace(text.find("PLACE"), 5, place(i));
        return text;
    });
}

// Starts the level and returns what it said on standard error.
std::string startLevel(TestLevel& game, const std::string& text) {
    // The file is rewritten before the capture begins, so the text returned is from loading alone.
    game.rewrite(text);
    testing::internal::CaptureStderr();
    game.level(game.id);
    return testing::internal::GetCapturedStderr();
}

// The file that TestLevel writes by default; the messages begin with its name. The editor tests
// below work on a level of another world.
constexpr char kFileName[] = "free-level-intothedeep-99.dat";

TEST(LevelLimits, TakeAsManyOfEachKindAsALevelMayHaveAndLeaveOutTheRestInOneLine) {
    // `section` is repeated once more than `most`, `count` reads how many objects the layer really
    // built, and `said` is the end of the expected message.
    struct Case {
        std::string section;
        std::size_t most;
        std::function<std::size_t(const SceneGameLayer&)> count;
        std::string said;
    };
    const Case cases[] = {
        {positioned("shape", "shapename slab\nsize 40 40\n"), 100,
         [](auto& l) { return l.morphShapes.size(); }, "1 of 101 shapes, as a level may have at most 100"},
        {positioned("point"), 100, [](auto& l) { return l.pointSprites.size(); },
         "1 of 101 stars, as a level may have at most 100"},
        {positioned("wind", "size 50 50\n"), 64, [](auto& l) { return l.windBoxes.size(); },
         "1 of 65 wind boxes, as a level may have at most 64"},
        {positioned("gravitywell"), 64, [](auto& l) { return l.gravityWells.size(); },
         "1 of 65 gravity wells, as a level may have at most 64"},
        {positioned("volcano"), 64, [](auto& l) { return l.volcanoes.size(); },
         "1 of 65 volcanoes, as a level may have at most 64"},
        {positioned("portal"), 64, [](auto& l) { return l.portals.size(); },
         "1 of 65 portals, as a level may have at most 64"},
        {positioned("monsterplanet"), 64, [](auto& l) { return l.monsterPlanets.size(); },
         "1 of 65 planets, as a level may have at most 64"},
        {"tractorbeam\npoint PLACE\npoint 0 0\ndone\n", 64, [](auto& l) { return l.tractorBeams.size(); },
         "1 of 65 tractor beams, as a level may have at most 64"},
        {"panpoints\ncoord PLACE\ndone\n", 64, [](auto& l) { return l.panTargets.size(); },
         "1 of 65 pan points, as a level may have at most 64"},
    };
    TestLevel game(level(""));
    for (const Case& test : cases) {
        SCOPED_TRACE(test.said);
        const std::string said = startLevel(game, level(overLimit(test.section, test.most)));
        EXPECT_EQ(test.count(game.layer()), test.most);
        // Compared in full, so a second line or a message for each object left out would fail.
        EXPECT_EQ(said,
                  std::string(kFileName) + ": left out what is beyond a level's limits: " + test.said + "\n");
    }
    // 63 + 1 gives exactly 64 portals, the most allowed, which must load without a word.
    EXPECT_EQ(startLevel(game, level(overLimit(positioned("portal"), 63))), "")
        << "a level within its limits says nothing";
}

TEST(LevelLimits, ShapesShareTheirCornersAndCanvasesAndBeamsTheirPoints) {
    // A shape of 1000 x 1000 canvas pixels nearly fills that total, one of 512 corners a quarter.
    std::string outline = "size 100 100\n";
    // Puts 512 corners on a circle of radius 40 around 50 50, the most a single shape may have, so
    // each shape is allowed by itself and only their sum can be too large.
    for (int i = 0; i < 512; ++i) {
        const double angle = i * 2 * std::numbers::pi / 512;
        outline += "startshape " + std::to_string(50 + 40 * std::cos(angle)) + ' ' +
                   std::to_string(50 + 40 * std::sin(angle)) + '\n';
    }
    // Two of these need 2 x 1000000 canvas pixels against 1024 x 1024 = 1048576, so the second is
    // left out.
    const std::string wide = "shapename slab\nsize 4000 4000\nanchorpoint 2000 2000\n";
    const std::string many = "shapename many\nsize 100 100\n";
    std::string beamPoints;
    // 256 points one apart, again the most for one beam. Four beams make 1024, which just fits,
    // and the fifth is left out.
    for (int i = 0; i < 256; ++i) beamPoints += "point " + std::to_string(i) + " 0\n";
    struct Case {
        std::string sections;
        std::function<std::size_t(const SceneGameLayer&)> count;
        std::size_t taken;
        std::string said;
    };
    // In the first five cases the objects are allowed singly and the total decides, so the earlier
    // ones stay. For corners, 4 x 512 = 2048 reaches the limit exactly and the fifth shape goes.
    // In the last four a single object breaks its own limit, so nothing is built.
    const Case cases[] = {
        {overLimit(positioned("shape", wide), 1), [](auto& l) { return l.morphShapes.size(); }, 1,
         "1 of 2 shapes, as all shapes together may have at most 1024 x 1024 canvas pixels"},
        {overLimit(positioned("shape", many), 4), [](auto& l) { return l.morphShapes.size(); }, 4,
         "1 of 5 shapes, as all shapes together may have at most 2048 corners"},
        {overLimit(positioned("shape", "shapename slab\nsize 40 40\nrotatesec 10\n"), 32),
         [](auto& l) { return l.morphShapes.size(); }, 32,
         "1 of 33 shapes, as at most 32 shapes may have a rotatesec"},
        {overLimit(positioned("wind", "size 11136 5376\n"), 1), [](auto& l) { return l.windBoxes.size(); }, 1,
         "1 of 2 wind boxes, as all wind boxes together may show at most 16384 streaks"},
        {times(5, [&](auto) { return "tractorbeam\n" + beamPoints + "done\n"; }),
         [](auto& l) { return l.tractorBeams.size(); }, 4,
         "1 of 5 tractor beams, as all tractor beams together may have at most 1024 points"},
        // Too much of its own.
        {"tractorbeam\n" + beamPoints + "point 0 9\ndone\n", [](auto& l) { return l.tractorBeams.size(); }, 0,
         "1 of 1 tractor beams, as a beam may have at most 256 points"},
        {positioned("point", times(1025, [](auto) { return "move 5 5 0 0 0\n"; })),
         [](auto& l) { return l.pointSprites.size(); }, 0,
         "1 of 1 stars, as a star may have at most 1024 move lines"},
        {positioned("shape", "shapename slab\nsize 9000 9000\n"),
         [](auto& l) { return l.morphShapes.size(); }, 0,
         "1 of 1 shapes, as a shape may have at most 512 corners and a canvas of at most 2048 x 2048 pixels"},
    };
    TestLevel game(level(""));
    // The shape name "many" in the sections above is looked up as shape-many.dat, so the outline
    // has to be there before a level uses it.
    game.writeAsset("shape-many.dat", outline);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.said);
        const std::string said = startLevel(game, level(test.sections));
        EXPECT_EQ(test.count(game.layer()), test.taken);
        EXPECT_THAT(said, HasSubstr(": left out what is beyond a level's limits: " + test.said + "\n"));
    }
}

TEST(LevelLimits, AVolcanoKeepsEveryTimerAndABeamEveryPointThatMakesASegment) {
    // Ten lines of 150 timers make 1500. A line takes 5 + 150 x 2 = 305 characters; all of them in
    // one line would take 3005, more than the 2047 a line may have.
    const std::string timers =
        times(10, [](auto) { return "timer" + times(150, [](auto) { return " 2"; }) + '\n'; });
    struct Case {
        std::string name, sections;
        std::size_t timers, beamPoints;
        std::string said;
    };
    // The half-point beam is short but has two distinct points, so it keeps both silently. In the
    // last case the second point repeats the first and is dropped, which leaves 2 of 3 and one
    // message.
    const Case cases[] = {
        {"1500 timers", positioned("volcano", timers), 1500, 0, ""},
        {"a beam half a point long", "tractorbeam\npoint 500 500\npoint 500.5 500\ndone\n", 0, 2, ""},
        {"a point on the one before", "tractorbeam\npoint 500 500\npoint 500 500\npoint 800 500\ndone\n", 0,
         2,
         std::string(kFileName) + ": left out what is beyond a level's limits: 1 tractor beam point, as a "
                                  "point within 0.01 of the one before makes no segment\n"},
    };
    TestLevel game(level(""));
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(startLevel(game, level(test.sections)), test.said);
        const SceneGameLayer& layer = game.layer();
        // The layer has no volcano in the beam cases and no beam in the volcano case, so an empty
        // list counts as 0 and isn't indexed.
        EXPECT_EQ(layer.volcanoes.empty() ? 0 : layer.volcanoes[0]->timers.size(), test.timers);
        EXPECT_EQ(layer.tractorBeams.empty() ? 0 : layer.tractorBeams[0]->points.size(), test.beamPoints);
        // Through the beam under a finger, which has the beam take hold of it.
        game.throwBall({500, 600}, {0, -3});
        game.down();
        if (test.beamPoints > 0) {
            // The joint appears once the beam has hold of the ball, which has 60 frames to get
            // there. Without this check the ball might miss the beam and the rest would prove
            // nothing.
            EXPECT_TRUE(game.runUntil([&] { return game.layer().tractorBeams[0]->joint != nullptr; }, 60));
        }
        game.frames(120);
        game.up();
        // A segment without length could lead to a division by zero, which would show up here as a
        // position that is infinite or not a number.
        EXPECT_TRUE(std::isfinite(game.ballPosition().x) && std::isfinite(game.ballPosition().y));
    }
}

// An author who edits a level in place keeps all of it: what the editor could not show stays in the file.
TEST(LevelLimits, TheEditorSavesNoLevelThatItCouldNotShowWhole) {
    struct Case {
        std::string text, said;
    };
    const std::string general = "general\nsize 2000 2000\nstart 1000 1500\nbg hills 0 0\ndone\n";
    // In each case something is cut while reading, be it an object, a point or a line. For the
    // long line, one # and 2100 more make 2101 characters; after it come size, done, point,
    // position and done, the 5 lines in the message.
    const Case cases[] = {
        {general + overLimit(positioned("point"), 100), "1 of 101 stars, as a level may have at most 100"},
        {general + positioned("point", times(1025, [](auto) { return "move 5 5 0 0 0\n"; })),
         "1 of 1 stars, as a star may have at most 1024 move lines"},
        {"general\n#" + std::string(2100, '#') + "\nsize 2000 2000\ndone\npoint\nposition 5 5\ndone\n",
         "the rest of line 2 and the 5 lines after it, as line 2 has 2101 characters and a line may have at "
         "most 2047"},
        {general + "tractorbeam\npoint 500 500\npoint 500.001 500\npoint 900 500\ndone\n",
         "1 tractor beam point, as a point within 0.01 of the one before makes no segment"},
        {general + "tractorbeam\npoint 500 500\ndone\n",
         "1 of 1 tractor beams, as a beam needs two points that lie apart"},
        {general + "gravitywell\nposition 500 500\nradius 100\ndone\ngravitywell\nradius 0.5\ndone\n",
         "1 of 2 gravity wells, as a radius must lie between 1 and 2000"},
        {general + "monsterplanet\nradius 2001\ndone\n",
         "1 of 1 planets, as a radius must lie between 1 and 2000"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.said);
        // The editor opens on a good level first, and the text that can't be shown whole is put
        // under it afterwards. replaceFile gives something that tests false when it succeeds.
        TestEditor game(general);
        ASSERT_FALSE(replaceFile(game.file(), test.text));
        testing::internal::CaptureStderr();
        game.reopen();
        // Done tries to save, so the capture holds two lines: the loss noticed when reading, then
        // the refusal with the same reason.
        game.press(TestEditor::Done);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "free-level-upthehills-99.dat: left out what is beyond a level's limits: " + test.said +
                      "\nCannot save free-level-upthehills-99.dat: the editor could not show " + test.said +
                      "\n");
        // The file keeps its text byte for byte, and the editor stays open, so the author can
        // still act on the message.
        EXPECT_EQ(readFile(game.file()), test.text);
        game.expect("edit", "true");
    }
}

// It would play as an empty level with the ball on the hole, which a tap wins, and the editor would save it
// as one.
TEST(LevelLimits, ALevelFileLargerThanALevelMayTakeIsAMissingLevel) {
    // The level itself is valid and is padded with line breaks to one byte over the limit, so its
    // size is the sole reason to refuse it. Its star also shows below whether anything was read.
    std::string text = level("point\nposition 300 300\ndone\n");
    text.resize(LevelLimits::kLargestFile + 1, '\n');
    {
        // The level isn't opened yet, as opening it is what must throw.
        TestLevel game(text, "intothedeep", {}, TestLevel::Opening::NotYet);
        EXPECT_FALSE(DoesLevelExist(game.id.world, game.id.number));
        EXPECT_THROW(game.level(game.id), HostError);
        // From within the game a missing level raises no error but leads back to the choice of
        // worlds, and the level isn't marked as finished.
        LoadLevel(game.id.world, game.id.number, false, false, false);
        game.run("until fading false 60\n expect scene worldselect");
        EXPECT_FALSE(store().getBool(progressKey(kFinishedKey, game.id.world, game.id.number)));
    }
    // The editor starts on a small level, since the large one couldn't be opened; reopening then
    // meets the large file.
    TestEditor editor(level(""));
    ASSERT_FALSE(replaceFile(editor.file(), text));
    EXPECT_THROW(editor.reopen(), HostError);

    // Should the level be built all the same, the reader still refuses the file, and the editor to save.
    Ref<SceneGame> scene = SceneGame::node();
    // A plain reference into the scene, which `scene` keeps alive until the end of the test.
    SceneGameLayer& layer = *scene->getLayer();
    // Edit mode is set before the level starts, as in the editor, so the refusal to read is
    // remembered when saving is tried.
    layer.setEditMode(true, false);
    testing::internal::CaptureStderr();
    layer.startlevel("upthehills", TestLevel::kNumber, true);
    EXPECT_TRUE(layer.pointSprites.empty());
    // A size of zero shows that not even the general section was taken from the file.
    EXPECT_EQ(layer.levelSize, Size{});
    EXPECT_FALSE(layer.savelevel());
    EXPECT_EQ(
        testing::internal::GetCapturedStderr(),
        "free-level-upthehills-99.dat: refused, as a level may take at most 4 MB\n"
        "Cannot save free-level-upthehills-99.dat: the editor could not show the whole file, as a level "
        "may take at most 4 MB\n");
    // After the refused save the file still holds the whole text, padding included.
    EXPECT_EQ(readFile(editor.file()), text);
}

}  // namespace
}  // namespace vemo
