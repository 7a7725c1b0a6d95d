// MorphShape: from an outline file, which content/shapes/README.md describes, to the two outlines.

#include <algorithm>

#include "core/LineReader.h"
#include "objects/MorphShape.h"

namespace vemo {
namespace {

constexpr float kDefaultWidth = 500;  // design points

// Corners that only one outline has stay where they are.
void fillUp(MorphShape::Outline& outline, const MorphShape::Outline& other) {
    for (std::size_t i = outline.size(); i < other.size(); ++i) outline.push_back(other[i]);
}

}  // namespace

// Corners are converted as they are read, so the size and rotation lines must come before them in
// the file.
void MorphShape::loadshape() {
    Outline& start = invert ? activeOutlineFile_ : restOutlineFile_;
    Outline& end = invert ? restOutlineFile_ : activeOutlineFile_;

    LineReader reader = LineReader::fromAsset("shape-" + shapename + ".dat");
    while (std::optional<Line> line = reader.next()) {
        const std::string_view key = line->key();
        if (key == "rotation") {
            line->read(fileRotation_);
        } else if (Size box; key == "size" && line->read(box)) {
            setFileSize(box);
        } else if (Point corner; (key == "startshape" || key == "endshape") && line->read(corner)) {
            (key == "startshape" ? start : end).push_back(placeCorner(corner));
        }
    }
    // Both outlines need the same number of corners, because cornerNow() uses one index for both.
    // At most one of these calls adds anything.
    fillUp(start, end);
    fillUp(end, start);
    makeWorkingOutlines();
}

void MorphShape::setFileSize(Size box) {
    fileSize_ = box;
    // A size of 0 x 0 asks for the default. A file box of 250 x 100 then becomes 500 x 200, with
    // its anchor in the middle at (250, 100).
    if (size != Size{} || box.width == 0) return;
    size = box * (kDefaultWidth / box.width);
    anchorpoint = {size.width / 2, size.height / 2};
}

b2Vec2 MorphShape::placeCorner(Point corner) const {
    if (mirrorshape) corner.x = fileSize_.width - corner.x;
    if (size.width != 0 && fileSize_.width != 0) {
        float scaleX = size.width / fileSize_.width;
        float scaleY = fileSize_.height != 0 ? size.height / fileSize_.height : scaleX;
        // The smaller factor wins, so that the outline stays within the box: a 200 x 100 file at a
        // size of 400 x 300 gives 2 and 3, and both become 2.
        if (constrain) scaleX = scaleY = std::min(scaleX, scaleY);
        corner = {corner.x * scaleX, corner.y * scaleY};
    }
    return toMetres(rotatePoint(corner - anchorpoint, fileRotation_));
}

void MorphShape::makeWorkingOutlines() {
    restOutline_ = restOutlineFile_;
    activeOutline_ = activeOutlineFile_;
    // The editor goes on changing the rotation; in play it is applied once and for all.
    if (level_.editMode) return;
    for (Outline* outline : {&restOutline_, &activeOutline_}) {
        for (b2Vec2& corner : *outline) corner = rotatePoint(corner, rotation);
    }
    // updateshape_1() adds rotation to the angle of the corners, so keeping it would turn the
    // shape twice.
    rotation = 0;
}

Size MorphShape::_fixSize() const {
    // minmax needs at least one corner to work on.
    if (activeOutlineFile_.empty()) return {};
    const auto [left, right] = std::ranges::minmax(activeOutlineFile_, {}, &b2Vec2::x);
    const auto [bottom, top] = std::ranges::minmax(activeOutlineFile_, {}, &b2Vec2::y);
    return {toPoints(right.x - left.x), toPoints(top.y - bottom.y)};
}

}  // namespace vemo
