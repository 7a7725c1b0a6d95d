/*
 * Lays sensor boxes along a path and draws the ball through them with a mouse joint. CreateFixture
 * has to succeed first, as the other calls use the body, sprites and stream it makes. ApplyForce
 * notes a touch, picks the segment and takes hold of the ball if the beam is on; visit then moves
 * the joint's target one step and clears touched_. Without a new touch the target stands still,
 * and once it has overrun a segment the ball is let go.
 */
#include "objects/TractorBeam.h"

#include <algorithm>

#include "core/Assets.h"
#include "core/Drawing.h"
#include "objects/Bodies.h"
#include "objects/Strip.h"

namespace vemo {
namespace {

constexpr float kShortestSegment = 0.01f;  // design points

constexpr int kLookZ = 6;
constexpr float kGradientColumns = 78;
constexpr float kColumnsBeforeGradient = 87;  // a first segment has no gradient when it is this long
constexpr float kFadeRate = 3;                // a second
constexpr float kDimOpacity = 55;

constexpr Material kSegment{.sensor = true, .category = kCategoryBallSensor, .mask = kMaskBallOnly};

}  // namespace

bool TractorBeam::CreateFixture() {
    // Neighbours that nearly coincide are merged, because CalculateVars divides by a segment's
    // length. The two ends of a loop are not neighbours, so both stay.
    const auto coincide = [](Point a, Point b) { return (a - b).length() < kShortestSegment; };
    points.erase(std::unique(points.begin(), points.end(), coincide), points.end());
    if (points.size() < 2) return false;

    createSegments();
    createLook();
    stream_ = ParticleCylinder::Init(level_.backSheet, level_.frontSheet);
    stream_->SetupFromCoordinates(points[0], points[1]);
    stream_->Create();
    return true;
}

void TractorBeam::createSegments() {
    body = createBody(*level_.physicsWorld, b2_kinematicBody, {0, 0});
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Point way = points[i + 1] - points[i];
        segments_.push_back(
            addBox(body, {way.length(), width}, kSegment, points[i] + way / 2, std::atan2(way.y, way.x)));
    }
    level_.physicsWorld->addData(body, {.kind = BodyKind::Movable,
                                        .rotationMode = 1,
                                        .pickPriority = kPickTractorBeam,
                                        .updateHook = [this] { UpdatePosition(); }});
}

// The emitter, then an even stretch if there is room for one, then a gradient that fades out.
void TractorBeam::createLook() {
    startSprite_ = CreateSprite_FrameName(worldFrame("tractorbeam_start"), points[0], kArtScale, {0, 0.5f});
    startSprite_->setRotation(GetRotationBetweenPoints(points[0], points[1]) + 90);
    level_.backSheet->addChild(startSprite_, kLookZ);

    // The parts are children of the start sprite, which already carries kArtScale, so lengths
    // along the beam are in art pixels here.
    const float columns = (points[1] - points[0]).length() / kArtScale;
    const float startColumns = startSprite_->contentSize().width;
    const float stretchColumns = std::max(columns - startColumns - kGradientColumns, 0.0f);
    if (stretchColumns > 0)
        showStripColumns(addToLook("tractorbeam_stretch", startColumns), stretchColumns, 1);

    Sprite* gradient = addToLook("tractorbeam_gradient", startColumns + stretchColumns);
    // A short segment squeezes the gradient: 126 columns give (126 - 87) / 78 = 0.5 of its width.
    gradient->setScale(std::min((columns - kColumnsBeforeGradient) / kGradientColumns, 1.0f), 1);
}

Sprite* TractorBeam::addToLook(std::string_view part, float column) {
    Sprite* sprite = CreateSprite_FrameName(worldFrame(part), {column, 0}, 1, {0, 0});
    startSprite_->addChild(sprite, kLookZ);
    return sprite;
}

void TractorBeam::UpdatePosition() {
    const Point start = positionOf(body) + points.front();
    startSprite_->setPosition(start);
    stream_->SetPosition(start);
}

void TractorBeam::step(float dt) {
    morphTowards(level_.morphDirection, *this);
    visit(dt);
}

void TractorBeam::morphDecrease() {
    on = false;
    ClearBody();
}

