/*
 * Runs short programs in the drawing language and compares what they draw, compute or complain
 * about. Pictures are spelled as letters, so that an expected result can be read as a small
 * drawing, and values are read from the name of a frame. The last tests add palettes and sheets to
 * the temporary folder to check how sources are shared between sheets and worlds.
 */
#include <gmock/gmock.h>

#include <map>

#include "ContentFolder.h"

namespace assetc {
namespace {

using testing::HasSubstr;

// Adds a way to write pictures down, using the three colours of the fixture's palette.
class DrawingLanguage : public ContentFolder {
protected:
    // A picture as letters, with a slash between its rows.
    static std::string spelled(const Picture& picture) {
        std::string letters;
        forEachPixel(picture.bounds(), [&](int x, int y) {
            // Relies on pixels being visited row by row: column 0 begins a new row, and the first
            // row needs no slash before it.
            if (x == 0 && y > 0) letters += '/';
            const Colour colour = picture.at(x, y);
            // A question mark stands for any other colour that is not fully transparent, so a
            // blended pixel shows up in the comparison.
            letters += colour == kRed     ? 'r'
                       : colour == kGreen ? 'g'
                       : colour == kBlue  ? 'b'
                       : colour.a         ? '?'
                                          : '.';
        });
        return letters;
    }
};

TEST_F(DrawingLanguage, CommandsDrawTheirPixels) {
    // Each case is drawn on an empty 4 x 4 frame, and later commands work on what earlier ones
    // left. With wrap, for example, a rectangle two wide at x = 3 also covers x = 0, which gives
    // grrg. Erase then empties the middle rows, and over=r turns just the red pixels blue, giving
    // gbbg at the top and bbbb at the bottom. A for loop includes both its ends, so 3 0 -1 draws
    // four dots.
    const std::pair<std::string, std::string> kCases[] = {
        {"circle 2 2 2 r", ".rr./rrrr/rrrr/.rr."},
        {"circle 2 2 2 r thick=1 from=-90 to=90", "..r./...r/...r/..r."},
        {"rect 0 0 4 3 r thick=1", "rrrr/r..r/rrrr/...."},
        {"poly 0 0 4.2 0 0 4.2 r", "rrrr/rrr./rr../r..."},
        {"line 0 0 3 3 3 1 r", "r.../.r.r/..rr/...r"},
        {"rect 1 1 2 1 r\noutline g", ".gg./grrg/.gg./...."},
        {"rect 2 0 2 2 r\nshadow -1 1 b", "..rr/.brr/.bb./...."},
        {"fill r\nrim g b", "gggg/brrg/brrg/bbbb"},
        {"gradient 0 0 4 4 [r, g] soft=0", "rrrr/rrrr/gggg/gggg"},
        {"fill r dither=0.5", "r.r./.r.r/r.r./.r.r"},
        {"rect 0 0 2 2 r\nrect 1 1 3 1 g inside\nrect 0 0 4 1 b behind", "rrbb/rg../..../...."},
        {"fill r\nrect 3 0 2 1 g wrap\nrect 0 1 4 2 b erase\nfill b over=r", "gbbg/..../..../bbbb"},
        {"pixel 0 0 r\nat 2 2\nlayer\npixel 0 0 g\noutline b\nend\nend", "r.../..b./.bgb/..b."},
        {"part p\ngrid\nrg\nend\nend\nstamp rotate(p, 90)\nstamp scale(flipx(p), 2) 0 2",
         "r.../g.../ggrr/ggrr"},
        {"part p\ngrid\nrgr\ngbg\nrgr\nend\nend\npanel p 0 0 4 4 1", "rggr/gbbg/gbbg/rggr"},
        {"grid 0 1 #=r\n#g\nend\nrecolour [r, g] [g, b]\nmirror", "..../gbbg/..../...."},
        {"paint (x == y ? r : x > 2 ? g : clear)  # a comment", "r..g/.r.g/..rg/...r"},
        {"proc dot n\nif n == 0\npixel n 0 r\nelse if n < 3\npixel n 0 g\nelse\npixel n 0 b\nend\nend\n"
         "for i 3 0 -1\ndot i\nend",
         "rggb/..../..../...."},
    };
    for (const auto& [commands, expected] : kCases) {
        EXPECT_EQ(spelled(draw("frame \"f\" 4 4\n" + commands + "\nend").at(0).picture), expected)
            << commands;
    }
}

TEST_F(DrawingLanguage, ExpressionsFollowTheUsualRules) {
    // A remainder takes the sign of its divisor, so -1 % 4 is 3. An index past the end gives the
    // last item, so [5, 6, 7][9] is 7. Angles are in degrees: 10 * sin(30) is 5.
    const std::pair<std::string, std::string> kCases[] = {
        {"2 + 3 * 4 - 6 / 2", "11"}, {"8 - 3 - 2", "3"},        {"-1 % 4", "3"},
        {"1 < 2 && !(2 <= 1)", "1"}, {"[5, 6, 7][9]", "7"},     {"floor(10 * sin(30))", "5"},
        {"pad(7, 3)", "007"},        {"twice(twice(3))", "12"},
    };
    for (const auto& [expression, expected] : kCases) {
        // The value is put into the frame's name, which lets a number be compared as text, leading
        // zeros included.
        const auto frames = draw("func twice n = 2 * n\nlet v = " + expression + "\nframe \"{v}\" 1 1\nend");
        EXPECT_EQ(frames.at(0).name, expected) << expression;
    }
}

TEST_F(DrawingLanguage, AFaultNamesItsFileAndLine) {
    // A block without its end is reported at the line that opened it, and a failure inside a
    // procedure at the line that called it. Endless recursion is stopped by a limit on depth.
    const std::pair<std::string, std::string> kCases[] = {
        {"\n\nsquiggle 1", "3: there is no command 'squiggle'"},
        {"frame \"f\" 2 2\nfill mauve\nend", "2: 'mauve' is not defined"},
        {"frame \"f\" 2 2\nrect 0 0 r\nend", "2: 'rect' takes: X Y WIDTH HEIGHT COLOUR"},
        {"frame \"f\" 2 2\nfill r thick=2\nend", "2: 'fill' has no option 'thick'"},
        {"frame \"f\" 2 2\nfill 3\nend", "2: expected a colour but found a number"},
        {"frame \"f\"\ngrid\nrr\nrrr\nend\nend", "4: this row is 3 wide"},
        {"\nframe \"f\" 2 2\nfill r", "2: this 'frame' has no 'end'"},
        {"frame \"f\" 1 1\nend\nframe \"f\" 1 1\nend", "3: there is a frame \"f\" already"},
        {"frame \"f\" 0 1\nend", "1: a picture cannot be 0 x 1"},
        {"fill r", "1: there is nothing to draw on"},
        {"let c = #12345", "1: a colour is"},
        {"let n = (1 + 2", "1: expected ')'"},
        {"let n = 1 / 0", "1: division by zero"},
        {"for i 0 1 0\nend", "1: this loop would never end"},
        {"proc again\nagain\nend\nagain", "2: nested too deeply"},
        {"proc broken\nfill r\nend\nbroken", "4: in 'broken'"},
        {"use \"nothing\"", "1: cannot read"},
    };
    for (const auto& fault : kCases) {
        // HasSubstr checks the file, the line and the start of the message, and leaves the rest
        // free.
        EXPECT_THAT(errorOf([&] { draw(fault.first); }), HasSubstr("test.art:" + fault.second));
    }
}

TEST_F(DrawingLanguage, BorrowedFramesCanBeDrawnWithButStayOutOfTheSheet) {
    add("palettes/inorbit.art", "let sky = #ff00ff");
    add("sheets/worlds/sky.art", "frame \"sky\" 1 1\nfill sky\nend");
    // The borrowed sky is drawn with the inorbit palette as #ff00ff. Multiplied by #00ffff only
    // the blue part remains, hence the b. The list holds dusk alone, because sky was borrowed.
    const std::vector<Frame> frames =
        draw("borrow \"sheets/worlds/sky\" \"inorbit\"\nexport \"dusk\" multiply(frame(\"sky\"), #00ffff)");
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(spelled(frames[0].picture), "b");

    // The source is itself test.art, so it borrows itself until the depth limit stops it.
    EXPECT_THAT(errorOf([&] { draw("borrow \"test\""); }), HasSubstr("nested too deeply"));
}

TEST_F(DrawingLanguage, OneSourceGivesEachPlayableWorldItsOwnFrame) {
    // The palettes name b and g without defining them; these come from the interface palette.
    add("palettes/inorbit.art", "let world = \"inorbit\"\nlet sky = b");
    add("palettes/upthehills.art", "let world = \"upthehills\"\nlet sky = g");
    // This world's palette is empty, and its sheet must come out without frames instead of failing
    // on the undefined names in sky.art.
    add("palettes/ticktockland.art", "");
    add("sheets/worlds/sky.art", "frame \"{world}-sky\" 1 1\nfill sky\nend");
    add("sheets/sheet-w_inorbit/moon.art", "frame \"moon\" 1 1\nfill r\nend");

    using Spellings = std::map<std::string, std::string>;
    // A map orders the frames by name, so the order of drawing does not matter.
    const auto framesOf = [&](const std::string& sheet) {
        Spellings frames;
        for (const Frame& frame : Content(root).drawSheet(sheet)) frames[frame.name] = spelled(frame.picture);
        return frames;
    };
    // The shared sky comes first from sheets/worlds, drawn in this world's colours; moon comes
    // from the sheet's own folder and must not appear in the other worlds.
    EXPECT_EQ(framesOf("sheet-w_inorbit"), (Spellings{{"inorbit-sky", "b"}, {"moon", "r"}}));
    EXPECT_EQ(framesOf("sheet-w_upthehills"), (Spellings{{"upthehills-sky", "g"}}));
    EXPECT_EQ(framesOf("sheet-w_ticktockland"), Spellings{});
}

}  // namespace
}  // namespace assetc
