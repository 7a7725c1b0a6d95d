/*
 * Plays frame clips on a sprite, one at a time, through a single kept action. New clips go into a
 * list, and _setAnim replaces the running action with one built from the chosen clip, its delay
 * and its ending. Pausing, resuming and replaying work on that same action. Just before drawing,
 * visit can narrow the picture to a window within the current frame.
 */
#include "widgets/Animation.h"

#include "engine/Pictures.h"

namespace vemo {

Ref<Animation> Animation::_initme(const std::vector<std::string>& frameNames, float frameDelay,
                                  Playback playback, bool hideDuringDelay) {
    return _initme(pictures().animation(frameNames, frameDelay), frameDelay, playback, hideDuringDelay);
}

Ref<Animation> Animation::_initme(FrameAnimation* clip, float frameDelay, Playback playback,
                                  bool hideDuringDelay) {
    Ref<Animation> animation = makeRef<Animation>();
    animation->hideDuringDelay = hideDuringDelay;
    // Written into the clip itself, so whoever shares the clip gets this delay too.
    clip->frameDelay = frameDelay;
    animation->start(clip, playback);
    return animation;
}

void Animation::_init(const std::vector<std::string>& frameNames, float frameDelay, Playback playback) {
    start(pictures().animation(frameNames, frameDelay), playback);
}

void Animation::start(FrameAnimation* clip, Playback playback) {
    // Shows a picture at once, even if the clip is to start after a wait.
    if (!clip->frames.empty()) setDisplayFrame(clip->frames.front());
    // Drops any earlier clips, so this one has index 0.
    clips_ = {clip};
    _setAnim(0, playback);
}

void Animation::_addAnim(const std::vector<std::string>& frameNames, float frameDelay) {
    _addAnim(pictures().animation(frameNames, frameDelay), frameDelay);
}

void Animation::_addAnim(FrameAnimation* clip, float frameDelay) {
    clip->frameDelay = frameDelay;
    clips_.emplace_back(clip);
}

bool Animation::_setAnim(int index, Playback playback) {
    // Throws before anything is changed, so a wrong index leaves the current clip playing.
    FrameAnimation* clip = clips_.at(index);
    stopAction(currentAction_);
    currentAction_ = nullptr;
    currentClip = index;
    // Leaves no current action, so pausing and replaying do nothing for an empty clip.
    if (clip->frames.empty()) return true;

    // The delay is part of the action that loops, so it comes back in every round.
    Action* action = withDelay(animate(clip), playback.delay);
    if (playback.loop) {
        action = repeatForever(action);
    } else if (playback.removeWhenDone) {
        action = sequence(action, call(this, &Animation::_removeNode));
    }
    currentAction_ = runAction(action);
    return true;
}

Action* Animation::withDelay(Action* clip, float seconds) const {
    if (seconds == 0) return clip;
    Action* wait = delay(std::abs(seconds));
    if (hideDuringDelay) wait = sequence(fadeOut(0), wait, fadeIn(0));
    // With -2 the sprite waits two seconds and then plays; with 2 it plays and then waits.
    return seconds < 0 ? sequence(wait, clip) : sequence(clip, wait);
}

void Animation::_pause() {
    if (!currentAction_) return;
    // The action is stopped but kept, which lets _resume run it again.
    stopAction(currentAction_);
    paused = true;
}

void Animation::_resume() {
    if (currentAction_ && !currentAction_->isRunning()) runAction(currentAction_);
    paused = false;
}

bool Animation::_replay() {
    if (!currentAction_ || !(currentAction_->isDone() || paused)) return false;
    _resume();
    return true;
}

void Animation::_removeNode() {
    // Only fades; the sprite stays with its parent.
    runAction(fadeOut(0.1f));
}

void Animation::visit() {
    if (window_ && displayFrame()) {
        const Rect& frame = displayFrame()->rect;
        // For a frame at {100, 50} on the sheet and a window {8, 4, 20, 10} this shows {108, 54,
        // 20, 10}. Starting from the frame's own rectangle keeps the shift from adding up with
        // each draw.
        setTextureRect({frame.x + window_->x, frame.y + window_->y, window_->width, window_->height});
    }
    Sprite::visit();
}

}  // namespace vemo
