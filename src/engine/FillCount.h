#pragma once

#include <span>

#include "engine/DrawCall.h"
#include "engine/View.h"

namespace engine {

// How many pixels GL is asked to fill in a frame, clearing included. It counts what lies within the output,
// not what a clip or a transparent texel spares, and takes each group of six corners for a quad. Only while
// it is on, since it costs a look at every corner.
class FillCount {
public:
    bool isOn() const { return on_; }
    void setOn(bool on) { on_ = on; }

    // Of a draw call to the output, of this size in points.
    void count(std::span<const Vertex> vertices, const Output& output, Size outputSize, const View& view);
    void add(double pixels) {
        if (on_) filled_ += pixels;
    }

    // Starts the count of the next frame.
    void endFrame(Size surface);
    // As if no frame had been drawn.
    void forget() { filled_ = lastFrame_ = 0; }
    // Of the last frame, in units of the surface's size.
    double lastFrame() const { return lastFrame_; }

private:
    bool on_ = false;
    double filled_ = 0;  // pixels
    double lastFrame_ = 0;
};

}  // namespace engine
