/*
 * Changes tracks by moving the volume a little on each tick of one timer. FadeOutAndFadeIn stores
 * the wanted track in pending_ and fades to 0; when Action reaches the target and finds a request
 * there, it stops the old music and lets the new track start after its delay. Fading in uses the
 * same timer, with pending_ already empty, so reaching the target then merely ends the fade.
 */
#include "core/FadeMusic.h"

#include "core/Sound.h"
#include "engine/Audio.h"
#include "engine/Shared.h"

namespace vemo {
namespace {

constexpr std::string_view kVolumeTimer = "volume";

// The fader has no parent to keep it alive, so this reference does.
struct Fader {
    Ref<FadeMusic> node = FadeMusic::node();
};

}  // namespace

FadeMusic* FadeMusic::SharedFader() {
    return shared<Fader>().node;
}

FadeMusic* FadeMusic::node() {
    return makeNode<FadeMusic>();
}

bool FadeMusic::init() {
    setSuspended(false);
    return true;
}

void FadeMusic::FadeOutAndFadeIn(const std::string& track, float volume, float fadeOut, float fadeIn,
                                 float delay) {
    unschedule(kVolumeTimer);
    if (!currentTrack_.empty() && currentTrack_ == track) {
        FadeTo(volume, fadeIn);
        return;
    }
    // The exchange yields the former track. If there was none, nothing has to fade out and only
    // the delay is left.
    const bool wasSilent = std::exchange(currentTrack_, track).empty();
    pending_ = {track, volume, fadeIn, delay};
    wasSilent ? startPendingAfterDelay() : FadeTo(0, fadeOut);
}

void FadeMusic::FadeTo(float target, float duration) {
    target_ = target;
    // From volume 1 to 0 in 0.5 seconds the rate is -2 a second. A duration of 0 counts as one
    // frame, which avoids dividing by zero.
    rate_ = (target - volume_) / (duration == 0 ? kFrameTime : duration);
    schedule(
        kVolumeTimer, [this](float elapsed) { Action(elapsed); }, kFrameTime);
}

void FadeMusic::Action(float elapsed) {
    float volume = volume_ + rate_ * elapsed;
    // The sign of the rate decides which side of the target counts as arrived. A rate of 0 takes
    // the second test and ends on the first tick.
    if (rate_ > 0 ? volume >= target_ : volume <= target_) {
        volume = target_;
        unschedule(kVolumeTimer);
        if (pending_) {
            startPendingAfterDelay();
            StopMusic();
        }
    }
    if (volume != volume_) SetVolume(volume);
}

void FadeMusic::startPendingAfterDelay() {
    runAction(sequence(delay(pending_->delay), call(this, &FadeMusic::StartDoneFadingMusic)));
}

void FadeMusic::StartDoneFadingMusic() {
    // Several delayed starts can be waiting; the first to run uses up the request and the others
    // must do nothing.
    if (!pending_) return;
    // A copy is needed because FadeInMusic takes the track by reference and empties pending_
    // before using it.
    const Request request = *pending_;
    FadeInMusic(request.track, request.volume, request.fadeIn);
}

void FadeMusic::FadeInMusic(const std::string& track, float volume, float fadeIn) {
    pending_.reset();
    SetVolume(0);
    StartMusic(track);
    FadeTo(volume, fadeIn);
}

void FadeMusic::StartMusic(const std::string& track) {
    currentTrack_ = track;
    audio().playMusic(QB_GetAudioFileName(track), true);
    // Pausing instead of not starting leaves a track that can be resumed.
    if (GetIsMusicDisabled()) audio().pauseMusic();
}

void FadeMusic::StopMusic() {
    audio().stopMusic();
    currentTrack_.clear();
}

void FadeMusic::SetVolume(float volume) {
    volume_ = volume;
    audio().setMusicVolume(volume);
}

}  // namespace vemo
