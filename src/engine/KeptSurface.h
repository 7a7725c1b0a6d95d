#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "engine/BoxGrid.h"
#include "engine/Damage.h"
#include "engine/FrameRecord.h"
#include "engine/Painter.h"
#include "engine/TargetChanges.h"

namespace engine {

// A surface that keeps its pixels from one frame to the next. A frame's draw calls to it wait until the frame
// has been drawn, and only the boxes around what changed since the last frame are drawn again: a software
// renderer spends its time on pixels, and most of a level keeps still. The pixels are those of the frame
// drawn whole.
class KeptSurface {
public:
    explicit KeptSurface(Painter& painter) : painter_(painter), targets_(painter) {}

    FrameRecord& record() { return record_; }
    const FrameRecord& record() const { return record_; }

    // Draws the frame's calls, all of them or only where they changed, and keeps them for the next frame.
    void present();
    // Draws the frame's calls so far whole, and forgets them: the next frame is drawn whole too.
    void drawWhole();
    // The next frame is drawn whole, and the backdrop taken again.
    void reset();

private:
    // The first calls that many, the backdrop is taken from what they leave.
    void drawAll(std::size_t backdropCalls = 0);
    void drawChanges(Damage& damage);
    void keepBackdrop(std::size_t calls);
    void showBackdrop(const std::vector<Rect>& boxes);
    void replay(const Call& call);
    void replayWithin(Call& call, const Damage& damage, const std::vector<Rect>& boxes, BoxGrid& grid);
    Rect pixelsOf(std::span<const Vertex> shape, const Damage& damage) const;

    Painter& painter_;
    FrameRecord record_;
    TargetChanges targets_;
    // What the first calls of the frame, still since the last, draw: a frame that changes only above them
    // starts each box from this picture instead of drawing them again.
    Ref<Texture> backdrop_;
    std::size_t backdropCalls_ = 0;                   // that it holds; none while it holds nothing
    std::array<std::size_t, 64> recentStillCalls_{};  // over the last frames kept
    std::size_t frames_ = 0;
};

}  // namespace engine
