/*
 * Decodes PNG files and zlib-packed PVR textures into images of 8-bit RGBA pixels. The first bytes
 * choose the decoder, and a packed texture is inflated in memory before its own header is read.
 * Sizes claimed by a header are checked against limits and against the bytes at hand before memory
 * is set aside for them. PNG pixels get their colours premultiplied here, while PVR pixels are
 * copied as stored.
 */
#include "engine/Image.h"

#include <SDL_image.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

namespace engine {
namespace {

// No deflate stream grows by more than this, so a header that promises more is lying.
constexpr std::uint64_t kLargestInflation = 1032;

constexpr std::size_t kCczHeaderSize = 16;
constexpr std::size_t kPvrHeaderSize = 52;
constexpr std::uint32_t kPvrRgba8888 = 0x12;
constexpr std::size_t kPngHeaderSize = 24;

std::uint32_t bigEndian(std::string_view bytes, std::size_t offset, std::size_t length = 4) {
    std::uint32_t value = 0;
    // The unsigned type keeps a byte of 0x80 or more from being sign-extended over the others.
    // Bytes 01 02 give 258.
    for (const unsigned char byte : bytes.substr(offset, length)) value = value << 8 | byte;
    return value;
}

std::uint32_t littleEndian(std::string_view bytes, std::size_t offset) {
    std::uint32_t value = 0;
    // Starts from the last byte, the highest one. The index is not checked, so callers first make
    // sure that four bytes are there.
    for (std::size_t i = 4; i-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes[offset + i]);
    return value;
}

bool isSensibleSize(std::uint32_t width, std::uint32_t height) {
    return width > 0 && height > 0 && width <= Image::kMaxSide && height <= Image::kMaxSide;
}

std::optional<std::string> inflateCcz(std::string_view bytes) {
    constexpr std::uint64_t kLargestFile = kPvrHeaderSize + sizeof(Color) * Image::kMaxSide * Image::kMaxSide;
    if (bytes.size() <= kCczHeaderSize) return std::nullopt;
    const bool isZlib = bigEndian(bytes, 4, 2) == 0 && bigEndian(bytes, 6, 2) <= 2;
    const std::string_view stream = bytes.substr(kCczHeaderSize);
    uLongf size = bigEndian(bytes, 12);
    // The promised size is bounded before the allocation below: a stream of 100 bytes may claim
    // 103200 bytes at most.
    if (!isZlib || size > std::min(kLargestFile, stream.size() * kLargestInflation)) return std::nullopt;

    std::string inflated(size, '\0');
    const int result = uncompress(reinterpret_cast<Bytef*>(inflated.data()), &size,
                                  reinterpret_cast<const Bytef*>(stream.data()), stream.size());
    // uncompress sets size to what it wrote, so a stream that yields less than promised fails
    // here; one that yields more fails with an error of its own.
    if (result != Z_OK || size != inflated.size()) return std::nullopt;
    return inflated;
}

std::optional<Image> decodePvr(std::string_view bytes) {
    if (bytes.size() < kPvrHeaderSize || littleEndian(bytes, 0) != kPvrHeaderSize) return std::nullopt;
    const std::uint32_t height = littleEndian(bytes, 4);
    const std::uint32_t width = littleEndian(bytes, 8);
    const std::uint32_t format = littleEndian(bytes, 16) & 0xFF;
    if (bytes.substr(44, 4) != "PVR!" || format != kPvrRgba8888 || !isSensibleSize(width, height)) {
        return std::nullopt;
    }
    const std::size_t dataSize = sizeof(Color) * width * height;
    // The length check at the top keeps this subtraction from wrapping. Bytes after the pixels are
    // tolerated.
    if (littleEndian(bytes, 20) != dataSize || bytes.size() - kPvrHeaderSize < dataSize) return std::nullopt;

    Image image(static_cast<int>(width), static_cast<int>(height));
    std::memcpy(image.pixels.data(), bytes.data() + kPvrHeaderSize, dataSize);
    return image;
}

std::optional<Image> decodePng(std::string_view bytes) {
    if (bytes.size() < kPngHeaderSize || bytes.substr(12, 4) != "IHDR") return std::nullopt;
    const std::uint32_t width = bigEndian(bytes, 16);
    const std::uint32_t height = bigEndian(bytes, 20);
    // A PNG pixel takes at least one bit, so 800 by 600 inflates to 60000 bytes or more, and a
    // file under 59 bytes is refused. The product is made in 64 bits because the sides are not yet
    // checked.
    const std::uint64_t fewestBytes = std::uint64_t{width} * height / 8;
    if (!isSensibleSize(width, height) || fewestBytes > bytes.size() * kLargestInflation) return std::nullopt;

    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // SDL_TRUE hands the source over to the loader, which closes it even when decoding fails.
    const Surface decoded(IMG_LoadTyped_RW(source, SDL_TRUE, "PNG"), SDL_FreeSurface);
    if (!decoded) return std::nullopt;
    const Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) return std::nullopt;

    Image image(rgba->w, rgba->h);
    const char* row = static_cast<const char*>(rgba->pixels);
    // Rows are copied one by one because the surface may pad them: pitch is the distance between
    // rows in bytes.
    for (int y = 0; y < image.height; ++y, row += rgba->pitch) {
        std::memcpy(&image.at(0, y), row, sizeof(Color) * image.width);
    }
    for (Color& pixel : image.pixels) pixel = pixel.premultiplied();
    return image;
}

}  // namespace

void Image::flipVertically() {
    // Stops at half the height, or the rows would be swapped back. Of 5 rows, 0 and 4 then 1 and 3
    // change places, and row 2 stays.
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(&at(0, y), &at(0, y) + width, &at(0, height - 1 - y));
}

std::optional<Image> decodeImage(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG")) return decodePng(bytes);
    if (!bytes.starts_with("CCZ!")) return std::nullopt;
    const std::optional<std::string> pvr = inflateCcz(bytes);
    return pvr ? decodePvr(*pvr) : std::nullopt;
}

}  // namespace engine
