// The fireworks over a world whose stars have all been collected.

#include "core/Assets.h"
#include "core/Layout.h"
#include "core/Random.h"
#include "engine/Actions.h"
#include "widgets/Animation.h"
#include "worldselect/World.h"

namespace vemo {
namespace {

constexpr int kKinds = 3;
constexpr int kFrames = 11;
constexpr int kFireworkZ = 100;

// Seconds.
constexpr float kFrameDelay = 0.05f;
constexpr float kFirstWait = 0.7f;
constexpr float kWait = 1.2f;
constexpr float kWaitSpread = 0.12f;

// Design points.
constexpr float kEdgeMargin = 20;
constexpr float kLowest = 220;
constexpr Rect kLettering{230, 0, 500, 640};

constexpr int kMostAttempts = 100;

// Both bounds lose their fraction and the upper one is left out: 20.7 to 25.2 gives 20 to 24. The
// whole parts must differ.
float randomWholeBetween(float low, float high) {
    const int first = static_cast<int>(low);
    return static_cast<float>(first + randomBelow(static_cast<int>(high) - first));
}

// On the screen, to the left or right of the world's lettering.
Point placeBurst(Size burst) {
    // A burst 200 wide with an offset of 30 keeps its centre 100 + 20 - 30 = 90 from either side.
    const float inset = burst.width / 2 + kEdgeMargin - GetOffsetXY().x;
    Point center;
    for (int attempt = 0; attempt < kMostAttempts; ++attempt) {
        center.x = randomWholeBetween(inset, kDesignSize.width - inset);
        center.y = randomWholeBetween(kLowest + burst.height / 2,
                                      kDesignSize.height - kEdgeMargin - burst.height / 2);
        // Only the centre is tested, so a burst may reach over the lettering. If no attempt
        // succeeds, the last place is used.
        if (!kLettering.contains(center)) break;
    }
    return center;
}

}  // namespace

void World::win_startfireworks() {
    if (!hasLevels() || !isCleared()) return;
    // Ends an earlier run, or two chains of waits would go on side by side.
    win_stopfireworks();
    scheduleFirework(kFirstWait);
}

void World::win_addfireworks() {
    // Has to come before scheduleFirework, whose new wait it would otherwise stop, and the chain
    // would end here.
    win_stopfireworks();
    const std::string stem = name + "-fireworks-" + std::to_string(randomBelow(kKinds) + 1) + "_";
    const Ref<Animation> burst =
        Animation::_initme(numberedFrames(stem, kFrames), kFrameDelay, {.removeWhenDone = true});
    SceneNode::AddCreateNodeWithSprite(
        batchUpper, fireworkNodes, burst,
        {.position = placeBurst(burst->contentSize() * kArtScale), .z = kFireworkZ});
    scheduleFirework(kWait);
}

void World::win_stopfireworks() {
    for (const auto& node : fireworkNodes) node->sprite->removeFromParent();
    fireworkNodes.clear();
    // The waits run on batchLower, and this stops any other action on it as well.
    batchLower->stopAllActions();
}

void World::scheduleFirework(float shortestWait) {
    // The random part is 0 to 0.1188 seconds, so kWait gives waits from 1.2 to 1.3188.
    const float wait = shortestWait + static_cast<float>(randomBelow(100)) * kWaitSpread / 100;
    batchLower->runAction(sequence(delay(wait), call(this, &World::win_addfireworks)));
}

}  // namespace vemo
