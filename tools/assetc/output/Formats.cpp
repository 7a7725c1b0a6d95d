/*
 * Encodes finished pictures and atlases as files. A sheet becomes a compressed texture with
 * premultiplied alpha and a property list of its frames; a font becomes a PNG page and a text file
 * of its glyphs. The encoders build the bytes in memory and the functions at the end write them,
 * so an encoding error leaves no half-written file.
 */
#include "assetc/output/Formats.h"

#include <zlib.h>

#include <pugixml.hpp>
#include <sstream>

#include "SavePng.h"
#include "assetc/Files.h"
#include "assetc/SourceError.h"

namespace assetc {
namespace {

// Shifting out single bytes makes the result independent of the machine's byte order: 52 becomes
// 34 00 00 00 in hexadecimal.
void appendLittleEndian(std::string& bytes, std::uint32_t word) {
    for (const int shift : {0, 8, 16, 24}) bytes += static_cast<char>(word >> shift);
}

void appendBigEndian(std::string& bytes, std::uint32_t word) {
    for (const int shift : {24, 16, 8, 0}) bytes += static_cast<char>(word >> shift);
}

std::string encodePvr(const Picture& texture) {
    constexpr std::uint32_t kHeaderSize = 52;
    constexpr std::uint32_t kRgba8888WithAlpha = 0x8012;
    constexpr std::uint32_t kBitsPerPixel = 32;
    constexpr std::uint32_t kMagic = 0x21525650;  // "PVR!"
    const std::uint32_t width = texture.width();
    const std::uint32_t height = texture.height();

    std::string bytes;
    // Thirteen words of four bytes make up the 52 of kHeaderSize. Their order is fixed by the
    // format, with height before width. The four masks match the order in which the channels are
    // written below: red is the lowest byte of a little-endian pixel.
    for (const std::uint32_t word : {kHeaderSize, height, width, 0U, kRgba8888WithAlpha, width * height * 4,
                                     kBitsPerPixel, 0xffU, 0xff00U, 0xff0000U, 0xff000000U, kMagic, 1U}) {
        appendLittleEndian(bytes, word);
    }
    for (const Colour straight : texture.pixels()) {
        // An invisible pixel may still hold a colour; it is written as kClear whatever that is.
        const Colour pixel = straight.visible() ? premultiplied(straight) : kClear;
        for (const std::uint8_t channel : {pixel.r, pixel.g, pixel.b, pixel.a})
            bytes += static_cast<char>(channel);
    }
    return bytes;
}

std::string encodeCcz(const std::string& payload) {
    constexpr std::uint32_t kZlibVersion2 = 2;  // two 16-bit fields: compression 0, version 2
    // The upper limit for the packed size. compress() replaces it with the real size, and only
    // that many bytes are appended at the end.
    uLongf size = compressBound(payload.size());
    std::string packed(size, '\0');
    if (compress(reinterpret_cast<Bytef*>(packed.data()), &size,
                 reinterpret_cast<const Bytef*>(payload.data()), payload.size()) != Z_OK) {
        throw Fault("cannot compress the texture");
    }
    std::string bytes = "CCZ!";
    // Unlike the texture inside, this header is big-endian. Its last word is the unpacked length,
    // which tells a reader how much room it needs.
    for (const std::uint32_t word : {kZlibVersion2, 0U, static_cast<std::uint32_t>(payload.size())}) {
        appendBigEndian(bytes, word);
    }
    return bytes.append(packed, 0, size);
}

// A property list keeps a key and its value as neighbours, not nested, so both are added to the
// dictionary and the value is returned to be filled.
pugi::xml_node addEntry(pugi::xml_node dictionary, const std::string& key, const char* type) {
    dictionary.append_child("key").text() = key.c_str();
    return dictionary.append_child(type);
}

std::string encodeFrameList(const Atlas& atlas, const std::string& textureFile) {
    pugi::xml_document document;
    pugi::xml_node list = document.append_child("plist");
    list.append_attribute("version") = "1.0";
    const pugi::xml_node root = list.append_child("dict");
    const pugi::xml_node frames = addEntry(root, "frames", "dict");
    for (const auto& [name, box] : atlas.places) {
        std::ostringstream rectangle;
        // The box is that of the frame without its border, as in {{17,1},{14,14}}.
        rectangle << "{{" << box.x << ',' << box.y << "},{" << box.width << ',' << box.height << "}}";
        // The inner call adds a dictionary under the frame's name, the outer one its `frame`
        // entry.
        addEntry(addEntry(frames, name, "dict"), "frame", "string").text() = rectangle.str().c_str();
    }
    addEntry(addEntry(root, "metadata", "dict"), "textureFileName", "string").text() = textureFile.c_str();
    std::ostringstream text;
    document.save(text, "  ");
    return text.str();
}

// Expects places whose names are single characters, as writeFont makes them, since the first
// character becomes the glyph's id. The spacing between letters is part of the advance, not of the
// box.
std::string encodeGlyphList(const Atlas& page, const std::string& name) {
    std::ostringstream text;
    text << "info face=\"" << name << "\" size=" << Font::kHeight << " padding=0,0,0,0 spacing=0,0\n"
         << "common lineHeight=" << Font::kHeight << " base=" << Font::kBaseline
         << " scaleW=" << page.texture.width() << " scaleH=" << page.texture.height() << " pages=1 packed=0\n"
         << "page id=0 file=\"" << name << ".png\"\n"
         << "chars count=" << page.places.size() << '\n';
    for (const auto& [character, box] : page.places) {
        text << "char id=" << static_cast<int>(character[0]) << " x=" << box.x << " y=" << box.y
             << " width=" << box.width << " height=" << box.height
             << " xoffset=0 yoffset=0 xadvance=" << box.width + Font::kSpacing << " page=0 chnl=15\n";
    }
    return text.str();
}

}  // namespace

void writePng(const Picture& picture, const std::filesystem::path& file) {
    // The pixels go out as they are, with straight alpha, unlike those in a sheet's texture.
    if (!saveRgbaAsPng(picture.pixels().data(), picture.width(), picture.height(), file)) {
        throw Fault("cannot write " + file.string() + ": " + SDL_GetError());
    }
}

void writeSheet(const Atlas& atlas, const std::filesystem::path& folder, const std::string& name) {
    // The list refers to the texture by this bare file name, so both files go into the same
    // folder.
    const std::string textureFile = name + ".pvr.ccz";
    writeFile(folder / textureFile, encodeCcz(encodePvr(atlas.texture)));
    writeFile(folder / (name + ".plist"), encodeFrameList(atlas, textureFile));
}

void writeFont(const Font& font, const std::filesystem::path& folder, const std::string& name) {
    // packAtlas works on named frames, so each glyph is named after its character, which
    // encodeGlyphList reads back.
    std::vector<Frame> glyphs;
    for (const auto& [character, picture] : font.glyphs())
        glyphs.push_back({std::string(1, character), picture});
    const Atlas page = packAtlas(glyphs);
    writePng(page.texture, folder / (name + ".png"));
    writeFile(folder / (name + ".fnt"), encodeGlyphList(page, name));
}

}  // namespace assetc
