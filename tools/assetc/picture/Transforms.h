#pragma once

#include "assetc/picture/Picture.h"

namespace assetc {

Picture flippedX(const Picture& source);
Picture flippedY(const Picture& source);
Picture cropped(const Picture& source, const Box& box);
Picture resized(const Picture& source, int width, int height);

// Turned clockwise about its centre, on a picture just large enough to hold it.
Picture rotated(const Picture& source, double degrees);

// The same shape in one colour.
Picture silhouette(const Picture& source, Colour colour);

// Grown to a size by keeping corners `border` pixels wide and tiling the edges and the middle.
Picture nineSliced(const Picture& source, int width, int height, int border);

// Surrounded by one more pixel, a copy of the nearest edge pixel.
Picture extruded(const Picture& source);

}  // namespace assetc
