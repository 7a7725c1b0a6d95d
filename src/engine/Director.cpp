/*
 * Takes a scene from request to exit. replaceScene() only notes what is wanted; runFrame() then
 * ticks the scheduler, starts the requested change or else advances a running fade, draws, and
 * drains the autorelease pool last. With a fade, the new scene waits in the incoming slot until
 * half time.
 */
#include "engine/Director.h"

#include "engine/Renderer.h"
#include "engine/Scheduler.h"

namespace engine {
namespace {

void retire(Ref<Scene>& slot) {
    // The slot is emptied before the callbacks run, so scene() no longer finds the scene there,
    // while this reference keeps it alive.
    const Ref<Scene> scene = std::exchange(slot, nullptr);
    if (!scene) return;
    if (scene->isRunning()) scene->onExit();
    scene->cleanup();
}

}  // namespace

void Director::replaceScene(Scene* scene, float fadeDuration) {
    if (!scene) return;
    // The loser may be the caller.
    if (requested_) requested_->autorelease();
    requested_ = scene;
    requestedFade_ = fadeDuration;
}

Scene* Director::scene() const {
    return requested_ ? requested_ : incoming_ ? incoming_ : shown_;
}

bool Director::isFading() const {
    return fade_ || (requested_ && requestedFade_ > 0);
}

void Director::resume() {
    // A second resume() before the next frame must not lose the flag, hence the or.
    justResumed_ |= std::exchange(paused_, false);
}

void Director::runFrame(float dt) {
    if (paused_) return;
    if (std::exchange(justResumed_, false)) dt = 0;

    scheduler().tick(dt);
    if (requested_) {
        startSceneChange();
    } else if (fade_) {
        advanceFade(dt);
    }
    renderer().drawFrame(view_, [this] { drawScene(); });
    drainAutoreleasePool();
}

void Director::endScenes() {
    retire(requested_);
    retire(incoming_);
    retire(shown_);
    fade_.reset();
}

void Director::startSceneChange() {
    const Ref<Scene> next = std::exchange(requested_, nullptr);
    const float duration = requestedFade_;
    retire(incoming_);
    if (duration > 0) {
        fade_ = Fade{duration};
        incoming_ = next;
        next->onEnter();
    } else {
        fade_.reset();
        retire(shown_);
        shown_ = next;
        next->onEnter();
        next->onEnterTransitionDidFinish();
    }
}

void Director::advanceFade(float dt) {
    fade_->elapsed += dt;
    // The swap comes before the check for the end, as one long step may pass both and the new
    // scene must get the finishing call.
    if (incoming_ && fade_->elapsed >= fade_->duration / 2) showIncomingScene();
    if (fade_->elapsed >= fade_->duration) {
        fade_.reset();
        shown_->onEnterTransitionDidFinish();
    }
}

void Director::showIncomingScene() {
    retire(shown_);
    shown_ = std::exchange(incoming_, nullptr);
}

void Director::drawScene() {
    if (shown_) shown_->visit();
    if (!fade_) return;
    // Rises from 0 to 1 at half time and falls again: 0.5 s into a 2 s fade gives 0.5, an alpha of
    // 127.
    const double darkness = 1 - std::abs(2 * fade_->elapsed / fade_->duration - 1);
    const Color veil = kBlack.withAlpha(static_cast<std::uint8_t>(255 * darkness));
    renderer().fillRect({0, 0, view_.points.width, view_.points.height}, {veil});
}

}  // namespace engine
