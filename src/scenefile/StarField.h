#pragma once

#include <optional>
#include <span>

#include "scenefile/SceneNode.h"

namespace vemo {

// Scatters the distant stars of the orbit world, the same way every time. Its sheet must be loaded.
void addStarField(Node* parent, SceneNodeList& nodes);

// A random place for a star of the night sky: anywhere on the largest screen whose design area starts at
// `skyBottom`, but clear of the lettering and of the other stars. Absent when the sky is full.
std::optional<Point> placeStar(float skyBottom, std::span<const Rect> lettering,
                               std::span<const Point> others);

}  // namespace vemo