void TractorBeam::visit(float dt) {
    updateFade(dt);
    // A held ball that loses touch before the target has overrun a segment keeps its joint, and
    // the target waits for it.
    if (touched_ && joint) {
        carryBall(dt);
    } else if (!touched_ && pastEnd_) {
        ClearBody();
    }
    stream_->intensity = fade;
    stream_->visit(dt);
}

void TractorBeam::updateFade(float dt) {
    // At 3 a second a full fade takes a third of a second.
    fade = std::clamp(fade + (on ? kFadeRate : -kFadeRate) * dt, 0.0f, 1.0f);
    const auto opacity = static_cast<std::uint8_t>(mix(kDimOpacity, 255.0f, fade));
    startSprite_->setOpacity(opacity);
    SetVectorNodesOpacity(startSprite_->children(), opacity);
}

void TractorBeam::ApplyForce(b2Body* ball, b2ContactEdge* edge) {
    ball_ = ball;
    // The segment is settled before takeBall runs, which projects the ball onto currentSegment_.
    SetTractorBeamData(edge);
    touched_ = true;
    if (!on) return;
    if (!joint) takeBall();
    level_.clearGravityWells();
}

// The target keeps to its segment up to the end, and then waits for the ball to touch the next one.
void TractorBeam::SetTractorBeamData(b2ContactEdge* edge) {
    const auto isTouched = [edge](const b2Fixture* segment) { return involves(edge->contact, segment); };
    // The contact must involve one of the segments. Otherwise the index is segments_.size(), one
    // past the last.
    const auto touched =
        static_cast<std::size_t>(std::ranges::find_if(segments_, isTouched) - segments_.begin());
    if (!joint) {
        currentSegment_ = touched;
        return;
    }
    const Point start = points[currentSegment_];
    const float length = (points[currentSegment_ + 1] - start).length();
    const bool atEnd = (toPoints(joint->GetTarget()) - start).length() >= length;
    // An empty nextSegment() equals no index, so at the end of an open path the target stays on
    // the last segment's line and overruns it.
    if (atEnd && touched == nextSegment()) currentSegment_ = touched;
}

std::optional<std::size_t> TractorBeam::nextSegment() const {
    if (currentSegment_ + 1 < segments_.size()) return currentSegment_ + 1;
    if (points.front() == points.back()) return 0;
    return std::nullopt;
}

void TractorBeam::takeBall() {
    CalculateVars(0);
    // Cleared after CalculateVars, which sets it for a ball caught beyond the segment.
    pastEnd_ = false;
    const Spring spring{maxforce * ball_->GetMass() * kWeightOfAKilogram, frequencyhz, dampingratio};
    // The two must go on colliding, or the segments would no longer feel the ball.
    joint = createMouseJoint(body, ball_, ball_->GetWorldCenter(), spring, true);
    // The joint grips the ball at its centre, where it was created. Moving the target onto the
    // line afterwards lets the spring pull the ball in sideways.
    joint->SetTarget(target_);
    level_.suspendBallDamping();
}

void TractorBeam::carryBall(float dt) {
    cancelGravity(ball_);
    CalculateVars(dt * velocity);
    joint->SetTarget(target_);
    touched_ = false;
}

// Puts the target on the current segment's line, `step` design points further along.
void TractorBeam::CalculateVars(float step) {
    const Point start = points[currentSegment_];
    const Point way = points[currentSegment_ + 1] - start;
    const Point direction = way / way.length();
    const Point offset = toPoints(joint ? joint->GetTarget() : ball_->GetPosition()) - start;
    // The projection drops the sideways offset: on a segment from (0, 0) to (100, 0), a ball at
    // (30, 20) and a step of 5 give a distance of 35 and the target (35, 0).
    const float distance = offset.x * direction.x + offset.y * direction.y + step;
    target_ = toMetres(start + direction * distance);
    if (std::abs(distance) > way.length()) pastEnd_ = true;
}

void TractorBeam::ClearBody() {
    // Returning early here keeps every resumption of the damping paired with a suspension in
    // takeBall.
    if (!joint) return;
    level_.physicsWorld->DestroyJoint(joint);
    joint = nullptr;
    level_.resumeBallDamping();
}

}  // namespace vemo
