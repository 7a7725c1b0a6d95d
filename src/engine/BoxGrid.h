#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

// Boxes of whole pixels that never overlap, found by where they lie: each cell of a coarse grid knows the
// boxes that reach it, so that a shape is held against only the few boxes near it.
class BoxGrid {
public:
    explicit BoxGrid(const std::vector<Rect>& boxes);

    // Whether the area reaches a box, and whether the boxes together hold it; with each box it reaches.
    template <typename Visit>
    std::pair<bool, bool> reach(const Rect& area, Visit&& visit) {
        ++stamp_;
        float held = 0;
        forCells(area, [&](const std::vector<std::size_t>& cell) {
            for (const std::size_t i : cell) {
                if (std::exchange(seen_[i], stamp_) == stamp_) continue;
                const Rect common = boxes_[i].overlap(area);
                if (common.width <= 0 || common.height <= 0) continue;
                held += common.width * common.height;
                visit(i);
            }
        });
        return {held > 0, held >= area.width * area.height};
    }

private:
    static constexpr float kCell = 64;

    template <typename Visit>
    void forCells(const Rect& area, Visit&& visit) {
        const auto cell = [](float at, float from, int count) {
            return std::clamp(static_cast<int>(std::floor((at - from) / kCell)), 0, count - 1);
        };
        const Rect common = area.overlap(bounds_);
        if (common.width <= 0 || common.height <= 0) return;
        const int left = cell(common.x, bounds_.x, columns_);
        const int right = cell(common.maxX() - 1, bounds_.x, columns_);
        const int bottom = cell(common.y, bounds_.y, rows_);
        const int top = cell(common.maxY() - 1, bounds_.y, rows_);
        for (int row = bottom; row <= top; ++row) {
            for (int column = left; column <= right; ++column) {
                visit(cells_[static_cast<std::size_t>(row) * columns_ + column]);
            }
        }
    }

    const std::vector<Rect>& boxes_;
    Rect bounds_;
    int columns_ = 1;
    int rows_ = 1;
    std::vector<std::vector<std::size_t>> cells_;
    std::vector<unsigned> seen_;
    unsigned stamp_ = 0;
};

}  // namespace engine
