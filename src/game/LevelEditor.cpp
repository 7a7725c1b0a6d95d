/*
 * Turns the touches of edit mode into changes to the level. pick() finds the Box2D body under the
 * finger and notes in held_ what it stands for, drag() then applies every hold that is noted, and
 * release() clears them all. A shape is edited through handle bodies, each with its kind and owner
 * in its box2dData, and the free functions here keep the shape's values and the places of its
 * handles in step. grabOffset_, taken once in pick(), keeps a body at the same distance from the
 * finger through the whole drag.
 */
#include "game/LevelEditor.h"

#include <algorithm>

#include "engine/Renderer.h"
#include "game/LevelObjects.h"
#include "game/SceneGameLayer.h"

namespace vemo {
namespace {

constexpr float kCornerSnap = 10;   // design points
constexpr float kAngleSnap = 5;     // degrees
constexpr float kSmallestSide = 8;  // design points of a resized shape

constexpr Point kOneScreen{kDesignSize.width, kDesignSize.height};

constexpr Pen kRedPen{{255, 0, 0}};
constexpr Pen kGreenPen{{0, 255, 0}};
constexpr Pen kBluePen{{0, 0, 255}};

b2Body* handleOf(MorphShape& shape, BodyKind kind) {
    return shape.editHandle(kind)->GetBody();
}

void put(b2Body* body, Point place) {
    body->SetTransform(toMetres(place), body->GetAngle());
}

// With a target of 100, 93 becomes 100, while 90 stays, being a full 10 away.
float snapped(float value, float target) {
    return std::abs(target - value) < kCornerSnap ? target : value;
}

// In the operations on a shape, `to` is where the finger wants the handle.

void moveShape(MorphShape& shape, Point to) {
    // The shift is worked out once, before any handle moves. All the handles take it, so they keep
    // their places around the shape.
    const Point shift = to - positionOf(handleOf(shape, BodyKind::ShapeBody));
    for (b2Fixture* handle : shape.editHandles) put(handle->GetBody(), positionOf(handle->GetBody()) + shift);
    shape.SetPosition(to);
}

// Returns the degrees by which the handle has gone round the shape.
float swingHandle(MorphShape& shape, BodyKind kind, Point to) {
    b2Body* handle = handleOf(shape, kind);
    // The old angle has to be read before put() moves the handle. The result is a plain difference
    // of two angles and may be off by a full turn, which wind() takes out.
    const float before = GetRotationBetweenPoints(positionOf(handle), shape.position);
    put(handle, to);
    return GetRotationBetweenPoints(to, shape.position) - before;
}

void turnHandle(MorphShape& shape, BodyKind kind, float degrees) {
    b2Body* handle = handleOf(shape, kind);
    put(handle, shape.position + rotatePoint(positionOf(handle) - shape.position, degrees));
}

// Winds a value up by as many turns as the finger makes. Returns whether it has snapped to 0.
bool wind(MorphShape& shape, BodyKind kind, float& degrees, Point to) {
    // The remainder brings a step into -180 to 180, so 358 across the seam of the circle counts as
    // -2. The sum itself is not limited and can pass 360 after several turns.
    degrees += std::remainder(swingHandle(shape, kind, to), 360.0f);
    if (std::abs(degrees) >= kAngleSnap) return false;
    // The handle goes back by what the value loses, so that the two agree: at 3 degrees it turns
    // back 3. A slow finger still gets away from 0, because the next step is measured from the
    // handle put back, and 6 degrees from there is past the snap.
    turnHandle(shape, kind, -std::exchange(degrees, 0));
    return true;
}

void rotateShape(MorphShape& shape, Point to) {
    const float change = swingHandle(shape, BodyKind::ShapeRotate, to);
    shape.rotation += change;
    // The other two handles turn by the same angle, so each keeps its angle to the shape and the
    // values they stand for need no change.
    turnHandle(shape, BodyKind::ShapeRotateMorph, change);
    turnHandle(shape, BodyKind::ShapeRotateSpeed, change);
}

// The handle stands for the top left corner of the shape's box. A shape that was too small or too large
// would be missing from the saved level, so it stops short of both.
void resizeShape(MorphShape& shape, Point to) {
    // The handle follows the finger even when the scale below is held back or refused.
    put(handleOf(shape, BodyKind::ShapeResize), to);
    const auto factor = [](float half, float side) {
        // `half` runs from the shape's middle to the finger, so twice that is the new side. For a
        // side of 100, a finger 30 away gives 0.6, and one 2 away or past the middle gives 0.08,
        // which is 8 points. A side already under 8 cannot shrink below its own size, and a side
        // of 0 keeps the factor 1.
        return side > 0 ? std::max(2 * half, std::min(side, kSmallestSide)) / side : 1;
    };
    Point scale{factor(shape.position.x - to.x, shape.size.width),
                factor(to.y - shape.position.y, shape.size.height)};
    // The smaller factor goes for both axes, so the proportions stay and neither side outgrows the
    // finger.
    if (shape.constrain) scale.x = scale.y = std::min(scale.x, scale.y);
    // A refused scale leaves the last accepted one in force.
    if (!shape.canBeBuiltAt(scale)) return;
    shape.editScaleX = scale.x;
    shape.editScaleY = scale.y;
}

void drawBox(Point from, Point to, const Pen& pen) {
    const Point corners[] = {from, {to.x, from.y}, to, {from.x, to.y}};
    renderer().drawPolygon(corners, true, pen);
}

}  // namespace

void LevelEditor::pick(const Touch& touch) {
    const b2Vec2 finger = toMetres(TranslateLocFix(touch.location, &level_));
    if (b2Fixture* fixture = fixtureAt(finger)) {
        grabOffset_ = fixture->GetBody()->GetPosition() - finger;
        select(fixture);
    } else {
        // The touch is kept as a place on the screen, which does not shift when the view moves. A
        // place in the level would change with the very drag that it measures.
        held_.cameraDragStart = level_.editorFocus;
        held_.cameraDragTouch = TranslateLocFix(touch.location, &level_, true);
    }
}

// Box2D lists the newest body first, and that wins among equals.
b2Fixture* LevelEditor::fixtureAt(b2Vec2 place) const {
    b2Fixture* best = nullptr;
    for (b2Body* body = level_.physicsWorld->GetBodyList(); body; body = body->GetNext()) {
        const box2dData* data = dataOf(body);
        // Bodies without data cannot be picked. The priority test comes before the costlier look
        // at the fixtures, and an equal priority does not displace an earlier find.
        if (!data || (best && data->pickPriority <= dataOf(best->GetBody())->pickPriority)) continue;
        for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            if (fixture->TestPoint(place)) best = fixture;
        }
    }
    return best;
}

