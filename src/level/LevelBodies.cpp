// SceneGameLayer: the bodies that belong to the level as a whole.

#include <algorithm>
#include <array>

#include "game/LevelObjects.h"
#include "game/SceneGameLayer.h"

namespace vemo {
namespace {

// Metres. In the editor everything is of a size that a finger can pick.
constexpr float kBallRadius = 0.625f;
constexpr float kHoleRadius = 1.625f;
constexpr float kGripRadius = 1;
constexpr float kMoveGripRadius = 2;

// Box2D takes this share of the velocity per second, step by step: with nothing pushing it, the
// ball loses about 26% of its speed in a second.
constexpr float kBallDamping = 0.3f;

// Design points.
constexpr float kBoundsMargin = 300;
constexpr float kBoundsHeadroom = 2000;
// The gap between the rings of handles. A shape of 60 by 80 has its corner 50 from the centre,
// which puts the rings at 120, 190 and 260.
constexpr float kHandleSpacing = 70;

// Where a shape's handle starts, from the shape's position.
Point handleOffset(BodyKind kind, const MorphShape& shape) {
    // The upper left corner, with the shape's rotation left out.
    const Point corner{-shape.size.width / 2, shape.size.height / 2};
    // The ring tells which value a handle stands for, and the angle along it shows the value. The
    // shape's own rotation is added to all three, so the handles turn with it.
    const auto onRing = [&](float ring, float degrees) {
        return rotatePoint(Point{0, corner.length() + ring * kHandleSpacing}, shape.rotation + degrees - 45);
    };
    switch (kind) {
        case BodyKind::ShapeRotate: return onRing(1, 0);
        case BodyKind::ShapeRotateMorph: return onRing(2, shape.rotatemorph);
        case BodyKind::ShapeRotateSpeed: return onRing(3, shape.rotatesec);
        case BodyKind::ShapeResize: return corner;
        // ShapeBody ends up here: its handle sits on the shape's position.
        default: return {};
    }
}

// A cup around the level, open at the top: the bottom, and the sides up to well above the level.
std::array<std::pair<Point, Point>, 3> boundEdges(Size levelSize) {
    // For a level of 480 by 320 the bottom runs from (-300, -300) to (780, -300), and the sides
    // rise from there to 2320.
    const float left = -kBoundsMargin;
    const float bottom = -kBoundsMargin;
    const float right = levelSize.width + kBoundsMargin;
    const float top = levelSize.height + kBoundsHeadroom;
    return {
        {{{left, bottom}, {right, bottom}}, {{left, top}, {left, bottom}}, {{right, top}, {right, bottom}}}};
}

// Whether two segments meet, their ends included.
bool meet(Point a, Point b, Point c, Point d) {
    // The side of the line through from and to that p lies on: 1 or -1, and 0 for a point on the
    // line.
    const auto side = [](Point from, Point to, Point p) {
        // Worked out in double, since rounding float products could give a point close to the line
        // the wrong sign.
        const double cross = (static_cast<double>(to.x) - from.x) * (static_cast<double>(p.y) - from.y) -
                             (static_cast<double>(to.y) - from.y) * (static_cast<double>(p.x) - from.x);
        return (cross > 0) - (cross < 0);
    };
    // Tests only the box around the segment, so it proves something just for a point that side()
    // has placed on the line.
    const auto within = [](Point from, Point to, Point p) {
        return std::min(from.x, to.x) <= p.x && p.x <= std::max(from.x, to.x) &&
               std::min(from.y, to.y) <= p.y && p.y <= std::max(from.y, to.y);
    };
    const int abc = side(a, b, c);
    const int abd = side(a, b, d);
    const int cda = side(c, d, a);
    const int cdb = side(c, d, b);
    // The ends of each segment lie strictly on opposite sides of the other, as with (0,0)-(4,4)
    // and (0,4)-(4,0).
    if (abc * abd < 0 && cda * cdb < 0) return true;
    // What remains is an end that lies on the other segment. This covers segments along one line,
    // and a ball that did not move: with a equal to b, the tests on c-d decide.
    return (abc == 0 && within(a, b, c)) || (abd == 0 && within(a, b, d)) || (cda == 0 && within(c, d, a)) ||
           (cdb == 0 && within(c, d, b));
}

}  // namespace

// A ball that touches the bounds is lost.
void SceneGameLayer::addBounds() {
    // Made in the editor too, since addShapes() passes it to the corner bodies; so this has to run
    // before addShapes().
    groundBody = createBody(*physicsWorld, b2_staticBody, {0, 0});
    if (editMode) return;

    for (const auto& [from, to] : boundEdges(levelSize)) {
        b2EdgeShape edge;
        edge.SetTwoSided(toMetres(from), toMetres(to));
        // A sensor reports the contact without stopping the ball.
        addFixture(groundBody, edge, {.sensor = true});
    }
}

// A fast ball crosses an edge between two steps without touching it. Above the sides it passes freely.
bool SceneGameLayer::crossedBounds(const b2Body* ball) const {
    // There is no path to test until a place before the step is known, and the ball, which
    // addBall() makes static, is in play only once it is dynamic.
    if (!ballBeforeStep || ball->GetType() != b2_dynamicBody || editMode) return false;
    const Point place = positionOf(ball);
    return std::ranges::any_of(boundEdges(levelSize), [&](const auto& edge) {
        // The step is taken as a straight line: from (100, -200) to (100, -420) it meets the
        // bottom at -300, though neither end touches it.
        return meet(*ballBeforeStep, place, edge.first, edge.second);
    });
}

// The position is in design points and the radius in metres. Each sensor gets a body of its own,
// which callers reach through the fixture.
b2Fixture* SceneGameLayer::addSensor(Point position, float radius, box2dData data) {
    b2Body* body = createBody(*physicsWorld, b2_staticBody, toMetres(position));
    physicsWorld->addData(body, std::move(data));
    return addCircle(body, radius, {.sensor = true});
}

void SceneGameLayer::addPoints() {
    for (PointSprite* star : pointSprites) star->_addPoint(*this);
}

void SceneGameLayer::addBall() {
    // Static, so that gravity leaves it at the start point until its type is changed.
    b2Body* ball = createBody(*physicsWorld, b2_staticBody, toMetres(startPoint));
    // Box2D sweeps a bullet against other dynamic bodies as well, which a fast ordinary body could
    // jump over within one step.
    ball->SetBullet(!editMode);
    ball->SetLinearDamping(kBallDamping);
    physicsWorld->addData(ball, {.kind = BodyKind::Movable, .movable = true, .pickPriority = kPickBall});
    // Mass is density times area: 2.56 × π × 0.625² comes to π, about 3.14 kg. A change of the
    // radius alone would alter the mass, and with it how the ball answers to forces.
    ballFixture =
        addCircle(ball, editMode ? kGripRadius : kBallRadius,
                  {.friction = 100, .density = 2.56f, .sensor = editMode, .category = kCategoryBall});
    if (levelWhale) levelWhale->init(*this);
}

void SceneGameLayer::addHole() {
    holeFixture =
        addSensor(finishPoint, editMode ? kGripRadius : kHoleRadius,
                  {.kind = BodyKind::Hole, .movable = true, .pickPriority = kPickHole, .updateHook = [this] {
                       blackHole->UpdatePosition();
                   }});
    // UpdatePosition() reads this body, so it has to be set before the hook first runs.
    blackHole->body = holeFixture->GetBody();
}

void SceneGameLayer::addShapes() {
    for (const auto& shape : morphShapes) {
        // The corner bodies are needed in play and in the editor; the handles below exist only in
        // the editor.
        shape->createCornerBodies(groundBody);
        if (!editMode) continue;
        // The move handle comes last, since of two handles under a finger the editor takes the newer.
        for (BodyKind kind : {BodyKind::ShapeRotate, BodyKind::ShapeRotateMorph, BodyKind::ShapeRotateSpeed,
                              BodyKind::ShapeResize, BodyKind::ShapeBody}) {
            shape->editHandle(kind) = addShapeExtra(kind, shape.get());
        }
    }
}

b2Fixture* SceneGameLayer::addShapeExtra(BodyKind kind, MorphShape* shape) {
    const float radius = kind == BodyKind::ShapeBody ? kMoveGripRadius : kGripRadius;
    return addSensor(shape->position + handleOffset(kind, *shape), radius, {.kind = kind, .owner = shape});
}

void SceneGameLayer::addStartBody() {
    bottomLeftMarker = addSensor({0, 0}, kGripRadius, {.kind = BodyKind::Movable});
}

void SceneGameLayer::addEndBody() {
    // The link reads bottomLeftMarker, so addStartBody() has to come first.
    topRightMarker = addSensor({levelSize.width, levelSize.height}, kGripRadius,
                               {.kind = BodyKind::Movable, .linkedBody = bottomLeftMarker->GetBody()});
}

void SceneGameLayer::addPanTarget(Point position) {
    constexpr float kRadius = 0.25f;
    b2Fixture* sensor =
        addSensor(position, kRadius, {.kind = BodyKind::Movable, .pickPriority = kPickPanPoint});
    // The targets stay in the order of the calls.
    panTargets.push_back(sensor->GetBody());
}

}  // namespace vemo
