#pragma once

#include <optional>

#include "core/Prelude.h"

namespace vemo {

// Changes the music without a jolt. It is a node outside every scene, so that it runs on all screens.
class FadeMusic : public Node {
public:
    static FadeMusic* SharedFader();
    static FadeMusic* node();
    bool init() override;

    // Asking for the track that is playing only changes its volume.
    void FadeOutAndFadeIn(const std::string& track, float volume, float fadeOut, float fadeIn, float delay);
    void FadeTo(float target, float duration);
    void FadeInMusic(const std::string& track, float volume, float fadeIn);
    void StartMusic(const std::string& track);
    // Leaves a fade, or a start that waits for its delay, to go on.
    void StopMusic();

    void SetVolume(float volume);
    float GetCurrentVolume() const { return volume_; }

private:
    struct Request {
        std::string track;
        float volume;
        float fadeIn;
        float delay;
    };

    void Action(float elapsed);
    void startPendingAfterDelay();
    void StartDoneFadingMusic();

    float rate_ = 0;  // volume a second
    float target_ = 0;
    float volume_ = 0;
    std::string currentTrack_;  // playing or about to
    std::optional<Request> pending_;
};

}  // namespace vemo
