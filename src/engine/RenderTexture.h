#pragma once

#include "engine/Sprite.h"

namespace engine {

// A texture to draw into, at any time. It holds its picture upside down, so a sprite on it needs a
// vertical flip. It keeps its picture over a trip to the background that loses the GL context.
class RenderTexture : public Node {
public:
    // Each side is brought into 1 to Image::kMaxSide.
    RenderTexture(int width, int height);
    ~RenderTexture() override;

    Texture* texture() const { return texture_; }
    // A child that shows the texture: not flipped, with Blend::Premultiplied.
    Sprite* sprite() const { return sprite_; }

    // Clears the texture and runs the drawing in the texture's own pixels.
    void redraw(const std::function<void()>& drawing);
    // Clears the texture and takes the drawing as it would have landed on the window.
    void capture(const std::function<void()>& drawing);

    // The picture the right way up. All transparent while the renderer is disabled.
    Image read() const;

    static void backUpAll();

private:
    Ref<Texture> texture_;
    Ref<Sprite> sprite_;
};

}  // namespace engine
