/*
 * Gives a star its spin, its motion, its countdown and its disappearance when collected. Position,
 * direction and countdown must be set before _addPoint, which creates the body that all later
 * motion works on. _movepoint and _countdownpoint are then fed the passing time, and each move
 * ends in moveBodyTo, which takes the countdown bar along. The spin and the collecting animation
 * go through play, which keeps hold of the current one for _pause and _resume.
 */
#include "objects/PointSprite.h"

#include <algorithm>

#include "core/Assets.h"
#include "core/Drawing.h"
#include "core/Sound.h"
#include "engine/Pictures.h"
#include "objects/Bodies.h"

namespace vemo {
namespace {

constexpr float kRadius = 26;
constexpr float kEditorRadius = 32;
constexpr Material kSensor{.sensor = true, .category = kCategoryBallSensor};

constexpr float kSpinFrameTime = 0.07f;
constexpr float kCollectFrameTime = 0.08f;
constexpr float kCollectDelay = 0.05f;
constexpr float kVanishTime = 0.3f;

}  // namespace

PointSprite* PointSprite::_initWithSpin() {
    auto* star = make<PointSprite>();
    star->_init();
    star->_spin();
    return star;
}

void PointSprite::_init() {
    std::vector<std::string> spin = worldFrames("star_", 5);
    // Five frames become a swing there and back, 0 1 2 3 4 3 2 1. Neither end is doubled, so the
    // loop does not stall there; one round takes 8 * 0.07 = 0.56 seconds.
    spin.insert(spin.end(), {spin[3], spin[2], spin[1]});
    spinAnimation_ = pictures().animation(spin, kSpinFrameTime);
    collectAnimation_ = pictures().animation(worldFrames("star_collect_", 3), kCollectFrameTime);

    setDisplayFrame(pictures().frame(spin.front()));
    scaledAsArt(this);
}

void PointSprite::_addPoint(LevelLayer& level) {
    b2Body* body = createBody(*level.physicsWorld, b2_kinematicBody, toMetres(position()));
    level.physicsWorld->addData(body, {.kind = BodyKind::Movable, .node = this, .pickPriority = kPickStar});
    fixture = addCircle(body, toMetres(level.editMode ? kEditorRadius : kRadius), kSensor);
    directionState_ = movedirection;

    if (countdown != 0) bar_.emplace(level.midSheet);
    UpdateSpritePos();
}

// Animation.

void PointSprite::play(Action* action) {
    stopAction(currentAction_);
    currentAction_ = runAction(action);
}

void PointSprite::_spin() {
    play(repeatForever(animate(spinAnimation_)));
}

void PointSprite::_resume() {
    if (currentAction_) play(currentAction_);
}

// The delay runs beside the spin, not through play, so the star spins on until _collect replaces
// the animation.
void PointSprite::_collect_2(int number) {
    collectNumber_ = number;
    runAction(sequence(delay(kCollectDelay), call(this, &PointSprite::_collect)));
}

void PointSprite::_collect() {
    play(sequence(animate(collectAnimation_), call(this, &PointSprite::_collected)));
    QB_PlayEffect("sound-collect_" + std::to_string(collectNumber_));
}

// The countdown.

bool PointSprite::_countdownpoint(float dt) {
    if (!bar_) return false;
    elapsed_ += dt;
    // With 2.5 of 10 seconds gone the bar shows 0.75. A countdown of 0 never gets here, since it
    // has no bar.
    bar_->setShare(1 - elapsed_ / countdown);
    if (elapsed_ < countdown) return false;
    runAction(spawn(scaleTo(kVanishTime, 0), fadeTo(kVanishTime, 0)));
    return true;
}

void PointSprite::_removepoint() {
    if (bar_) bar_->fadeAway(kVanishTime);
}

void PointSprite::UpdateSpritePos() {
    if (bar_) bar_->placeUnder(positionOf(fixture->GetBody()));
}

// Motion.

void PointSprite::_movepoint(float dt) {
    if (movespeed <= 0 || movePoints.empty()) {
        moveBodyTo(fixture->GetBody()->GetPosition() + b2Vec2{0, toMetres(bob_.advance(dt))});
        return;
    }
    // Legs may take no time at all, so a frame goes round the path once at most.
    for (std::size_t legs = 0; legs <= movePoints.size(); ++legs) {
        const std::size_t leg = pointIndex_;
        bob_.advance(dt);
        dt = followLeg(dt);
        if (dt <= 0) return;
        // Only a path of one leg leads back to the same leg. With the speed at 0 the star just
        // bobs there from the next frame on.
        if (pointIndex_ == leg) {
            movespeed = 0;
            return;
        }
    }
}

// Returns the time that is left over when the leg ends.
float PointSprite::followLeg(float dt) {
    const MovePointData& leg = movePoints[pointIndex_];
    if (!tracked_) {
        tracked_ = positionOf(fixture->GetBody());
        arcProgress_ = 0;
    }

    const Point way = leg.target - *tracked_;
    const float distance = way.length();
    // The arc must be complete too; the exact comparison works because turnArc clamps to the leg's
    // own value. At speed 100, with 0.1 seconds and 4 points to go, the stride is 4 and 0.06
    // seconds are left over.
    const bool reached = dt * movespeed >= distance && arcProgress_ == leg.arc;
    const float stride = reached ? distance : dt * movespeed;
    if (distance != 0) *tracked_ += way / distance * stride;
    moveBodyTo(toMetres(*tracked_ + turnArc(leg, stride)));
    if (!reached) return 0;

    tracked_.reset();
    chooseNextLeg();
    return dt - distance / movespeed;
}

// Goes so many design points along the arc, and returns how far that is from where the arc began.
Point PointSprite::turnArc(const MovePointData& leg, float distance) {
    if (leg.arc == 0) return {};
    const float whole = std::abs(leg.arc);
    // The stride becomes an angle: 50 points at radius 100 are 0.5 radians, about 28.6 degrees.
    // Without a radius the arc is done at once.
    const float turn = leg.radius != 0 ? toDegrees(distance / std::abs(leg.radius)) : whole;
    arcProgress_ = std::copysign(std::min(std::abs(arcProgress_) + turn, whole), leg.arc);
    return (onUnitCircle(leg.startAngle + arcProgress_) - onUnitCircle(leg.startAngle)) * leg.radius;
}

// With 4 legs and a direction above 0 the order is 0 1 2 3 2 1 0 3 2, for the direction turns
// round just once. Adding count - 1 steps back without taking the unsigned index below zero.
void PointSprite::chooseNextLeg() {
    const std::size_t count = movePoints.size();
    if (directionState_ > 0 && pointIndex_ == count - 1) directionState_ = -1;
    pointIndex_ = (pointIndex_ + (directionState_ < 0 ? count - 1 : 1)) % count;
}

void PointSprite::moveBodyTo(b2Vec2 place) {
    fixture->GetBody()->SetTransform(place, 0);
    // Two sleeping bodies never begin to touch, and the star would pass through a ball at rest.
    fixture->GetBody()->SetAwake(true);
    UpdateSpritePos();
}

}  // namespace vemo
