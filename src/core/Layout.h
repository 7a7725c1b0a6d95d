#pragma once

#include "core/Prelude.h"

namespace vemo {

// Every screen is laid out for this many design points, and scaled by GetOptimalScale().
inline constexpr Size kDesignSize{960, 640};
inline constexpr Point kDesignCenter{480, 320};

// Art is stored at a quarter of its design size.
inline constexpr float kArtScale = 4;

// How often the design size fits into a surface, taken down to a quarter step.
float QB_GetScale(int width, int height);
float GetOptimalScale();

// The window in design points, or with `withScale` false in pixels.
Size ScreenSize(bool withScale);

// The lower left corner of the centred design area, in design points. A scale of 0 is the optimal one.
Point GetOffsetXY(float scale = 0);
Point AddOffset(Point point);

// Snaps the position at which `node` is about to be placed to whole screen pixels.
Point LSFix(Point position, const Node* node = nullptr);
Point LSFix(float x, float y, const Node* node = nullptr);

// From a touch location to the node's coordinates. A scale of 0 is the node's own.
Point TranslateLocFix(Point location, const Node* node, bool noCamera = false, float scale = 0);

// Aims the node's camera so that the design point is at the centre of the screen.
void SetCameraCenter(Node* node, float x, float y);
void SetCameraCenter(Node* node, Point center);

// Makes a screen's layer show the design area in the middle of the window.
inline void fitToDesignArea(Node* layer) {
    layer->setAnchor({0, 0});
    layer->setScale(GetOptimalScale());
    SetCameraCenter(layer, kDesignCenter);
}

// Clockwise.
Point rotatePoint(Point point, float degrees);

// Counter-clockwise from the right.
inline Point onUnitCircle(float degrees) {
    return {std::cos(toRadians(degrees)), std::sin(toRadians(degrees))};
}

// The direction from b to a, in degrees clockwise from straight up.
float GetRotationBetweenPoints(Point a, Point b);

}  // namespace vemo
