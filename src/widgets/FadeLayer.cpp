/*
 * Passes a layer's opacity down to its children by their tags, and fills the layer's own rectangle
 * with the colour it was built with.
 */
#include "widgets/FadeLayer.h"

#include "engine/Renderer.h"

namespace vemo {
namespace {

void fadeChildrenOf(const Node* parent, std::uint8_t opacity) {
    for (Node* child : parent->children()) child->setOpacity(opacity);
}

void fadeByTag(Node* child, std::uint8_t opacity) {
    switch (child->tag()) {
        case TagNoFade: break;
        case TagFadeChildren: fadeChildrenOf(child, opacity); break;
        case TagLabel:
        case TagColorLayer:
        // A fade layer hands the opacity on to its own children.
        case TagFadeLayer: child->setOpacity(opacity); break;
        // Grandchildren are set without a look at their tags, TagNoFade included.
        default: child->setOpacity(opacity); fadeChildrenOf(child, opacity);
    }
}

}  // namespace

FadeLayer::FadeLayer(Color fill) : ColorLayer(fill), fill_(fill) {}

FadeLayer* FadeLayer::node() {
    return makeNode<FadeLayer>();
}

FadeLayer* FadeLayer::layerWithColor(Color fill) {
    return make<FadeLayer>(fill);
}

bool FadeLayer::init() {
    // The base call leaves lastOpacity at 0, where the override would make it 255.
    ColorLayer::setOpacity(255);
    return true;
}

void FadeLayer::setOpacity(std::uint8_t opacity) {
    lastOpacity = opacity;
    setVisible(opacity != 0);
    ColorLayer::setOpacity(opacity);
    for (Node* child : children()) fadeByTag(child, opacity);
}

void FadeLayer::draw() {
    renderer().fillRect({0, 0, contentSize().width, contentSize().height}, {fill_, Blend::Straight});
}

}  // namespace vemo
