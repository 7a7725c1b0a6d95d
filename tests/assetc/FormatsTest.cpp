/*
 * Tests what is written for the game from drawn frames and fonts: packed atlases, compressed
 * textures, property lists and bitmap fonts. Frames are drawn from source text, packed and written
 * to the temporary folder, then read back as raw bytes and compared with the format's layout or
 * with the frames themselves. Faulty fonts are checked by their error messages.
 */
#include "assetc/output/Formats.h"

#include <gmock/gmock.h>
#include <zlib.h>

#include <array>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>

#include "ContentFolder.h"
#include "assetc/picture/Transforms.h"

namespace assetc {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

class AssetFormats : public ContentFolder {
protected:
    // Reads in binary so that no byte is changed. A file that cannot be opened gives an empty
    // string, which then fails the comparison.
    std::string bytesOf(const std::string& name) const {
        std::ostringstream bytes;
        bytes << std::ifstream(root / name, std::ios::binary).rdbuf();
        return bytes.str();
    }

    // A font source in which all printable characters are one bar, two pixels wide.
    static std::string barFont() {
        std::string source = "space ...\n";
        // From '!' to '~' there are 94 characters; the space line before them makes 95.
        for (char character = '!'; character <= '~'; ++character)
            source += "glyphs "s + character + "\n##\n\n";
        return source;
    }
};

// Frames of many sizes, in which no two neighbouring pixels are alike.
constexpr const char* kMottledFrames = R"(
for i 1 40
    frame "f{i}" 1+30*rand(i) 1+30*rand(i,1)
        paint mix(mix(r, g, rand(x, y, i)), b, rand(y, x, i))
        scatter 0 0 W H 5 r seed=i
    end
end)";

TEST_F(AssetFormats, EveryPackedFrameIsWholeAndRingedByItsOwnEdge) {
    const std::vector<Frame> frames = draw(kMottledFrames);
    const Atlas atlas = packAtlas(frames);
    ASSERT_EQ(atlas.places.size(), 40U);
    for (const Frame& frame : frames) {
        const Box place = atlas.places.at(frame.name);
        ASSERT_EQ(cropped(atlas.texture, place), frame.picture) << frame.name;
        // Goes one pixel beyond the frame on each side. Clamping maps that ring to the nearest
        // edge pixel: in a frame 3 wide, x = -1 is compared with column 0 and x = 3 with column 2.
        // Smoothing at a frame's edge then blends with its own colour and not with a neighbour's.
        forEachPixel({-1, -1, place.width + 2, place.height + 2}, [&](int x, int y) {
            ASSERT_EQ(
                atlas.texture.at(place.x + x, place.y + y),
                frame.picture.at(std::clamp(x, 0, place.width - 1), std::clamp(y, 0, place.height - 1)));
        });
    }
}

TEST_F(AssetFormats, FramesTooLargeForATextureAreRefused) {
    EXPECT_THAT(errorOf([] { packAtlas({{"long", Picture(5000, 1)}}); }), HasSubstr("do not fit"));
}

TEST_F(AssetFormats, TheSameSourceGivesTheSameBytes) {
    // Draws, packs and writes everything anew, and reads the files back before the second run
    // overwrites them.
    const auto compile = [&] {
        const Atlas atlas = packAtlas(draw(kMottledFrames));
        writeSheet(atlas, root, "sheet");
        writePng(atlas.texture, root / "image.png");
        return bytesOf("sheet.pvr.ccz") + bytesOf("sheet.plist") + bytesOf("image.png");
    };
    // Comparing inside EXPECT_TRUE keeps a failure from printing the binary data.
    EXPECT_TRUE(compile() == compile());
}

TEST_F(AssetFormats, ASheetIsAPremultipliedTextureAndAFrameList) {
    writeSheet(packAtlas(draw("frame \"a&b\" 3 2\nrect 0 0 3 1 #ff804080\nend")), root, "sheet");

    const std::string file = bytesOf("sheet.pvr.ccz");
    // The s suffix keeps the zero bytes, at which a plain literal would end. The last four bytes
    // are the unpacked size, highest byte first: 0x134 = 308 = 52 + 256.
    ASSERT_EQ(file.substr(0, 16), "CCZ!\0\0\0\2\0\0\0\0\0\0\x01\x34"s);  // 52 + 16 x 4 x 4 bytes
    // Thirteen header words, then 16 x 4 pixels of one word each.
    std::array<std::uint32_t, 13 + 16 * 4> words{};
    uLongf size = sizeof words;
    ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(words.data()), &size,
                         reinterpret_cast<const Bytef*>(file.data() + 16), file.size() - 16),
              Z_OK);
    EXPECT_THAT(
        std::vector(words.begin(), words.begin() + 13),
        ElementsAre(52, 4, 16, 0, 0x8012, 256, 32, 0xff, 0xff00, 0xff0000, 0xff000000, 0x21525650, 1));
    // The frame starts at (1,1), inside its ring, so its first pixel is in row 1, column 1. Its
    // alpha is 0x80, about half, which halves ff, 80 and 40 to 80, 40 and 20. Red is the lowest
    // byte.
    EXPECT_EQ(words[13 + 16 * 1 + 1], 0x80204080U);
    // One row further down the frame was left undrawn, and a transparent pixel must be zero
    // throughout.
    EXPECT_EQ(words[13 + 16 * 2 + 1], 0U);

    pugi::xml_document list;
    ASSERT_TRUE(list.load_string(bytesOf("sheet.plist").c_str()));
    const auto textAt = [&](const char* path) { return list.select_node(path).node().child_value(); };
    // The ampersand must be escaped in the file for the parser to find this name again.
    EXPECT_STREQ(textAt("/plist/dict/dict[1][key='a&b']/dict[key='frame']/string"), "{{1,1},{3,2}}");
    EXPECT_STREQ(textAt("/plist/dict/dict[2][key='textureFileName']/string"), "sheet.pvr.ccz");
}

TEST_F(AssetFormats, AFontListsEveryPrintableCharacter) {
    writeFont(Font(add("bars.font", barFont())), root, "bars");
    const std::string list = bytesOf("bars.fnt");
    EXPECT_THAT(list, HasSubstr("file=\"bars.png\"\nchars count=95\n"));
    // 65 is 'A'. Its bar is 2 wide and the advance is 3, which leaves one pixel between letters.
    EXPECT_THAT(list, testing::ContainsRegex(
                          "id=65 x=[0-9]+ y=[0-9]+ width=2 height=8 xoffset=0 yoffset=0 xadvance=3"));
    EXPECT_TRUE(bytesOf("bars.png").starts_with("\x89PNG"));
}

TEST_F(AssetFormats, AFaultyFontNamesItsLine) {
    const auto errorIn = [&](const std::string& source) {
        return errorOf([&] { Font(add("bad.font", source)); });
    };
    EXPECT_THAT(errorIn("glyphs AB\n## #\n## ##\n"), HasSubstr("bad.font:3: the rows of a glyph differ"));
    EXPECT_THAT(errorIn("glyphs AB\n##\n"), HasSubstr("bad.font:2: expected a row of each"));
    EXPECT_THAT(errorIn("space .\n"), HasSubstr("bad.font:1: the font has no glyph for '!'"));
}

}  // namespace
}  // namespace assetc
