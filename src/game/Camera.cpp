// SceneGameLayer: where the camera stands, the opening pan and the editor's zoom.

#include <algorithm>

#include "game/SceneGameLayer.h"

namespace vemo {
namespace {

constexpr int kTagHintFade = 500;
constexpr float kZoomSteps = 4;
constexpr float kZoomTime = 0.5f;

// One axis of the camera. A level that fits on the screen is centred.
float keepInside(float center, float level, float screen) {
    // With a screen of 480, a level of 300 is centred at 150, and one of 1000 keeps the centre
    // within 240 to 760. For the smaller level clamp's bounds would be reversed, which is
    // undefined.
    return level <= screen ? level / 2 : std::clamp(center, screen / 2, level - screen / 2);
}

void zoomBy(Node* layer, float steps) {
    const float step = GetOptimalScale() / kZoomSteps;
    // The scale stays between a quarter of the optimal one and the whole. A call during a running
    // zoom counts from the scale reached so far.
    layer->runAction(scaleTo(kZoomTime, std::clamp(layer->scale() + steps * step, step, GetOptimalScale())));
}

}  // namespace

Point SceneGameLayer::GetCameraForTarget(b2Vec2 target) const {
    const Point center = toPoints(target);
    if (editMode) return center;

    // Dividing by the layer's scale gives the part of the level in view, which grows as the layer
    // is zoomed out.
    const Size screen = ScreenSize(false) / scale();
    return {keepInside(center.x, levelSize.width, screen.width),
            keepInside(center.y, levelSize.height, screen.height)};
}

b2Vec2 SceneGameLayer::GetCameraForTarget_b2(b2Vec2 target) const {
    const Point center = GetCameraForTarget(target);
    // Still design points, not metres, despite the type.
    return {center.x, center.y};
}

void SceneGameLayer::FocusCamera() {
    if (!cameraTarget) return;
    cameraCenter = GetCameraForTarget(*cameraTarget);
    SetCameraCenter(this, cameraCenter);
}

void SceneGameLayer::StartPan() {
    if (cameraFollower) cameraFollower->ActivatePanning();
}

void SceneGameLayer::SetBreakBubbleFadeIn() {
    // The tag keeps repeated calls from stacking a second fade on one that is waiting or running.
    if (!tapHint || tapHint->actionByTag(kTagHintFade)) return;
    tapHint->runAction(sequence(delay(4), fadeIn(1)))->setTag(kTagHintFade);
}

void SceneGameLayer::zoomout() {
    zoomBy(this, -1);
}

void SceneGameLayer::zoomin() {
    zoomBy(this, 1);
}

}  // namespace vemo
