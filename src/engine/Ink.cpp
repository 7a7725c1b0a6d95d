#include "engine/Ink.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Rows are looked at in bands of this height; a software renderer draws in tiles of a few such bands.
constexpr int kBandRows = 8;
// A stretch of empty or opaque columns narrower than this is drawn with its translucent neighbours, since
// another draw call's worth of corners would cost more than it saves.
constexpr int kNarrowest = 4;

enum class Kind { Empty, Translucent, Opaque };

struct Run {
    int from;
    int to;  // past the last column
    Kind kind;
};

// What a pixel block needs: nothing, blending or neither.
struct Range {
    void add(Color pixel) {
        anyInk |= pixel != kTransparent;
        allOpaque &= pixel.a == 255;
    }
    void add(const Range& other) {
        anyInk |= other.anyInk;
        allOpaque &= other.allOpaque;
    }
    Kind kind() const { return !anyInk ? Kind::Empty : allOpaque ? Kind::Opaque : Kind::Translucent; }

    bool anyInk = false;
    bool allOpaque = true;
};

bool isWholePixelsWithin(const Image& image, const Rect& area) {
    const auto whole = [](float value) { return std::floor(value) == value; };
    return whole(area.x) && whole(area.y) && whole(area.width) && whole(area.height) && area.x >= 0 &&
           area.y >= 0 && area.width > 0 && area.height > 0 &&
           area.maxX() <= static_cast<float>(image.width) && area.maxY() <= static_cast<float>(image.height);
}

// The runs of one band, each column judged with its neighbours in the band's rows and the rows around them.
std::vector<Run> runsOfBand(const Image& image, int left, int width, int top, int bottom) {
    std::vector<Range> columns(static_cast<std::size_t>(width));
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < width; ++x) columns[static_cast<std::size_t>(x)].add(image.at(left + x, y));
    }
    std::vector<Run> runs;
    for (int x = 0; x < width; ++x) {
        Range around;
        for (int near = std::max(x - 1, 0); near <= std::min(x + 1, width - 1); ++near) {
            around.add(columns[static_cast<std::size_t>(near)]);
        }
        const Kind kind = around.kind();
        if (runs.empty() || runs.back().kind != kind) {
            runs.push_back({x, x + 1, kind});
        } else {
            runs.back().to = x + 1;
        }
    }
    return runs;
}

// Narrow runs between others join them as translucent, and neighbours of one kind merge.
std::vector<Run> widened(const std::vector<Run>& runs) {
    std::vector<Run> merged;
    for (Run run : runs) {
        const bool inner = run.from > 0 && run.to < runs.back().to;
        if (run.kind != Kind::Translucent && inner && run.to - run.from < kNarrowest)
            run.kind = Kind::Translucent;
        if (!merged.empty() && merged.back().kind == run.kind) {
            merged.back().to = run.to;
        } else {
            merged.push_back(run);
        }
    }
    return merged;
}

}  // namespace

std::vector<InkPiece> findInk(const Image& image, const Rect& area) {
    if (!isWholePixelsWithin(image, area)) return {{area, false}};
    const auto left = static_cast<int>(area.x);
    const auto top = static_cast<int>(area.y);
    const auto width = static_cast<int>(area.width);
    const auto bottom = static_cast<int>(area.maxY());

    std::vector<InkPiece> pieces;
    std::vector<std::size_t> open;  // those that end where the next band begins
    for (int y = top; y < bottom; y += kBandRows) {
        const int end = std::min(y + kBandRows, bottom);
        std::vector<std::size_t> reaching;
        for (const Run& run :
             widened(runsOfBand(image, left, width, std::max(y - 1, top), std::min(end + 1, bottom)))) {
            if (run.kind == Kind::Empty) continue;
            const InkPiece piece{{static_cast<float>(left + run.from), static_cast<float>(y),
                                  static_cast<float>(run.to - run.from), static_cast<float>(end - y)},
                                 run.kind == Kind::Opaque};
            // One just like a piece of the band above lengthens it.
            const auto above = std::ranges::find_if(open, [&](std::size_t index) {
                const InkPiece& candidate = pieces[index];
                return candidate.opaque == piece.opaque && candidate.rect.x == piece.rect.x &&
                       candidate.rect.width == piece.rect.width;
            });
            if (above != open.end()) {
                pieces[*above].rect.height += piece.rect.height;
                reaching.push_back(*above);
            } else {
                reaching.push_back(pieces.size());
                pieces.push_back(piece);
            }
        }
        open = std::move(reaching);
    }
    return pieces;
}

}  // namespace engine
