#include "engine/Damage.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Past this many, cutting quads to them costs more than drawing everything.
constexpr std::size_t kMostBoxes = 1024;
// A box may be cut, and its parts joined with others, over and over; past this many steps of that for one
// box, everything is taken to have changed.
constexpr int kMostSteps = 8 * static_cast<int>(kMostBoxes);
// Two boxes that overlap are joined if the box around both holds at most this many pixels that neither
// does, or this share of what they hold: a box of its own costs about as much as that many pixels, and the
// share is large because a window's renderer shares the pixels among its threads, while the draw calls of
// each box are made one after another in the game's.
constexpr float kMostJoinedWaste = 2048;
constexpr float kMostJoinedWasteShare = 0.3f;

bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.maxX() && b.x < a.maxX() && a.y < b.maxY() && b.y < a.maxY();
}

float areaOf(const Rect& box) {
    return box.width * box.height;
}

bool worthJoining(const Rect& a, const Rect& b) {
    const float both = areaOf(a) + areaOf(b) - areaOf(a.overlap(b));
    const float waste = areaOf(a.around(b)) - both;
    return waste <= kMostJoinedWaste || waste <= kMostJoinedWasteShare * both;
}

// The parts of the box outside the other, which it overlaps: what lies below and above it, and to either
// side between those.
void addPartsBeyond(const Rect& box, const Rect& other, std::vector<Rect>& into) {
    if (other.y > box.y) into.push_back({box.x, box.y, box.width, other.y - box.y});
    if (other.maxY() < box.maxY())
        into.push_back({box.x, other.maxY(), box.width, box.maxY() - other.maxY()});
    const float bottom = std::max(box.y, other.y);
    const float height = std::min(box.maxY(), other.maxY()) - bottom;
    if (other.x > box.x) into.push_back({box.x, bottom, other.x - box.x, height});
    if (other.maxX() < box.maxX()) into.push_back({other.maxX(), bottom, box.maxX() - other.maxX(), height});
}

}  // namespace

Rect Damage::widened(const Rect& area) const {
    const float left = std::floor(area.x);
    const float bottom = std::floor(area.y);
    return Rect{left, bottom, std::ceil(area.maxX()) - left, std::ceil(area.maxY()) - bottom}.overlap(
        bounds_);
}

void Damage::add(const Rect& area) {
    if (all_) return;
    const Rect box = widened(area);
    if (box.width > 0 && box.height > 0) keep(box);
}

// Each box waiting is joined with the first box that it overlaps, or cut to its parts beyond it; a joined
// box waits again, as it may now overlap others.
void Damage::keep(const Rect& box) {
    std::vector<Rect> waiting{box};
    for (int steps = 0; !waiting.empty() && !all_; ++steps) {
        if (steps == kMostSteps) {
            addAll();
            break;
        }
        const Rect next = waiting.back();
        waiting.pop_back();
        const auto overlapped =
            std::ranges::find_if(boxes_, [&](const Rect& kept) { return overlap(kept, next); });
        if (overlapped == boxes_.end()) {
            boxes_.push_back(next);
        } else if (overlapped->contains(next)) {
            continue;
        } else if (worthJoining(*overlapped, next)) {
            waiting.push_back(overlapped->around(next));
            *overlapped = boxes_.back();
            boxes_.pop_back();
        } else {
            addPartsBeyond(next, *overlapped, waiting);
        }
        if (boxes_.size() + waiting.size() > kMostBoxes) addAll();
    }
}

const std::vector<Rect>& Damage::boxes() {
    if (all_) boxes_ = {bounds_};
    return boxes_;
}

double Damage::share() {
    const double whole = static_cast<double>(bounds_.width) * bounds_.height;
    if (all_ || whole <= 0) return 1;
    double area = 0;
    for (const Rect& box : boxes()) area += static_cast<double>(box.width) * box.height;
    return area / whole;
}

}  // namespace engine
