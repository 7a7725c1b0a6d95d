#pragma once

#include "core/box2dData.h"

namespace vemo {

// Hands each contact to the hooks of both its bodies, body A's first.
class VemoContactListener : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold*) override;
    void PostSolve(b2Contact* contact, const b2ContactImpulse*) override;
};

}  // namespace vemo
