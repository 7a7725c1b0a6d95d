#include "worldselect/WorldLayer.h"

#include "core/Layout.h"
#include "core/TumbleVemo.h"
#include "engine/Renderer.h"
#include "worldselect/WorldSelectLayer.h"

namespace vemo {
namespace {

// Design points.
constexpr float kStripeWidth = 16;
constexpr float kEdgeHeight = 1280;
constexpr float kEdgeBottom = -400;
constexpr float kRightStripeBottom = -456;  // so that the teeth of the two edges are out of step

Sprite* makeStripe() {
    Sprite* stripe = Sprite::withFile("stripe.png");
    if (Texture* texture = stripe->texture()) texture->setRepeat(true);
    stripe->setSmooth(false);
    stripe->setTextureRect({0, 0, kStripeWidth / kArtScale, kEdgeHeight / kArtScale});
    stripe->setScale(kArtScale);
    stripe->setAnchor({0, 0});
    stripe->setBlend(Blend::Erase);
    return stripe;
}

ColorLayer* makeDivider() {
    const auto width = static_cast<float>(GetScrollWidthBetween() - 40);
    ColorLayer* divider = makeNode<ColorLayer>(kWhite, Size{width, kEdgeHeight});
    divider->setAnchor({0, 0});
    divider->setBlend(Blend::Erase);
    return divider;
}

RenderTexture* makeCanvas() {
    const Size window = ScreenSize(false);
    auto* canvas = makeNode<RenderTexture>(static_cast<int>(window.width), static_cast<int>(window.height));
    canvas->setVisible(false);
    canvas->sprite()->setAnchor({0, 0});
    canvas->sprite()->setScale(1 / GetOptimalScale());
    canvas->sprite()->setFlipY(true);
    canvas->sprite()->setBlend(Blend::Straight);
    return canvas;
}

void visitAt(Node* node, float x, float y) {
    node->setPosition({x, y});
    node->visit();
}

}  // namespace

WorldLayer* WorldLayer::node() {
    return makeNode<WorldLayer>();
}

bool WorldLayer::init() {
    if (!FadeLayer::init()) return false;
    if (TumbleVemo::SharedVemo()->plainWorldLayers) return true;
    stripe = makeStripe();
    divider = makeDivider();
    canvas = makeCanvas();
    addChild(canvas);
    return true;
}

void WorldLayer::visit() {
    if (!isVisible()) return;
    const float shift = cardShift();
    if (shift == 0) {
        FadeLayer::visit();
        return;
    }
    const auto width = static_cast<float>(GetScrollWidthBetween());
    const float left = kDesignCenter.x + shift - width / 2;
    if (canvas) {
        visitCard(left, width);
    } else {
        visitClipped(left, width);
    }
}

float WorldLayer::cardShift() const {
    const auto* select = dynamic_cast<const WorldSelectLayer*>(parent());
    if (!select || select->currentWorld != world) return 0;
    // Pulled past the first or the last world, it has no neighbour to show.
    if (!select->neighbourFor(select->worldChangePerc)) return 0;
    return static_cast<float>(GetScrollWidthBetween()) * select->worldChangePerc;
}

void WorldLayer::visitCard(float left, float width) {
    canvas->capture([&] {
        FadeLayer::visit();
        renderer().withAlphaOnly([&] {
            eraseLeftOf(left + kStripeWidth / 2);
            eraseRightOf(left + width - kStripeWidth / 2);
        });
    });
    const Point windowCorner = parent()->camera();
    visitAt(canvas->sprite(), windowCorner.x, windowCorner.y);
}

void WorldLayer::eraseLeftOf(float edge) {
    if (edge <= parent()->camera().x) return;
    stripe->setFlipX(false);
    visitAt(stripe, edge - kStripeWidth, kEdgeBottom);
    visitAt(divider, edge - kStripeWidth - divider->contentSize().width, kEdgeBottom);
}

void WorldLayer::eraseRightOf(float edge) {
    if (edge >= parent()->camera().x + ScreenSize(true).width) return;
    stripe->setFlipX(true);
    visitAt(stripe, edge, kRightStripeBottom);
    visitAt(divider, edge + kStripeWidth, kEdgeBottom);
}

void WorldLayer::visitClipped(float left, float width) {
    const float scale = GetOptimalScale();
    const Rect column{(left - parent()->camera().x) * scale, 0, width * scale, ScreenSize(false).height};
    renderer().withClip(column, [this] { FadeLayer::visit(); });
}

}  // namespace vemo
