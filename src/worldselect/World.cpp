/*
 * Sets up a world's layers, compares its star goals with the player's count, and moves its
 * scenery. The background and the level overlay start at opacity 0, which also hides them, until
 * something fades them in. levelList is empty until loadlevels() has run, so GetLevel() finds
 * nothing before that. Scenery and fireworks are kept in separate lists but updated and moved
 * alike.
 */
#include "worldselect/World.h"

#include <algorithm>

#include "core/TumbleVemo.h"

namespace vemo {
namespace {

constexpr int kBackgroundZ = -10;

struct FloorColor {
    std::string_view world;
    Color color;
};

constexpr FloorColor kFloorColors[] = {
    {"upthehills", {4, 181, 163}},
    {"inorbit", {180, 227, 255}},
    {"intothedeep", {210, 174, 132}},
};

}  // namespace

World::World(WorldInfo info, WorldSelectLayer* owner)
    : WorldInfo(std::move(info)),
      owner(owner),
      worldLayer(WorldLayer::node()),
      backgroundLayer(FadeLayer::node()),
      levelOverlay(FadeLayer::node()) {
    worldLayer->world = this;
    worldLayer->setAnchor({0, 0});
    backgroundLayer->setAnchor({0, 0});
    backgroundLayer->setTag(TagFadeLayer);
    backgroundLayer->setOpacity(0);
    worldLayer->addChild(backgroundLayer, kBackgroundZ);
    levelOverlay->setOpacity(0);
}

bool World::isLocked() const {
    // Reaching the number is enough: with unlock at 30, 29 stars leave it locked and 30 open it.
    return GetCollectedStars() < unlock;
}

bool World::isCleared() const {
    return GetCollectedStars(name) >= points;
}

void World::loadlevels() {
    for (const FloorColor& floor : kFloorColors) {
        // A world that is not in the table keeps its floorcolor.
        if (floor.world == name) floorcolor = floor.color;
    }
    levelList = readLevelList(name);
}

const Level* World::GetLevel(int number) const {
    const auto found = std::ranges::find(levelList, number, &Level::lvl);
    // Points into levelList, so it must not be kept across a reload.
    return found == levelList.end() ? nullptr : &*found;
}

void World::UpdateNodePos(float dt) {
    Update_SceneNodes(sceneNodes, dt);
    Update_SceneNodes(fireworkNodes, dt);
}

void World::MoveNodes(float dt, Point camera, float progress, Color fadeColor) {
    const WorldSwitch swipe{progress, floorcolor, fadeColor};
    Move_SceneNodes(sceneNodes, dt, camera, swipe);
    Move_SceneNodes(fireworkNodes, dt, camera, swipe);
}

std::vector<SceneNode*> World::nodesNamed(std::string_view prefix) const {
    std::vector<SceneNode*> found;
    for (const auto& node : sceneNodes) {
        // The list still owns the node; the pointer is good only while it stays there.
        if (node->file.starts_with(prefix)) found.push_back(node.get());
    }
    return found;
}

}  // namespace vemo
