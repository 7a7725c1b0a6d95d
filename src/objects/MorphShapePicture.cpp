// MorphShape: its canvas, and the two sprites that show it.

#include <algorithm>

#include "core/Drawing.h"
#include "objects/Canvas.h"
#include "objects/MorphShape.h"
#include "objects/Triangulate.h"

namespace vemo {
namespace {

constexpr float kMostCachePixels = 4096 * 4096;
constexpr float kMostCacheSteps = 600;

constexpr int kShadowZ = 4;
constexpr int kShapeZ = 5;
constexpr Color kEditorCanvasColor{255, 0, 0, 64};

// Rounding up keeps a tiny part from vanishing: 0.001 gives 1, and 0.25 gives 63.75 and so 64.
std::uint8_t toByte(float fraction) {
    return static_cast<std::uint8_t>(std::ceil(std::clamp(fraction, 0.0f, 1.0f) * 255));
}

}  // namespace

// These two take design points and give canvas pixels.
Size MorphShape::growthOf(Size box) const {
    // A shape that shrinks when active needs no extra room. With scalemorph at 1.5 the canvas
    // gains half the box's size.
    return box / kArtScale * std::max(scalemorph - 1, 0.0f);
}

Size MorphShape::canvasAround(Size box) const {
    const Size pixels = box / kArtScale;
    const Size growth = growthOf(box);
    return {std::ceil(pixels.width + renderoffset.left + renderoffset.right + growth.width),
            std::ceil(pixels.height + renderoffset.bottom + renderoffset.top + growth.height)};
}

void MorphShape::UpdateSpriteSize() {
    const Size growth = growthOf(size);
    canvasSize = canvasAround(size);
    // Half of the growth lies before the box and half after it, so the origin moves by the left
    // and bottom halves.
    canvasOrigin_ = anchorpoint / kArtScale +
                    Point{renderoffset.left + growth.width / 2, renderoffset.bottom + growth.height / 2};
    spriteAnchor_ = {canvasOrigin_.x / canvasSize.width, canvasOrigin_.y / canvasSize.height};
}

// Draws the morph ahead by stepping morphFraction through updateshape_1(), as play would. This
// works while the outline depends on nothing but that fraction, which a steady spin would break.
void MorphShape::CreateCache() {
    if (!useCache_ || rotatesec != 0) return;
    // At least one step gives even a morph without duration two frames, at rest and active. The
    // limit below counts steps + 1 frames: at 1000 x 1000 pixels, 16 frames fit and 17 do not.
    const float steps = std::clamp(std::trunc(morphtime / kFrameTime), 1.0f, kMostCacheSteps);
    // A morph that would fill the memory is drawn as it happens.
    if ((steps + 1) * canvasSize.width * canvasSize.height > kMostCachePixels) return;

    for (int i = 0; i <= static_cast<int>(steps); ++i) {
        morphFraction = static_cast<float>(i) / steps;
        outlineDirty_ = true;
        updateshape_1();
        GenerateTriangles();
        cacheFrames.push_back(makeRenderTexture(canvasSize));
        cacheFrames.back()->redraw([this] { DrawShape(); });
    }
    morphFraction = 0;
    // build() calls updateshape_1() afterwards, and this flag makes it bring the outline back from
    // active to rest.
    outlineDirty_ = true;
}

void MorphShape::CreateShapeSprites() {
    canvas_ = cacheFrames.empty() ? makeRenderTexture(canvasSize) : cacheFrames.front();
    shapeSprite = addSprite(canvas_->texture(), color, kShapeZ);
    shadowSprite = addSprite(canvas_->texture(), shadowcolor, kShadowZ);
    shadowSprite->setVisible(shadow != Point{});
    SetPosition(position);
}

Sprite* MorphShape::addSprite(Texture* picture, ShapeColor tint, int z) const {
    Sprite* sprite = makeCanvasSprite(picture);
    sprite->setAnchor(spriteAnchor_);
    sprite->setColor({toByte(tint.r), toByte(tint.g), toByte(tint.b)});
    sprite->setOpacity(toByte(tint.a));
    level_.addChild(sprite, z);
    return sprite;
}

void MorphShape::visit() {
    CheckIfInsideScreen();
    if (!onScreen) return;
    // Without a cache, isEnabled() is asked before GenerateTriangles(), which stores the new
    // points; the other way round, a change would be used up without being drawn.
    if (!cacheFrames.empty()) {
        showCacheFrame();
    } else if (renderer().isEnabled() && GenerateTriangles()) {
        canvas_->redraw([this] {
            if (level_.editMode) {
                renderer().fillRect({0, 0, canvasSize.width, canvasSize.height},
                                    {kEditorCanvasColor, Blend::Replace});
            }
            DrawShape();
        });
    }
}

void MorphShape::CheckIfInsideScreen() {
    const Size screen = ScreenSize(true);
    const Point corner = level_.cameraCenter - Point{screen.width, screen.height} / 2;
    // The editor may have zoomed out, and then shows more.
    onScreen =
        level_.editMode || canvasBounds().intersects({corner.x, corner.y, screen.width, screen.height});
}

void MorphShape::showCacheFrame() {
    // Rounds to the nearest frame: with 16 frames a fraction of 0.5 gives 7.5 and so index 8.
    const auto index =
        static_cast<std::size_t>(std::lround(static_cast<float>(cacheFrames.size() - 1) * morphFraction));
    if (std::exchange(shownFrame_, index) == index) return;
    for (Sprite* sprite : {shapeSprite, shadowSprite}) sprite->setTexture(cacheFrames[index]->texture());
}

Point MorphShape::canvasPoint(std::size_t index) const {
    // The computed outline serves before there are corner bodies and whenever caching is asked
    // for, so that picture does not wobble. Otherwise the real positions of the bodies count.
    if (useCache_ || vertexJoints.empty()) return canvasOrigin_ + toPoints(currentOutline[index]) / kArtScale;
    const Point corner = positionOf(vertexJoints[index]->GetBodyB());
    return snappedCorner(canvasOrigin_ + (corner - position) / kArtScale);
}

// Returns whether the picture has to be drawn anew.
bool MorphShape::GenerateTriangles() {
    bool changed = drawPoints_.empty();
    drawPoints_.resize(currentOutline.size());
    for (std::size_t i = 0; i < drawPoints_.size(); ++i) {
        const Point point = canvasPoint(i);
        // The exchange runs for each corner even once a change is known, so that drawPoints_ is
        // complete for the next comparison.
        changed |= std::exchange(drawPoints_[i], point) != point;
    }
    if (!changed) return false;
    triangles_.clear();
    Triangulate::Process(drawPoints_, triangles_);
    return true;
}

void MorphShape::DrawShape() const {
    FillPoly(triangles_, false, true);
}

}  // namespace vemo
