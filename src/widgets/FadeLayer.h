#pragma once

#include "core/Prelude.h"

namespace vemo {

// A group that fades as one. It hands its opacity to each child as the child's Tag says, and is hidden at 0.
class FadeLayer : public ColorLayer {
public:
    // The layer's own rectangle keeps this colour, whatever the opacity.
    explicit FadeLayer(Color fill = kTransparent);

    static FadeLayer* node();
    static FadeLayer* layerWithColor(Color fill);
    bool init() override;

    void setOpacity(std::uint8_t opacity) override;
    void draw() override;

    std::uint8_t lastOpacity = 0;  // unlike opacity(), 0 until the first fade

private:
    Color fill_;
};

}  // namespace vemo
