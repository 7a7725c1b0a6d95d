/*
 * Parses the text form of a bitmap font, line by line, into a table of glyphs. The first word of a
 * line decides how it is read, and the helpers find fields by name, so their order within a line
 * does not matter. A required number that cannot be read fails the whole font rather than leaving
 * a gap in it.
 */
#include "engine/Font.h"

#include <charconv>

#include "engine/Text.h"

namespace engine {
namespace {

// The text after ` name=`, to the end of the line.
std::string_view valueOf(std::string_view line, const std::string& name) {
    // The leading space keeps a name from matching the tail of a longer one, as `offset` would in
    // `xoffset=`. The 2 added below skips that space and the equals sign.
    const std::size_t at = line.find(' ' + name + '=');
    return at == std::string_view::npos ? std::string_view() : line.substr(at + name.size() + 2);
}

// Takes only the leading whole number, so `12.5` gives 12. An absent name yields empty text and
// fails, and the field is then still overwritten, with 0.
bool readNumber(std::string_view line, const std::string& name, float& field) {
    const std::string_view text = valueOf(line, name);
    int value = 0;
    const bool isNumber = std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc();
    field = static_cast<float>(value);
    return isNumber && std::abs(field) <= Image::kMaxSide;
}

std::string quotedValueOf(std::string_view line, const std::string& name) {
    const std::string_view text = valueOf(line, name);
    const std::size_t closing = text.find('"', 1);
    return text.starts_with('"') && closing != std::string_view::npos
               ? std::string(text.substr(1, closing - 1))
               : std::string();
}

bool readGlyph(std::string_view line, Font& font) {
    float id = 0;
    Font::Glyph glyph;
    const bool whole =
        readNumber(line, "id", id) && readNumber(line, "x", glyph.rect.x) &&
        readNumber(line, "y", glyph.rect.y) && readNumber(line, "width", glyph.rect.width) &&
        readNumber(line, "height", glyph.rect.height) && readNumber(line, "xoffset", glyph.offset.x) &&
        readNumber(line, "yoffset", glyph.offset.y) && readNumber(line, "xadvance", glyph.advance);
    // An id that was read but lies outside the table, such as -1, is passed over; its line still
    // counts towards the promised number.
    if (whole && id >= 0 && id < static_cast<float>(font.glyphs.size())) {
        font.glyphs[static_cast<std::size_t>(id)] = glyph;
    }
    return whole;
}

}  // namespace

std::optional<Font> Font::parse(std::string_view text) {
    Font font;
    float glyphsPromised = 0;
    float glyphsRead = 0;
    while (!text.empty()) {
        const std::string_view line = takeUntil(text, '\n');
        if (line.starts_with("common ") && !readNumber(line, "lineHeight", font.lineHeight))
            return std::nullopt;
        if (line.starts_with("chars ") && !readNumber(line, "count", glyphsPromised)) return std::nullopt;
        if (line.starts_with("page ")) font.pageFile = quotedValueOf(line, "file");
        if (line.starts_with("char ")) {
            if (!readGlyph(line, font)) return std::nullopt;
            ++glyphsRead;
        }
    }
    const bool complete = font.lineHeight > 0 && !font.pageFile.empty() && glyphsRead > 0;
    // Catches a file cut short between glyphs. Without a `chars` line the promise stays 0, which
    // cannot match either, since at least one glyph is required.
    if (!complete || glyphsRead != glyphsPromised) return std::nullopt;
    return font;
}

}  // namespace engine
