/*
 * Converts between window pixels, design points and node coordinates. The scale comes from the
 * current window size at each call, and offsets, cameras and snapping all build on it, so
 * positions worked out for one window size do not hold for another.
 */
#include "core/Layout.h"

#include "engine/Director.h"

namespace vemo {
namespace {

float scaleFor(Size size) {
    // 1280 by 720 fits 1.125 times and gives 1; 800 by 480 gives 0.75. Below 240 by 160 the result
    // is 0, which the divisions in this file cannot take.
    return std::floor(std::min(size.width / kDesignSize.width, size.height / kDesignSize.height) * 4) / 4;
}

// Leaves out the root, which is the scene.
float scaleOnScreen(const Node* node) {
    float scale = 1;
    for (; node->parent(); node = node->parent()) scale *= node->scale();
    return scale;
}

// By how much the anchor misses the corner of an art pixel, in design points.
float anchorSlack(float anchor, float size) {
    // An anchor of 0.5 on 7 art pixels lies at 3.5, half a pixel off, which is 2 design points.
    return kArtScale * (anchor * size - std::floor(anchor * size));
}

}  // namespace

float QB_GetScale(int width, int height) {
    return scaleFor({static_cast<float>(width), static_cast<float>(height)});
}

float GetOptimalScale() {
    return scaleFor(director().winSize());
}

Size ScreenSize(bool withScale) {
    return director().winSize() / (withScale ? GetOptimalScale() : 1);
}

Point GetOffsetXY(float scale) {
    // A 1280 by 720 window at scale 1 has its centre at (640, 360), which gives an offset of (160,
    // 40).
    const Size half = director().winSize() / 2 / (scale == 0 ? GetOptimalScale() : scale);
    return Point{half.width, half.height} - kDesignCenter;
}

Point AddOffset(Point point) {
    return point + GetOffsetXY();
}

Point LSFix(Point position, const Node* node) {
    float scale = GetOptimalScale();
    // From scale 1 up, dropping the fraction at the end is enough. At 0.75, x = 101 falls on pixel
    // 75.75, is taken down to 75 and comes back as 100.
    if (scale < 1) {
        Point slack;
        if (node) {
            scale = scaleOnScreen(node);
            slack = {anchorSlack(node->anchor().x, node->contentSize().width),
                     anchorSlack(node->anchor().y, node->contentSize().height)};
        }
        // A node that has shrunk to nothing has no pixels to snap to.
        if (scale != 0)
            position = Point{std::floor(position.x * scale), std::floor(position.y * scale)} / scale + slack;
    }
    return {std::trunc(position.x), std::trunc(position.y)};
}

Point LSFix(float x, float y, const Node* node) {
    return LSFix({x, y}, node);
}

Point TranslateLocFix(Point location, const Node* node, bool noCamera, float scale) {
    // Touches count y from the top and nodes from the bottom: in a window 720 high, 100 becomes
    // 620.
    const Point upright{location.x, director().winSize().height - location.y};
    const Point scaled = upright / (scale == 0 ? node->scale() : scale);
    return noCamera ? scaled : scaled + node->camera();
}

void SetCameraCenter(Node* node, float x, float y) {
    const Size screen = ScreenSize(true);
    // The camera is the design point at the lower left corner of the screen: centring (480, 320)
    // on 1280 by 720 points gives (-160, -40).
    node->setCamera({std::floor(x - screen.width / 2), std::floor(y - screen.height / 2)});
}

void SetCameraCenter(Node* node, Point center) {
    SetCameraCenter(node, center.x, center.y);
}

Point rotatePoint(Point point, float degrees) {
    if (degrees == 0) return point;
    const float cosine = std::cos(toRadians(degrees));
    const float sine = std::sin(toRadians(degrees));
    // Turning (0, 1) by 90 degrees gives (1, 0), from up to right.
    return {cosine * point.x + sine * point.y, -sine * point.x + cosine * point.y};
}

float GetRotationBetweenPoints(Point a, Point b) {
    // x comes before y here, which puts 0 degrees at straight up; a point directly to the right of
    // b gives 90.
    return toDegrees(std::atan2(a.x - b.x, a.y - b.y));
}

}  // namespace vemo
