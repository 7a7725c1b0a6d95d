// Which world is current, and what follows the scroll fraction.

#include <algorithm>

#include "core/CurrentLevel.h"
#include "core/Drawing.h"
#include "worldselect/PageDots.h"
#include "worldselect/WorldSelectLayer.h"

namespace vemo {
namespace {

// The current world is a card on top of its neighbour.
constexpr int kCurrentWorldZ = 7;
constexpr int kOtherWorldZ = 6;

// 0.5 gives 127, as the fraction is cut off. The share must lie from 0 to 1, which the clamps in
// SetWorldChangePerc see to.
std::uint8_t toOpacity(float share) {
    return static_cast<std::uint8_t>(share * 255);
}

}  // namespace

World* WorldSelectLayer::worldAt(int index) const {
    return index >= 0 && index < std::ssize(worlds) ? worlds[static_cast<std::size_t>(index)].get() : nullptr;
}

World* WorldSelectLayer::neighbourFor(float fraction) const {
    return worldAt(currentWorld->index + (fraction < 0 ? 1 : -1));
}

void WorldSelectLayer::selectworld(const std::string& name) {
    const auto found = std::ranges::find_if(worlds, [&](const auto& world) { return world->name == name; });
    if (found != worlds.end()) selectworld((*found)->index);
}

void WorldSelectLayer::selectworld(int index) {
    World* world = worldAt(index);
    if (!world) return;
    // A swipe cut short is first taken to its end, so that the fades finish. This has to happen
    // while the target is set, because SetWorldChangePerc leaves the HUD alone without one.
    if (targetWorld) {
        SetWorldChangePerc(worldChangePerc > 0 ? 1 : -1);
        setTargetWorld(nullptr);
    }
    if (currentWorld) leaveCurrentWorld();

    currentWorld = world;
    QB_SetCurrentWI(index);
    QB_SetCurrentWorld(world->name);
    // No target is left here, so this only resets the fraction and the new world's background.
    SetWorldChangePerc(0);
    showCurrentWorld();
}

void WorldSelectLayer::setTargetWorld(World* world) {
    if (world == targetWorld) return;
    if (targetWorld) {
        targetWorld->worldLayer->setVisible(false);
        // Must run before targetWorld changes, since it puts out the old target's dot.
        UpdateDots(true);
    }
    targetWorld = world;
    if (!world) return;
    reorderChild(world->worldLayer, kOtherWorldZ);
    world->worldLayer->setVisible(true);
}

void WorldSelectLayer::leaveCurrentWorld() {
    World& world = *currentWorld;
    world.win_stopfireworks();
    world.lockPages();
    if (world.levelPages) world.levelPages->setVisible(false);
    world.levelOverlay->setOpacity(0);
    reorderChild(world.worldLayer, kOtherWorldZ);
    world.worldLayer->setVisible(false);
    setDotLit(world.worldDot, false);
}

void WorldSelectLayer::showCurrentWorld() {
    World& world = *currentWorld;
    if (world.levelPages) world.levelPages->setVisible(true);
    reorderChild(world.worldLayer, kCurrentWorldZ);
    world.worldLayer->setVisible(true);
    setDotLit(world.worldDot, true);
    if (view == View::Worlds) world.win_startfireworks();

    if (world.hasLevels()) {
        playSprite->setVisible(!world.isLocked());
        playLockedSprite->setVisible(world.isLocked());
    } else {
        // A fade that is still running would bring the buttons back.
        hudRoot->stopAllActions();
        worldHud->stopAllActions();
        hudRoot->setOpacity(255);
    }
    // Also brings back the play sprites, one of which a cross-fade may have left transparent.
    resetHudOpacity();
}

void WorldSelectLayer::resetHudOpacity() {
    SetVectorNodesOpacity(hudSprites, currentWorld->hasLevels() ? 255 : 0);
}

void WorldSelectLayer::SetWorldChangePerc(float fraction) {
    worldChangePerc = fraction;
    currentWorld->backgroundLayer->setOpacity(255);
    if (!targetWorld) return;
    targetWorld->backgroundLayer->setOpacity(255);

    // What belongs to the current world fades out over the first half of the way, and the target's in
    // over the second.
    const float way = std::abs(fraction);
    // At 0.25 of the way leaving is 0.5 and arriving 0; at 0.5 both are 0; at 0.75 arriving is
    // 0.5.
    const float leaving = std::clamp(1 - 2 * way, 0.0f, 1.0f);
    const float arriving = std::clamp(2 * way - 1, 0.0f, 1.0f);
    if (!targetWorld->hasLevels()) {
        SetVectorNodesOpacity(hudSprites, toOpacity(leaving));
    } else if (!currentWorld->hasLevels()) {
        SetVectorNodesOpacity(hudSprites, toOpacity(arriving));
    } else if (currentWorld->isLocked() != targetWorld->isLocked()) {
        // Two worlds that are both locked or both open keep the same play button, and the HUD
        // stays untouched.
        crossFadePlayButton(leaving, arriving);
    }
}

void WorldSelectLayer::crossFadePlayButton(float leaving, float arriving) {
    Sprite* from = playSprite;
    Sprite* to = playLockedSprite;
    if (currentWorld->isLocked()) std::swap(from, to);
    from->setOpacity(toOpacity(leaving));
    // The two visibility tests exclude each other, so just one button is visible at a time. They
    // change over half way, where both are transparent.
    from->setVisible(leaving > 0);
    to->setOpacity(toOpacity(arriving));
    to->setVisible(leaving == 0);
}

void WorldSelectLayer::UpdateDots(bool current) {
    setDotLit(currentWorld->worldDot, current);
    if (targetWorld) setDotLit(targetWorld->worldDot, !current);
}

}  // namespace vemo
