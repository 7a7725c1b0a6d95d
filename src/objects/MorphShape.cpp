#include "objects/MorphShape.h"

#include <algorithm>

#include "core/Drawing.h"
#include "core/LineReader.h"
#include "core/TumbleVemo.h"
#include "objects/Bodies.h"
#include "objects/Canvas.h"
#include "objects/Triangulate.h"

namespace vemo {
namespace {

constexpr float kDefaultMorphTime = 0.25f;
constexpr float kDefaultWidth = 500;

// What no file may exceed.
constexpr std::size_t kMostCorners = 512;
constexpr float kFarthestCorner = toMetres(Image::kMaxSide * kArtScale);
constexpr float kMostCanvasPixels = 2048 * 2048;
constexpr float kMostCachePixels = 4 * kMostCanvasPixels;
constexpr float kMostCacheSteps = 600;

constexpr Material kEdge{.friction = 100, .restitution = 0.7f, .density = 1, .mask = kMaskShapeEdge};
// For a corner of 1 kg.
constexpr Spring kCornerSpring{
    .maxForce = 1000 * kWeightOfAKilogram, .frequencyHz = 6, .dampingRatio = 0.25f};

constexpr int kShadowZ = 4;
constexpr int kShapeZ = 5;
constexpr Color kEditorCanvasColor{255, 0, 0, 64};

std::uint8_t toByte(float fraction) {
    return static_cast<std::uint8_t>(std::ceil(std::clamp(fraction, 0.0f, 1.0f) * 255));
}

// Corners that only one outline has stay where they are.
void fillUp(MorphShape::Outline& outline, const MorphShape::Outline& other) {
    for (std::size_t i = outline.size(); i < other.size(); ++i) outline.push_back(other[i]);
}

}  // namespace

MorphShape::MorphShape(LevelLayer& level)
    : MorphClock(kDefaultMorphTime), level_(level), useCache_(TumbleVemo::SharedVemo()->cachedMorphShapes) {}

bool MorphShape::build() {
    if (shapename.empty()) return false;
    loadshape();
    UpdateSpriteSize();
    if (!canBeBuiltAt({1, 1})) return false;

    currentOutline = restOutlineFile_;
    CreateCache();
    CreateShapeSprites();
    updateshape_1();
    return true;
}

// The outline file.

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
    fillUp(start, end);
    fillUp(end, start);
    makeWorkingOutlines();
}

void MorphShape::setFileSize(Size box) {
    fileSize_ = box;
    if (size != Size{} || box.width == 0) return;
    size = box * (kDefaultWidth / box.width);
    anchorpoint = {size.width / 2, size.height / 2};
}

