#pragma once

#include "core/Prelude.h"
#include "engine/Application.h"

namespace vemo {

class GameApplication : public Application {
public:
    ~GameApplication() override;

    bool initInstance() override;
    bool launch() override;
    void enterBackground() override;
    void enterForeground() override;
};

// The smallest surface on which the game can be laid out, in pixels.
inline constexpr int kMinSurfaceWidth = 240;
inline constexpr int kMinSurfaceHeight = 160;

// The size in points of the view for a surface.
Size viewSizeForSurface(int width, int height);

// The host calls this, with an Engine alive, when its surface exists, and again whenever it has had to make
// a new GL context. The first call starts the game; later ones only restore the pictures.
void nativeInit(int width, int height);

}  // namespace vemo
