/*
 * Creates labels, sprites and sheet batches with the game's usual look, and passes polygons on to
 * the renderer. Labels and sprites go through placedCrisply, which turns smoothing off so that
 * enlarged pixel art keeps hard edges.
 */
#include "core/Drawing.h"

#include "core/Assets.h"

namespace vemo {
namespace {

// Returns the type it was given, so a Label stays a Label for the caller.
template <class Picture>
Picture* placedCrisply(Picture* picture, Point position, float scale, Point anchor) {
    picture->setSmooth(false);
    picture->setScale(scale);
    picture->setAnchor(anchor);
    picture->setPosition(position);
    return picture;
}

}  // namespace

Label* CreateLabel(std::string text, std::string_view font, Point position, float scale, Point anchor) {
    return placedCrisply(make<Label>(std::move(text), font), position, scale, anchor);
}

Sprite* CreateSprite_FrameName(std::string_view frameName, Point position, float scale, Point anchor) {
    return placedCrisply(Sprite::withFrame(frameName), position, scale, anchor);
}

SpriteBatch* addSheetBatch(Node* parent, std::string_view sheet, int z, bool world) {
    // Loads the frames along with the batch, so that sprites can be made by frame name as soon as
    // this returns.
    QB_addSpriteFramesWithFile(sheet, world);
    SpriteBatch* batch = SpriteBatch::withFile(QB_GetBatchNodeFile(sheet, world));
    batch->setSmooth(false);
    batch->setTag(TagFadeChildren);
    parent->addChild(batch, z);
    return batch;
}

void FillPoly(std::span<const Point> points, bool closed, bool fill, const Pen& pen) {
    // `closed` matters for outlines only; filled triangles ignore it.
    fill ? renderer().fillTriangles(points, pen) : renderer().drawPolygon(points, closed, pen);
}

void FillPolyWithTexture(std::span<const Point> points, Texture* texture,
                         std::span<const Point> coordinates) {
    renderer().fillTriangles(points, texture, coordinates);
}

}  // namespace vemo
