#pragma once

#include "engine/RenderTexture.h"
#include "engine/Renderer.h"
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
    void visitEdge();
    // To a column of the parent, in design points.
    void clipTo(float left, float width, const Renderer::Drawing& drawing) const;

    // Both are null with plain world layers, whose cards have straight edges.
    Ref<Sprite> stripe;  // erases the gaps between the teeth; in no scene
    RenderTexture* canvas = nullptr;
};

}  // namespace vemo
