/*
 * Passes Box2D's contact callbacks on to the hooks in the bodies' records, with a member pointer
 * choosing which hook.
 */
#include "core/VemoContactListener.h"

namespace vemo {
namespace {

void forward(b2Contact* contact, box2dData::ContactHook box2dData::*hook) {
    for (b2Fixture* fixture : {contact->GetFixtureA(), contact->GetFixtureB()}) {
        const box2dData* data = dataOf(fixture->GetBody());
        // A body may have no record, and calling an empty std::function would throw. During a
        // world step hooks must not create or destroy bodies, as the world is locked.
        if (data && data->*hook) (data->*hook)(contact);
    }
}

}  // namespace

void VemoContactListener::BeginContact(b2Contact* contact) {
    forward(contact, &box2dData::beginContactHook);
}

void VemoContactListener::EndContact(b2Contact* contact) {
    forward(contact, &box2dData::endContactHook);
}

void VemoContactListener::PreSolve(b2Contact* contact, const b2Manifold*) {
    forward(contact, &box2dData::preSolveHook);
}

void VemoContactListener::PostSolve(b2Contact* contact, const b2ContactImpulse*) {
    forward(contact, &box2dData::postSolveHook);
}

}  // namespace vemo
