#pragma once

#include "engine/RenderTexture.h"
#include "widgets/FadeLayer.h"

namespace vemo {

class World;

// Holds all that is drawn of one world. While the world select swipes it away it is drawn as a card with
// toothed edges, beside which its neighbour shows.
class WorldLayer : public FadeLayer {
public:
    static WorldLayer* node();
    bool init() override;
    void visit() override;

    World* world = nullptr;

private:
    // By how many design points the card is off centre; 0 when the world is no card.
    float cardShift() const;
    void visitCard(float left, float width);
    void eraseLeftOf(float edge);
    void eraseRightOf(float edge);
    void visitClipped(float left, float width);

    // All three are null with plain world layers. The first two erase, and belong to no scene.
    Ref<ColorLayer> divider;
    Ref<Sprite> stripe;
    RenderTexture* canvas = nullptr;
};

}  // namespace vemo
