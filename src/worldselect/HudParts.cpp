/*
 * Makes the HUD's nodes from positions in design points, which go through LSFix before a sprite or
 * label is placed.
 */
#include "worldselect/HudParts.h"

#include "core/Drawing.h"

namespace vemo {

Layer* makeHudLayer() {
    auto* layer = makeNode<Layer>();
    // Scaling then leaves the lower left corner in place.
    layer->setAnchor({0, 0});
    layer->setScale(GetOptimalScale());
    return layer;
}

Sprite* addHudSprite(Node* parent, std::string_view frame, Point position, Point anchor, int z) {
    Sprite* sprite = CreateSprite_FrameName(frame, LSFix(position), kArtScale, anchor);
    parent->addChild(sprite, z);
    return sprite;
}

Label* addCounter(Node* parent, std::string text, Point position, Point anchor) {
    Label* label = CreateLabel(std::move(text), kFontHeadline, LSFix(position), kArtScale, anchor);
    // The tag makes a FadeLayer fade the label itself and not its children.
    label->setTag(TagLabel);
    parent->addChild(label);
    return label;
}

}  // namespace vemo
