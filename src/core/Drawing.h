#pragma once

#include <span>

#include "core/Layout.h"
#include "engine/Renderer.h"

namespace vemo {

inline constexpr std::string_view kFontPlain = "font-04b03_8px.fnt";
inline constexpr std::string_view kFontBold = "font-04b03_8px_bold.fnt";
inline constexpr std::string_view kFontHeadline = "font-silkscreen_8px_bold.fnt";

// Shows the sprite's art at its design size, with hard pixels.
template <class Picture>
Picture* scaledAsArt(Picture* sprite) {
    sprite->setSmooth(false);
    sprite->setScale(kArtScale);
    return sprite;
}

// Turns a copy of a picture into its shadow.
inline void tintAsShadow(Sprite* sprite) {
    sprite->setColor({0, 10, 38});
    sprite->setOpacity(64);
}

// Both are autoreleased and filtered nearest-neighbour.
Label* CreateLabel(std::string text, std::string_view font, Point position, float scale = kArtScale,
                   Point anchor = {0.5f, 0.5f});
Sprite* CreateSprite_FrameName(std::string_view frameName, Point position = {}, float scale = kArtScale,
                               Point anchor = {0.5f, 0.5f});

// Adds a batch for the sprites of a sheet, whose frames it loads. They fade with a fading parent.
// With `world` the name is a world's, not a sheet's.
SpriteBatch* addSheetBatch(Node* parent, std::string_view sheet, int z = 0, bool world = false);

// For any list of pointers or references to nodes.
void SetVectorNodesOpacity(const auto& nodes, float opacity) {
    for (Node* node : nodes) node->setOpacity(static_cast<std::uint8_t>(static_cast<int>(opacity)));
}

// With `fill` the points are triangles, three each; otherwise the corners of an outline.
void FillPoly(std::span<const Point> points, bool closed, bool fill, const Pen& pen = {});
void FillPolyWithTexture(std::span<const Point> points, Texture* texture, std::span<const Point> coordinates);

}  // namespace vemo
