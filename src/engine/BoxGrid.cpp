/*
 * Sorts the boxes into a coarse grid, listing each box's index in every cell it reaches.
 */
#include "engine/BoxGrid.h"

namespace engine {

// The grid refers to the caller's vector, which must outlive it unchanged.
BoxGrid::BoxGrid(const std::vector<Rect>& boxes) : boxes_(boxes), seen_(boxes.size(), 0) {
    for (const Rect& box : boxes) bounds_ = bounds_.width > 0 ? bounds_.around(box) : box;
    columns_ = std::max(1, static_cast<int>(std::ceil(bounds_.width / kCell)));
    rows_ = std::max(1, static_cast<int>(std::ceil(bounds_.height / kCell)));
    cells_.resize(static_cast<std::size_t>(columns_) * rows_);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        forCells(boxes[i], [&](std::vector<std::size_t>& cell) { cell.push_back(i); });
    }
}

}  // namespace engine
