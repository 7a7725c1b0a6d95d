#pragma once

#include "objects/LevelLayer.h"
#include "scenefile/SceneNode.h"

namespace vemo {

// The sea at the foot of a level: scenery in front of the ball, which splashes into it and falls on.
class Water {
public:
    explicit Water(LevelLayer& level) : level_(level) {}
    Water(const Water&) = delete;

    // Adds its scenery to the list. `offset` is the background's, whose y lifts the water line.
    void CreateWater(SceneNodeList& nodes, Point offset);

    SceneNode* fillNode = nullptr;  // its y is the water line

private:
    void createFill(SceneNodeList& nodes, float waterLine);
    void createSensor();
    void createRays(SceneNodeList& nodes) const;
    void createWaves(SceneNodeList& nodes) const;
    SceneNode* addTiled(SceneNodeList& nodes, Sprite* sprite, Placement placement, int tile) const;
    float width() const;

    void BeginContact(b2Contact* contact);

    LevelLayer& level_;
    b2Fixture* sensor_ = nullptr;
};

}  // namespace vemo
