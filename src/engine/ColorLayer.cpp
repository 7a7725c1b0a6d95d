/*
 * Fills the layer's content size with its colour through the renderer.
 */
#include "engine/ColorLayer.h"

#include "engine/Renderer.h"

namespace engine {

ColorLayer::ColorLayer(Color color) {
    setColor(color);
    // The qualified call goes straight to Node, past any override.
    Node::setOpacity(color.a);
}

ColorLayer::ColorLayer(Color color, Size size) : ColorLayer(color) {
    setContentSize(size);
}

void ColorLayer::draw() {
    renderer().fillRect({0, 0, contentSize().width, contentSize().height}, {color(), blend_});
}

}  // namespace engine
