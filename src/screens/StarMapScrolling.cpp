// How the star map follows a finger, glides, springs back from its ends and snaps to a stop.

#include <algorithm>

#include "screens/SceneProgressLayer.h"
#include "widgets/ActionMod.h"

namespace vemo {
namespace {

// The share of a drag past either end that the map follows.
constexpr float kRubberBand = 0.4f;
// Eleven positions span ten frames, so a fling's speed is an average over at most ten steps.
constexpr std::size_t kHistoryLength = 11;

// Design points a frame.
constexpr float kFriction = 0.5f;
constexpr float kSnapBelow = 10;
constexpr float kTurnBackBelow = 5;
// Past an end, each of so many points takes one more off the speed.
constexpr float kBrakingDistance = 5;

constexpr float kRestingSnapSpeed = 300;  // design points a second

// Seconds.
constexpr float kBounceLength = 0.4f;
constexpr float kLongestSnap = 4;  // the last breath of a fling would otherwise take minutes to arrive
constexpr float kCaptionFade = 1;

}  // namespace

// A touch catches a moving map: the pan and the glide end, even if a button then takes the touch.
// With the finger's position forgotten, the map stays put until the first move.
void SceneProgressLayer::ccTouchesBegan(Touches touches) {
    isTouching = true;
    for (const Touch& touch : touches) {
        touchStart = screenHeightOf(touch);
        cameraStart = camera().y;
        stopCameraAction();
        forgetFinger();
        if (offerToButtons(touch, TouchPhase::Began)) return;
    }
}

// Only records where the finger is; the map itself moves in update.
void SceneProgressLayer::ccTouchesMoved(Touches touches) {
    isTouching = true;
    for (const Touch& touch : touches) {
        touchPoint = screenHeightOf(touch);
        if (offerToButtons(touch, TouchPhase::Moved)) return;
    }
    buttonDelegate.TouchMoveDone();
}

void SceneProgressLayer::ccTouchesEnded(Touches touches) {
    isTouching = false;
    // Stops at the first touch that ends on a button. A fling is left behind in either case, for
    // update to glide with.
    const bool endedOnButton = std::ranges::any_of(touches, [this](const Touch& touch) {
        fling.reset();
        if (touchHistory.size() >= 2) {
            const auto frames = static_cast<float>(touchHistory.size() - 1);
            // The newest position is in front, so the speed is in points a frame: from 200 to 300
            // over eleven entries gives 100 / 10 = 10. With a single entry there is no step to
            // measure.
            fling = Fling{screenHeightOf(touch), (touchHistory.front() - touchHistory.back()) / frames};
        }
        touchHistory.clear();
        return offerToButtons(touch, TouchPhase::Ended);
    });
    // Does nothing between the ends, so the fling lives on. Past an end, the pan back starts and
    // drops the fling. It needs isTouching to be false already.
    if (!endedOnButton) BounceCamera();
    buttonDelegate.TouchFinished();
}

// Makes no fling, so the next update settles the map from where it stands.
void SceneProgressLayer::touchesCancelled(Touches) {
    isTouching = false;
    touchHistory.clear();
    buttonDelegate.TouchFinished();
}

float SceneProgressLayer::screenHeightOf(const Touch& touch) const {
    return TranslateLocFix(touch.location, this, true).y;
}

bool SceneProgressLayer::offerToButtons(const Touch& touch, TouchPhase phase) {
    // The HUD is asked first and wins over a map button beneath it. Each list gets the touch in
    // its own layer's coordinates.
    return ButtonControl::checktouchesvec(hudButtons, TranslateLocFix(touch.location, hudLayer), phase) ||
           ButtonControl::checktouchesvec(mapButtons, TranslateLocFix(touch.location, this), phase);
}

void SceneProgressLayer::update(float dt) {
    // One thing at a time moves the camera: a running pan, else a fling, else the finger. The
    // frame that finds a pan done only clears it, so that the next frame can go on.
    if (cameraAction) {
        if (cameraAction->isDone()) cameraAction = nullptr;
    } else if (fling) {
        glide();
    } else {
        UpdateScroll();
        settle();
    }
    MoveNodes(dt);
}

void SceneProgressLayer::scrollTo(float y) {
    SetCameraCenter(this, kDesignCenter.x, ScreenSize(true).height / 2 + y);
}

void SceneProgressLayer::UpdateScroll() {
    if (!touchPoint) return;
    // The camera moves against the finger. Started at 100, with the finger going from 200 to 260,
    // it wants 40; if the first stop is at 60, it gets 60 - 20 * 0.4 = 52.
    const float wanted = cameraStart + touchStart - *touchPoint;
    const float allowed = std::clamp(wanted, cameraStops.front(), cameraStops.back());
    scrollTo(allowed + (wanted - allowed) * kRubberBand);

    // A glide comes through here too, but only a real finger may feed the history.
    if (!isTouching) return;
    if (touchHistory.size() == kHistoryLength) touchHistory.pop_back();
    touchHistory.push_front(*touchPoint);
}

void SceneProgressLayer::glide() {
    const float outside = std::abs(GetOutsideBorder());
    // A speed of 20 at 10 points past an end becomes 20 - 0.5 - 10 / 5 = 17.5, so a fling dies
    // much sooner out there.
    const float speed = std::abs(fling->velocity) - kFriction - outside / kBrakingDistance;
    if (speed <= 0) {
        // Dropped before settle, so that the snap uses the resting speed instead of the fling's.
        fling.reset();
        UpdateScroll();
        settle();
        return;
    }

    fling->velocity = std::copysign(speed, fling->velocity);
    fling->y += fling->velocity;
    touchPoint = fling->y;
    UpdateScroll();
    // The camera moves against the finger.
    if (outside == 0 && speed <= kSnapBelow)
        GoToNearestWorld(speed <= kTurnBackBelow ? 0 : -fling->velocity / kFrameTime);
}

void SceneProgressLayer::settle() {
    // Runs in every frame without a pan or a fling. Both branches do nothing while a finger is
    // down, so a held map stays where it is.
    GetOutsideBorder() == 0 ? GoToNearestWorld(0) : BounceCamera();
}

float SceneProgressLayer::GetOutsideBorder() const {
    // Negative before the first stop, positive past the last, 0 between: with stops from 0 to
    // 1000, a camera at 1030 gives 30. The stops must not be empty, and must ascend.
    return camera().y - std::clamp(camera().y, cameraStops.front(), cameraStops.back());
}

void SceneProgressLayer::BounceCamera() {
    if (isTouching) return;
    stopCameraAction();
    const float outside = GetOutsideBorder();
    if (outside == 0) return;
    const float end = outside > 0 ? cameraStops.back() : cameraStops.front();
    startCameraAction(sequence(easeExponentialOut(panTo(end, kBounceLength)),
                               call(this, &SceneProgressLayer::GoToNearestWorld_call)));
}

// The speed is in points a second. Its sign limits the choice to the stops on that side, and 0
// allows both.
void SceneProgressLayer::GoToNearestWorld(float speed) {
    if (cameraAction || isTouching || GetOutsideBorder() != 0) return;
    const std::optional<std::size_t> stop = nearestStop(speed);
    if (!stop) return;
    currentStop = *stop;

    const float distance = cameraStops[currentStop] - camera().y;
    if (distance == 0) {
        // Already there, so no pan is needed; the old drag is forgotten, or UpdateScroll would
        // keep applying it.
        forgetFinger();
        FadeInCurWorld();
        return;
    }
    // A fling never has a speed of 0: it has ended by then.
    if (speed == 0) speed = fling ? fling->velocity / kFrameTime : kRestingSnapSpeed;
    // The easing starts fast and slows down, and the factor 2 makes up for most of that: the pan
    // sets off at about 0.79 of the given speed. A distance of 120 at 300 takes 0.8 seconds.
    const float duration = std::min(2 * std::abs(distance / speed), kLongestSnap);
    startCameraAction(sequence(easeSineOut(panTo(cameraStops[currentStop], duration)),
                               call(this, &SceneProgressLayer::FadeInCurWorld)));
}

// A bounce heads for an end without choosing a stop, so currentStop is looked up after it.
void SceneProgressLayer::GoToNearestWorld_call() {
    SetNearestWorld();
    FadeInCurWorld();
}

// Leaves out the stops behind the camera, unless the direction is 0.
std::optional<std::size_t> SceneProgressLayer::nearestStop(float direction) const {
    const auto distanceTo = [this](std::size_t stop) { return cameraStops[stop] - camera().y; };
    std::optional<std::size_t> nearest;
    for (std::size_t stop = 0; stop < cameraStops.size(); ++stop) {
        // The product is negative only for a stop on the other side. A stop right at the camera
        // always passes.
        if (distanceTo(stop) * direction < 0) continue;
        // On a tie the earlier stop stays.
        if (!nearest || std::abs(distanceTo(stop)) < std::abs(distanceTo(*nearest))) nearest = stop;
    }
    return nearest;
}

void SceneProgressLayer::SetNearestWorld() {
    // Direction 0 leaves no stop out, so there is a result as long as there are stops.
    currentStop = *nearestStop(0);
}

void SceneProgressLayer::FadeInCurWorld() {
    // settle gets here frame after frame while the map rests; without this check the fades would
    // start over each time.
    if (std::exchange(captionedStop, currentStop) == currentStop) return;
    for (std::size_t i = 0; i < worldCaptions.size(); ++i) {
        worldCaptions[i]->stopAllActions();
        // The first stop has no caption: at stop 2, caption 1 fades in and the others fade out.
        worldCaptions[i]->runAction(fadeTo(kCaptionFade, i + 1 == currentStop ? 255 : 0));
    }
}

Action* SceneProgressLayer::panTo(float y, float duration) const {
    return ActionMod::actionWithDuration(duration, {camera().x, y});
}

void SceneProgressLayer::startCameraAction(Action* action) {
    cameraAction = runAction(action);
    // Otherwise UpdateScroll would pull the camera back to the old drag once the pan is over.
    forgetFinger();
}

void SceneProgressLayer::stopCameraAction() {
    stopAction(std::exchange(cameraAction, nullptr));
}

void SceneProgressLayer::forgetFinger() {
    touchPoint.reset();
    fling.reset();
}

void SceneProgressLayer::MoveNodes(float dt) {
    Move_SceneNodes(sceneNodes, dt, camera());
}

}  // namespace vemo
