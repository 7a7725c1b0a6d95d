#pragma once

#include <span>
#include <vector>

#include "engine/DrawCall.h"
#include "engine/FillCount.h"
#include "engine/View.h"

namespace engine {

// The only caller of GL's drawing functions: it sets where pixels land (the output), hands GL the vertices
// of a draw call with its texture and blend, and clears. It counts the calls and the pixels filled. While
// disabled it needs no GL context, and draws nothing.
class Painter {
public:
    explicit Painter(bool enabled) : enabled_(enabled) {}

    const View& view() const { return view_; }
    void setView(const View& view) { view_ = view; }

    const Output& output() const { return output_; }
    void setOutput(const Output& output);
    // Tells GL the output again, as after a change of view.
    void applyOutput();
    // In points.
    Size outputSize() const;

    // A frame to the surface, which is cleared only just before its first draw call, which may hide it whole.
    void beginFrame(const View& view);
    void endFrame();
    bool surfaceUncleared() const { return surfaceUncleared_; }
    // What the surface shows from the last frame stands for its clearing.
    void markSurfaceCleared() { surfaceUncleared_ = false; }
    void clearSurface();
    // Clears the boxes of the surface, in pixels, to opaque black.
    void clearBoxes(const std::vector<Rect>& pixels);
    // Clears the output, whatever it is, to black of this alpha.
    void clear(float alpha);
    // Whether a draw call starts with an opaque quad over all of the surface, bars included.
    bool hidesWholeSurface(const Batch& batch, const Output& output, std::span<const Vertex> corners) const;

    // Draws the vertices to the output, as they stand.
    void draw(const Batch& batch, std::span<const Vertex> vertices);
    // Copies the pixels of the surface's viewport, as this frame draws it, into the texture, which is as
    // large.
    void copyViewportInto(Texture& texture);
    // The pixels of a target, or of the surface for none, bottom row first, as drawn so far.
    Image readPixels(Texture* target, Size size);

    // Draws the frames to the surface at 1/k of the viewport's width and height, and at each frame's end
    // stretches what it drew over the viewport. A frame that fills far too many pixels for a software
    // renderer so costs a fraction of it, blurred.
    int reduction() const { return reduction_; }
    void setReduction(int k);

    // Of the last frame, with whatever was drawn into textures since the one before it.
    int lastFrameDrawCalls() const { return lastFrameDrawCalls_; }
    FillCount& fillCount() { return fill_; }
    const FillCount& fillCount() const { return fill_; }

private:
    // Of the surface, as this frame draws it.
    Rect viewport() const;
    void stretchReduced();
    void drawVertices(const Batch& batch, std::span<const Vertex> vertices);
    void noteInk(Texture& target, std::span<const Vertex> vertices) const;

    bool enabled_;
    View view_;
    Output output_;
    bool surfaceUncleared_ = false;
    int drawCalls_ = 0;
    int lastFrameDrawCalls_ = 0;
    FillCount fill_;
    int reduction_ = 1;
    Ref<Texture> reduced_;  // what a reduced frame drew, to be stretched
};

}  // namespace engine
