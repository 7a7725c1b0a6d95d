#pragma once

#include <functional>

#include "engine/Geometry.h"
#include "engine/GlName.h"
#include "engine/Image.h"
#include "engine/Ink.h"
#include "engine/Object.h"

namespace engine {

// A picture to draw from. It goes to GL when first drawn, and again after the context was lost.
class Texture : public Object {
public:
    using Reload = std::function<std::optional<Image>()>;

    // Given a way to load it again, it keeps no copy of what GL has.
    explicit Texture(Image image, Reload reload = {});

    // A transparent texture to draw into. Its row 0 is the bottom of the drawing.
    Texture(int width, int height);

    Size size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    bool isPremultiplied() const { return premultiplied_; }
    // The pieces of the area (in pixels from the top left) that are to be drawn, as findInk() gives them.
    // They are known only while the texture holds its pixels, before they go to GL; after that the area is
    // one piece, not opaque.
    std::vector<InkPiece> inkedPieces(const Rect& area) const;

    // Linear filtering (the default) or nearest-neighbour.
    void setSmooth(bool smooth);
    // Repeating or clamped to the edge (the default).
    void setRepeat(bool repeat);

private:
    friend class FrameRecord;
    friend class Painter;
    friend class Renderer;

    void bind();
    void bindAsTarget();
    void upload();

    int width_;
    int height_;
    Image backup_;  // what goes to GL next; empty for a blank target, or to be reloaded
    Reload reload_;
    std::optional<Rect> ink_;  // of a target: around all that has been drawn into it
    unsigned drawings_ = 0;    // of a target: how many times it has been drawn into
    bool premultiplied_;
    bool smooth_ = true;
    bool repeat_ = false;
    bool parametersChanged_ = true;
    GlName name_{GlName::Kind::Texture};
    GlName framebuffer_{GlName::Kind::Framebuffer};
};

}  // namespace engine
