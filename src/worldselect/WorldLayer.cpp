#include "worldselect/WorldLayer.h"

#include "core/Layout.h"
#include "core/TumbleVemo.h"
#include "worldselect/WorldSelectLayer.h"

namespace vemo {
namespace {

// Design points.
constexpr float kStripeWidth = 16;
constexpr float kStripeHeight = 1280;
constexpr float kLeftStripeBottom = -400;
constexpr float kRightStripeBottom = -456;  // so that the teeth of the two edges are out of step

Sprite* makeStripe() {
    Sprite* stripe = Sprite::withFile("stripe.png");
    if (Texture* texture = stripe->texture()) texture->setRepeat(true);
    stripe->setSmooth(false);
    stripe->setTextureRect({0, 0, kStripeWidth / kArtScale, kStripeHeight / kArtScale});
    stripe->setScale(kArtScale);
    stripe->setAnchor({0, 0});
    stripe->setBlend(Blend::Erase);
    return stripe;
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

}  // namespace

WorldLayer* WorldLayer::node() {
    return makeNode<WorldLayer>();
}

bool WorldLayer::init() {
    if (!FadeLayer::init()) return false;
    if (TumbleVemo::SharedVemo()->plainWorldLayers) return true;
    stripe = makeStripe();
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
    const float inset = canvas ? kStripeWidth / 2 : 0;
    clipTo(left + inset, width - 2 * inset, [this] { FadeLayer::visit(); });
    if (!canvas) return;

    // The card is wider than the screen, so only the edge that trails can be on it.
    const bool rightEdge = shift < 0;
    stripe->setFlipX(rightEdge);
    stripe->setPosition(rightEdge ? Point{left + width - inset, kRightStripeBottom}
                                  : Point{left - inset, kLeftStripeBottom});
    visitEdge();
}

float WorldLayer::cardShift() const {
    const auto* select = dynamic_cast<const WorldSelectLayer*>(parent());
    if (!select || select->currentWorld != world) return 0;
    // Pulled past the first or the last world, it has no neighbour to show.
    if (!select->neighbourFor(select->worldChangePerc)) return 0;
    return static_cast<float>(GetScrollWidthBetween()) * select->worldChangePerc;
}

// Only this narrow band takes the way through the canvas, which is slow without a graphics card.
void WorldLayer::visitEdge() {
    // It reaches into the card, so that no rounding leaves a seam.
    const float left = stripe->position().x - (stripe->isFlippedX() ? kStripeWidth : 0);
    const float width = 2 * kStripeWidth;
    canvas->capture([&] {
        clipTo(left, width, [this] {
            FadeLayer::visit();
            renderer().withAlphaOnly([this] { stripe->visit(); });
        });
    });
    canvas->sprite()->setPosition(parent()->camera());
    clipTo(left, width, [this] { canvas->sprite()->visit(); });
}

void WorldLayer::clipTo(float left, float width, const Renderer::Drawing& drawing) const {
    const float scale = GetOptimalScale();
    renderer().withClip({(left - parent()->camera().x) * scale, 0, width * scale, ScreenSize(false).height},
                        drawing);
}

}  // namespace vemo
