#pragma once

#include <optional>

#include "core/Prelude.h"

namespace vemo {

// How a clip is played.
struct Playback {
    float delay = 0;  // seconds to wait: before the clip when negative, after it when positive
    bool loop = false;
    bool removeWhenDone = false;  // fades out at the end, unless it loops
};

// A sprite that holds several clips and plays one at a time. A clip without frames does nothing.
class Animation : public Sprite {
public:
    // Both start clip 0 at once.
    static Ref<Animation> _initme(const std::vector<std::string>& frameNames, float frameDelay,
                                  Playback playback = {}, bool hideDuringDelay = false);
    static Ref<Animation> _initme(FrameAnimation* clip, float frameDelay, Playback playback = {},
                                  bool hideDuringDelay = false);
    void _init(const std::vector<std::string>& frameNames, float frameDelay, Playback playback = {});

    // Unknown frames are left out.
    void _addAnim(const std::vector<std::string>& frameNames, float frameDelay);
    void _addAnim(FrameAnimation* clip, float frameDelay);
    // Throws std::out_of_range for a clip that was never added.
    bool _setAnim(int index, Playback playback = {});

    void _pause();
    // Starts the clip over unless it is running.
    void _resume();
    // Likewise, and returns whether it did.
    bool _replay();
    void _removeNode();

    // From now on shows only this part of each frame, counted from the frame's top left corner.
    void _SetRect(const Rect& window) { window_ = window; }  // NOLINT(bugprone-reserved-identifier)

    void visit() override;

    bool hideDuringDelay = false;
    bool paused = false;
    int currentClip = 0;

private:
    void start(FrameAnimation* clip, Playback playback);
    Action* withDelay(Action* clip, float seconds) const;

    std::vector<Ref<FrameAnimation>> clips_;
    Ref<Action> currentAction_;
    std::optional<Rect> window_;
};

}  // namespace vemo