b2Vec2 MorphShape::placeCorner(Point corner) const {
    if (mirrorshape) corner.x = fileSize_.width - corner.x;
    if (size.width != 0 && fileSize_.width != 0) {
        float scaleX = size.width / fileSize_.width;
        float scaleY = fileSize_.height != 0 ? size.height / fileSize_.height : scaleX;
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
    rotation = 0;
}

// Written so that a NaN fails each test.
bool MorphShape::canBeBuiltAt(Point scale) const {
    const Size canvas = canvasAround({size.width * scale.x, size.height * scale.y});
    const float stretch = std::max(scale.x, scale.y);
    const auto fitsTexture = [](float side) { return side >= 1 && side <= Image::kMaxSide; };
    const auto isNear = [stretch](b2Vec2 corner) { return corner.Length() * stretch <= kFarthestCorner; };
    return fitsTexture(canvas.width) && fitsTexture(canvas.height) &&
           canvas.width * canvas.height <= kMostCanvasPixels && restOutline_.size() <= kMostCorners &&
           std::ranges::all_of(restOutline_, isNear) && std::ranges::all_of(activeOutline_, isNear);
}

Size MorphShape::_fixSize() const {
    if (activeOutlineFile_.empty()) return {};
    const auto [left, right] = std::ranges::minmax(activeOutlineFile_, {}, &b2Vec2::x);
    const auto [bottom, top] = std::ranges::minmax(activeOutlineFile_, {}, &b2Vec2::y);
    return {toPoints(right.x - left.x), toPoints(top.y - bottom.y)};
}

// The bodies.

void MorphShape::createCornerBodies(b2Body* ground) {
    for (std::size_t i = 0; i < currentOutline.size(); ++i) {
        b2Body* corner =
            createBody(*level_.physicsWorld, b2_dynamicBody, toMetres(position) + currentOutline[i]);
        b2EdgeShape edge;
        edge.SetTwoSided({0, 0}, edgeFrom(i));
        edgeFixtures.push_back(addFixture(corner, edge, kEdge));
        ensureMass(corner);
        vertexJoints.push_back(createMouseJoint(ground, corner, corner->GetPosition(), kCornerSpring));
    }
}

void MorphShape::step(float dt) {
    const MorphDirection direction = level_.morphDirection;
    // The editor's handles may change any value at any time.
    const bool restless = level_.editMode || rotatesec != 0;
    if (!restless && !canMorph(direction) && !(pendingUpdate_ && onScreen)) return;

    morphTowards(direction, *this, dt);
    spin += rotatesec * dt;
    outlineDirty_ |= restless;
    updateshape_1();
    updateshape_2();
}

void MorphShape::morphIncrease(float dt) {
    MorphClock::morphIncrease(dt);
    morphUpdate();
}

void MorphShape::morphDecrease(float dt) {
    MorphClock::morphDecrease(dt);
    morphUpdate();
}

void MorphShape::morphUpdate() {
    if (std::exchange(lastFraction_, morphFraction) == morphFraction) return;
    if (morph || rotatemorph != 0 || scalemorph != 1) outlineDirty_ = true;
}

void MorphShape::updateshape_1() {
    if (!onScreen) {
        pendingUpdate_ = true;
        return;
    }
    if (!pendingUpdate_ && !outlineDirty_) return;

    const float angle = rotatemorph * morphFraction + rotation + spin;
    for (std::size_t i = 0; i < restOutline_.size(); ++i) {
        const b2Vec2 corner = cornerNow(i, angle);
        if (!forceAllVertices_ && corner == currentOutline[i]) continue;
        currentOutline[i] = corner;
        if (i < vertexJoints.size()) vertexJoints[i]->SetTarget(toMetres(position) + corner);
    }
    pendingUpdate_ = outlineDirty_ = forceAllVertices_ = false;
}

b2Vec2 MorphShape::cornerNow(std::size_t index, float angle) const {
    b2Vec2 corner = restOutline_[index];
    if (morph) corner -= morphFraction * (corner - activeOutline_[index]);
    corner = ((scalemorph - 1) * morphFraction + 1) * rotatePoint(corner, angle);
    return {corner.x * editScaleX, corner.y * editScaleY};
}

void MorphShape::updateshape_2() {
    if (!onScreen) return;
    for (std::size_t i = 0; i < edgeFixtures.size(); ++i) UpdateVertex(i);
}

b2Vec2 MorphShape::edgeFrom(std::size_t index) const {
    return currentOutline[(index + 1) % currentOutline.size()] - currentOutline[index];
}

void MorphShape::UpdateVertex(std::size_t index) {
    auto* edge = static_cast<b2EdgeShape*>(edgeFixtures[index]->GetShape());
    const b2Vec2 end = edgeFrom(index);
    if (edge->m_vertex2 == end) return;
    edge->m_vertex2 = end;
    // A sleeping body keeps its old broad-phase box, and the ball would pass through the new edge.
    edgeFixtures[index]->GetBody()->SetAwake(true);
}

void MorphShape::SetPosition(Point point) {
    position = point;
    forceAllVertices_ = outlineDirty_ = true;
    shapeSprite->setPosition(point);
    shadowSprite->setPosition(point + shadow * kArtScale);
}

// The picture.

// These two take design points and give canvas pixels.
Size MorphShape::growthOf(Size box) const {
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
    canvasOrigin_ = anchorpoint / kArtScale +
                    Point{renderoffset.left + growth.width / 2, renderoffset.bottom + growth.height / 2};
}

void MorphShape::CreateCache() {
    if (!useCache_ || rotatesec != 0) return;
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
    sprite->setAnchor({canvasOrigin_.x / canvasSize.width, canvasOrigin_.y / canvasSize.height});
    sprite->setColor({toByte(tint.r), toByte(tint.g), toByte(tint.b)});
    sprite->setOpacity(toByte(tint.a));
    level_.addChild(sprite, z);
    return sprite;
}

void MorphShape::visit() {
    CheckIfInsideScreen();
    if (!onScreen) return;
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
    const auto index =
        static_cast<std::size_t>(static_cast<float>(cacheFrames.size() - 1) * morphFraction + 0.5f);
    for (Sprite* sprite : {shapeSprite, shadowSprite}) sprite->setTexture(cacheFrames[index]->texture());
}

Point MorphShape::canvasPoint(std::size_t index) const {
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
