/*
 * Builds pictures of a checked size and drops writes outside them, so one picture can be drawn
 * partly off another.
 */
#include "assetc/picture/Picture.h"

#include "assetc/SourceError.h"

namespace assetc {

Picture::Picture(int width, int height, Colour fill) : width_(width), height_(height) {
    // With sides up to 8192 the largest pixel index is 67108863, which fits the int arithmetic in
    // at() and set().
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) {
        throw Fault("a picture cannot be " + std::to_string(width) + " x " + std::to_string(height));
    }
    pixels_.assign(static_cast<std::size_t>(width) * height, fill);
}

void Picture::set(int x, int y, Colour colour) {
    if (contains(x, y)) pixels_[y * width_ + x] = colour;
}

void Picture::draw(const Picture& other, int left, int top) {
    forEachPixel(other.bounds(),
                 [&](int x, int y) { set(left + x, top + y, blend(other.at(x, y), at(left + x, top + y))); });
}

}  // namespace assetc