void LevelEditor::select(b2Fixture* fixture) {
    // The data is used without a test because fixtureAt() passes over bodies that have none.
    const box2dData& data = *dataOf(fixture->GetBody());
    // This hold is apart from the switch, so one body can be dragged itself and also stand for an
    // operation on its shape.
    if (data.kind == BodyKind::Movable || data.movable) held_.draggedFixture = fixture;
    switch (data.kind) {
        case BodyKind::ShapeBody: held_.movedShape = data.owner; break;
        case BodyKind::ShapeRotate: held_.rotatedShape = data.owner; break;
        case BodyKind::ShapeRotateMorph: held_.rotateMorphShape = data.owner; break;
        case BodyKind::ShapeRotateSpeed: held_.rotateSecShape = data.owner; break;
        case BodyKind::ShapeResize: held_.resizedShape = data.owner; break;
        default: break;
    }
}

void LevelEditor::drag(const Touch& touch) {
    if (held_.cameraDragStart) {
        const Point pulled = TranslateLocFix(touch.location, &level_, true) - held_.cameraDragTouch;
        // The focus moves against the finger, so the level seems to follow it. It is reckoned from
        // the start of the drag each time, so no error adds up.
        level_.editorFocus = *held_.cameraDragStart - toMetres(pulled);
    }

    const Point finger = TranslateLocFix(touch.location, &level_);
    // dragBody() gets the bare finger, since it adds the grab offset itself after snapping. The
    // operations on shapes get `to`, which already has it.
    if (held_.draggedFixture) dragBody(held_.draggedFixture->GetBody(), finger);

    const Point to = finger + toPoints(grabOffset_);
    if (held_.movedShape) moveShape(*held_.movedShape, to);
    if (MorphShape* shape = held_.rotateMorphShape) {
        wind(*shape, BodyKind::ShapeRotateMorph, shape->rotatemorph, to);
    }
    if (MorphShape* shape = held_.rotateSecShape) {
        // When the value snaps to 0, spin is cleared along with it.
        if (wind(*shape, BodyKind::ShapeRotateSpeed, shape->rotatesec, to)) shape->spin = 0;
    }
    if (held_.rotatedShape) rotateShape(*held_.rotatedShape, to);
    if (held_.resizedShape) resizeShape(*held_.resizedShape, to);
}

void LevelEditor::dragBody(b2Body* body, Point finger) const {
    const box2dData& data = *dataOf(body);
    if (data.linkedBody) {
        const Point corner = positionOf(data.linkedBody) + kOneScreen;
        finger = {snapped(finger.x, corner.x), snapped(finger.y, corner.y)};
    }
    put(body, finger + toPoints(grabOffset_));
    // Called after the move, so the hook finds the body in its new place.
    if (data.movedHook) data.movedHook();
}

void LevelEditor::drawGuides() const {
    const Point origin = positionOf(level_.bottomLeftMarker->GetBody());
    drawBox(origin, positionOf(level_.topRightMarker->GetBody()), kBluePen);
    // One screen's size from the lower left marker, to compare with the blue box of the whole
    // level.
    drawBox(origin, origin + kOneScreen, kGreenPen);

    static constexpr std::pair<BodyKind, Pen> kSpokes[] = {
        {BodyKind::ShapeRotateSpeed, kRedPen},
        {BodyKind::ShapeRotateMorph, kBluePen},
        {BodyKind::ShapeRotate, kGreenPen},
    };
    // Each spoke needs its handle, so every shape in the list must have been given these three by
    // the time this draws.
    for (const auto& shape : level_.morphShapes) {
        for (const auto& [kind, pen] : kSpokes) {
            renderer().drawLine(shape->position, positionOf(handleOf(*shape, kind)), pen);
        }
    }
    for (const auto& portal : level_.portals) {
        renderer().drawLine(positionOf(portal->rotationHandle), positionOf(portal->body), kGreenPen);
    }
}

}  // namespace vemo
