// MorphShape: its making, and the morphing of its outline and bodies.

#include "objects/MorphShape.h"

#include <algorithm>

#include "core/TumbleVemo.h"
#include "objects/Bodies.h"

namespace vemo {
namespace {

constexpr float kDefaultMorphTime = 0.25f;

// What no file may exceed.
constexpr std::size_t kMostCorners = 512;
constexpr float kFarthestCorner = toMetres(Image::kMaxSide * kArtScale);
constexpr float kMostCanvasPixels = 2048 * 2048;

constexpr Material kEdge{.friction = 100, .restitution = 0.7f, .density = 1, .mask = kMaskShapeEdge};
// For a corner of 1 kg.
constexpr Spring kCornerSpring{
    .maxForce = 1000 * kWeightOfAKilogram, .frequencyHz = 6, .dampingRatio = 0.25f};

}  // namespace

MorphShape::MorphShape(LevelLayer& level)
    : MorphClock(kDefaultMorphTime), level_(level), useCache_(TumbleVemo::SharedVemo()->cachedMorphShapes) {}

bool MorphShape::build(const std::function<bool()>& fits) {
    if (shapename.empty()) return false;
    loadshape();
    UpdateSpriteSize();
    if (!canBeBuiltAt({1, 1})) {
        if (!restOutline_.empty()) return false;
        // Its outline file is missing or empty. The shape stays, so that the editor shows it and saves it
        // back; it has nothing to draw, and a canvas that cannot be made, one without a size above all,
        // shrinks to a single pixel, which play leaves clear.
        canvasSize = {1, 1};
        spriteAnchor_ = canvasOrigin_;
    }
    if (fits && !fits()) return false;

    currentOutline = restOutlineFile_;
    CreateCache();
    CreateShapeSprites();
    updateshape_1();
    return true;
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

}  // namespace vemo
