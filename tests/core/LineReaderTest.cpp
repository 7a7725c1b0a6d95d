/*
 * Pins how text assets are read, from raw lines through single numbers to whole world blocks. The
 * reader hands out lines, a line splits into a key and values, and readWorldList gathers these
 * into records, which the shared game object then draws on for its unlock rule.
 */
#include "core/LineReader.h"

#include <limits>

#include "core/TumbleVemo.h"
#include "core/WorldInfo.h"
#include "support/TestEngine.h"

namespace vemo {
namespace {

TEST(LineReader, OverlongLineIsCutAndEndsTheFile) {
    // 2047 characters is the longest line that comes through whole. One more is cut to that length
    // and nothing after it is read, so "lost" never appears.
    LineReader reader(std::string(2047, 'a') + "\n" + std::string(2048, 'b') + "\nlost");
    EXPECT_EQ(reader.next()->text(), std::string(2047, 'a'));
    EXPECT_EQ(reader.next()->text(), std::string(2047, 'b'));
    EXPECT_FALSE(reader.next());
}

TEST(LineReader, UnusableNumberLeavesTheField) {
    // The 7 marks an untouched field. Text after a number is ignored, so "+3px" gives 3, while
    // 1e30 is refused although a float can hold it.
    const std::pair<const char*, float> cases[] = {
        {"k 2.5", 2.5f}, {" \tk\t+3px\r", 3}, {"k -1e2", -100}, {"k", 7},      {"k x", 7},
        {"k nan", 7},    {"k -inf", 7},       {"k 1e30", 7},    {"k 1e99", 7},
    };
    for (const auto& [text, expected] : cases) {
        float field = 7;
        Line line(text);
        EXPECT_EQ(line.key(), "k");
        EXPECT_EQ(line.read(field), expected != 7) << text;
        EXPECT_EQ(field, expected) << text;
    }
}

TEST(WorldList, KeepsClosedBlocksInOrder) {
    // A block opens on a line that starts with "world", without a space before it, so the indented
    // first one is skipped and a bare "worldpos" opens the second world. "done!" closes as "done"
    // does, and a block left open at the end is dropped.
    TestEngine engine({.assets = {{kWorldListFile,
                                   " world\nname ignored\ndone\n"
                                   "world 1\n name first\nworldpos 3 4\nbgcolor 300 20 30 255\ndone!\n"
                                   "worldpos\nname second\nunlock 5\nunlock 40\ndone\n"
                                   "world\nname unfinished\n"}}});
    const std::vector<WorldInfo> worlds = readWorldList();
    ASSERT_EQ(worlds.size(), 2);
    EXPECT_EQ(worlds[0].name, "first");
    EXPECT_EQ(worlds[0].worldpos, (Point{3, 4}));
    // 300 keeps its low 8 bits: 300 - 256 = 44.
    EXPECT_EQ(worlds[0].bgcolor, (Color{44, 20, 30, 255}));
    EXPECT_EQ(worlds[1].index, 1);
    // The later of two lines with the same key wins.
    EXPECT_EQ(worlds[1].unlock, 40);
}

// The world list is our own, and its counts are taken whole: a world that asks for two million stars stays
// shut. One beyond what an int holds asks for as many as an int can.
TEST(WorldList, TakesItsIntegersWhateverTheirSize) {
    TestEngine engine({.assets = {{kWorldListFile,
                                   "world\nlevels 1500000\npoints 99999999999\nunlock 2000000\n"
                                   "bgcolor 1000300 -1 -99999999999 3.9\ndone\n"}}});
    const std::vector<WorldInfo> worlds = readWorldList();
    ASSERT_EQ(worlds.size(), 1);
    EXPECT_EQ(worlds[0].levels, 1500000);
    EXPECT_EQ(worlds[0].points, std::numeric_limits<int>::max());
    EXPECT_EQ(worlds[0].unlock, 2000000);
    // 1000300 is 3907 * 256 + 108. The third value is first held to the smallest int, whose low 8
    // bits are 0, and 3.9 loses its fraction.
    EXPECT_EQ(worlds[0].bgcolor, (Color{108, 255, 0, 3})) << "the low 8 bits";
    EXPECT_EQ(TumbleVemo::SharedVemo()->GetNextUnlockReq(), 2000000);
}

}  // namespace
}  // namespace vemo
