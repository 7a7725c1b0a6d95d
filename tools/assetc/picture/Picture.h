#pragma once

#include <string>
#include <vector>

#include "assetc/picture/Colour.h"

namespace assetc {

struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

template <typename Visitor>
void forEachPixel(const Box& box, Visitor visit) {
    for (int y = box.y; y < box.y + box.height; ++y) {
        for (int x = box.x; x < box.x + box.width; ++x) visit(x, y);
    }
}

// The remainder that is never negative, as tiling needs it.
inline int wrapped(int value, int period) {
    return (value % period + period) % period;
}

// A rectangle of pixels with the origin at its top left. All is clear outside it.
class Picture {
public:
    static constexpr int kMaxSide = 8192;

    Picture() = default;
    Picture(int width, int height, Colour fill = kClear);

    // A picture whose pixel (x, y) is `colourAt(x, y)`.
    template <typename Function>
    static Picture generate(int width, int height, Function colourAt) {
        Picture picture(width, height);
        forEachPixel(picture.bounds(), [&](int x, int y) { picture.set(x, y, colourAt(x, y)); });
        return picture;
    }

    int width() const { return width_; }
    int height() const { return height_; }
    Box bounds() const { return {0, 0, width_, height_}; }
    bool empty() const { return pixels_.empty(); }
    const std::vector<Colour>& pixels() const { return pixels_; }

    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    Colour at(int x, int y) const { return contains(x, y) ? pixels_[y * width_ + x] : kClear; }
    Colour tiledAt(int x, int y) const { return at(wrapped(x, width_), wrapped(y, height_)); }

    void set(int x, int y, Colour colour);
    void draw(const Picture& other, int left, int top);

    bool operator==(const Picture&) const = default;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Colour> pixels_;
};

// A picture under the name by which the game asks for it.
struct Frame {
    std::string name;
    Picture picture;
};

}  // namespace assetc
