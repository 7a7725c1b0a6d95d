#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "drive/TempFolder.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "host/DataFolder.h"
#include "host/SurfaceSize.h"

namespace vemo {

class GlSurface;

struct HeadlessOptions {
    SurfaceSize size;
    std::vector<std::filesystem::path> assetFolders;  // searched in order
    std::optional<std::filesystem::path> dataFolder;  // absent: a temporary one; empty: nothing is saved
    bool drawing = true;                              // false needs no GL at all
    bool sound = false;
    std::function<void()> afterFrame;  // called once each frame has been drawn
};

// An engine with no window, no clock and no person: each frame is 1/60 s, and the finger does as it is told.
class HeadlessHost : private engine::Host {
public:
    explicit HeadlessHost(HeadlessOptions options);
    ~HeadlessHost() override;

    const HeadlessOptions& options() const { return options_; }
    const std::filesystem::path& dataFolder() const { return *options_.dataFolder; }
    engine::Engine& engine() { return *engine_; }

    void frames(int count = 1);
    int frame() const { return frame_; }

    // In surface pixels, y downwards. Without a place the finger stays where it is, at first in the centre.
    void down(std::optional<engine::Point> place = {});
    void move(engine::Point place);
    void up(std::optional<engine::Point> place = {});
    void tap(std::optional<engine::Point> place = {});
    bool isFingerDown() const { return fingerDown_; }

    void back() { engine_->backKey(); }
    void background() { engine_->enterBackground(); }
    void foreground() { engine_->enterForeground(); }
    // As on a phone, that happens in the background: from the foreground it goes there and comes back.
    void loseContext();

    // The last frame, opaque.
    engine::Image screenshot() const;
    void saveScreenshot(const std::filesystem::path& png) const;

    const std::vector<engine::HostCall>& hostCalls() const { return hostCalls_; }
    std::vector<engine::HostCall> hostCalls(std::string_view method) const;
    bool hasExited() const { return !hostCalls("requestSafeExit").empty(); }
    void setSignedIn(bool signedIn) { signedIn_ = signedIn; }

protected:
    // Ends the engine as if the process had ended, and makes a new one on the same data.
    void restartEngine();
    virtual void runFrame();

private:
    virtual void restorePictures();

    bool callStatic(const engine::HostCall& call) override;
    void touch(engine::TouchPhase phase, std::optional<engine::Point> place);

    HeadlessOptions options_;
    std::optional<TempFolder> temporaryData_;
    std::optional<DataFolder> heldData_;
    std::vector<engine::HostCall> hostCalls_;
    std::unique_ptr<GlSurface> surface_;
    std::optional<engine::Engine> engine_;
    engine::Point finger_;
    bool fingerDown_ = false;
    bool signedIn_ = false;
    int frame_ = 0;
};

void savePng(const engine::Image& image, const std::filesystem::path& file);

}  // namespace vemo
