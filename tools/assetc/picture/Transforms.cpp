/*
 * Makes changed copies of pictures and leaves the source alone. Each function works backwards: for
 * every pixel of the result it computes which source pixel to show, so the result has no holes.
 * Source positions outside the picture read as clear, and a result size that Picture does not
 * allow throws a Fault.
 */
#include "assetc/picture/Transforms.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "assetc/SourceError.h"

namespace assetc {

Picture flippedX(const Picture& source) {
    return Picture::generate(source.width(), source.height(),
                             [&](int x, int y) { return source.at(source.width() - 1 - x, y); });
}

Picture flippedY(const Picture& source) {
    return Picture::generate(source.width(), source.height(),
                             [&](int x, int y) { return source.at(x, source.height() - 1 - y); });
}

Picture cropped(const Picture& source, const Box& box) {
    return Picture::generate(box.width, box.height,
                             [&](int x, int y) { return source.at(box.x + x, box.y + y); });
}

Picture resized(const Picture& source, int width, int height) {
    return Picture::generate(width, height, [&](int x, int y) {
        // Samples at the middle of each target pixel, in whole numbers. Shrinking 4 to 2 takes
        // columns 1 and 3; growing 2 to 4 takes 0, 0, 1, 1.
        return source.at((2 * x + 1) * source.width() / (2 * width),
                         (2 * y + 1) * source.height() / (2 * height));
    });
}

Picture rotated(const Picture& source, double degrees) {
    const double sine = std::sin(degrees * std::numbers::pi / 180);
    const double cosine = std::cos(degrees * std::numbers::pi / 180);
    const auto extent = [&](int along, int across) {
        // At right angles the sine or cosine misses 0 by a tiny amount, and without the slack ceil
        // could add an empty row or column.
        constexpr double kRoundingSlack = 1e-6;
        return static_cast<int>(
            std::ceil(along * std::abs(cosine) + across * std::abs(sine) - kRoundingSlack));
    };
    const int width = extent(source.width(), source.height());
    const int height = extent(source.height(), source.width());
    return Picture::generate(width, height, [&](int x, int y) {
        // Turns the pixel's centre back by the same angle to find its source. At 90 degrees the
        // right side of the result shows the top of the source.
        const double dx = x + 0.5 - width / 2.0;
        const double dy = y + 0.5 - height / 2.0;
        return source.at(static_cast<int>(std::floor(dx * cosine + dy * sine + source.width() / 2.0)),
                         static_cast<int>(std::floor(dy * cosine - dx * sine + source.height() / 2.0)));
    });
}

Picture silhouette(const Picture& source, Colour colour) {
    return Picture::generate(source.width(), source.height(),
                             [&](int x, int y) { return faded(colour, source.at(x, y).a / 255.0); });
}

Picture nineSliced(const Picture& source, int width, int height, int border) {
    // The middle must be at least one pixel each way, as slice() takes a remainder by its size.
    if (border < 0 || 2 * border >= std::min(source.width(), source.height())) {
        throw Fault("the border leaves the panel no middle");
    }
    // With a border of 2, a source side of 8 and a target of 12, position 1 stays 1, position 6
    // tiles back to 2, and position 11 becomes 7.
    const auto slice = [border](int position, int size, int sourceSize) {
        if (position < border) return position;
        if (position >= size - border) return sourceSize - (size - position);
        return border + (position - border) % (sourceSize - 2 * border);
    };
    return Picture::generate(width, height, [&](int x, int y) {
        return source.at(slice(x, width, source.width()), slice(y, height, source.height()));
    });
}

Picture extruded(const Picture& source) {
    return Picture::generate(source.width() + 2, source.height() + 2, [&](int x, int y) {
        // The source needs at least one pixel, or the clamp's upper bound falls below 0.
        return source.at(std::clamp(x - 1, 0, source.width() - 1), std::clamp(y - 1, 0, source.height() - 1));
    });
}

}  // namespace assetc
