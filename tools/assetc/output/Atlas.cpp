/*
 * Packs frames into the smallest square that holds them, trying sides that are powers of two, and
 * then cuts the unused rows off the bottom. For each column it tracks how far down it is taken,
 * and sets the tallest frames first. Two frames of 14 by 14 take 16 by 16 with their borders: side
 * 16 fails, side 32 puts them next to each other, and the texture is 32 by 16.
 */
#include "assetc/output/Atlas.h"

#include <algorithm>
#include <optional>

#include "assetc/SourceError.h"
#include "assetc/picture/Transforms.h"

namespace assetc {
namespace {

constexpr int kMaxTextureSide = 4096;
// Room on each side of a frame for its extruded edge pixels. The recorded places leave it out.
constexpr int kBorder = 1;

// Puts each frame as high as the frames before it allow. Fails if they need more than a square.
std::optional<Atlas> packInto(int side, const std::vector<const Frame*>& frames) {
    Atlas atlas;
    std::vector<int> filled(side);  // how far down each column is taken
    for (const Frame* frame : frames) {
        const int width = frame->picture.width() + 2 * kBorder;
        const int height = frame->picture.height() + 2 * kBorder;
        int left = 0;
        int top = side;
        for (int x = 0; x + width <= side; ++x) {
            // If the column to the left is as full, starting here cannot give a higher place: the
            // span keeps that level and only gains a column on the right.
            if (x > 0 && filled[x] == filled[x - 1]) continue;
            const int y = *std::max_element(filled.begin() + x, filled.begin() + x + width);
            if (y < top) std::tie(left, top) = std::pair(x, y);
        }
        // `top` is still `side` if no place was found, so a frame wider than the square fails here
        // too.
        if (top + height > side) return std::nullopt;
        std::fill_n(filled.begin() + left, width, top + height);
        atlas.places[frame->name] = {left + kBorder, top + kBorder, frame->picture.width(),
                                     frame->picture.height()};
    }
    // Without frames the texture is still one pixel high.
    atlas.texture = Picture(side, std::max(std::ranges::max(filled), 1));
    for (const Frame* frame : frames) {
        const Box& place = atlas.places[frame->name];
        atlas.texture.draw(extruded(frame->picture), place.x - kBorder, place.y - kBorder);
    }
    return atlas;
}

}  // namespace

Atlas packAtlas(const std::vector<Frame>& frames) {
    std::vector<const Frame*> tallestFirst;
    tallestFirst.reserve(frames.size());
    for (const Frame& frame : frames) tallestFirst.push_back(&frame);
    // Stable, so frames of equal height keep their given order and the same input gives the same
    // atlas.
    std::ranges::stable_sort(tallestFirst, std::greater(),
                             [](const Frame* frame) { return frame->picture.height(); });
    for (int side = 16; side <= kMaxTextureSide; side *= 2) {
        if (auto atlas = packInto(side, tallestFirst)) return std::move(*atlas);
    }
    throw Fault("the frames do not fit a texture of " + std::to_string(kMaxTextureSide) + " pixels a side");
}

}  // namespace assetc
