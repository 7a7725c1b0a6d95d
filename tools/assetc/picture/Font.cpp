/*
 * Reads a font source line by line into a map of white glyphs, and draws text from them. Settings
 * act at once on the glyphs known so far, so their order in the source matters. The constructor
 * ends by looking up every printable ASCII character, so a font that lacks one cannot be built.
 * Faults raised while parsing come out as a SourceError with the source's line.
 */
#include "assetc/picture/Font.h"

#include <algorithm>

#include "assetc/Files.h"
#include "assetc/SourceError.h"
#include "assetc/picture/Transforms.h"

namespace assetc {
namespace {

// Thickens every stroke to the right, except where that would close a gap.
Picture emboldened(const Picture& glyph) {
    // Reading outside the glyph gives clear, so the added last column can be filled too. A row X.X
    // becomes X.XX and keeps its gap, while X..X becomes XX.XX.
    return Picture::generate(glyph.width() + 1, glyph.height(), [&](int x, int y) {
        const bool grows = glyph.at(x - 1, y).visible() && !glyph.at(x + 1, y).visible();
        return grows ? kWhite : glyph.at(x, y);
    });
}

void drawRow(Picture& glyph, int y, const std::string& row) {
    if (std::ssize(row) != glyph.width()) throw Fault("the rows of a glyph differ in width");
    for (int x = 0; x < glyph.width(); ++x) glyph.set(x, y, row[x] == '.' ? kClear : kWhite);
}

}  // namespace

Font::Font(const std::filesystem::path& source) {
    const std::vector<std::string> lines = readLines(source);
    std::size_t line = 0;
    try {
        while (line < lines.size()) {
            // The index moves on before the line is handled, so in a fault it is already the
            // number of that line, counted from 1.
            const std::vector<std::string> words = splitAtSpaces(lines[line++]);
            if (words.empty() || words[0] == "#") continue;
            if (words[0] == "glyphs" && words.size() == 2) {
                readGlyphs(words[1], lines, line);
            } else {
                applySetting(words, source.parent_path());
            }
        }
        for (char character = ' '; character <= '~'; ++character) glyph(character);
    } catch (const Fault& fault) {
        throw SourceError(source, static_cast<int>(line), fault.what());
    }
}

Picture Font::render(std::string_view text, Colour colour) const {
    // Starting one gap below zero cancels the gap after the last glyph: two glyphs 5 wide give -1
    // + 6 + 6 = 11. Empty text gives -1, which is raised to 1 because a picture needs at least one
    // pixel.
    int width = -kSpacing;
    for (const char character : text) width += glyph(character).width() + kSpacing;
    Picture picture(std::max(width, 1), kHeight);
    int x = 0;
    for (const char character : text) {
        picture.draw(glyph(character), x, 0);
        x += glyph(character).width() + kSpacing;
    }
    return silhouette(picture, colour);
}

const Picture& Font::glyph(char character) const {
    const auto found = glyphs_.find(character);
    if (found == glyphs_.end()) throw Fault(std::string("the font has no glyph for '") + character + "'");
    return found->second;
}

void Font::readGlyphs(const std::string& characters, const std::vector<std::string>& lines,
                      std::size_t& line) {
    // The top row stays empty: it is the gap between lines of text.
    for (int y = 1; y < kHeight && line < lines.size(); ++y) {
        const std::vector<std::string> rows = splitAtSpaces(lines[line++]);
        // A blank line ends the block early and leaves the remaining rows of its glyphs clear.
        // After seven rows the block ends by itself.
        if (rows.empty()) return;
        if (rows.size() != characters.size()) throw Fault("expected a row of each of " + characters);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // The first row fixes each glyph's width and replaces any glyph already held for that
            // character, such as one taken over with "from".
            if (y == 1) glyphs_[characters[i]] = Picture(static_cast<int>(rows[i].size()), kHeight);
            drawRow(glyphs_[characters[i]], y, rows[i]);
        }
    }
}

void Font::applySetting(const std::vector<std::string>& words, const std::filesystem::path& folder) {
    if (words[0] == "space" && words.size() == 2) {
        // Only the length of the word counts, as the width of the space.
        glyphs_[' '] = Picture(static_cast<int>(words[1].size()), kHeight);
    } else if (words[0] == "from" && words.size() == 2) {
        // This replaces the whole map, so glyphs read before it are lost.
        glyphs_ = Font(folder / words[1]).glyphs_;
    } else if (words[0] == "embolden") {
        for (auto& [character, picture] : glyphs_) picture = emboldened(picture);
    } else if (words[0] == "capitals") {
        for (char letter = 'a'; letter <= 'z'; ++letter) {
            // The capitals must be known by now, or the lookup throws.
            glyphs_[letter] = glyph(static_cast<char>(letter - 'a' + 'A'));
        }
    } else {
        throw Fault("cannot understand '" + words[0] + "'");
    }
}

}  // namespace assetc
