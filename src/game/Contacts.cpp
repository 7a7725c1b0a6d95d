// SceneGameLayer: what happens to the ball when it touches something, the hole above all.

#include <algorithm>

#include "core/Sound.h"
#include "game/LevelObjects.h"
#include "game/SceneGameLayer.h"

namespace vemo {
namespace {

constexpr float kHolePull = 5 * kWeightOfAKilogram;  // m/s² at most
constexpr float kSwallowDistance = 1;                // design points
constexpr float kSwallowTime = 0.8f;
constexpr float kPauseBeforeWin = 0.5f;
constexpr int kFlagDoneClip = 1;

}  // namespace

void SceneGameLayer::CheckCollisions() {
    const GravityWell* holder = nullptr;
    for (b2ContactEdge* edge = ballBody()->GetContactList(); edge; edge = edge->next) {
        if (!edge->contact->IsTouching()) continue;

        const b2Fixture* touched = otherFixture(edge->contact, ballFixture);
        if (const GravityWell* well = touchWell(touched)) holder = well;
        touchBeamsAndPlanets(touched, edge);
        touchStar(touched);
        if (!ballInHole) touchHoleAndWind(touched);
        // Even in the hole: something may yet carry the ball away from it.
        if (touched->GetBody() == groundBody) leaveLevel();
    }
    if (crossedBounds(ballBody())) leaveLevel();
    ballBeforeStep = positionOf(ballBody());

    // At most one well holds the ball, even in the hole: a well that pulls keeps it off the hole's centre
    // until the finger makes the well let go.
    for (const auto& well : gravityWells) {
        if (holder && well.get() != holder) well->ClearBody();
    }
}

GravityWell* SceneGameLayer::touchWell(const b2Fixture* touched) {
    for (const auto& well : gravityWells) {
        if (well->sensorFixture != touched) continue;
        well->LockBody(ballBody());
        return well.get();
    }
    return nullptr;
}

void SceneGameLayer::touchBeamsAndPlanets(const b2Fixture* touched, b2ContactEdge* edge) {
    for (const auto& beam : tractorBeams) {
        if (beam->body == touched->GetBody()) beam->ApplyForce(ballBody(), edge);
    }
    for (const auto& planet : monsterPlanets) {
        if (planet->mouthFixture == touched) planet->ApplyForce(ballBody());
    }
}

void SceneGameLayer::touchStar(const b2Fixture* touched) {
    const auto found = std::ranges::find(pointSprites, touched, &PointSprite::fixture);
    if (found == pointSprites.end()) return;

    // A level may offer more stars than a run can score.
    if (collectedStars < kMostStars) {
        ++collectedStars;
        addStarIcon();
    }
    (*found)->_collect_2(collectedStars);
    (*found)->_removepoint();
    pointSprites.erase(found);
}

void SceneGameLayer::touchHoleAndWind(const b2Fixture* touched) {
    if (touched == holeFixture) enterHole();
    for (const auto& wind : windBoxes) {
        if (wind->fixture == touched) wind->ApplyWind(ballBody());
    }
}

void SceneGameLayer::leaveLevel() {
    if (levelSwitching) return;
    QB_PlayEffect("sound-ballexitscreen");
    restartlevel();
}

void SceneGameLayer::enterHole() {
    ballInHole = true;
    b2Body* ball = ballBody();
    ball->SetLinearDamping(0);
    const Spring spring{.maxForce = ball->GetMass() * kHolePull, .frequencyHz = 1, .dampingRatio = 0.5f};
    createMouseJoint(groundBody, ball, ball->GetWorldCenter(), spring)
        ->SetTarget(holeFixture->GetBody()->GetWorldCenter());
}

void SceneGameLayer::suckintohole() {
    // Gravity would hold the ball just below the centre.
    cancelGravity(ballBody());
    if (!ballSwallowed && distanceToHole() <= kSwallowDistance) swallowBall();
}

void SceneGameLayer::swallowBall() {
    for (const auto& beam : tractorBeams) beam->ClearBody();
    ballBody()->SetType(b2_staticBody);
    setBallVisible(false);
    ballSwallowed = true;

    Action* vanish = spawn(easeBounceIn(scaleTo(kSwallowTime, 0)), easeIn(rotateBy(kSwallowTime, 360), 2));
    holeBase->runAction(sequence(vanish, delay(kPauseBeforeWin), call(this, &SceneGameLayer::win)));
    holeFlag->_setAnim(kFlagDoneClip, {.removeWhenDone = true});
    QB_PlayEffect("sound-ballinhole");
}

// Design points.
float SceneGameLayer::distanceToHole() const {
    return toPoints(b2Distance(ballBody()->GetPosition(), holeFixture->GetBody()->GetPosition()));
}

}  // namespace vemo
