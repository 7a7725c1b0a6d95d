#pragma once

#include <optional>

#include "engine/Scene.h"
#include "engine/View.h"

namespace engine {

// Owns the view and the running scene, and takes both through a frame.
class Director {
public:
    bool hasView() const { return view_.points.width > 0; }
    const View& view() const { return view_; }
    void setView(const View& view) { view_ = view; }
    // The window was resized. Only the mapping changes, never the size in points.
    void setSurfaceSize(Size pixels) { view_.surface = pixels; }
    Size winSize() const { return view_.points; }

    // Seconds from frame to frame that the host should keep to.
    float frameInterval() const { return frameInterval_; }
    void setFrameInterval(float seconds) { frameInterval_ = seconds; }

    // Changes scene later in this frame or in the next, through black when given the time for a fade.
    // The last request wins. Null is ignored.
    void replaceScene(Scene* scene, float fadeDuration = 0);
    // The scene last asked for: on show, fading in or about to.
    Scene* scene() const;
    // From the request for a fade until its end.
    bool isFading() const;

    // While paused no frame runs, and the first one after it has no time to catch up.
    void pause() { paused_ = true; }
    void resume();

    void runFrame(float dt);
    void endScenes();

private:
    struct Fade {
        float duration;
        double elapsed = 0;
    };

    void startSceneChange();
    void advanceFade(float dt);
    void showIncomingScene();
    void drawScene();

    View view_;
    float frameInterval_ = 1.0f / 60;
    Ref<Scene> shown_;
    Ref<Scene> incoming_;  // entered, but hidden until the fade is at its darkest
    Ref<Scene> requested_;
    float requestedFade_ = 0;
    std::optional<Fade> fade_;
    bool paused_ = false;
    bool justResumed_ = false;
};

Director& director();

}  // namespace engine
