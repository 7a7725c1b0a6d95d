#pragma once

#include <deque>

#include "core/VemoContactListener.h"

namespace vemo {

// A Box2D world that owns its contact listener and the records of its bodies.
class PhysicsWorld : public b2World {
public:
    static b2Vec2 usualGravity() { return {0, -9.81f}; }

    explicit PhysicsWorld(b2Vec2 gravity = usualGravity()) : b2World(gravity) {
        SetContactListener(&listener_);
    }

    // Gives the body a record, which lives as long as the world.
    box2dData& addData(b2Body* body, box2dData data) {
        box2dData& record = records_.emplace_back(std::move(data));
        body->GetUserData().pointer = reinterpret_cast<uintptr_t>(&record);
        return record;
    }

private:
    VemoContactListener listener_;
    std::deque<box2dData> records_;
};

}  // namespace vemo
