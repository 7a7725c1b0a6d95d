// SceneGameLayer: the ball's picture, its wait in the bubble and its release.

#include <algorithm>

#include "core/Drawing.h"
#include "core/Sound.h"
#include "core/TumbleVemo.h"
#include "game/LevelObjects.h"
#include "game/SceneGameLayer.h"
#include "objects/Canvas.h"

namespace vemo {
namespace {

// Design points.
constexpr float kDrawnRadius = 27;
constexpr float kShrinksFrom = 60;  // from the hole's centre
constexpr float kGoneAt = 4;
constexpr Point kHintBesideBubble{-144, 40};
constexpr Point kHintBesideWhale{-128, 20};

constexpr int kBallZ = 6;
constexpr int kBurstClip = 1;

// Draws a fan of triangles that share the first corner, so the corners must go round a convex
// shape in order. Fewer than three draw nothing, so an empty mask erases nothing.
void fillConvex(std::span<const Point> corners, const Pen& pen) {
    for (std::size_t i = 2; i < corners.size(); ++i) {
        const Point triangle[] = {corners[0], corners[i - 1], corners[i]};
        FillPoly(triangle, true, true, pen);
    }
}

}  // namespace

void SceneGameLayer::createBallSprites() {
    // Both sprites show this one texture, so a single redraw in drawball changes the ball and its
    // shadow together.
    ballCanvas = makeRenderTexture({BallOutline::kCanvasSide, BallOutline::kCanvasSide});

    const auto addPicture = [this] {
        Sprite* sprite = makeCanvasSprite(ballCanvas->texture());
        addChild(sprite, kBallZ);
        return sprite;
    };
    ballOverlay = addPicture();
    tintAsShadow(ballOverlay);
    ballSprite = addPicture();
}

void SceneGameLayer::placeBallSprites() {
    const Point place = LSFix(positionOf(ballBody()), ballSprite);
    ballSprite->setPosition(place);
    ballOverlay->setPosition(place + kBallShadowOffset);

    // After the start the bubble stays behind to burst and remove itself, so it no longer moves
    // with the ball.
    if (started && !editMode) return;
    if (startBubble) startBubble->setPosition(place);
    if (tapHint) tapHint->setPosition(place + (levelWhale ? kHintBesideWhale : kHintBesideBubble));
}

void SceneGameLayer::drawball() {
    const float radius = drawnBallRadius();
    if (!ballSprite->isVisible() || radius == 0) return;

    const b2Vec2 velocity = ballBody()->GetLinearVelocity();
    std::vector<Point>& mask = dataOf(ballBody())->maskPolygon;
    // reshape has to run first, since it also keeps the state of the last impact. A waiting mask
    // forces a redraw even when the outline stands still.
    if (!ballOutline.reshape(radius, velocity, lastBallVelocity) && mask.empty()) return;

    ballCanvas->redraw([&] { paintBall(mask); });
    // paintBall has turned these corners into canvas pixels in place, so using them again would
    // convert them twice.
    mask.clear();
    lastBallVelocity = velocity;
}

float SceneGameLayer::drawnBallRadius() const {
    // Full size from 60 points outwards, nothing from 4 inwards: at a distance of 32 the factor is
    // 28 / 56, which is half the radius.
    const float sinking = ballInHole ? (distanceToHole() - kGoneAt) / (kShrinksFrom - kGoneAt) : 1;
    return kDrawnRadius * std::clamp(sinking, 0.0f, 1.0f) * ballSizeFactor;
}

// The mask is what a portal's mouth hides of the ball. It is brought into the canvas's pixels in place.
void SceneGameLayer::paintBall(std::vector<Point>& mask) {
    fillConvex(ballOutline.corners, {});

    constexpr float kHalfSide = BallOutline::kCanvasSide / 2.0f;
    // A mask corner at the sprite's position lands on the canvas's middle, (8, 8).
    // placeBallSprites must therefore have run for this frame.
    for (Point& corner : mask)
        corner = (corner - ballSprite->position()) / kArtScale + Point{kHalfSide, kHalfSide};
    fillConvex(mask, {.blend = Blend::Erase});
}

void SceneGameLayer::WobbleBall(float dt) {
    b2Body* ball = ballBody();
    ball->SetTransform(ball->GetPosition() + b2Vec2{0, toMetres(bubbleBob.advance(dt))}, ball->GetAngle());
}

void SceneGameLayer::startgame() {
    if (ballFixture && !levelWhale && !editMode) ballBody()->SetType(b2_dynamicBody);
    if (startBubble) {
        // Running actions could go on changing the scale that is set next.
        startBubble->stopAllActions();
        startBubble->setScale(kArtScale);
        startBubble->_setAnim(kBurstClip, {.removeWhenDone = true});
        QB_PlayEffect("sound-bubblebreak");
    }
    if (tapHint) tapHint->setVisible(false);

    // Ends the bobbing in updateStuffPre and lets the stars' countdown and playTime run.
    started = true;
    hudLayer->setVisible(true);
    TumbleVemo::SharedVemo()->Ads_HidePopup();
}

void SceneGameLayer::resetBall() {
    ballBody()->SetLinearVelocity({0, 0});
    ballBody()->SetTransform(toMetres(startPoint), 0);
}

void SceneGameLayer::ballClearbodies() {
    for (const auto& beam : tractorBeams) beam->ClearBody();
    for (const auto& planet : monsterPlanets) planet->morphDecrease();
}

}  // namespace vemo
