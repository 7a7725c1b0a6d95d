/*
 * Keeps the player's place in the game in one shared record behind plain setters and getters. No
 * setter checks its value or touches another field: a new world name leaves the old index and
 * level standing, so callers must keep them in step.
 */
#include "core/CurrentLevel.h"

#include "engine/Shared.h"

namespace vemo {
namespace {

struct Current {
    std::string QB_CurrentWorld;
    int QB_CurrentWI = 0;
    int QB_CurrentLevel = 0;
    bool QB_ForceDebugDraw = false;
};

Current& current() {
    return engine::shared<Current>();
}

}  // namespace

void QB_SetCurrentWorld(std::string name) {
    current().QB_CurrentWorld = std::move(name);
}
// Gives a copy, which a caller may append to without changing the stored name.
std::string QB_GetCurrentWorld() {
    return current().QB_CurrentWorld;
}

void QB_SetCurrentWI(int index) {
    current().QB_CurrentWI = index;
}
int QB_GetCurrentWI() {
    return current().QB_CurrentWI;
}

void QB_SetCurrentLevel(int level) {
    current().QB_CurrentLevel = level;
}
int QB_GetCurrentLevel() {
    return current().QB_CurrentLevel;
}

void QB_SetForceDebugDraw(bool force) {
    current().QB_ForceDebugDraw = force;
}
bool QB_GetForceDebugDraw() {
    return current().QB_ForceDebugDraw;
}

}  // namespace vemo
