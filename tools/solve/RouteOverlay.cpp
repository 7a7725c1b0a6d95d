/*
 * Gathers the outlines and labels once, in the constructor, and paints lines, dots and rings anew
 * in each draw(). Fixtures are traced before traceHeldShapes() morphs the shapes, so that their
 * outlines show the level as it was handed over. Labels are child nodes, while the rest is painted
 * from outlines_, run_ and timing_. Everything lies in level coordinates, so label sizes and gaps,
 * which are meant in pixels, are multiplied by pointsPerPixel_.
 */
#include "solve/RouteOverlay.h"

#include <algorithm>

#include "core/Drawing.h"
#include "game/LevelObjects.h"
#include "game/SceneGameLayer.h"

namespace vemo::solve {

namespace {

constexpr int kGridStep = 100;  // design points
constexpr int kBoldGridStep = 500;
constexpr int kFramesPerDot = 10;
constexpr int kFramesPerNumber = 30;
constexpr int kCircleCorners = 40;
constexpr float kLabelScale = 2;  // pixels for each of the font's
constexpr float kLabelGap = 36;   // pixels
constexpr float kRingRadius = 24;

constexpr Color kGridColor{255, 255, 255, 28};
constexpr Color kBoldGridColor{255, 255, 255, 70};
constexpr Color kNumberColor{200, 205, 220};
constexpr Color kSolidColor{255, 255, 255, 170};
constexpr Color kSensorColor{90, 220, 255, 150};
constexpr Color kDangerColor{255, 60, 90};
constexpr Color kFreeColor{140, 255, 140};
constexpr Color kHeldColor{255, 150, 40};

Pen pen(Color color, float pixels) {
    return {color, Blend::Straight, pixels};
}

// Returns world positions in design points, with the body's place and rotation applied. An edge
// gives two corners and a circle 40, one every 9 degrees; any other kind of shape gives none.
std::vector<Point> cornersOf(const b2Fixture& fixture) {
    std::vector<b2Vec2> local;
    if (const auto* edge = dynamic_cast<const b2EdgeShape*>(fixture.GetShape())) {
        local = {edge->m_vertex1, edge->m_vertex2};
    } else if (const auto* polygon = dynamic_cast<const b2PolygonShape*>(fixture.GetShape())) {
        local.assign(polygon->m_vertices, polygon->m_vertices + polygon->m_count);
    } else if (const auto* circle = dynamic_cast<const b2CircleShape*>(fixture.GetShape())) {
        for (int i = 0; i < kCircleCorners; ++i) {
            const float degrees = 360.0f * static_cast<float>(i) / kCircleCorners;
            local.push_back(circle->m_p + rotatePoint(b2Vec2(circle->m_radius, 0), degrees));
        }
    }
    std::vector<Point> corners;
    corners.reserve(local.size());
    for (const b2Vec2 corner : local) corners.push_back(toPoints(fixture.GetBody()->GetWorldPoint(corner)));
    return corners;
}

}  // namespace

RouteOverlay::RouteOverlay(SceneGameLayer& level, Timing timing, Run run, float pointsPerPixel)
    : levelSize_(level.levelSize),
      timing_(std::move(timing)),
      run_(std::move(run)),
      pointsPerPixel_(pointsPerPixel) {
    traceFixtures(level);
    traceVolcanoReach(level);
    traceHeldShapes(level);
    labelGrid();
    labelRoute();
}

void RouteOverlay::traceFixtures(SceneGameLayer& level) {
    for (const b2Body* body = level.physicsWorld->GetBodyList(); body; body = body->GetNext()) {
        // Player takes contact with the ground body for leaving the level, so it is not drawn as
        // an obstacle.
        if (body == level.groundBody) continue;
        for (const b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            outlines_.push_back({cornersOf(*fixture), fixture->IsSensor() ? kSensorColor : kSolidColor});
        }
    }
}

void RouteOverlay::traceVolcanoReach(const SceneGameLayer& level) {
    for (const auto& volcano : level.volcanoes) {
        // A vector along the volcano's own y axis, turned with it. The outline has just two
        // corners and so appears as a line.
        const Point reach = rotatePoint(Point{0, Volcano::kGlobeRadius + volcano->height}, volcano->rotation);
        outlines_.push_back({{volcano->position, volcano->position + reach}, kDangerColor});
    }
}

void RouteOverlay::traceHeldShapes(SceneGameLayer& level) {
    for (const auto& shape : level.morphShapes) {
        // A copy, because the update below changes currentOutline; a reference would compare equal
        // to itself and no held shape would be drawn.
        const MorphShape::Outline resting = shape->currentOutline;
        shape->onScreen = true;
        // Morphs by the whole morphtime in one step, instead of frame by frame as during a press.
        shape->morphIncrease(shape->morphtime);
        shape->updateshape_1();
        if (shape->currentOutline == resting) continue;

        // The reference stays valid because nothing else is added to outlines_ while the corners
        // are filled in.
        Outline& held = outlines_.emplace_back(Outline{.color = kHeldColor});
        for (const b2Vec2 corner : shape->currentOutline)
            held.corners.push_back(shape->position + toPoints(corner));
    }
}

void RouteOverlay::labelGrid() {
    // On a large level there is room for every other number only.
    const int step = pointsPerPixel_ > 1.8f ? 2 * kGridStep : kGridStep;
    // Runs along the longer side, and each axis stops at its own length: 960x640 gets 0 to 900
    // across and 0 to 600 upwards. Anchors above 1 push the numbers out of the level, below and to
    // the left.
    for (int at = 0; static_cast<float>(at) <= std::max(levelSize_.width, levelSize_.height); at += step) {
        const auto place = static_cast<float>(at);
        if (place <= levelSize_.width) addLabel(std::to_string(at), {place, 0}, {0.5f, 1.4f}, kNumberColor);
        if (place <= levelSize_.height) addLabel(std::to_string(at), {0, place}, {1.2f, 0.5f}, kNumberColor);
    }
}

void RouteOverlay::labelRoute() {
    std::vector<Point> labelled;
    // The gap grows with the scale: at 1.5 points per pixel, labels keep 54 points apart.
    const auto isCrowded = [&](Point place) {
        return std::ranges::any_of(
            labelled, [&](Point other) { return (place - other).length() < kLabelGap * pointsPerPixel_; });
    };
    for (int frame = timing_.tap(); frame < std::ssize(run_.route); ++frame) {
        const Point ball = run_.route[frame].ball;
        // Inputs are labelled even where it is crowded, and keep later frame numbers away. For
        // inputs 40, 100 and 160 the labels read "tap 40", "down 100" and "up 160".
        if (std::ranges::count(timing_.inputs, frame) > 0) {
            const std::string action = frame == timing_.tap() ? "tap " : isHeldAt(frame) ? "down " : "up ";
            addLabel(action + std::to_string(frame), ball + Point{0, kRingRadius}, {0.5f, 0},
                     isHeldAt(frame) ? kHeldColor : kFreeColor);
            labelled.push_back(ball);
        } else if (frame % kFramesPerNumber == 0 && !isCrowded(ball)) {
            addLabel(std::to_string(frame), ball, {-0.2f, 1.1f}, kWhite);
            labelled.push_back(ball);
        }
    }
}

void RouteOverlay::addLabel(const std::string& text, Point position, Point anchor, Color color) {
    const Point shadowOffset = Point{1, -1} * (kLabelScale * pointsPerPixel_);
    // The shadow is added first, so that the coloured text lies over it. It is shifted by one
    // pixel of the font, to the right and down.
    for (const auto& [offset, tint] : {std::pair(shadowOffset, kBlack), std::pair(Point(), color)}) {
        Label* label =
            CreateLabel(text, kFontPlain, position + offset, kLabelScale * pointsPerPixel_, anchor);
        label->setColor(tint);
        addChild(label);
    }
}

// Counts the inputs up to and including this frame. With 40, 100 and 160, frame 100 has two and is
// held, while frame 160 has three and is free. Before the tap the count is 0, which is even too,
// hence the first condition.
bool RouteOverlay::isHeldAt(int frame) const {
    return frame >= timing_.tap() && timing_.before(frame + 1).size() % 2 == 0;
}

// What comes later paints over what came before, so the route stays visible on top of grid and
// outlines.
void RouteOverlay::draw() {
    drawGrid();
    for (const Outline& outline : outlines_)
        renderer().drawPolygon(outline.corners, true, pen(outline.color, 1));
    drawRoute();
}

void RouteOverlay::drawGrid() const {
    const auto [width, height] = levelSize_;
    for (int at = 0; static_cast<float>(at) <= std::max(width, height); at += kGridStep) {
        const auto place = static_cast<float>(at);
        // Every fifth line is bold: 0, 500, 1000 and so on.
        const Pen line = pen(at % kBoldGridStep == 0 ? kBoldGridColor : kGridColor, 1);
        if (place <= width) renderer().drawLine({place, 0}, {place, height}, line);
        if (place <= height) renderer().drawLine({0, place}, {width, place}, line);
    }
    const Point border[] = {{0, 0}, {width, 0}, {width, height}, {0, height}};
    renderer().drawPolygon(border, true, pen(kNumberColor, 1));
}

void RouteOverlay::drawRoute() const {
    // Stops one short of the end, since each line needs the next moment as well.
    for (int frame = timing_.tap(); frame + 1 < std::ssize(run_.route); ++frame) {
        const Point ball = run_.route[frame].ball;
        const Color color = isHeldAt(frame) ? kHeldColor : kFreeColor;
        renderer().drawLine(ball, run_.route[frame + 1].ball, pen(color, 3));
        // The dots are equally far apart in time, so wide gaps between them show a fast ball.
        if (frame % kFramesPerDot == 0) renderer().drawPoint(ball, pen(kWhite, 5));
        if (std::ranges::count(timing_.inputs, frame) > 0) {
            renderer().drawCircle(ball, kRingRadius, kCircleCorners, pen(color, 2));
        }
    }
}

}  // namespace vemo::solve
