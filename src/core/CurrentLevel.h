#pragma once

#include <string>

// Where in the game the player is.
namespace vemo {

void QB_SetCurrentWorld(std::string name);
std::string QB_GetCurrentWorld();

// The current world's index in the world list.
void QB_SetCurrentWI(int index);
int QB_GetCurrentWI();

// Levels count from 1.
void QB_SetCurrentLevel(int level);
int QB_GetCurrentLevel();

void QB_SetForceDebugDraw(bool force);
bool QB_GetForceDebugDraw();

}  // namespace vemo
