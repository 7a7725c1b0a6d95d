/*
 * Counts references, deleting at zero; the pool holds one reference for each autorelease() until
 * drained.
 */
#include "engine/Object.h"

#include <vector>

namespace engine {
namespace {

std::vector<Ref<Object>>& pool() {
    static std::vector<Ref<Object>> objects;
    return objects;
}

}  // namespace

void Object::release() {
    if (--references_ == 0) delete this;
}

void Object::autorelease() {
    pool().emplace_back(this);
}

void drainAutoreleasePool() {
    // A destructor may autorelease more.
    while (!pool().empty()) {
        // Moved out first, so that its destructor runs after pop_back() and may grow the vector.
        const Ref<Object> last = std::move(pool().back());
        pool().pop_back();
    }
}

}  // namespace engine
