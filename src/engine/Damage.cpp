#include "engine/Damage.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Past this many, joining them and cutting quads to them costs more than drawing everything.
constexpr std::size_t kMostBoxes = 1024;

bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.maxX() && b.x < a.maxX() && a.y < b.maxY() && b.y < a.maxY();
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
    if (box.width <= 0 || box.height <= 0) return;
    boxes_.push_back(box);
    joined_ = false;
    if (boxes_.size() > kMostBoxes) addAll();
}

const std::vector<Rect>& Damage::boxes() {
    if (all_) {
        boxes_ = {bounds_};
    } else if (!joined_) {
        join();
    }
    return boxes_;
}

double Damage::share() {
    const double whole = static_cast<double>(bounds_.width) * bounds_.height;
    if (all_ || whole <= 0) return 1;
    double area = 0;
    for (const Rect& box : boxes()) area += static_cast<double>(box.width) * box.height;
    return area / whole;
}

// A box that grows may come to overlap one already passed, so the boxes are gone through until none joins.
void Damage::join() {
    joined_ = true;
    for (bool joining = true; joining;) {
        joining = false;
        for (std::size_t i = 0; i < boxes_.size(); ++i) {
            for (std::size_t j = i + 1; j < boxes_.size();) {
                if (!overlap(boxes_[i], boxes_[j])) {
                    ++j;
                    continue;
                }
                boxes_[i] = boxes_[i].around(boxes_[j]);
                boxes_[j] = boxes_.back();
                boxes_.pop_back();
                joining = true;
            }
        }
    }
}

}  // namespace engine
