#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/DrawCall.h"
#include "engine/KeptSurface.h"
#include "engine/Painter.h"
#include "engine/Texture.h"
#include "engine/View.h"

namespace engine {

// How a primitive is drawn. The colour is used as it stands.
struct Pen {
    Color color = kWhite;
    Blend blend = Blend::Premultiplied;
    float width = 1;  // of a line or a point
};

// What the nodes draw with. It transforms on the processor and merges whatever follows each other with one
// texture and blend into one draw call, which the Painter hands to GL. While disabled it needs no GL context.
//
// On a surface that keeps its pixels from one frame to the next, the frame's draw calls to it go to the
// KeptSurface, which draws only what changed since the last frame.
class Renderer {
public:
    using Drawing = std::function<void()>;

    explicit Renderer(bool enabled);
    ~Renderer();

    bool isEnabled() const { return enabled_; }

    // Drawing, in the coordinates of the node being visited.

    // `source` is in texture pixels from the top left; a negative width or height mirrors.
    void drawQuad(const Rect& area, Texture* texture, const Rect& source, Color color, Blend blend);
    void fillRect(const Rect& area, const Pen& pen);
    void fillTriangles(std::span<const Point> corners, const Pen& pen);
    // `coordinates` holds one texture coordinate (1 is the texture's size) for each corner.
    void fillTriangles(std::span<const Point> corners, Texture* texture, std::span<const Point> coordinates);
    void drawLine(Point from, Point to, const Pen& pen);
    void drawPolygon(std::span<const Point> corners, bool closed, const Pen& pen);
    void drawCircle(Point center, float radius, int segments, const Pen& pen);
    void drawPoint(Point point, const Pen& pen);

    // Whether a quad of this texture and blend would join the draw call under way.
    bool continuesBatch(const Texture* texture, Blend blend) const {
        return !vertices_.empty() && batch_.texture == texture && batch_.blend == blend;
    }

    // Scopes. Each runs its drawing, disabled or not, and leaves everything as it was.

    void withAlphaOnly(const Drawing& drawing);
    // `area` is in window points, whatever the transform.
    void withClip(const Rect& area, const Drawing& drawing);
    // Clears the texture and draws into it, starting from the given transform.
    void withTarget(Texture* target, const Transform& transform, const Drawing& drawing);

    const Transform& transform() const { return transform_; }
    void setTransform(const Transform& transform) { transform_ = transform; }

    // Frames.

    void drawFrame(const View& view, const Drawing& drawing);
    // Of the last frame, with whatever was drawn into textures since the one before it.
    int drawCalls() const { return painter_.lastFrameDrawCalls(); }
    // The same, as the scene batches them: what a GPU is given. A software renderer may draw a call again
    // within each box that changed, and those draws are not counted here.
    int batchedCalls() const { return lastFrameBatchedCalls_; }
    // Of the last frame, the same way: how many pixels GL was asked to fill, clearing included, in units of
    // the surface's size. It counts what lies within the output, not what a clip or a transparent texel
    // spares; and only while counting is on, from the frame after it was set on. It is off at first.
    // A frame drawn smaller counts what it would fill at the full size.
    double surfacesFilled() const { return countingAsked_ ? painter_.fillCount().lastFrame() : 0; }
    void setCountingFilled(bool on);

    // A frame that would fill more than this many surfaces (none if 0) draws them smaller, at 1/k of the
    // width and height, and is stretched over the window, blurred: on a software renderer every pixel costs,
    // and a crowd of pictures would otherwise take seconds a frame. Only a software renderer has one at
    // first.
    double fillBudget() const { return fillBudget_; }
    void setFillBudget(double surfaces);
    // What the last frame was drawn at: 1 for the full size.
    int frameReduction() const { return painter_.reduction(); }
    // Returns once everything asked of GL so far has been drawn.
    void finish();

    // What has been drawn, top row first. All transparent while disabled.
    Image readSurface();
    Image readTarget(Texture* target);

    // The context.

    // Copies a target's pixels to where they outlive the context.
    void backUp(Texture* target);
    // Starts over on a new context: default state, and every texture to be sent again.
    void resetContext();

private:
    void use(Texture* texture, Blend blend, bool untinted = false);
    void addQuad(const Rect& area, const Rect& coordinates, Texture* texture, Color color, Blend blend);
    void flush();
    void present();
    void stopKeeping();
    void chooseReduction();
    bool drawsFrom(const Texture* texture) const;
    void warmUp();
    void withOutput(const Output& output, const Drawing& drawing);
    Image readPixels(Texture* target, Size size);

    bool enabled_;
    Painter painter_;
    KeptSurface kept_;
    Transform transform_;
    // The draw call under way.
    Batch batch_;
    std::vector<Vertex> vertices_;

    bool keepsSurface_ = false;  // so that each frame draws only what changed
    bool keeping_ = false;       // this frame's calls to the surface, until it ends
    double fillBudget_ = 0;
    bool countingAsked_ = false;
    int batchedCalls_ = 0;
    int lastFrameBatchedCalls_ = 0;
};

Renderer& renderer();

}  // namespace engine
