#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/Damage.h"
#include "engine/Texture.h"
#include "engine/View.h"

namespace engine {

// How a primitive is drawn. The colour is used as it stands.
struct Pen {
    Color color = kWhite;
    Blend blend = Blend::Premultiplied;
    float width = 1;  // of a line or a point
};

// The only caller of GL's drawing functions. It transforms on the processor and merges whatever follows
// each other with one texture and blend into one draw call. While disabled it needs no GL context.
//
// On a surface that keeps its pixels from one frame to the next, a frame's draw calls to it wait until the
// frame has been drawn, and only the boxes around what changed since the last frame are drawn again: a
// software renderer spends its time on pixels, and most of a level keeps still.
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
    int drawCalls() const { return lastFrameDrawCalls_; }
    // Of the last frame, the same way: how many pixels GL was asked to fill, clearing included, in units of
    // the surface's size. It counts what lies within the output, not what a clip or a transparent texel
    // spares.
    double surfacesFilled() const { return lastFrameFilled_; }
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
    struct Vertex {
        Point position;
        Point coordinate;
        Color color;

        bool operator==(const Vertex&) const = default;
    };

    // What a run of vertices must share to go in one draw call.
    struct Batch {
        Ref<Texture> texture;
        Blend blend = Blend::Premultiplied;
        bool untinted = true;  // every vertex white so far, so that the texels can be taken as they are
    };

    // Where and how pixels land.
    struct Output {
        Texture* target = nullptr;  // null for the surface
        bool alphaOnly = false;
        bool clipped = false;
        Rect clip;

        bool operator==(const Output&) const = default;
    };

    class BoxGrid;

    // A draw call to the surface, as it waits for the end of the frame and is then compared with the next.
    struct Call {
        Batch batch;
        Output output;
        std::vector<Vertex> vertices;
        // What else decides its pixels.
        unsigned drawings = 0;
        bool smooth = false;
        bool repeat = false;

        bool drawsLike(const Call& other) const;
    };

    void use(Texture* texture, Blend blend, bool untinted = false);
    void addQuad(const Rect& area, const Rect& coordinates, Texture* texture, Color color, Blend blend);
    void flush();
    void issue();
    void present();
    // What changed since the last frame.
    struct Changes {
        Damage damage;
        std::size_t stillCalls;  // the first calls, drawn just as the last frame's were
    };
    Changes changes() const;
    void keepBackdrop(std::size_t calls);
    void showBackdrop(const std::vector<Rect>& boxes);
    bool mayTexelsFallOtherwise(const Call& call, std::span<const Vertex> quad) const;
    void replay(Call& call);
    void replayWithin(Call& call, const Damage& damage, const std::vector<Rect>& boxes, BoxGrid& grid);
    Rect pixelsOf(std::span<const Vertex> shape, const Damage& damage) const;
    // The first calls that many, the backdrop is taken from what they leave.
    void drawAll(std::size_t backdropCalls = 0);
    void drawChanges(Damage& damage);
    void stopKeeping();
    void recycle(std::vector<Call>& calls);
    bool drawsFrom(const Texture* texture) const;
    Rect toPixels(const Rect& area) const;
    Rect toPoints(const Rect& pixels) const;
    void clearSurface();
    bool hidesWholeSurface(const Batch& batch, const Output& output,
                           const std::vector<Vertex>& corners) const;
    // Of this frame's calls, the last that hides the whole surface.
    std::optional<std::size_t> lastCallHidingAll() const;
    void countFilled();
    void noteInk(Texture& target) const;
    void warmUp();
    void withOutput(const Output& output, const Drawing& drawing);
    void applyOutput();
    Size outputSize() const;
    Image readPixels(Texture* target, Size size);

    bool enabled_;
    View view_;
    Transform transform_;
    Output output_;
    Batch batch_;
    std::vector<Vertex> vertices_;
    int drawCalls_ = 0;
    int lastFrameDrawCalls_ = 0;
    double filled_ = 0;  // pixels
    double lastFrameFilled_ = 0;
    // The surface is cleared only just before its first draw call, which may hide it whole.
    bool surfaceUncleared_ = false;

    bool keepsSurface_ = false;  // so that each frame draws only what changed
    bool keeping_ = false;       // this frame's calls to the surface, until it ends
    std::vector<Call> frame_;
    std::vector<Call> lastFrame_;
    bool lastFrameKept_ = false;
    View lastView_;
    std::vector<std::vector<Vertex>> spareVertices_;
    // What the first calls of the frame, still since the last, draw: a frame that changes only above them
    // starts each box from this picture instead of drawing them again.
    Ref<Texture> backdrop_;
    std::size_t backdropCalls_ = 0;                   // that it holds; none while it holds nothing
    std::array<std::size_t, 64> recentStillCalls_{};  // over the last frames kept
    std::size_t frames_ = 0;
};

Renderer& renderer();

}  // namespace engine
