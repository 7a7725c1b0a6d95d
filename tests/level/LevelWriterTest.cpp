/*
 * Opens levels in the editor, saves them and checks the text of the file. The rule behind most
 * tests is that saving settles: a text in the writer's own form comes back unchanged, and any
 * other text stops changing after the first save. The other tests cover dragged objects, lines
 * that are left out, and a save that is refused because the reader could not take the result.
 */
#include "core/LineReader.h"
#include "support/TestEditor.h"

namespace vemo {
namespace {

using testing::HasSubstr;

// Every section and every key, in the writer's own form.
const std::string kEverything =
    "general\nsize 1500 900\nstart 200 500\nfinish 700 200\nbg morning 0 40 1\ngravity 0.5 -9.8\ndone\n\n"
    "whale\nforce 3 12.5\nmovespeed 80\nmoveone 100.5 300\nmovetwo 400 310\ndone\n\n"
    "panpoints\ncoord 900.25 600\ncoord 300 700\ndone\n\n"
    "point\nposition 301 402\nmovespeed 60\nmovedirection 1\ncountdown 4.5\nmove 350.5 420 30 180 90\n"
    "move 301 402 0 0 0\ndone\n\n"
    "point\nposition 500 600\nmovespeed 0\nmovedirection 0\ncountdown 0\ndone\n\n"
    "wind\nposition 1000 700\nsize 300 200\nrotatesec 5\nrotation 15\ninternalrotation 90\n"
    "speedactive 12\nspeednormal -2\nmorphtime 0.3\ndone\n\n"
    "gravitywell\nposition 1200 500\nradius 150\nforceactive 11\nforcenormal 1\nvelocitymax 14\n"
    "velocitymin 13\nacceleration 9\nmorphtime 0.2\ndone\n\n"
    "volcano\nposition 1300 100\nheight 400\nrotation -20\nelapsed 1.5\nangularvelocity 8\n"
    "timer 1 2.5 3\ndone\n\n"
    "volcano\nposition 1000 100\nheight 336\nrotation 0\nelapsed 0\nangularvelocity 0\ntimer\ndone\n\n"
    "portal\nposition 800 800\nrotation 33.3\ngroupnormal 1\ngroupactive 2\nangularvelocity 16\nflip 1\n"
    "alloweddegrees 20\nallowedxexit 25\ndone\n\n"
    "monsterplanet\nposition 1400 800\nradius 100\nspitvelocity 18\nrotationvelocitytarget -2\n"
    "rotationacceleration 1e-05\ndone\n\n"
    "tractorbeam\ndampingratio 1\nfrequencyhz 2\nmaxforce 300\nvelocity 200\nacceleration 600\nwidth 80\n"
    "point 400 300\npoint 600.5 300\ndone\n\n"
    "shape\nshapename block\nposition 480.5 120\nsize 160 120\nanchorpoint  80 60\nconstrain false\n"
    "invert true\nmirrorshape true\nmorph false\nmorphtime 0.4\nrotation 10\nrotatesec 20\n"
    "rotatemorph 30\nscalemorph 1.5\ntexture moss\ncolor 255 130 0 0.9\nshadow -1 -3\n"
    "shadowcolor 0 10 38 0.25\nrenderoffset 1 2 3 4\ndone\n\n"
    "\n";

// The comparison is exact, down to the two spaces after anchorpoint and the empty line at the end,
// so a change to the writer's format has to be made in kEverything as well. The second save shows
// that the written file reads back as the same level.
TEST(LevelWriter, WritesBackWhatWasReadOnAnyScreenAndAtAnyMoment) {
    // The two screens differ in shape, 3:2 and 5:3, so a coordinate that depended on the screen
    // would not come back the same.
    for (const SurfaceSize size : {SurfaceSize{960, 640}, {800, 480}}) {
        TestEditor game(kEverything, {.size = size});
        // Time passes with a finger down before the save. If the writer took the momentary state
        // of an object instead of the value it was read with, the text would differ.
        game.run("down 5 300\n frames 100\n up");
        EXPECT_EQ(game.save(), kEverything);
        game.reopen();
        EXPECT_EQ(game.save(), kEverything);
    }
}

TEST(LevelWriter, EveryPositionIsCountedFromTheLowerLeftMarker) {
    TestEditor game(kEverything);
    // Dragged distances are rounded down, not towards zero: 10.5 becomes 10 and -0.5 becomes -1,
    // just as -49.5 becomes -50 for the marker.
    game.drag({500, 300}, {510.5f, 299.5f});  // the tractor beam, by 10 and -1 in whole points
    game.drag({0, 0}, {100.5f, -49.5f});      // to (100, -50)
    const std::string saved = game.save();
    // With the marker at (100, -50), 100 is taken from every x and 50 added to every y. The start
    // 200 500 becomes 100 550, and the size 1500 900 becomes 1400 950 because the far corner stays
    // where it is. The beam's first point was dragged from 400 300 to 410 299 before, and so ends
    // at 310 349.
    for (const char* lines : {
             "size 1400 950\nstart 100 550\nfinish 600 250\nbg morning -100 90 1\n",
             "moveone 0.5 350\nmovetwo 300 360\n",
             "coord 800.25 650\n",
             "point\nposition 201 452\n",
             "move 250.5 470 30 180 90\n",
             "wind\nposition 900 750\n",
             "gravitywell\nposition 1100 550\n",
             "volcano\nposition 1200 150\n",
             "portal\nposition 700 850\n",
             "monsterplanet\nposition 1300 850\n",
             "point 310 349\npoint 510.5 349\n",
             "block\nposition 380.5 170\n",
         }) {
        EXPECT_THAT(saved, HasSubstr(lines));
    }
}

TEST(LevelWriter, LeavesOutWhatALevelDoesNotHave) {
    // In these texts a semicolon stands for the end of a line. The gravity given here is the
    // default and is not written back, while start, finish and bg are written even when unset. An
    // empty background name leaves two spaces in the bg line.
    TestEditor game("general; size 960 640; gravity 0 -9.81; done");
    EXPECT_EQ(game.save(), "general\nsize 960 640\nstart 0 0\nfinish 0 0\nbg  0 0\ndone\n\n\n");
}

TEST(LevelWriter, ASecondSaveChangesNoColourAndCutsNoTimetable) {
    std::string text = "general; bg hills 0 0; done; volcano";
    // One line with all 400 values would take 5 + 400 * 8 = 3205 characters, more than the 2047
    // that the reader accepts. The times have to be spread over several lines for the second save
    // to match.
    for (int i = 0; i < 400; ++i) text += "; timer 1.23456";
    text += "; done";
    for (int red = 0; red < 256; red += 3) {
        text += "; shape; shapename block; size 40 40; color";
        // With steps of 3 the channels red, red + 1 and red + 2 run through every value from 0 to
        // 255. The cap is for the last step, where 256 and 257 would be too large.
        for (int channel : {red, red + 1, red + 2}) text += " " + std::to_string(std::min(channel, 255));
        text += " 1; done";
    }
    TestEditor game(text);
    const std::string first = game.save();
    // Reading rounds up to hundredths and writing rounds down: 126 and 127 become 0.50 and then
    // 127, while 128 becomes 0.51 and then 130. Read again, 127 and 130 give the same hundredths,
    // so the second save changes nothing.
    EXPECT_THAT(first, HasSubstr("color 127 127 130 1\n")) << "from 126, 127 and 128";
    game.reopen();
    EXPECT_EQ(game.save(), first);
}

// The editor adds the offset to a bg line without one. A line that the reader cuts would end the level there.
TEST(LevelWriter, WritesNoLineThatTheReaderWouldCutAndKeepsTheOldFileInstead) {
    // The point after the bg line shows whether the reader got past that line.
    const auto levelWithBackground = [](std::size_t nameLength) {
        return "general; bg " + std::string(nameLength, 'n') + "; done; point; position 10 20; done";
    };
    // The writer's line is the name plus 7 characters, so the longest name has 2040. The line that
    // is read here lacks the " 0 0" and still fits with 2041, so the limit is met in saving and
    // not in loading.
    const std::size_t longestName = LineReader::kLongestLine - std::string_view("bg  0 0").size();
    {
        TestEditor fits(levelWithBackground(longestName));
        EXPECT_THAT(fits.save(), HasSubstr("point\nposition 10 20\n"));
    }

    TestEditor cut(levelWithBackground(longestName + 1));
    // Puts a known text in the file after the level is open, to tell a file left alone from one
    // written anew. The result is false when the file was replaced.
    ASSERT_FALSE(replaceFile(cut.file(), "general\ndone\n"));
    testing::internal::CaptureStderr();
    EXPECT_EQ(cut.save(), "general\ndone\n");
    EXPECT_THAT(
        testing::internal::GetCapturedStderr(),
        HasSubstr("Cannot save free-level-upthehills-99.dat: its bg line would be longer than the 2047 "
                  "characters that a level can read\n"));
    // A refused save leaves the editor open, so the level can still be changed.
    cut.expect("edit", "true");
}

}  // namespace
}  // namespace vemo
