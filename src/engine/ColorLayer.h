#pragma once

#include "engine/Layer.h"

namespace engine {

// A layer filled with its colour. The colour's alpha is its first opacity.
class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color color);
    ColorLayer(Color color, Size size);

    void setBlend(Blend blend) { blend_ = blend; }

    void draw() override;

private:
    Blend blend_ = Blend::Straight;
};

}  // namespace engine
