#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "assetc/picture/Picture.h"

namespace assetc {

// White glyphs for all of printable ASCII, read from a `.font` source.
class Font {
public:
    static constexpr int kHeight = 8;
    static constexpr int kBaseline = 6;  // rows above the baseline
    static constexpr int kSpacing = 1;   // pixels between glyphs

    explicit Font(const std::filesystem::path& source);

    const std::map<char, Picture>& glyphs() const { return glyphs_; }
    Picture render(std::string_view text, Colour colour) const;

private:
    const Picture& glyph(char character) const;
    void readGlyphs(const std::string& characters, const std::vector<std::string>& lines, std::size_t& line);
    void applySetting(const std::vector<std::string>& words, const std::filesystem::path& folder);

    std::map<char, Picture> glyphs_;
};

}  // namespace assetc
