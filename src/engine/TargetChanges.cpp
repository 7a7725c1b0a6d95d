/*
 * Finds which parts of a drawn-into texture differ between two of its drawings. between() looks up
 * or creates the target's entry through keep(), reads the pixels back if that drawing has not been
 * read yet, and compares them with the previous reading. The boxes stay in the entry, so asking
 * again about the same pair costs no reading. endFrame() must run once a frame, since it renews
 * the reading allowance and ages the entries.
 */
#include "engine/TargetChanges.h"

#include <algorithm>
#include <numeric>

namespace engine {
namespace {

// A larger target costs more to read than drawing its quads again would.
constexpr std::size_t kMostTexels = 512 * 512;
// Enough for four targets of 512 by 512 a frame; the limit below holds sixteen of them.
constexpr std::size_t kMostTexelsReadAFrame = 1024 * 1024;
constexpr std::size_t kMostTexelsKept = 4 * 1024 * 1024;
// Frames after which a target not asked about is forgotten: one that keeps still is not asked.
constexpr std::size_t kForgetAfter = 120;

// The rows of a box, and the columns between two differing ones that a box spans rather than splitting.
constexpr int kBandRows = 4;
// Differing columns 3 and 7 share a box, while 3 and 8 get one each.
constexpr int kLeastGap = 4;

std::size_t texelsOf(const Texture& target) {
    const Size size = target.size();
    return static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height);
}

}  // namespace

// Both images must have the same size, as the loops take their bounds from the second alone.
std::vector<Rect> differingBoxes(const Image& before, const Image& after) {
    std::vector<Rect> boxes;
    const int width = after.width;
    std::vector<char> differs(static_cast<std::size_t>(width));
    for (int bottom = 0; bottom < after.height; bottom += kBandRows) {
        // The last band may be lower: a height of 10 gives bands of 4, 4 and 2 rows.
        const int rows = std::min(kBandRows, after.height - bottom);
        std::ranges::fill(differs, 0);
        for (int y = bottom; y < bottom + rows; ++y) {
            for (int x = 0; x < width; ++x) {
                if (before.at(x, y) != after.at(x, y)) differs[x] = 1;
            }
        }
        for (int x = 0; x < width;) {
            if (!differs[x]) {
                ++x;
                continue;
            }
            int end = x + 1;  // past the last differing column of the box
            // Each differing column found moves end, and with it the limit of this search.
            for (int next = end; next < width && next < end + kLeastGap; ++next) {
                if (differs[next]) end = next + 1;
            }
            boxes.push_back({static_cast<float>(x), static_cast<float>(bottom), static_cast<float>(end - x),
                             static_cast<float>(rows)});
            x = end;
        }
    }
    return boxes;
}

const std::vector<Rect>* TargetChanges::between(Texture& target, unsigned before, unsigned now) {
    Kept* kept = keep(target);
    if (!kept) return nullptr;
    kept->lastAsked = frame_;
    // A new entry says drawing 0, which may equal the number asked for, so empty pixels mark it as
    // unread.
    if (kept->drawing != now || kept->pixels.pixels.empty()) {
        if (readThisFrame_ + texelsOf(target) > kMostTexelsReadAFrame) return nullptr;
        readThisFrame_ += texelsOf(target);
        Image pixels = painter_.readPixels(&target, target.size());
        // Settled before the new pixels and number overwrite the old ones.
        const bool comparable = !kept->pixels.pixels.empty() && kept->drawing == before;
        kept->changedFrom = comparable ? std::optional(before) : std::nullopt;
        kept->changed = comparable ? differingBoxes(kept->pixels, pixels) : std::vector<Rect>();
        const Size size = target.size();
        for (Rect& box : kept->changed)
            box = {box.x / size.width, box.y / size.height, box.width / size.width, box.height / size.height};
        kept->pixels = std::move(pixels);
        kept->drawing = now;
    }
    // An empty list means that nothing differs, unlike null.
    return kept->changedFrom == before ? &kept->changed : nullptr;
}

// The pointer goes into a vector, so it holds only until entries are added or erased.
TargetChanges::Kept* TargetChanges::keep(Texture& target) {
    const auto found = std::ranges::find_if(kept_, [&](const Kept& kept) { return kept.target == &target; });
    if (found != kept_.end()) return &*found;
    if (texelsOf(target) > kMostTexels || keptTexels() + texelsOf(target) > kMostTexelsKept) return nullptr;
    kept_.push_back({&target, 0, {}, std::nullopt, {}, frame_});
    return &kept_.back();
}

std::size_t TargetChanges::keptTexels() const {
    return std::accumulate(kept_.begin(), kept_.end(), std::size_t{0},
                           [](std::size_t sum, const Kept& kept) { return sum + texelsOf(*kept.target); });
}

void TargetChanges::endFrame() {
    ++frame_;
    readThisFrame_ = 0;
    // A target last asked about in frame 10 goes when the count reaches 131, making room under the
    // limit on kept texels.
    std::erase_if(kept_, [&](const Kept& kept) { return frame_ - kept.lastAsked > kForgetAfter; });
}

}  // namespace engine
