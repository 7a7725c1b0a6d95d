/*
 * Connects the host's life cycle to the director, the audio and the renderer. The first nativeInit
 * chooses a view size and runs the application, whose launch shows the first scene; later calls
 * only renew the GL context.
 */
#include "core/GameApplication.h"

#include "core/Layout.h"
#include "core/Navigation.h"
#include "core/Sound.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/RenderTexture.h"
#include "engine/Renderer.h"

namespace vemo {

GameApplication::~GameApplication() {
    audio().shutDown();
}

bool GameApplication::initInstance() {
    return true;
}

bool GameApplication::launch() {
    director().setFrameInterval(kFrameTime);
    director().replaceScene(createFirstScene());
    return true;
}

void GameApplication::enterBackground() {
    audio().pauseMusic();
    // Rendered textures live in the GL context, which can be lost in the background, so they are
    // backed up beforehand.
    RenderTexture::backUpAll();
    director().pause();
}

void GameApplication::enterForeground() {
    director().resume();
    GetIsMusicDisabled() ? audio().pauseMusic() : audio().resumeMusic();
}

// A 2400 by 1080 surface has scale 1.5, so the view is 1280 by 720: 1600 design points are cut to
// 1280. Up to scale 1 the view stays in pixels: 800 by 480 is kept, while 1200 by 320, at scale
// 0.5, becomes 640 by 320.
Size viewSizeForSurface(int width, int height) {
    // The scenery reaches no further than this, in design points.
    constexpr Size kLargestView{1280, 960};
    const float scale = QB_GetScale(width, height);
    const auto side = [scale](int pixels, float largest) {
        const float designPoints = std::floor(static_cast<float>(pixels) / scale);
        if (scale > 1) return std::min(designPoints, largest);
        return designPoints > largest ? scale * largest : static_cast<float>(pixels);
    };
    return {side(width, kLargestView.width), side(height, kLargestView.height)};
}

void nativeInit(int width, int height) {
    if (director().hasView()) {
        renderer().resetContext();
        return;
    }
    const Size surface{static_cast<float>(width), static_cast<float>(height)};
    // The view must be set before the game runs, since screens take their layout from the window
    // size.
    director().setView({surface, viewSizeForSurface(width, height)});
    Engine::current().run(std::make_unique<GameApplication>());
}

}  // namespace vemo
