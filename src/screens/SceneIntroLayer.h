#pragma once

#include "core/Prelude.h"
#include "engine/Layer.h"

namespace vemo {

// Fades the logo in, loads what the game needs and moves on. It takes no touches.
class SceneIntroLayer : public Layer {
public:
    static SceneIntroLayer* node();
    bool init() override;
    void keyBackClicked() override;

private:
    void addLogo();
    void load();
    static void preload_assets();
};

}  // namespace vemo
