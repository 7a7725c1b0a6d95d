#include "core/CurrentLevel.h"

#include "engine/Shared.h"

namespace vemo {
namespace {

struct Current {
    std::string world;
    int worldIndex = 0;
    int level = 0;
    bool forceDebugDraw = false;
};

Current& current() {
    return engine::shared<Current>();
}

}  // namespace

void QB_SetCurrentWorld(std::string name) {
    current().world = std::move(name);
}
std::string QB_GetCurrentWorld() {
    return current().world;
}

void QB_SetCurrentWI(int index) {
    current().worldIndex = index;
}
int QB_GetCurrentWI() {
    return current().worldIndex;
}

void QB_SetCurrentLevel(int level) {
    current().level = level;
}
int QB_GetCurrentLevel() {
    return current().level;
}

void QB_SetForceDebugDraw(bool force) {
    current().forceDebugDraw = force;
}
bool QB_GetForceDebugDraw() {
    return current().forceDebugDraw;
}

}  // namespace vemo
