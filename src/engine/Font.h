#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Texture.h"

namespace engine {

// A bitmap font with one page, for single-byte text.
struct Font {
    struct Glyph {
        Rect rect;     // in the page
        Point offset;  // from the pen, y downwards from the top of the line
        float advance = 0;
    };

    // Reads the text form of BMFont. The page is named, not loaded.
    static std::optional<Font> parse(std::string_view text);

    const Glyph& glyph(char character) const { return glyphs[static_cast<unsigned char>(character)]; }

    float lineHeight = 0;
    std::array<Glyph, 256> glyphs{};
    std::string pageFile;
    Ref<Texture> page;
};

}  // namespace engine
