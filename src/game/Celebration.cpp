// SceneGameLayer: the confetti and the fireworks of the success screen.

#include <algorithm>

#include "core/Assets.h"
#include "core/Random.h"
#include "core/Sound.h"
#include "game/Furniture.h"
#include "game/SceneGameLayer.h"

namespace vemo {
namespace {

constexpr int kConfettiFrames[] = {5, 4, 3, 3, 1};  // of each kind
constexpr Color kConfettiColors[] = {
    {255, 163, 135}, {87, 221, 118}, {41, 193, 247}, {255, 219, 29}, {255, 159, 57},
};
constexpr int kConfettiBand = 200;     // design points above the screen in which the pieces wait
constexpr int kWidthPerHundred = 958;  // design points of that band for each hundred pieces
constexpr int kMostConfetti = 512;
constexpr int kConfettiZ = 30;

constexpr int kFireworkKinds = 3;
constexpr int kFireworkFrames = 11;
constexpr float kFireworkEdgeGap = 20;  // design points
constexpr float kFireworkPanelGap = 10;
constexpr float kFireworkLife = 1;  // seconds; by then it has faded
constexpr int kFireworkAttempts = 100;

// The flutter of any kind of piece, from any of its frames on.
std::vector<std::string> randomConfettiClip() {
    const int kind = randomBelow(std::size(kConfettiFrames));
    const int count = kConfettiFrames[kind];
    std::vector<std::string> frames = numberedFrames("confetti_" + std::to_string(kind + 1) + "_", count);
    std::rotate(frames.begin(), frames.begin() + randomBelow(count), frames.end());
    return frames;
}

std::string randomFireworkKind() {
    return std::to_string(randomBelow(kFireworkKinds) + 1);
}

// A whole number that keeps the margin from both ends.
float randomAlong(float length, float margin) {
    const int first = static_cast<int>(margin);
    return static_cast<float>(first + randomBelow(static_cast<int>(length - margin) - first));
}

// Where a firework is wholly on the screen and clear of the panel, if such a place turns up.
std::optional<Point> placeBeside(const Rect& panel, Size firework) {
    const Size screen = ScreenSize(true);
    const Size half = firework / 2;
    const Point reach{half.width + kFireworkPanelGap, half.height + kFireworkPanelGap};
    const Rect keepOut{panel.x - reach.x, panel.y - reach.y, panel.width + 2 * reach.x,
                       panel.height + 2 * reach.y};
    for (int attempt = 0; attempt < kFireworkAttempts; ++attempt) {
        const Point place{randomAlong(screen.width, half.width + kFireworkEdgeGap),
                          randomAlong(screen.height, half.height + kFireworkEdgeGap)};
        if (!keepOut.contains(place)) return place;
    }
    return std::nullopt;
}

}  // namespace

void SceneGameLayer::win_pregenerateconfetti() {
    const Size screen = ScreenSize(true);
    const int width = static_cast<int>(screen.width) - 2;
    const int count = std::min(width / kWidthPerHundred * 100, kMostConfetti);
    for (int i = 0; i < count; ++i) {
        const std::vector<std::string> clip = randomConfettiClip();
        const Point place{static_cast<float>(randomBelow(width) + 1),
                          static_cast<float>(randomBelow(kConfettiBand)) + std::floor(screen.height)};
        Animation* piece =
            addAnimation(successSheet, clip, QB_GetRandomFloat(0.1f, 0.15f), {.loop = true}, kConfettiZ);
        piece->setColor(kConfettiColors[randomBelow(std::size(kConfettiColors))]);
        piece->setOpacity(0);
        piece->setVisible(false);
        piece->setPosition(LSFix(place, piece));
        // A hundred clips would otherwise run unseen all through the level.
        piece->_pause();
        confettiPieces.push_back(piece);
    }
}

void SceneGameLayer::win_showconfetti() {
    for (Animation* piece : confettiPieces) {
        const float fallTime = QB_GetRandomFloat(8, 18);
        const float drop = QB_GetRandomFloat(800, 1200);
        piece->setVisible(true);
        piece->_resume();
        piece->runAction(spawn(moveBy(fallTime, {0, -drop}),
                               sequence(fadeIn(0.2f), delay(1.5f), fadeOut(fallTime / 2 - 1.2f))));
    }
}

void SceneGameLayer::win_fireworks() {
    after(1.2f + static_cast<float>(randomBelow(100)) * 0.0012f, &SceneGameLayer::win_addfireworks);
}

void SceneGameLayer::win_addfireworks() {
    const auto frames = numberedFrames("ui_fireworks-" + randomFireworkKind() + "_", kFireworkFrames);
    Animation* firework = addAnimation(successSheet, frames, 0.05f, {.removeWhenDone = true});
    const std::optional<Point> place =
        placeBeside(successPanel->boundingBox(), firework->contentSize() * kArtScale);
    if (place) {
        firework->setPosition(LSFix(*place, firework));
        firework->runAction(sequence(delay(kFireworkLife), call(firework, &Node::removeFromParent)));
        QB_PlayEffect("sound-fireworks_" + randomFireworkKind());
    } else {
        firework->removeFromParent();
    }
    win_fireworks();
}

}  // namespace vemo
